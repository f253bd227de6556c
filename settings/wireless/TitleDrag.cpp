/*
 * Moves a window so that the pointer stays over the spot where it was pressed; move() does nothing
 * until press() has accepted a title bar press.
 */
#include "TitleDrag.h"

#include <QMouseEvent>
#include <QWidget>

bool TitleDrag::press(QWidget* window, QWidget* titleBar, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !titleBar)
        return false;
    const QPoint position = event->position().toPoint();
    QWidget* under = window->childAt(position);
    // childAt() answers null over the bare window, which fails both tests, so no drag starts
    // there.
    if (under != titleBar && !titleBar->isAncestorOf(under))
        return false;
    m_dragging = true;
    m_pressPosition = position;
    return true;
}

bool TitleDrag::move(QWidget* window, QMouseEvent* event)
{
    if (!m_dragging)
        return false;
    // With the press at (40, 10) and the pointer now at (500, 300) on the screen, the window goes
    // to (460, 290).
    window->move(event->globalPosition().toPoint() - m_pressPosition);
    return true;
}

bool TitleDrag::release(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    m_dragging = false;
    return true;
}
