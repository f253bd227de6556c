/*
 * Follows a left-button drag from press to release. The press notes the button and whether a
 * movable item was hit; the first move with a selection then records positions for undo, and later
 * moves repaint the area left behind. The release reports the change and clears the state.
 * Left-button events end up ignored, which leaves the selecting and moving to Qt.
 */
#include "SelectTool.h"

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "ToolSupport.h"
#include "UndoCommands.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>
#include <QUndoStack>

SelectTool::SelectTool(QObject* editor)
    : BaseTool(editor)
{
}

SelectTool::~SelectTool() = default;

void SelectTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressedButton = event->button();
    m_moving = false;
    m_dirtyRect = QRectF(0, 0, 0, 0);
    m_pressOnItem = false;
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (Canvas* canvas = ToolSupport::currentCanvas(canvasEditor())) {
        canvas->lookupsAhead();
        QGraphicsItem* hit = canvas->itemAt(event->scenePos(), QTransform());
        m_pressOnItem = hit && (hit->flags() & QGraphicsItem::ItemIsMovable);
    }
    event->ignore();
}

void SelectTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    CanvasEditor* ed = canvasEditor();
    if (!ed)
        return;
    Canvas* canvas = ToolSupport::currentCanvas(ed);
    if (!canvas) {
        event->ignore();
        return;
    }
    // The cursor goes on the view, which the viewport follows: with a
    // cursor of its own, QGraphicsView hit-tests every item under the
    // pointer at each mouse release to restore it.
    canvas->lookupsAhead();
    QGraphicsItem* hit = canvas->itemAt(event->scenePos(), QTransform());
    const Qt::CursorShape shape = hit ? Qt::SizeAllCursor : Qt::ArrowCursor;
    if (CanvasView* view = ed->view(); view && view->cursor().shape() != shape)
        view->setCursor(shape);

    const QList<QGraphicsItem*> selected = canvas->selectedItems();
    // Moves without the left button stop here, after the cursor has been updated.
    if (m_pressedButton != Qt::LeftButton || selected.isEmpty()) {
        event->ignore();
        return;
    }
    // Runs once per drag, as m_moving stays set until the release. The macro makes the records of
    // all selected items one undo step.
    if (!m_moving && m_pressOnItem) {
        if (QUndoStack* stack = ed->getUndoStack()) {
            stack->beginMacro(QApplication::translate("QApplication", "Undo Move"));
            for (QGraphicsItem* item : selected)
                stack->push(new UndoMoveGraphic(*item, item->pos()));
            stack->endMacro();
        }
        // Set even without an undo stack, so the release still reports the move.
        m_moving = true;
    }
    // Repaints where the selection was at the previous move. The press leaves a zero rectangle, so
    // the first move repaints nothing and only collects the area for the next one.
    if (m_dirtyRect.width() > 0 && m_dirtyRect.height() > 0)
        canvas->update(m_dirtyRect);
    m_dirtyRect = QRectF();
    for (QGraphicsItem* item : selected)
        m_dirtyRect = m_dirtyRect.united(item->sceneBoundingRect());
    event->ignore();
}

void SelectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // A click without a drag reports no change.
    if (m_moving) {
        reportChange();
        m_moving = false;
    }
    m_pressedButton = Qt::NoButton;
    m_pressOnItem = false;
    event->ignore();
}

void SelectTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (Canvas* canvas = ToolSupport::currentCanvas(canvasEditor()))
        ToolSupport::reopenText(canvasEditor(), canvas->itemAt(event->scenePos(), QTransform()));
    event->ignore();
}
