#include "Canvas.h"

#include "BaseGraphic.h"
#include "CanvasEditor.h"
#include "CanvasLayer.h"
#include "CanvasView.h"

#include <QElapsedTimer>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>

#include <algorithm>
#include <bit>

const QSizeF Canvas::_defCanvasSize(1024, 768);

namespace {
constexpr int SpotStep = 20;
constexpr int SpotWrap = 400;
// Idle work waits this long after the last input to any Canvas and runs in
// slices of about this many milliseconds.
constexpr qint64 IdleAfterMs = 300;
constexpr qint64 IdleSliceMs = 4;

// The index depth for lookups by area on a page of `count` items: 2,000
// strokes take 8 (256 parts of the page); at most as deep as the scene's
// own choice for that count.
int lookupDepth(qsizetype count)
{
    // ceil(log2(count))
    const int log = count > 1 ? int(std::bit_width(quint64(count - 1))) : 0;
    return std::clamp(log - 3, 0, 10);
}

QElapsedTimer& lastInput()
{
    static QElapsedTimer since;
    return since;
}
} // namespace

Canvas::Canvas(QObject* parent)
    : QGraphicsScene(parent)
{
    setSceneRect(QRectF(QPointF(0, 0), _defCanvasSize));
    setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &Canvas::idleSlice);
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

void Canvas::liveBegan(QGraphicsItem& item, bool hiddenFromScene)
{
    if (item.scene() != this || m_liveItems.contains(&item))
        return;
    m_lookupsChecked = false;
    if (m_drawingDepth >= 0) {
        setBspTreeDepth(m_drawingDepth);
        m_drawingDepth = -1;
    }
    noteStacking(item);
    m_liveItems.append(&item);
    if (hiddenFromScene)
        m_hiddenLive.append(&item);
}

void Canvas::lookupsAhead()
{
    if (m_lookupsChecked || itemIndexMethod() != BspTreeIndex)
        return;
    m_lookupsChecked = true;
    const int depth = bspTreeDepth();
    const int finer = lookupDepth(items(Qt::AscendingOrder).size());
    // 0: not laid out yet, which the next lookup does for the items there
    // are now; a layout this fine or finer is kept.
    if (depth == 0 || finer <= depth)
        return;
    m_drawingDepth = depth;
    setBspTreeDepth(finer);
}

void Canvas::noteStacking(const QGraphicsItem& item)
{
    // Children stack within their top-level item.
    if (item.scene() != this || item.parentItem())
        return;
    const double z = item.zValue();
    if (!m_topSeen || z > m_topZ) {
        // Above every value taken so far, so above every item.
        m_topSeen = true;
        m_topItem = &item;
        m_topZ = z;
        m_topShared = false;
    } else if (z == m_topZ && &item != m_topItem) {
        m_topShared = true;
    }
}

bool Canvas::isKnownTopmost(const QGraphicsItem& item) const
{
    return &item == m_topItem && !m_topShared && item.zValue() == m_topZ && item.scene() == this
        && !item.parentItem() && item.childItems().isEmpty();
}

void Canvas::liveArea(const QGraphicsItem& item, const QRectF& sceneRect, bool repaint)
{
    if (sceneRect.isEmpty())
        return;
    const bool live = m_liveItems.contains(&item);
    // Repainted in every view whatever the item's paint history there; a
    // drawing surface takes the area at once, without the scene's queued
    // update of all its views (once per new segment, that adds up).
    bool otherViews = false;
    // Kept const: a loop over the list views() returns would copy it.
    const QList<QGraphicsView*> all = views();
    for (QGraphicsView* v : all) {
        auto* view = dynamic_cast<CanvasView*>(v);
        if (!view) {
            otherViews = true;
            continue;
        }
        if (live)
            view->noteLiveArea(sceneRect);
        if (repaint)
            view->repaintArea(sceneRect);
    }
    if (repaint && otherViews)
        update(sceneRect);
}

void Canvas::liveEnded(QGraphicsItem& item)
{
    m_hiddenLive.removeOne(&item);
    if (!m_liveItems.removeOne(&item))
        return;
    for (QGraphicsView* v : views()) {
        if (auto* view = dynamic_cast<CanvasView*>(v))
            view->noteSettled(item);
    }
}

void Canvas::workWhenIdle(QGraphicsItem& item)
{
    if (item.scene() != this || m_idleWork.contains(&item))
        return;
    m_idleWork.append(&item);
    if (!m_stampWork.contains(&item))
        m_stampWork.append(&item);
    if (!m_idleTimer.isActive())
        m_idleTimer.start(int(IdleAfterMs));
}

void Canvas::idleSlice()
{
    const qint64 quiet = lastInput().isValid() ? lastInput().elapsed() : IdleAfterMs;
    if (quiet < IdleAfterMs) {
        m_idleTimer.start(int(IdleAfterMs - quiet));
        return;
    }
    QElapsedTimer slice;
    slice.start();
    while (!m_idleWork.isEmpty() && slice.elapsed() < IdleSliceMs) {
        if (auto* graphic = dynamic_cast<BaseGraphic*>(m_idleWork.takeFirst()))
            graphic->idleWork();
    }
    // Then the views' missing stamps, painted from the outlines made by now.
    while (m_idleWork.isEmpty() && !m_stampWork.isEmpty() && slice.elapsed() < IdleSliceMs) {
        QGraphicsItem* item = m_stampWork.takeFirst();
        for (QGraphicsView* v : views()) {
            if (auto* view = dynamic_cast<CanvasView*>(v))
                view->stampAhead(*item);
        }
    }
    if (!m_idleWork.isEmpty() || !m_stampWork.isEmpty())
        m_idleTimer.start(0);
}

void Canvas::decorationArea(const QRectF& sceneRect)
{
    if (sceneRect.isEmpty())
        return;
    for (QGraphicsView* v : views()) {
        if (auto* view = dynamic_cast<CanvasView*>(v))
            view->noteLiveArea(sceneRect);
    }
    update(sceneRect);
}

void Canvas::changedArea(const QRectF& sceneRect)
{
    if (sceneRect.isEmpty())
        return;
    for (QGraphicsView* v : views()) {
        if (auto* view = dynamic_cast<CanvasView*>(v))
            view->noteChangedArea(sceneRect);
    }
    update(sceneRect);
}

void Canvas::itemLeaving(QGraphicsItem& item)
{
    m_liveItems.removeOne(&item);
    m_hiddenLive.removeOne(&item);
    dropIdleWork(item);
    if (&item == m_topItem)
        m_topItem = nullptr; // the highest value stays taken: only a higher one is known to be on top

    for (QGraphicsView* v : views()) {
        if (auto* view = dynamic_cast<CanvasView*>(v))
            view->forgetItem(item);
    }
    // Repaint where it was in every view: a view that never painted it
    // through QGraphicsView would not know the place.
    const QRectF box = item.sceneBoundingRect();
    const auto* graphic = dynamic_cast<const BaseGraphic*>(&item);
    if (!graphic || !graphic->paintsInParts() || box.isEmpty()) {
        changedArea(box);
        return;
    }
    // Only where it painted must the views draw again and repaint; the rest
    // of its box keeps the pixels they hold and show.
    QList<QRectF> parts = graphic->paintedParts();
    for (QRectF& part : parts)
        part = item.mapRectToScene(part);
    for (QGraphicsView* v : views()) {
        if (auto* view = dynamic_cast<CanvasView*>(v))
            view->noteChangedPixels(parts, true);
        else
            v->updateScene({box});
    }
}

void Canvas::viewPainted(QPainter* painter, QWidget* viewport)
{
    m_resettingUpdates = true;
    QGraphicsScene::drawItems(painter, 0, nullptr, nullptr, viewport);
    m_resettingUpdates = false;
}

void Canvas::drawItems(QPainter* painter, int numItems, QGraphicsItem* items[], const QStyleOptionGraphicsItem options[],
                       QWidget* widget)
{
    const QTransform view = painter->worldTransform();
    QGraphicsScene::drawItems(painter, numItems, items, options, widget);
    if (m_resettingUpdates)
        return;
    for (QGraphicsItem* item : std::as_const(m_liveItems)) {
        if (showsLive(*item) && (item->flags() & QGraphicsItem::ItemHasNoContents))
            CanvasLayer::paintItem(*painter, item, view, widget, item->isSelected());
    }
    painter->setWorldTransform(view);
}

template<typename Event, typename EditorHandler, typename SceneHandler>
void Canvas::relay(Event* event, EditorHandler editorHandler, SceneHandler sceneHandler)
{
    lastInput().start();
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
    const auto* view = e->widget() ? dynamic_cast<const CanvasView*>(e->widget()->parentWidget()) : nullptr;
    if (view && view->replaysStaleMove()) {
        e->accept();
        return;
    }
    if (view && view->passesRelayedMove()) {
        QGraphicsScene::mouseMoveEvent(e);
        return;
    }
    relay(e, &CanvasEditor::mouseMoveEvent, [this](auto* ev) { QGraphicsScene::mouseMoveEvent(ev); });
}

bool Canvas::relayToolMove(QGraphicsSceneMouseEvent* e)
{
    relay(e, &CanvasEditor::mouseMoveEvent, [](auto*) {});
    return e->isAccepted();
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
