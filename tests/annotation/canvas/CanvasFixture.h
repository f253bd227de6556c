/*
 * Lets a test draw on a real canvas and then inspect the outcome. Surface joins a view, a canvas
 * and the editor under test; a Pointer made for that view turns scene points into mouse events.
 * Afterwards undoTexts and sceneState read back what the editor did. Pointer remembers held
 * buttons between calls, so a press should be matched by a release before the next gesture.
 */
#pragma once
// A drawing surface under a real editor, and a pointer that drives it with
// viewport mouse events in scene coordinates.

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

#include <memory>

struct Surface
{
    // The view has its canvas, size and visibility before the editor receives it. Surface itself
    // deletes neither object, so their lifetime rests with the parent passed in or other owners.
    explicit Surface(CanvasEditor& editor, QSize size = QSize(800, 600), QWidget* parent = nullptr,
                     CanvasView::ViewStyles flags = CanvasView::Transparent)
        : view(new CanvasView(0, flags, parent))
    {
        canvas = new Canvas(view);
        view->setCanvas(canvas);
        view->resize(size);
        view->show();
        editor.setView(view);
    }

    CanvasView* view;
    Canvas* canvas;
};

class Pointer
{
public:
    explicit Pointer(QGraphicsView* view)
        : m_view(view)
    {
    }

    void press(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton)
    {
        // Changed before sending, because Qt counts the pressed button in a press event's
        // buttons() but leaves the released one out of a release event.
        m_buttons |= button;
        send(QEvent::MouseButtonPress, scenePos, button);
    }
    // A move has no button of its own; the held buttons in m_buttons are what tells a drag from a
    // hover.
    void move(const QPointF& scenePos) { send(QEvent::MouseMove, scenePos, Qt::NoButton); }
    void release(const QPointF& scenePos, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons &= ~button;
        send(QEvent::MouseButtonRelease, scenePos, button);
    }
    void doubleClick(const QPointF& scenePos)
    {
        press(scenePos);
        release(scenePos);
        // Qt sends the second press of a double click as MouseButtonDblClick, so press() is not
        // used and the button must be marked as held here.
        m_buttons |= Qt::LeftButton;
        send(QEvent::MouseButtonDblClick, scenePos, Qt::LeftButton);
        release(scenePos);
    }
    void click(const QPointF& scenePos)
    {
        press(scenePos);
        release(scenePos);
    }
    // Press at the first point, move through the rest, release at the last.
    void drag(const QList<QPointF>& points)
    {
        // The list must not be empty, as first() needs an element. Points A, B, C give press A,
        // move B, move C, release C; a single point gives a plain click.
        press(points.first());
        for (int i = 1; i < points.size(); ++i)
            move(points.at(i));
        release(points.last());
    }

private:
    void send(QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button)
    {
        QWidget* port = m_view->viewport();
        // mapFromScene returns whole pixels, so a fractional scene point is rounded and the editor
        // may see a slightly different position.
        const QPointF local = m_view->mapFromScene(scenePos);
        QMouseEvent event(type, local, port->mapToGlobal(local), button, m_buttons, Qt::NoModifier);
        // Sent to the viewport, where a graphics view takes its mouse input. The call is
        // synchronous, so the event can live on the stack and its effects are there on return.
        QApplication::sendEvent(port, &event);
    }

    QGraphicsView* m_view;
    Qt::MouseButtons m_buttons;
};

// The undo texts of the stack's commands, oldest first.
inline QStringList undoTexts(const QUndoStack& stack)
{
    QStringList texts;
    // count() includes undone commands, so their texts stay listed until a new command replaces
    // them.
    for (int i = 0; i < stack.count(); ++i)
        texts << stack.text(i);
    return texts;
}

// Items of a scene as (type, position, z) triples, bottom first.
struct ItemState
{
    int type;
    QPointF pos;
    double z;
    bool operator==(const ItemState&) const = default;
};

inline QList<ItemState> sceneState(const QGraphicsScene& scene)
{
    QList<ItemState> state;
    const QList<QGraphicsItem*> items = scene.items(Qt::AscendingOrder);
    // Child items are listed too, and pos() is relative to the parent, so moving a parent leaves
    // its children's entries unchanged.
    for (QGraphicsItem* item : items)
        state.append({item->type(), item->pos(), item->zValue()});
    return state;
}

// Qt Test finds this overload through the type's namespace and prints its text when a comparison
// fails. It frees the result with delete[], which matches the copy qstrdup makes. Type 3 at (10,
// 20) with z 1 reads "(3, 10 20, 1)".
inline char* toString(const ItemState& s)
{
    return qstrdup(QStringLiteral("(%1, %2 %3, %4)").arg(s.type).arg(s.pos.x()).arg(s.pos.y()).arg(s.z).toUtf8());
}
