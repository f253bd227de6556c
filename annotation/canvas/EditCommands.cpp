// The editor's deleting commands and the steps through the shared undo stack.

#include "BaseTool.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "PendingDelItem.h"
#include "UndoCommands.h"

#include <QGraphicsScene>
#include <QUndoStack>

// Takes one item out of its scene, which ends the scene's ownership, so the item must go on to an
// undo command or to PendingDelItem. False means that this call removed nothing, and callers use
// it to decide whether canvasChanged is due.
bool CanvasEditor::helperDeleteGraphic(QGraphicsItem* item, bool needUndo)
{
    if (!item || !item->scene() || !dynamic_cast<BaseGraphic*>(item))
        return false;
    if (item->hasFocus()) {
        // End a text edit while the item is still in its scene; an empty
        // text removes itself then.
        item->clearFocus();
        if (!item->scene())
            return false;
    }
    // Kept for the undo command, because item->scene() is null once the item is removed.
    QGraphicsScene* scene = item->scene();
    scene->removeItem(item);
    if (needUndo && m_undoStack)
        m_undoStack->push(new UndoDeleteGraphic(*scene, *item));
    else
        PendingDelItem::schedule(item);
    return true;
}

void CanvasEditor::editDelete()
{
    if (!m_currentView || (m_activeTool && m_activeTool->isBusy()))
        return;
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    // A pass such as the eraser's pushes a macro of its own; committed here, it comes before this
    // deletion on the stack and not inside it.
    commitActivePass();
    m_undoStack->beginMacro(tr("Undo Delete"));
    bool deleted = false;
    // The call stands left of || so that it runs for each item, even after one succeeded. A child
    // whose parent went first has no scene any more and yields false.
    for (QGraphicsItem* item : selected)
        deleted = helperDeleteGraphic(item, true) || deleted;
    m_undoStack->endMacro();
    if (deleted)
        emit canvasChanged(true);
}

void CanvasEditor::editClearView(CanvasView* view, bool needUndo, bool resetTx)
{
    const QList<CanvasView*> targets = view ? QList<CanvasView*>{view} : m_views;
    if (m_activeTool) {
        commitActivePass();
        m_activeTool->abortTask();
    }
    bool macroOpen = false;
    bool deleted = false;
    for (CanvasView* v : targets) {
        if (resetTx) {
            v->resetCanvasTx();
            // With following off, the next mirror, angle and zoom values are recorded as new
            // bases.
            v->enableSyncTransform(false);
        }
        QGraphicsScene* scene = v->scene();
        if (!scene || scene->items().isEmpty())
            continue;
        // Opened at the first view that has items, so that all views share one undo step and
        // clearing only empty ones adds none.
        if (needUndo && m_undoStack && !macroOpen) {
            m_undoStack->beginMacro(tr("Undo Clear All"));
            macroOpen = true;
        }
        scene->clearSelection();
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* item : items) {
            // Children go with their parent.
            if (item->scene() == scene && !item->parentItem())
                deleted = helperDeleteGraphic(item, needUndo) || deleted;
        }
    }
    if (macroOpen)
        m_undoStack->endMacro();
    if (deleted)
        emit canvasChanged(true);
}

// Unlike editClearView, this clears the current scene alone, is meant to be undone and leaves the
// view's transform as it is.
void CanvasEditor::editClearAll()
{
    if (!m_currentView)
        return;
    if (m_activeTool) {
        commitActivePass();
        m_activeTool->abortTask();
    }
    QGraphicsScene* scene = currentScene();
    if (!scene || scene->items().isEmpty())
        return;
    scene->clearSelection();
    m_undoStack->beginMacro(tr("Undo Clear All"));
    bool deleted = false;
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        // The list is a snapshot: an item may have left the scene since, for instance an empty
        // text that lost its focus.
        if (item->scene() == scene && !item->parentItem())
            deleted = helperDeleteGraphic(item, true) || deleted;
    }
    m_undoStack->endMacro();
    if (deleted)
        emit canvasChanged(true);
}

void CanvasEditor::editUndo()
{
    if (m_undoStack)
        m_undoStack->undo();
}

void CanvasEditor::editRedo()
{
    if (m_undoStack)
        m_undoStack->redo();
}
