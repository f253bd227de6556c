/*
 * Holds the pressed point under the pointer: pressed at (20, 10) and moved to global (500, 300),
 * the window goes to (480, 290).
 */
#include "FramelessDrag.h"

#include <QMouseEvent>
#include <QWidget>

bool FramelessDrag::press(QWidget* window, QMouseEvent* event, const QWidget* handle)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint inWindow = event->position().toPoint();
    // mapFrom() requires `window` to be an ancestor of `handle`.
    if (handle && !handle->rect().contains(handle->mapFrom(window, inWindow)))
        return false;
    m_dragging = true;
    m_pressPos = inWindow;
    return true;
}

void FramelessDrag::move(QWidget* window, QMouseEvent* event)
{
    if (m_dragging)
        window->move(event->globalPosition().toPoint() - m_pressPos);
}

void FramelessDrag::release(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
