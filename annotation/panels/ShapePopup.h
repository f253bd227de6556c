#pragma once
// The shape popup of every tool bar: four shapes, each filled or as an
// outline. A pick (and every showing of the popup) selects the shape tool of
// the service; the outline-or-fill choice is remembered in the bar's
// shapeFillMode. Each screen's popup (AnnotationShape, WbAnnotationShape,
// AnnoCtrlShape) is ShapePopupOf over its form and family.

#include "AnnotationFamily.h"
#include "AnnotationIntf.h"
#include "BaseBehaviorPanel.h"

#include <array>

class AnnotationToolBar;
class QAbstractButton;

class ShapePopup : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    ~ShapePopup() override;

    AnnotationIntf* annoIntf = nullptr;
    AnnotationToolBar* firstLayerWidget = nullptr;

    // Re-applies the service's current shape with the bar's fill mode; the
    // holder calls it before it shows the popup. Needs the bar.
    void setDefaultShape();
    virtual void updateString() = 0;

public slots:
    void change2DrawCircle();
    void change2DrawOval();
    void change2DrawRect();
    void change2DrawTriangle();
    void change2FillCircle();
    void change2FillOval();
    void change2FillRect();
    void change2FillTriangle();

protected:
    // Indexed by fill (0 outline, 1 filled), then by AnnotationIntf::SHAPE.
    using Buttons = std::array<std::array<QAbstractButton*, 4>, 2>;

    ShapePopup(QWidget* parent, AnnotationIntf* service, const FamilyTraits& traits);
    void attach(const Buttons& buttons);
    void tieToBar(AnnotationToolBar* bar);
    void paintEvent(QPaintEvent* event) override;

private:
    void pick(AnnotationIntf::SHAPE shape, bool filled);

    const FamilyTraits& m_traits;
    Buttons m_buttons{};
};

template <class Form, class Family>
class ShapePopupOf : public ShapePopup, public Form
{
public:
    explicit ShapePopupOf(QWidget* parent = nullptr, AnnotationIntf* service = nullptr)
        : ShapePopup(parent, service, Family::traits)
    {
        Form::setupUi(this);
        attach({{{this->btnDrawCircle, this->btnDrawOval, this->btnDrawRect, this->btnDrawTri},
                 {this->btnFillCircle, this->btnFillOval, this->btnFillRect, this->btnFillTri}}});
    }

    void setFirstLayerWidget(typename Family::Bar* bar) { tieToBar(bar); }
    void updateString() override { Form::retranslateUi(this); }
};
