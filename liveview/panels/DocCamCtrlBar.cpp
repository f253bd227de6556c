#include "DocCamCtrlBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

void DocCamCtrlBar::addButton(QToolButton* button, int bit)
{
    m_buttons.append(button);
    addStatusControl(button, bit);
}

void DocCamCtrlBar::updateUIWithActionStatus(uint status)
{
    enableByStatus(status);
    // While there is no main camera, or it is adjusting, the bar keeps its
    // buttons in place: the next status word after that settles the layout.
    if (!mainCameraSettled())
        return;
    showByStatus(status);
    reLayoutWidget();
}

void DocCamCtrlBar::reLayoutWidget()
{
    int enabled = 0;
    for (QToolButton* button : std::as_const(m_buttons)) {
        if (button->isEnabled())
            ++enabled;
    }
    resize(barWidth(enabled), height());
}

void DocCamCtrlBar::macOpenUrlPatch()
{
    for (QToolButton* button : std::as_const(m_buttons))
        QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
}
