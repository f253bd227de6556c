#include "CanvasLayer.h"

#include "BaseGraphic.h"
#include "Canvas.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cstring>
#include <limits>

QRect CanvasLayer::deviceArea(const QTransform& viewTransform, const QRectF& sceneRect)
{
    return viewTransform.mapRect(sceneRect).toAlignedRect().adjusted(-3, -3, 3, 3);
}

QRegion CanvasLayer::regionOf(const QList<QRect>& rects)
{
    // Bands between consecutive top and bottom edges; in each band the
    // covering rectangles' x ranges, merged where they meet; a band equal
    // to the one just above extends it. That is the y-x sorted, banded form
    // QRegion keeps.
    std::vector<int> edges;
    edges.reserve(size_t(rects.size()) * 2);
    for (const QRect& r : rects) {
        if (r.isEmpty())
            continue;
        edges.push_back(r.top());
        edges.push_back(r.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<QRect> out;
    std::vector<std::pair<int, int>> band;
    std::vector<std::pair<int, int>> above;
    int aboveEnd = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i];
        const int end = edges[i + 1];
        band.clear();
        for (const QRect& r : rects) {
            if (!r.isEmpty() && r.top() <= top && r.bottom() + 1 >= end)
                band.emplace_back(r.left(), r.right() + 1);
        }
        std::sort(band.begin(), band.end());
        size_t kept = 0;
        for (const auto& range : band) {
            if (kept > 0 && range.first <= band[kept - 1].second)
                band[kept - 1].second = std::max(band[kept - 1].second, range.second);
            else
                band[kept++] = range;
        }
        band.resize(kept);
        if (band.empty())
            continue;
        if (band == above && aboveEnd == top) {
            for (size_t k = out.size() - band.size(); k < out.size(); ++k)
                out[k].setBottom(end - 1);
        } else {
            for (const auto& [left, right] : band)
                out.emplace_back(QPoint(left, top), QPoint(right - 1, end - 1));
            above = band;
        }
        aboveEnd = end;
    }
    QRegion region;
    region.setRects(out.data(), int(out.size()));
    return region;
}

void CanvasLayer::follow(const QSize& size, qreal pixelRatio, const QTransform& viewTransform)
{
    const QSize pixels = size * pixelRatio;
    if (m_image.size() == pixels && m_image.devicePixelRatio() == pixelRatio && m_transform == viewTransform)
        return;
    m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(pixelRatio);
    m_transform = viewTransform;
    m_stamps.clear();
    m_stale = QRegion(QRect(QPoint(0, 0), size));
    m_explained = QRegion();
    m_explaining = QRect();
    m_explainedBefore = QRegion();
    m_settling.clear();
    m_grown.clear();
    m_gathering = Gathering();
}

bool CanvasLayer::boxTakes(const QRect& box, const QRect& area)
{
    if (!box.intersects(area))
        return false;
    const QRect both = box.united(area);
    const qint64 sum = qint64(box.width()) * box.height() + qint64(area.width()) * area.height();
    return qint64(both.width()) * both.height() <= 2 * sum;
}

void CanvasLayer::explain(const QRect& area)
{
    if (area.isEmpty())
        return;
    if (boxTakes(m_explaining, area)) {
        m_explaining = m_explaining.united(area);
        return;
    }
    if (!m_explaining.isEmpty())
        m_explained += m_explaining;
    m_explaining = area;
}

void CanvasLayer::settle(QGraphicsItem* item)
{
    if (!m_settling.contains(item))
        m_settling.append(item);
}

void CanvasLayer::paintedWithout(const QRegion& area)
{
    m_stale += area;
    if (!m_grown.isEmpty()) {
        // Items grown here are painted on top by the view meanwhile.
        m_stale = QRegion(QRect(QPoint(0, 0), m_image.deviceIndependentSize().toSize()));
        m_grown.clear();
        dropGathering();
    }
    m_explained = QRegion();
    m_explaining = QRect();
    m_explainedBefore = QRegion();
    m_settling.clear();
}

QRegion CanvasLayer::prepare(QGraphicsView& view, const QRegion& area, const QList<QGraphicsItem*>& live,
                             const QList<QGraphicsItem*>& growing)
{
    QGraphicsScene* scene = view.scene();
    const QRect bounds(QPoint(0, 0), m_image.deviceIndependentSize().toSize());
    // Strokes just finished go on top of what the layer holds, unless
    // something lies above them or their place is stale anyway.
    for (QGraphicsItem* item : std::as_const(m_settling)) {
        if (item->scene() != scene || live.contains(item))
            continue;
        const QRectF sceneRect = item->sceneBoundingRect();
        const QRect device = deviceArea(m_transform, sceneRect) & bounds;
        if (m_grown.contains(item)) {
            // Most of it is in the layer already: its last piece goes on top,
            // or, with something above it, its place is drawn again.
            // Its stamp comes from its pieces where the layer keeps them; a
            // place drawn again takes the stamp of a paint, as the rest.
            if (isOnTop(*scene, *item, sceneRect, live)) {
                paintGrowth(view, *item);
                m_explained += device;
                if (item == m_gathering.item)
                    adoptGathered(*item);
            } else {
                m_stale += device;
            }
            if (item == m_gathering.item)
                dropGathering();
            m_grown.remove(item);
            continue;
        }
        if (!isOnTop(*scene, *item, sceneRect, live) || m_stale.intersects(device)) {
            m_stale += device;
            continue;
        }
        QPainter painter(&m_image);
        painter.setClipRect(device);
        painter.setRenderHints(view.renderHints());
        paintItem(painter, item, m_transform, view.viewport(), false);
        m_explained += device;
    }
    m_settling.clear();

    // Items painted here while drawn that no longer grow here (left, or
    // drawn on top now): what the layer holds of them is drawn again.
    for (auto it = m_grown.begin(); it != m_grown.end();) {
        auto* item = const_cast<QGraphicsItem*>(it.key());
        if (growing.contains(item)) {
            ++it;
            continue;
        }
        m_stale = QRegion(bounds);
        if (item == m_gathering.item)
            dropGathering();
        it = m_grown.erase(it);
    }
    for (QGraphicsItem* item : growing)
        paintGrowth(view, *item);

    if (!m_explaining.isEmpty()) {
        m_explained += m_explaining;
        m_explaining = QRect();
    }
    // An explanation holds for this paint and the next, painted or not: the
    // scene repaints an item's own updates (a grown bounding rectangle) and
    // scene updates (its new segment) in separate rounds.
    const QRegion explained = m_explained + m_explainedBefore;
    const QRegion redraw = ((m_stale & area) + (area - explained)) & bounds;
    m_stale -= area;
    m_explainedBefore = m_explained;
    m_explained = QRegion();
    if (!redraw.isEmpty())
        render(view, redraw, live, growing);
    return redraw;
}

void CanvasLayer::stampAhead(QGraphicsView& view, QGraphicsItem& item, const QList<QGraphicsItem*>& live)
{
    // A stamp for another size or transform would be dropped by the next
    // paint, which draws the whole layer again and makes them all anyway.
    QWidget* port = view.viewport();
    const qreal ratio = port->devicePixelRatioF();
    if (m_image.isNull() || !ItemStamps::takesRatio(ratio) || m_image.devicePixelRatio() != ratio
        || m_image.size() != port->size() * ratio || m_transform != view.viewportTransform())
        return;
    // As a render blends it.
    if (item.scene() != view.scene() || !item.isVisible() || live.contains(&item)
        || (item.flags() & QGraphicsItem::ItemHasNoContents))
        return;
    m_stamps.stampAhead(m_image, item, m_transform, port, view.renderHints());
}

void CanvasLayer::paintGrowth(QGraphicsView& view, QGraphicsItem& item)
{
    const auto* graphic = dynamic_cast<const BaseGraphic*>(&item);
    if (!graphic)
        return;
    const QTransform device = item.deviceTransform(m_transform);
    BaseGraphic::GrowthMark& mark = m_grown[&item];
    if (!gathers(item, device)) {
        QPainter painter(&m_image);
        painter.setRenderHints(view.renderHints());
        painter.setWorldTransform(device);
        graphic->paintGrowth(painter, mark);
        return;
    }
    const int k = int(m_image.devicePixelRatio());
    const QTransform raster = device * QTransform::fromScale(k, k);
    const QPen pen = graphic->strokePen();
    if ((view.renderHints() & QPainter::Antialiasing) && RoundStroke::takes(pen, raster)
        && graphic->takeGrowth(mark, m_growth)) {
        if (m_growth.isEmpty())
            return;
        m_round.cover(raster.map(m_growth), RoundStroke::radiusThrough(pen, raster), m_image.rect());
        const QRect& box = m_round.box();
        if (!box.isEmpty())
            ItemStamps::lay(m_round.row(box.top()), box, qPremultiply(pen.color().rgba()), m_image, m_gathering.pieces);
        return;
    }
    const QRect piece = raster.mapRect(graphic->growthRect(mark)).toAlignedRect()
                            .adjusted(-1, -1, 1, 1)
        & m_image.rect();
    if (piece.isEmpty()) {
        // Nothing to paint here (or nothing at all); the mark moves on.
        QPainter painter(&m_image);
        painter.setWorldTransform(device);
        graphic->paintGrowth(painter, mark);
        return;
    }
    // A small raster, kept transparent between pieces and warm in the cache.
    if (m_piece.width() < piece.width() || m_piece.height() < piece.height()) {
        m_piece = QImage(std::max(m_piece.width(), piece.width()), std::max(m_piece.height(), piece.height()),
                         QImage::Format_ARGB32_Premultiplied);
        m_piece.fill(Qt::transparent);
    }
    m_piece.setDevicePixelRatio(k);
    {
        // Moved by whole raster pixels: the same coverage as on the layer.
        QPainter painter(&m_piece);
        painter.setRenderHints(view.renderHints());
        painter.setClipRect(QRectF(0, 0, double(piece.width()) / k, double(piece.height()) / k));
        painter.setWorldTransform(device * QTransform::fromTranslate(-double(piece.left()) / k, -double(piece.top()) / k));
        graphic->paintGrowth(painter, mark);
    }
    ItemStamps::lay(m_piece, piece, m_image, m_gathering.pieces);
}

bool CanvasLayer::gathers(const QGraphicsItem& item, const QTransform& device)
{
    const auto* graphic = dynamic_cast<const BaseGraphic*>(&item);
    if (!graphic || !ItemStamps::takesRatio(m_image.devicePixelRatio()))
        return false;
    if (!m_gathering.item) {
        m_gathering.item = &item;
        m_gathering.device = device;
        m_gathering.pen = graphic->strokePen();
        m_gathering.usable = true;
    }
    if (&item != m_gathering.item)
        return false;
    if (m_gathering.usable && (device != m_gathering.device || graphic->strokePen() != m_gathering.pen))
        m_gathering.usable = false;
    return m_gathering.usable;
}

void CanvasLayer::adoptGathered(const QGraphicsItem& item)
{
    const auto* graphic = dynamic_cast<const BaseGraphic*>(&item);
    if (m_gathering.usable && graphic && item.deviceTransform(m_transform) == m_gathering.device
        && graphic->strokePen() == m_gathering.pen)
        m_stamps.adopt(m_image, item, m_transform, m_gathering.pieces);
    dropGathering();
}

void CanvasLayer::dropGathering()
{
    m_gathering = Gathering();
}

bool CanvasLayer::isOnTop(QGraphicsScene& scene, QGraphicsItem& item, const QRectF& sceneRect,
                          const QList<QGraphicsItem*>& live) const
{
    // A stroke just drawn took the highest stacking value: the canvas knows
    // that without a sorted lookup of everything in its box.
    if (const auto* canvas = dynamic_cast<const Canvas*>(&scene); canvas && canvas->isKnownTopmost(item))
        return true;
    const QList<QGraphicsItem*> above =
        scene.items(sceneRect, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, m_transform);
    // Items being drawn are painted above the layer anyway.
    auto first = std::find_if(above.cbegin(), above.cend(), [&](QGraphicsItem* i) { return !live.contains(i); });
    return first != above.cend() && *first == &item;
}

void CanvasLayer::render(QGraphicsView& view, const QRegion& area, const QList<QGraphicsItem*>& live,
                         const QList<QGraphicsItem*>& growing)
{
    // At a whole pixel ratio the area's rectangles are whole raster pixels:
    // items are blended there from their stamps, and the area is cleared
    // first without a painter's fill through its clip, transparent being all
    // zero bytes.
    std::vector<QRect> pixels;
    const bool wholePixels = ItemStamps::takesRatio(m_image.devicePixelRatio());
    if (wholePixels) {
        const int k = int(m_image.devicePixelRatio());
        const QRect raster = m_image.rect();
        pixels.reserve(size_t(area.rectCount()));
        for (const QRect& r : area) {
            pixels.emplace_back(r.topLeft() * k, r.size() * k);
            const QRect clear = pixels.back() & raster;
            for (int y = clear.top(); y <= clear.bottom(); ++y)
                std::memset(m_image.scanLine(y) + size_t(clear.left()) * 4, 0, size_t(clear.width()) * 4);
        }
    }
    QPainter painter(&m_image);
    painter.setClipRegion(area);
    if (!wholePixels) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : area)
            painter.fillRect(r, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setRenderHints(view.renderHints());

    // Unturned, the area's box is a rectangle of the scene too, and a
    // rectangle query tests each candidate more cheaply than a polygon.
    const QRectF box(area.boundingRect().adjusted(-1, -1, 1, 1));
    const QTransform toScene = m_transform.inverted();
    const QList<QGraphicsItem*> items = m_transform.type() <= QTransform::TxScale
        ? view.scene()->items(toScene.mapRect(box), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder, m_transform)
        : view.scene()->items(toScene.map(QPolygonF(box)), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder,
                              m_transform);
    // A stamp costs a fill of the whole item (and its outline, when not made
    // yet): a render of the whole layer, which fills every item anyway, makes
    // them all; a smaller one makes a few and draws the other items without
    // stamps, so that the first erasing among strokes drawn since is not
    // held up.
    const QRect bounds(QPoint(0, 0), m_image.deviceIndependentSize().toSize());
    int newStamps = (QRegion(bounds) - area).isEmpty() ? std::numeric_limits<int>::max() : NewStampsPerRender;
    const bool stamped = !pixels.empty();
    const ItemStamps::Area pixelArea(std::move(pixels));
    for (QGraphicsItem* item : items) {
        if (live.contains(item) || (item->flags() & QGraphicsItem::ItemHasNoContents))
            continue;
        if (stamped
            && m_stamps.blend(m_image, *item, m_transform, view.viewport(), view.renderHints(), pixelArea, newStamps))
            continue;
        const auto* graphic = dynamic_cast<const BaseGraphic*>(item);
        if (!graphic || !graphic->paintsInParts()) {
            paintItem(painter, item, m_transform, view.viewport(), false);
            continue;
        }
        // Exposing only the parts of the item that are drawn again.
        const QRegion parts = area & deviceArea(m_transform, item->sceneBoundingRect());
        if (!parts.isEmpty())
            paintParts(painter, item, m_transform, view.viewport(), parts);
    }
    // Items growing in the layer are on top of the rest, whole where drawn again.
    const QRect shown = area.boundingRect();
    for (QGraphicsItem* item : growing)
        paintItem(painter, item, m_transform, view.viewport(), false, shown.adjusted(-1, -1, 1, 1));
}

void CanvasLayer::draw(QPainter& painter, const QRegion& area, bool inStrips) const
{
    const qreal ratio = m_image.devicePixelRatio();
    // The raster engine hands a copy of 96 rows or more to its thread pool.
    // For the small scattered areas of a redraw, waking the threads costs
    // more than the copy; while a stroke is drawn, the threads take the
    // copy off this thread. Strips of whole rows keep whole source pixels
    // at a whole pixel ratio.
    const bool strips = inStrips && ItemStamps::takesRatio(ratio);
    for (const QRect& r : area) {
        const int rows = strips && qint64(r.width()) * r.height() * ratio * ratio < ThreadedCopyPixels ? CopyStripRows
                                                                                                   : r.height();
        for (int top = r.top(); top <= r.bottom(); top += rows) {
            const QRect strip(r.left(), top, r.width(), std::min(rows, r.bottom() + 1 - top));
            const QRectF source(QPointF(strip.topLeft()) * ratio, QSizeF(strip.size()) * ratio);
            painter.drawImage(QRectF(strip), m_image, source);
        }
    }
}

namespace {

// The style option the view's scene gives an item it paints whole.
QStyleOptionGraphicsItem wholeItemOption(const QGraphicsItem& item, bool selected)
{
    QStyleOptionGraphicsItem option;
    const QRectF box = item.boundingRect();
    option.state = item.isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    if (selected)
        option.state |= QStyle::State_Selected;
    option.rect = box.toRect();
    option.exposedRect = box;
    return option;
}

void paintWithOption(QPainter& painter, QGraphicsItem* item, const QTransform& world,
                     const QStyleOptionGraphicsItem& option, QWidget* widget, qreal opacity)
{
    painter.save();
    painter.setWorldTransform(world);
    painter.setOpacity(opacity);
    item->paint(&painter, &option, widget);
    painter.restore();
}

} // namespace

void CanvasLayer::paintItem(QPainter& painter, QGraphicsItem* item, const QTransform& viewTransform, QWidget* widget,
                            bool selected, const QRect& exposed)
{
    const qreal opacity = item->effectiveOpacity();
    if (opacity <= 0.0)
        return;
    QStyleOptionGraphicsItem option = wholeItemOption(*item, selected);
    const QTransform device = item->deviceTransform(viewTransform);
    if (!exposed.isNull() && device.isInvertible())
        option.exposedRect &= device.inverted().mapRect(QRectF(exposed));
    paintWithOption(painter, item, device, option, widget, opacity);
}

void CanvasLayer::paintItemThrough(QPainter& painter, QGraphicsItem* item, const QTransform& world, QWidget* widget)
{
    const qreal opacity = item->effectiveOpacity();
    if (opacity <= 0.0)
        return;
    paintWithOption(painter, item, world, wholeItemOption(*item, false), widget, opacity);
}

void CanvasLayer::paintParts(QPainter& painter, QGraphicsItem* item, const QTransform& viewTransform, QWidget* widget,
                             const QRegion& exposed)
{
    auto* graphic = dynamic_cast<BaseGraphic*>(item);
    const QTransform device = item->deviceTransform(viewTransform);
    if (!graphic || !device.isInvertible()) {
        paintItem(painter, item, viewTransform, widget, false, exposed.boundingRect());
        return;
    }
    const qreal opacity = item->effectiveOpacity();
    if (opacity <= 0.0)
        return;
    const QTransform toItem = device.inverted();
    QList<QRectF> parts;
    parts.reserve(exposed.rectCount());
    for (const QRect& r : exposed)
        parts.append(toItem.mapRect(QRectF(r)));
    const QStyleOptionGraphicsItem option = wholeItemOption(*item, false);
    painter.save();
    painter.setWorldTransform(device);
    painter.setOpacity(opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    graphic->paintExposed(painter, option, parts, widget);
    painter.restore();
}
