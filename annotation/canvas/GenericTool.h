/*
 * Turns one left-button drag into one new item. The press makes the item, styles it from the
 * editor as far as its capabilities allow, starts it at the scene position and adds it to the
 * canvas; each move feeds it a point and the release ends it. creatingItem carries the item
 * between these events, so a move or release without it is ignored.
 */
#pragma once
// The drawing tools that drag out one item: freehand, line and highlighter.

#include "BaseTool.h"
#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "ToolSupport.h"
#include "UndoCommands.h"

#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>

template<typename Item>
class GenericTool : public BaseTool
{
public:
    explicit GenericTool(QObject* editor)
        : BaseTool(editor)
    {
    }
    ~GenericTool() override = default;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        CanvasEditor* ed = canvasEditor();
        Canvas* canvas = ToolSupport::currentCanvas(ed);
        if (!canvas || event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        auto* item = new Item;
        if (item->hasCapability(BaseGraphic::CapStrokePen))
            item->setStrokePen(ed->currentPen());
        if (item->hasCapability(BaseGraphic::CapAnchors)) {
            item->setStartAnchor(ed->startAnchor());
            item->setEndAnchor(ed->endAnchor());
        }
        if (item->hasCapability(BaseGraphic::CapFillBrush))
            item->setFillBrush(ed->currentBrush());
        item->setZValue(canvas->zMaximum());
        // The item is styled before it starts, and joins the canvas only once it has started.
        // Until then nothing else owns it, so a failed start deletes it here.
        if (!item->beginCreation(event->scenePos())) {
            delete item;
            ToolSupport::warnMemory(QT_TRANSLATE_NOOP("QApplication", "Insufficient memory."));
            event->accept();
            return;
        }
        canvas->addItem(item);
        creatingItem = item;
        reportChange();
        // QUndoStack::push() runs the command's redo() at once, so the item is already in the
        // canvas by then.
        if (QUndoStack* stack = ed->getUndoStack())
            stack->push(new UndoNewGraphic(*item));
        event->accept();
    }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        Item* item = creating();
        if (!item || !ToolSupport::currentCanvas(canvasEditor())) {
            event->ignore();
            return;
        }
        event->setAccepted(item->proceedCreation(event->scenePos()));
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        Item* item = creating();
        if (!item || !ToolSupport::currentCanvas(canvasEditor())) {
            event->ignore();
            return;
        }
        item->endCreation();
        canvasEditor()->view()->enableSyncTransform(true);
        creatingItem = nullptr;
        event->accept();
    }

    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }

private:
    Item* creating() const
    {
        // The type number is compared first because the cast below is unchecked; an item of
        // another class counts as none being drawn.
        if (!creatingItem || creatingItem->type() != Item::Type)
            return nullptr;
        return static_cast<Item*>(creatingItem);
    }
};
