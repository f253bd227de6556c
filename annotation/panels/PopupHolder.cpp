/*
 * Swaps the visible popup and runs a single timer that decides when the pointer has been gone long
 * enough. Enter and leave arrive both from the holder's own events and from the signals of the
 * four popups: entering cancels the countdown, while leaving or choosing a page starts it afresh.
 */
#include "PopupHolder.h"

#include "ColorPopup.h"
#include "LineStylePopup.h"
#include "ShapePopup.h"
#include "TextPopup.h"

#include <QTimerEvent>

PopupHolder::PopupHolder(QWidget* parent)
    : QWidget(parent)
{
    ensureAnnotationPanelResources();
}

PopupHolder::~PopupHolder() = default;

// Must run before a page is chosen: the page switch, setShiftX(), updateString() and the timer
// handler use these pointers directly.
void PopupHolder::adopt(ColorPopup* color, ShapePopup* shape, TextPopup* text, LineStylePopup* lineStyle)
{
    m_color = color;
    m_shape = shape;
    m_text = text;
    m_lineStyle = lineStyle;
    const BaseBehaviorPanel* popups[] = {color, shape, text, lineStyle};
    for (const BaseBehaviorPanel* popup : popups) {
        connect(popup, &BaseBehaviorPanel::enterPanel, this, &PopupHolder::enterPanel);
        connect(popup, &BaseBehaviorPanel::leavePanel, this, &PopupHolder::leavePanel);
    }
}

void PopupHolder::stopLeaveTimer()
{
    // An id of 0 means that no timer is running.
    if (leaveTimerId != 0) {
        killTimer(leaveTimerId);
        leaveTimerId = 0;
    }
}

void PopupHolder::startLeaveTimer()
{
    // Stopping first keeps at most one timer alive, so a second leave restarts the full delay.
    stopLeaveTimer();
    leaveTimerId = startTimer(LeaveDelayMs);
}

void PopupHolder::setWidgetIndex(WIDGET_INDEX index)
{
    stopLeaveTimer();
    readyToHide = false;
    // The delay runs from the moment a page is chosen, so a holder that the
    // pointer never enters goes away too.
    startLeaveTimer();
    if (currentWidget)
        currentWidget->hide();
    switch (index) {
    case COLOR_WIDGET:
        currentWidget = m_color;
        break;
    case SHAPE_WIDGET:
        m_shape->setDefaultShape();
        currentWidget = m_shape;
        break;
    case TEXT_WIDGET:
        currentWidget = m_text;
        m_text->syncFontComboBox();
        break;
    case LINESTYLE_WIDGET:
        currentWidget = m_lineStyle;
        break;
    default:
        break;
    }
    if (currentWidget) {
        resize(currentWidget->width(), currentWidget->height());
        currentWidget->show();
        currentWidget->setGeometry(0, 0, currentWidget->width(), currentWidget->height());
    }
}

QWidget* PopupHolder::getWidget(WIDGET_INDEX index) const
{
    switch (index) {
    case COLOR_WIDGET:
        return m_color;
    case SHAPE_WIDGET:
        return m_shape;
    case TEXT_WIDGET:
        return m_text;
    case LINESTYLE_WIDGET:
        return m_lineStyle;
    }
    return nullptr;
}

void PopupHolder::setShiftX(int x)
{
    m_lineStyle->shiftX = x;
}

void PopupHolder::updateString()
{
    m_color->updateString();
    m_shape->updateString();
    m_text->updateString();
    m_lineStyle->updateString();
}

void PopupHolder::enterPanel()
{
    stopLeaveTimer();
    readyToHide = false;
}

void PopupHolder::leavePanel()
{
    startLeaveTimer();
}

void PopupHolder::enterEvent(QEnterEvent*)
{
    enterPanel();
}

void PopupHolder::leaveEvent(QEvent*)
{
    leavePanel();
}

void PopupHolder::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != leaveTimerId)
        return;
    // Qt timers repeat until killed; this makes each countdown fire once.
    stopLeaveTimer();
    // A combo box's list is a window of its own: moving into it counts as
    // leaving the holder, so the holder stays while a list is open.
    if (m_text->listOpen()) {
        readyToHide = false;
        // If a list is open at 3 s and closes at 4 s with the pointer still away, the holder times
        // out at 6 s.
        leaveTimerId = startTimer(LeaveDelayMs);
        return;
    }
    // Set before the signal, because a directly connected slot reads the flag during the emit.
    readyToHide = true;
    emit mouseLeaveTimeOut();
}
