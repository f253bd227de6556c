#include "Canvas.h"

#include "CanvasEditor.h"
#include "CanvasView.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>

const QSizeF Canvas::_defCanvasSize(1024, 768);

namespace {
constexpr int SpotStep = 20;
constexpr int SpotWrap = 400;
} // namespace

Canvas::Canvas(QObject* parent)
    : QGraphicsScene(parent)
{
    setSceneRect(QRectF(QPointF(0, 0), _defCanvasSize));
    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
}

Canvas::~Canvas() = default;

double Canvas::zMaximum()
{
    const double z = m_highZ;
    m_highZ += 1.0;
    return z;
}

QPoint Canvas::insertionSpot()
{
    const QPoint spot(m_spotX, m_spotY);
    m_spotX = (m_spotX + SpotStep) % SpotWrap;
    m_spotY = (m_spotY + SpotStep) % SpotWrap;
    return spot;
}

template<typename Event, typename EditorHandler, typename SceneHandler>
void Canvas::relay(Event* event, EditorHandler editorHandler, SceneHandler sceneHandler)
{
    event->ignore();
    const QList<QGraphicsView*> all = views();
    for (QGraphicsView* v : all) {
        auto* view = dynamic_cast<CanvasView*>(v);
        if (view && view->canvasEditor())
            (view->canvasEditor()->*editorHandler)(event);
    }
    if (!event->isAccepted())
        sceneHandler(event);
}

void Canvas::dragEnterEvent(QGraphicsSceneDragDropEvent* e)
{
    relay(e, &CanvasEditor::dragEnterEvent, [this](auto* ev) { QGraphicsScene::dragEnterEvent(ev); });
}

void Canvas::dragMoveEvent(QGraphicsSceneDragDropEvent* e)
{
    relay(e, &CanvasEditor::dragMoveEvent, [this](auto* ev) { QGraphicsScene::dragMoveEvent(ev); });
}

void Canvas::dragLeaveEvent(QGraphicsSceneDragDropEvent* e)
{
    relay(e, &CanvasEditor::dragLeaveEvent, [this](auto* ev) { QGraphicsScene::dragLeaveEvent(ev); });
}

void Canvas::dropEvent(QGraphicsSceneDragDropEvent* e)
{
    relay(e, &CanvasEditor::dropEvent, [this](auto* ev) { QGraphicsScene::dropEvent(ev); });
}

void Canvas::focusInEvent(QFocusEvent* e)
{
    relay(e, &CanvasEditor::focusInEvent, [this](auto* ev) { QGraphicsScene::focusInEvent(ev); });
}

void Canvas::focusOutEvent(QFocusEvent* e)
{
    relay(e, &CanvasEditor::focusOutEvent, [this](auto* ev) { QGraphicsScene::focusOutEvent(ev); });
}

void Canvas::keyPressEvent(QKeyEvent* e)
{
    relay(e, &CanvasEditor::keyPressEvent, [this](auto* ev) { QGraphicsScene::keyPressEvent(ev); });
}

void Canvas::keyReleaseEvent(QKeyEvent* e)
{
    relay(e, &CanvasEditor::keyReleaseEvent, [this](auto* ev) { QGraphicsScene::keyReleaseEvent(ev); });
}

void Canvas::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    relay(e, &CanvasEditor::mousePressEvent, [this](auto* ev) { QGraphicsScene::mousePressEvent(ev); });
}

void Canvas::mouseMoveEvent(QGraphicsSceneMouseEvent* e)
{
    relay(e, &CanvasEditor::mouseMoveEvent, [this](auto* ev) { QGraphicsScene::mouseMoveEvent(ev); });
}

void Canvas::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    relay(e, &CanvasEditor::mouseReleaseEvent, [this](auto* ev) { QGraphicsScene::mouseReleaseEvent(ev); });
}

void Canvas::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e)
{
    relay(e, &CanvasEditor::mouseDoubleClickEvent, [this](auto* ev) { QGraphicsScene::mouseDoubleClickEvent(ev); });
}

void Canvas::wheelEvent(QGraphicsSceneWheelEvent* e)
{
    relay(e, &CanvasEditor::wheelEvent, [this](auto* ev) { QGraphicsScene::wheelEvent(ev); });
}
