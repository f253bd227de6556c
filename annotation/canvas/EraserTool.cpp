#include "EraserTool.h"

#include "BaseGraphic.h"
#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "PendingDelItem.h"
#include "ToolSupport.h"
#include "UndoCommands.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsSceneMouseEvent>
#include <QTransform>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace {

// The box a scene lookup tests an item by: its bounding rectangle, a hair
// wide where it has no width or height, in the scene.
QRectF lookupBox(const QGraphicsItem& item)
{
    QRectF box = item.boundingRect();
    constexpr qreal hair = 0.00001;
    if (!box.width())
        box.adjust(-hair, 0, hair, 0);
    if (!box.height())
        box.adjust(0, -hair, 0, hair);
    return item.sceneTransform().mapRect(box);
}

bool ignoresTransformations(const QGraphicsItem* item)
{
    for (; item; item = item->parentItem()) {
        if (item->flags() & QGraphicsItem::ItemIgnoresTransformations)
            return true;
    }
    return false;
}

} // namespace

EraserTool::EraserTool(QObject* editor)
    : BaseTool(editor)
{
}

EraserTool::~EraserTool()
{
    // Items of an unfinished pass are out of their scene and owned by no one.
    commitPass();
}

void EraserTool::erase(QGraphicsItem* item)
{
    m_passScene = item->scene();
    m_passScene->removeItem(item);
    m_erasedItems.append(item);
}

void EraserTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!canvasEditor())
        return;
    m_pressedButton = event->button();
    Canvas* canvas = ToolSupport::currentCanvas(canvasEditor());
    if (!canvas || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    commitPass();
    canvas->lookupsAhead();
    QPainterPath spot;
    spot.addRect(QRectF(event->scenePos(), QSizeF(1, 1)));
    const QList<QGraphicsItem*> hits =
        canvas->items(spot, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    if (!hits.isEmpty() && dynamic_cast<BaseGraphic*>(hits.first()))
        erase(hits.first());
    event->accept();
}

void EraserTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Canvas* canvas = ToolSupport::currentCanvas(canvasEditor());
    if (!canvas || m_pressedButton != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QPainterPath sweep(event->lastScenePos());
    sweep.lineTo(event->scenePos());

    // One lookup by box, then the shapes from the top down, as the scene
    // tests them for a shape query: the first item whose shape the sweep
    // meets is erased. The scene is asked for the boxes that meet the
    // sweep's own box (a rectangle test per candidate instead of a path
    // test); those the sweep itself misses are left out here, with the test
    // a path lookup makes.
    // An item drawn at a fixed size on screen takes the scene's own test.
    QList<QGraphicsItem*> boxes = canvas->items(sweep.controlPointRect().adjusted(-1, -1, 1, 1),
                                                Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, QTransform());
    if (std::any_of(boxes.cbegin(), boxes.cend(), ignoresTransformations))
        boxes = canvas->items(sweep, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, QTransform());
    else
        boxes.removeIf([&sweep](const QGraphicsItem* item) { return !sweep.intersects(lookupBox(*item)); });
    if (!boxes.isEmpty() && boxes.first()->type() == QGraphicsLineItem::Type
        && dynamic_cast<BaseGraphic*>(boxes.first())) {
        // A zero-length line has no shape to hit: its box decides.
        const QLineF l = static_cast<QGraphicsLineItem*>(boxes.first())->line();
        if (std::abs(l.x1() - l.x2()) <= 1e-12 && std::abs(l.y1() - l.y2()) <= 1e-12) {
            erase(boxes.first());
            event->accept();
            return;
        }
    }
    for (QGraphicsItem* item : boxes) {
        if (item->collidesWithPath(item->mapFromScene(sweep), Qt::IntersectsItemShape)) {
            if (dynamic_cast<BaseGraphic*>(item))
                erase(item);
            break;
        }
    }
    event->accept();
}

void EraserTool::commitPass()
{
    if (m_erasedItems.isEmpty())
        return;
    CanvasEditor* ed = canvasEditor();
    QUndoStack* stack = ed ? ed->getUndoStack() : nullptr;
    if (stack && m_passScene) {
        stack->beginMacro(QCoreApplication::translate("QObject", "Undo Eraser"));
        for (QGraphicsItem* item : std::as_const(m_erasedItems))
            stack->push(new UndoDeleteGraphic(*m_passScene, *item));
        stack->endMacro();
    } else {
        for (QGraphicsItem* item : std::as_const(m_erasedItems))
            PendingDelItem::schedule(item);
    }
    m_erasedItems.clear();
    m_passScene = nullptr;
    reportChange();
}

void EraserTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!canvasEditor())
        return;
    if (ToolSupport::currentCanvas(canvasEditor()) && m_pressedButton == Qt::LeftButton)
        commitPass();
    m_pressedButton = Qt::NoButton;
    event->accept();
}
