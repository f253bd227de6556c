/*
 * Turns the eight shape buttons, and each call of setDefaultShape(), into one sequence of service
 * calls made by pick(). The current shape lives in the service and the fill choice in the bar,
 * where the colour popup reads it too, so this class stores only its buttons.
 */
#include "ShapePopup.h"

#include "AnnotationToolBar.h"

#include <QAbstractButton>

namespace {
// Outline shapes are always drawn this wide.
constexpr unsigned int OutlineWidth = 4;
}

ShapePopup::~ShapePopup() = default;

void ShapePopup::attach(const Buttons& buttons)
{
    m_buttons = buttons;
    connect(m_buttons[0][AnnotationIntf::ShapeCircle], &QAbstractButton::clicked, this, &ShapePopup::change2DrawCircle);
    connect(m_buttons[0][AnnotationIntf::ShapeOval], &QAbstractButton::clicked, this, &ShapePopup::change2DrawOval);
    connect(m_buttons[0][AnnotationIntf::ShapeRectangle], &QAbstractButton::clicked, this, &ShapePopup::change2DrawRect);
    connect(m_buttons[0][AnnotationIntf::ShapeTriangle], &QAbstractButton::clicked, this,
            &ShapePopup::change2DrawTriangle);
    connect(m_buttons[1][AnnotationIntf::ShapeCircle], &QAbstractButton::clicked, this, &ShapePopup::change2FillCircle);
    connect(m_buttons[1][AnnotationIntf::ShapeOval], &QAbstractButton::clicked, this, &ShapePopup::change2FillOval);
    connect(m_buttons[1][AnnotationIntf::ShapeRectangle], &QAbstractButton::clicked, this, &ShapePopup::change2FillRect);
    connect(m_buttons[1][AnnotationIntf::ShapeTriangle], &QAbstractButton::clicked, this,
            &ShapePopup::change2FillTriangle);
    applyFamilySheet();
}

// The shape is also the column in the button table, so it must be one of the four known shapes;
// the slots pass constants and setDefaultShape() checks its value first. Without a bar nothing
// changes, not even the service.
void ShapePopup::pick(AnnotationIntf::SHAPE shape, bool filled)
{
    if (!firstLayerWidget)
        return;
    firstLayerWidget->shapeFillMode = filled ? 1 : 0;
    // Needed when the pick comes from setDefaultShape() and not from a click. It does not emit
    // clicked, so the slots are not entered again.
    m_buttons[filled ? 1 : 0][shape]->setChecked(true);
    annoIntf->switchToShapeCreator();
    annoIntf->setShape(shape);
    if (filled) {
        // The fill takes the outline colour of this moment; the width stays.
        annoIntf->setShapeFillColor(annoIntf->getShapeColor());
    } else {
        annoIntf->setShapeWidth(OutlineWidth);
        // An invalid colour stands for no fill. Going from a filled blue circle to an outline
        // circle therefore drops the fill and leaves the outline blue.
        annoIntf->setShapeFillColor(QColor());
    }
}

void ShapePopup::setDefaultShape()
{
    if (!firstLayerWidget)
        return;
    AnnotationIntf::SHAPE shape = annoIntf->getShape();
    // A service shape outside the four has no button, so the rectangle replaces it; with
    // shapeFillMode at 1 that gives the filled rectangle.
    if (shape < AnnotationIntf::ShapeCircle || shape > AnnotationIntf::ShapeTriangle)
        shape = AnnotationIntf::ShapeRectangle;
    pick(shape, firstLayerWidget->shapeFillMode == 1);
}

void ShapePopup::change2DrawCircle()
{
    pick(AnnotationIntf::ShapeCircle, false);
}

void ShapePopup::change2DrawOval()
{
    pick(AnnotationIntf::ShapeOval, false);
}

void ShapePopup::change2DrawRect()
{
    pick(AnnotationIntf::ShapeRectangle, false);
}

void ShapePopup::change2DrawTriangle()
{
    pick(AnnotationIntf::ShapeTriangle, false);
}

void ShapePopup::change2FillCircle()
{
    pick(AnnotationIntf::ShapeCircle, true);
}

void ShapePopup::change2FillOval()
{
    pick(AnnotationIntf::ShapeOval, true);
}

void ShapePopup::change2FillRect()
{
    pick(AnnotationIntf::ShapeRectangle, true);
}

void ShapePopup::change2FillTriangle()
{
    pick(AnnotationIntf::ShapeTriangle, true);
}
