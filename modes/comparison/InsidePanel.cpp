/*
 * Turns pointer positions into button clicks and tool tips for the panel. Both mouse handlers
 * first bring the position into panel coordinates, then test it against the button rectangles
 * shifted by the frame's position, because those rectangles are relative to the frame.
 */
#include "InsidePanel.h"

#include "AccessibleNames.h"
#include "AnnotationFamily.h"
#include "ModeResources.h"

#include <QMouseEvent>
#include <QToolButton>
#include <QToolTip>

InsidePanel::InsidePanel(QWidget* parent)
    : QWidget(parent)
{
    ensureModeResources();
    setupUi(this);
    setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
    setMouseTracking(true);
    buttonList = {btnAutoFocus, btnZoomIn, btnZoomOut, btnResetZoom, btnRotate, btnAntiRotate, btnFitScreen, btnRemove};
    AccessibleNames::nameTreeFromToolTips(this);
}

InsidePanel::~InsidePanel() = default;

void InsidePanel::updateString()
{
    retranslateUi(this);
    // Retranslation replaces the tool tips, so the accessible names taken from them are made again
    // afterwards.
    AccessibleNames::nameTreeFromToolTips(this);
}

namespace {
// Made events come in the pane's coordinates; real ones in our own.
QPoint panelPoint(const QWidget* panel, const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // With the panel at (100, 400) in its parent, a made event at (110, 405) becomes (10, 5).
    return event->spontaneous() ? p : panel->mapFromParent(p);
}
}

void InsidePanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = panelPoint(this, event);
    for (QToolButton* button : std::as_const(buttonList)) {
        // A disabled button ignores the click by itself.
        if (button->isVisible() && button->geometry().translated(frame->pos()).contains(p))
            button->click();
    }
}

void InsidePanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = panelPoint(this, event);
    for (QToolButton* button : std::as_const(buttonList)) {
        if (button->isVisible() && button->geometry().translated(frame->pos()).contains(p))
            QToolTip::showText(button->mapToGlobal(QPoint(0, 0)), button->toolTip(), button);
    }
}
