#include "EnlargePushButton.h"

#include <QEvent>

EnlargePushButton::EnlargePushButton(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void EnlargePushButton::memorizeOriginIconSize()
{
    m_rest = iconSize();
}

void EnlargePushButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    if (isEnabled() && m_rest.isValid()) {
        setIconSize(m_rest + QSize(3, 3));
        update();
    }
}

void EnlargePushButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    if (isEnabled() && m_rest.isValid()) {
        setIconSize(m_rest);
        update();
    }
}

void EnlargePushButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // A button disabled under the pointer would keep its grown icon: a
    // disabled button ignores the leave that would shrink it.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_rest.isValid())
        setIconSize(m_rest);
}
