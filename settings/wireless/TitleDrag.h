#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Dragging a frameless window by its own title bar: a left press over the
// title bar (or a child of it that lets the press through, such as its
// label) starts the drag; moves put the window's top-left corner at the
// pointer minus the press position; the left button's release ends it.
class TitleDrag
{
public:
    // Answer true when the event was used.
    bool press(QWidget* window, QWidget* titleBar, QMouseEvent* event);
    bool move(QWidget* window, QMouseEvent* event);
    bool release(QMouseEvent* event);

    bool dragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_pressPosition;
};
