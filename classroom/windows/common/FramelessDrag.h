#pragma once
// Moves a frameless window with the mouse: a left press (where the window
// allows it) remembers the pointer's place in the window, every move puts the
// window's top-left corner at the global pointer position minus that place,
// the left release ends the drag.

#include <QPoint>

class QMouseEvent;
class QWidget;

class FramelessDrag
{
public:
    // `handle`: the strip that starts a drag (a title bar), or null for the
    // whole window. Answers whether a drag started.
    bool press(QWidget* window, QMouseEvent* event, const QWidget* handle = nullptr);
    void move(QWidget* window, QMouseEvent* event);
    void release(QMouseEvent* event);
    bool isDragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_pressPos;
};
