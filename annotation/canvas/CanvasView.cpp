/*
 * Shows a scene whose transform follows a picture outside it, and paints it either through
 * QGraphicsView or from a raster layer of finished items. The mirror, angle and zoom setters
 * record base values until a scene is set and following is on; after that they derive a transform
 * relative to those bases and apply it through helperTransform. On paint, layerUsable picks the
 * route: paintLayered composes everything itself, otherwise the base class paints and paintLive
 * adds the items being drawn. Moves of a busy tool go straight to the scene's editors, with
 * m_movesRelayed and m_shifting marking the stale moves QGraphicsView replays meanwhile.
 */
#include "CanvasView.h"

#include "BaseGraphic.h"
#include "BaseTool.h"
#include "Canvas.h"
#include "CanvasEditor.h"
#include "GeometryHelpers.h"

#include <QContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QRubberBand>
#include <QStyleOptionGraphicsItem>
#include <QStyleOptionRubberBand>

#include <algorithm>
#include <cmath>

namespace {

const QBrush _bkgndBrush(Qt::lightGray, Qt::SolidPattern);

// Zooms at or below this are ignored, which also keeps m_baseZoom and m_zoomRatio above zero for
// the division in setDoccamZoom.
constexpr double TinyZoom = 1e-8;
// Scene size is taken from the first resize at least this high.
constexpr int MinFirstResizeHeight = 240;
constexpr int OutsideAlpha = 63;

bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::min(std::abs(a), std::abs(b));
}

} // namespace

CanvasView::CanvasView(int opacity, ViewStyles flags, QWidget* parent)
    : QGraphicsView(parent)
    , m_flags(flags)
    , m_opacity(std::clamp(opacity, 0, 255))
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setAcceptDrops(true);
    if (m_flags & Transparent) {
        if (QWidget* port = viewport()) {
            port->setAutoFillBackground(false);
            port->setAttribute(Qt::WA_NoSystemBackground, true);
        }
    } else {
        setCacheMode(QGraphicsView::CacheBackground);
        // drawForeground takes its style from this brush: solid here, so the area outside the
        // scene is shaded. A transparent view keeps the default NoBrush and shades nothing there.
        setBackgroundBrush(_bkgndBrush);
    }
    if (m_flags & Fixed) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

CanvasView::~CanvasView()
{
    // The editor lists its views as plain pointers and has to hear of this one's end. m_editor is
    // a plain pointer too, so the editor must outlive the view or be cleared with
    // setCanvasEditor(nullptr) first.
    if (m_editor)
        m_editor->unregisterView(this);
}

QBrush CanvasView::dimmingBrush(int opacity)
{
    if (opacity == 0)
        return QBrush(Qt::NoBrush);
    return QBrush(QColor(0, 0, 0, opacity), Qt::SolidPattern);
}

void CanvasView::setCanvas(Canvas* canvas)
{
    setScene(canvas);
    // The dimming is the scene's background brush, not a property of the view, so a newly attached
    // canvas has to be given the current opacity.
    if (canvas && (m_flags & Transparent))
        canvas->setBackgroundBrush(dimmingBrush(m_opacity));
}

Canvas* CanvasView::canvas() const
{
    return dynamic_cast<Canvas*>(scene());
}

void CanvasView::setCanvasOpacity(int opacity)
{
    // In these cases the request is dropped: m_opacity keeps its value, and a later setCanvas uses
    // that one.
    if (!scene() || !(m_flags & Transparent))
        return;
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == m_opacity)
        return;
    m_opacity = opacity;
    scene()->setBackgroundBrush(dimmingBrush(opacity));
    viewport()->update();
}

void CanvasView::helperTransform(double zoom, double angle, bool mirror)
{
    double sx = zoom;
    double sy = zoom;
    double a = angle;
    if (mirror) {
        // A picture on its side mirrors as an up-down flip of the view.
        if (fuzzyEqual(m_baseAngle, 90) || fuzzyEqual(m_baseAngle, 270))
            sy = -zoom;
        else
            sx = -zoom;
    }
    // QTransform applies the rotation to a point before the scale, so a flip comes last and would
    // reverse the visible turn. Negating the angle cancels that: a mirrored picture at 30 degrees
    // is rotated by -30, flipped, and appears turned by 30 as without the mirror.
    if (sx * sy < 0)
        a = -angle;
    // Both calls below can make QGraphicsView replay its stored mouse event. This is a counter and
    // not a flag because centerOn may scroll and enter scrollContentsBy, which raises and lowers
    // it again inside this span.
    ++m_shifting;
    setTransform(QTransform().scale(sx, sy).rotate(a));
    if (scene()) {
        const QRectF r = scene()->sceneRect();
        centerOn(r.x() + r.width() / 2, r.y() + r.height() / 2);
    }
    --m_shifting;
}

void CanvasView::setMirror(bool mirrored)
{
    if (scene() && m_following) {
        // Only the difference from the base counts: a picture mirrored when recorded as the base
        // and still mirrored gives false, and unmirroring it gives true.
        m_mirrored = m_baseMirror != mirrored;
        helperTransform(m_zoom, m_angle, m_mirrored);
    } else {
        m_baseMirror = mirrored;
    }
}

void CanvasView::setAngle(double degrees)
{
    if (scene() && m_following) {
        // With a base of 90, a picture at 180 turns the scene by 90. The result may be negative,
        // as 0 against a base of 270 gives -270, which is the same turn as 90.
        m_angle = degrees - m_baseAngle;
        helperTransform(m_zoom, m_angle, m_mirrored);
    } else {
        m_baseAngle = degrees;
    }
}

void CanvasView::setDoccamZoom(double zoom)
{
    if (zoom <= TinyZoom)
        return;
    if (!scene() || !m_following) {
        m_baseZoom = zoom;
        return;
    }
    // m_zoomRatio times m_baseZoom is the picture zoom handled last, so m_zoom grows by the step
    // since then and keeps any scale from fitInView. With base 2 and m_zoom 1, zoom 3 gives 1.5
    // and ratio 1.5; zoom 4 then gives 1.5 * 4 / 3 = 2.
    const double n = m_zoom * zoom / (m_zoomRatio * m_baseZoom);
    if (n > TinyZoom && !fuzzyEqual(n, m_zoom)) {
        m_zoom = n;
        helperTransform(n, m_angle, m_mirrored);
    }
    m_zoomRatio = zoom / m_baseZoom;
}

void CanvasView::resetCanvasTx()
{
    // These must go back together with the transform: the next setter or fit builds a whole
    // transform from them and would bring old values back.
    m_zoom = 1.0;
    m_zoomRatio = 1.0;
    m_angle = 0.0;
    m_mirrored = false;
    ++m_shifting;
    resetTransform();
    --m_shifting;
}

void CanvasView::fitInView()
{
    if (!scene())
        return;
    const QRectF r = scene()->sceneRect();
    if (r.width() <= 0 || r.height() <= 0 || viewport()->width() <= 0 || viewport()->height() <= 0)
        return;
    // A turned scene needs the room of its bounding box. An 800x600 scene at 90 degrees takes
    // 600x800, so an 800x600 viewport gives min(800/600, 600/800) = 0.75, which is then multiplied
    // by the picture's zoom ratio.
    QSizeF size = r.size();
    if (!_isZeroF(m_angle))
        size = QTransform().rotate(m_angle).mapRect(r).size();
    const double s = std::min(viewport()->width() / size.width(), viewport()->height() / size.height()) * m_zoomRatio;
    if (s > TinyZoom && !fuzzyEqual(s, m_zoom)) {
        m_zoom = s;
        helperTransform(s, m_angle, m_mirrored);
    }
}

void CanvasView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (!scene())
        return;
    // This happens once: a first size of 1280x720 makes the scene 1280x720, and a later 640x360
    // leaves it so, with a fixed view fitting it at 0.5 for a zoom ratio of 1. Lower sizes, or
    // resizes without a scene, leave the step pending.
    if (m_firstResizePending && event->size().height() >= MinFirstResizeHeight) {
        scene()->setSceneRect(QRectF(0, 0, event->size().width(), event->size().height()));
        m_firstResizePending = false;
    }
    if (m_flags & Fixed)
        fitInView();
}

void CanvasView::noteLiveArea(const QRectF& sceneRect)
{
    m_layer.explain(CanvasLayer::deviceArea(viewportTransform(), sceneRect));
}

void CanvasView::repaintArea(const QRectF& sceneRect)
{
    // As QGraphicsView widens a scene update for antialiasing.
    const int margin = optimizationFlags().testFlag(DontAdjustForAntialiasing) ? 1 : 2;
    const QRect area = viewportTransform().mapRect(sceneRect).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    // The box was already passed to update() since the last paint, so an area inside it needs no
    // further request.
    if (m_repaintBox.contains(area))
        return;
    // When the two are not joined, the new area replaces the old box. Nothing is lost, as the old
    // one has been requested already.
    m_repaintBox = CanvasLayer::boxTakes(m_repaintBox, area) ? m_repaintBox.united(area) : area;
    viewport()->update(m_repaintBox);
}

void CanvasView::noteChangedArea(const QRectF& sceneRect)
{
    // This only marks the layer stale; the repaint has to be requested separately.
    m_layer.markStale(CanvasLayer::deviceArea(viewportTransform(), sceneRect));
}

void CanvasView::noteChangedPixels(const QList<QRectF>& sceneRects, bool repaint)
{
    // One pixel to spare for rounding.
    const QTransform view = viewportTransform();
    QList<QRect> device;
    device.reserve(sceneRects.size());
    for (const QRectF& r : sceneRects)
        device.append(view.mapRect(r).toAlignedRect().adjusted(-1, -1, 1, 1));
    const QRegion area = CanvasLayer::regionOf(device);
    m_layer.markStale(area);
    if (repaint)
        viewport()->update(area);
}

void CanvasView::noteSettled(QGraphicsItem& item)
{
    m_layer.settle(&item);
}

void CanvasView::forgetItem(QGraphicsItem& item)
{
    m_layer.forget(&item);
}

void CanvasView::stampAhead(QGraphicsItem& item)
{
    auto* canvas = dynamic_cast<Canvas*>(scene());
    if (!canvas || !isVisible() || viewport()->width() <= 0 || viewport()->height() <= 0)
        return;
    m_layer.stampAhead(*this, item, canvas->liveItems());
}

bool CanvasView::layerUsable(const Canvas& canvas) const
{
    if (viewport()->width() <= 0 || viewport()->height() <= 0 || canvas.focusItem())
        return false;
    // An item under creation that the canvas does not list as live would be missed by the layered
    // paint. The scene is compared because the tool may be creating in another canvas.
    if (m_editor && m_editor->activeTool()) {
        const QGraphicsItem* creating = m_editor->activeTool()->creatingItem;
        if (creating && creating->scene() == &canvas && !canvas.liveItems().contains(creating))
            return false;
    }
    const QList<QGraphicsItem*> selected = canvas.selectedItems();
    // paintLayered draws selections through paintSelectionFrame alone, so one selected item of
    // another kind rules the layer out. An empty selection passes.
    return std::all_of(selected.cbegin(), selected.cend(), [](QGraphicsItem* item) {
        const auto* graphic = dynamic_cast<const BaseGraphic*>(item);
        return graphic && graphic->selectionIsFrame();
    });
}

void CanvasView::paintEvent(QPaintEvent* event)
{
    // This paint serves the requests so far; a box left standing would make repaintArea swallow
    // later ones.
    m_repaintBox = QRect();
    // Set before either route paints, because drawBackground and drawForeground cut their fills to
    // it.
    m_lastPaintRegion = event->region();
    auto* canvas = dynamic_cast<Canvas*>(scene());
    if (!canvas || !layerUsable(*canvas)) {
        QGraphicsView::paintEvent(event);
        m_layer.paintedWithout(event->region());
        if (canvas)
            paintLive(*canvas, event->region());
        return;
    }
    paintLayered(*canvas, event->region());
}

void CanvasView::paintLive(QPainter& painter, const Canvas& canvas, const QList<QGraphicsItem*>& live,
                           const QRect& shown)
{
    const QTransform view = viewportTransform();
    for (QGraphicsItem* item : live) {
        if (canvas.showsLive(*item) && CanvasLayer::deviceArea(view, item->sceneBoundingRect()).intersects(shown))
            CanvasLayer::paintItem(painter, item, view, viewport(), item->isSelected(), shown.adjusted(-1, -1, 1, 1));
    }
}

void CanvasView::paintLive(Canvas& canvas, const QRegion& region)
{
    // QGraphicsView leaves out the items being drawn: the scene sees them
    // without contents. They are on top of everything else.
    if (canvas.liveItems().isEmpty())
        return;
    // This may open only after the base class has ended its own painter, since a widget takes one
    // active painter at a time.
    QPainter painter(viewport());
    painter.setRenderHints(renderHints());
    paintLive(painter, canvas, canvas.liveItems(), region.boundingRect());
}

void CanvasView::paintLayered(Canvas& canvas, const QRegion& region)
{
    const QTransform view = viewportTransform();
    // The layer gets the current size, pixel ratio and transform before prepare() works with them.
    m_layer.follow(viewport()->size(), viewport()->devicePixelRatioF(), view);
    // Items being drawn go on top of the layer at every paint, or, where
    // they can, into it piece by piece as they grow.
    QList<QGraphicsItem*> live;
    QList<QGraphicsItem*> growing;
    for (QGraphicsItem* item : canvas.liveItems()) {
        // Only opaque items may grow inside the layer: where two pieces overlap at opacity 0.5,
        // the result would be 0.75. Hidden items end up in `live`, where paintLive skips them.
        const auto* graphic = dynamic_cast<const BaseGraphic*>(item);
        if (graphic && graphic->growsInPlace() && canvas.showsLive(*item) && !item->isSelected()
            && item->effectiveOpacity() >= 1.0)
            growing.append(item);
        else
            live.append(item);
    }
    const bool redrawn = !m_layer.prepare(*this, region, live, growing).isEmpty();

    QPainter painter(viewport());
    canvas.viewPainted(&painter, viewport());
    // setRenderHints only adds hints, so the painter's defaults are switched off first to leave
    // exactly the view's own.
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(renderHints(), true);
    painter.setWorldTransform(view);
    const QRectF exposed = mapToScene(region.boundingRect()).boundingRect();
    painter.save();
    drawBackground(&painter, exposed);
    painter.restore();

    painter.setWorldTransform(QTransform());
    m_layer.draw(painter, region, redrawn);

    const QRect shown = region.boundingRect();
    // Frames are drawn anew at each paint, above all the layer's items.
    for (QGraphicsItem* item : canvas.selectedItems()) {
        const auto* graphic = dynamic_cast<const BaseGraphic*>(item);
        if (!graphic || !CanvasLayer::deviceArea(view, item->sceneBoundingRect()).intersects(shown))
            continue;
        QStyleOptionGraphicsItem option;
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        option.rect = item->boundingRect().toRect();
        option.exposedRect = item->boundingRect();
        painter.save();
        // deviceTransform also covers items that ignore the view's transformations, so their
        // frames keep the items' size on screen.
        painter.setWorldTransform(item->deviceTransform(view));
        painter.setOpacity(item->effectiveOpacity());
        graphic->paintSelectionFrame(painter, option);
        painter.restore();
    }
    paintLive(painter, canvas, live, shown);

    painter.setWorldTransform(view);
    drawForeground(&painter, exposed);
    // The base class's paint event would draw the rubber band, but this route does not call it.
    // The rectangle is in viewport coordinates, hence the identity transform below.
    const QRect band = rubberBandRect();
    if (!band.isEmpty()) {
        painter.setWorldTransform(QTransform());
        QStyleOptionRubberBand option;
        option.initFrom(viewport());
        option.rect = band;
        option.shape = QRubberBand::Rectangle;
        QStyleHintReturnMask mask;
        if (viewport()->style()->styleHint(QStyle::SH_RubberBand_Mask, &option, viewport(), &mask))
            painter.setClipRegion(mask.region, Qt::IntersectClip);
        viewport()->style()->drawControl(QStyle::CE_RubberBand, &option, &painter, viewport());
    }
}

void CanvasView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (!scene())
        return;
    // The scene's brush fills only the scene rectangle, cut to the region being painted and not to
    // `rect`. With the scene at columns 100 to 739 and a repaint of 0 to 199, columns 100 to 199
    // are filled.
    const QRect s = mapFromScene(scene()->sceneRect()).boundingRect();
    const QRect p = s.intersected(m_lastPaintRegion.boundingRect());
    if (!p.isEmpty())
        painter->fillRect(mapToScene(p).boundingRect(), scene()->backgroundBrush());
}

void CanvasView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!scene())
        return;
    const QBrush outside(QColor(0, 0, 0, OutsideAlpha), backgroundBrush().style());
    if (outside.style() == Qt::NoBrush)
        return;
    const int w = viewport()->width();
    const int h = viewport()->height();
    const QRect s = mapFromScene(scene()->sceneRect()).boundingRect();
    const QRect r = m_lastPaintRegion.boundingRect();
    const auto band = [](int l, int t, int rr, int b) { return QRect(QPoint(l, t), QPoint(rr, b)); };
    QList<QRect> bands;
    // The bands must not overlap, or the translucent black would darken twice. In a 640x480
    // viewport with the scene at 80..559 by 60..419, left takes columns 0..80 and right 559..639
    // at full height; top and bottom take only columns 81..558, in rows 0..60 and 419..479.
    if (s.left() > 0)
        bands << band(0, 0, s.left(), h - 1);
    bands << band(s.right(), 0, w - 1, h - 1);
    if (s.top() > 0)
        bands << band(s.left() + 1, 0, s.right() - 1, s.top());
    bands << band(s.left() + 1, s.bottom(), s.right() - 1, h - 1);
    for (const QRect& b : bands) {
        const QRect part = b.intersected(r);
        if (!part.isEmpty())
            painter->fillRect(mapToScene(part).boundingRect(), outside);
    }
}

bool CanvasView::event(QEvent* event)
{
    // The view's own paint event (its viewport's come through
    // viewportEvent) draws only a frame and the scroll bars' corner: a
    // frameless view without scroll bars has nothing to draw, and whatever
    // lies under a transparent viewport is painted before the event.
    if (event->type() == QEvent::Paint && frameShape() == QFrame::NoFrame && !horizontalScrollBar()->isVisible()
        && !verticalScrollBar()->isVisible())
        return true;
    return QGraphicsView::event(event);
}

void CanvasView::keyPressEvent(QKeyEvent* event)
{
    // A fixed view does not scroll with the caret keys; a text item being
    // edited (it takes input) gets them to move its caret.
    const QGraphicsItem* focus = scene() ? scene()->focusItem() : nullptr;
    const bool editing = focus && (focus->flags() & QGraphicsItem::ItemAcceptsInputMethod);
    // Qt numbers Home, End, the four arrows, PageUp and PageDown in one run, so the range covers
    // just these. Ignoring the event lets the parent widget have it.
    if ((m_flags & Fixed) && !editing && event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    // The editor must know the view before the base class delivers the press to the scene and its
    // tools.
    if (m_editor)
        m_editor->setView(this);
    m_pressScenePos = mapToScene(event->position().toPoint());
    m_pressScreenPos = event->globalPosition().toPoint();
    m_lastScenePos = m_pressScenePos;
    m_lastScreenPos = m_pressScreenPos;
    m_movesRelayed = false;
    QGraphicsView::mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    // While a tool draws out an item it takes every move of its press, and
    // QGraphicsView would only copy the event and pass it through the
    // application to the scene: the move goes to the scene's editors here.
    auto* canvas = dynamic_cast<Canvas*>(scene());
    if (!canvas || !m_editor || !m_editor->activeTool() || !m_editor->activeTool()->isBusy() || !isInteractive()
        || dragMode() != NoDrag || event->buttons() == Qt::NoButton) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setWidget(viewport());
    move.setButtonDownScenePos(Qt::LeftButton, m_pressScenePos);
    move.setButtonDownScreenPos(Qt::LeftButton, m_pressScreenPos);
    const QPoint at = event->position().toPoint();
    move.setScenePos(mapToScene(at));
    move.setScreenPos(event->globalPosition().toPoint());
    move.setLastScenePos(m_lastScenePos);
    move.setLastScreenPos(m_lastScreenPos);
    move.setButtons(event->buttons());
    move.setButton(event->button());
    move.setModifiers(event->modifiers());
    move.setSource(event->source());
    move.setFlags(event->flags());
    move.setTimestamp(event->timestamp());
    // Stored whether or not the move is taken, after the event got the earlier values. Tools may
    // join the two points, as EraserTool does for its sweep, so consecutive moves have to meet.
    m_lastScenePos = move.scenePos();
    m_lastScreenPos = move.screenPos();
    if (canvas->relayToolMove(&move)) {
        m_movesRelayed = true;
        event->accept();
        return;
    }
    // The editors have seen this move already; the flag lets the scene tell, so that they do not
    // get it twice.
    m_passing = true;
    QGraphicsView::mouseMoveEvent(event);
    m_passing = false;
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the base class runs, so that a scroll during the release no longer counts as
    // replaying a stale move.
    m_movesRelayed = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void CanvasView::scrollContentsBy(int dx, int dy)
{
    ++m_shifting;
    QGraphicsView::scrollContentsBy(dx, dy);
    --m_shifting;
}

void CanvasView::contextMenuEvent(QContextMenuEvent* event)
{
    QGraphicsView::contextMenuEvent(event);
    // Comes after the base class so that its result cannot override it: the event then passes to
    // the parent widget.
    if (!isInteractive())
        event->ignore();
}
