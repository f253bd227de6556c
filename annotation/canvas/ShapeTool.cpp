/*
 * Turns one left-button drag into one new shape on the current canvas. The press builds the shape
 * from the editor's current shape, pen and brush, the moves resize it and the release finishes it.
 * The three handlers share creatingItem, which is set once the shape is on the canvas and cleared
 * on release.
 */
#include "ShapeTool.h"

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "ShapeGraphic.h"
#include "ToolSupport.h"
#include "UndoCommands.h"

#include <QGraphicsSceneMouseEvent>
#include <QUndoStack>

ShapeTool::ShapeTool(QObject* editor)
    : BaseTool(editor)
{
}

ShapeTool::~ShapeTool() = default;

void ShapeTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    CanvasEditor* ed = canvasEditor();
    Canvas* canvas = ToolSupport::currentCanvas(ed);
    if (!canvas || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const ShapeGraphic::ShapeType type = ed->currentShape();
    auto* shape = new ShapeGraphic(type);
    QPen pen = ed->currentPen();
    pen.setJoinStyle(ShapeGraphic::preferredJoinStyle(type));
    shape->setPen(pen);
    shape->setBrush(ed->currentBrush());
    shape->setZValue(canvas->zMaximum());
    // Creation starts before the shape joins the canvas, so on failure it can simply be deleted,
    // with creatingItem and the undo stack untouched.
    if (!shape->beginCreation(event->scenePos())) {
        delete shape;
        ToolSupport::warnMemory(QT_TRANSLATE_NOOP("QApplication", "Not enough memory."));
        event->accept();
        return;
    }
    canvas->addItem(shape);
    creatingItem = shape;
    reportChange();
    if (QUndoStack* stack = ed->getUndoStack())
        stack->push(new UndoNewGraphic(*shape));
    event->accept();
}

void ShapeTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    CanvasEditor* ed = canvasEditor();
    if (!ToolSupport::currentCanvas(ed) || !creatingItem || creatingItem->type() != ShapeGraphic::Type) {
        event->ignore();
        return;
    }
    auto* shape = static_cast<ShapeGraphic*>(creatingItem);
    shape->setFreeAspectRatio(ed->isFreeAspectRatio());
    event->setAccepted(shape->proceedCreation(event->scenePos()));
}

void ShapeTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    CanvasEditor* ed = canvasEditor();
    if (!ToolSupport::currentCanvas(ed) || !creatingItem || creatingItem->type() != ShapeGraphic::Type) {
        event->ignore();
        return;
    }
    static_cast<ShapeGraphic*>(creatingItem)->endCreation();
    ed->view()->enableSyncTransform(true);
    // From here on, moves are ignored until the next press starts another shape.
    creatingItem = nullptr;
    event->accept();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so it starts
// no second shape.
void ShapeTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}
