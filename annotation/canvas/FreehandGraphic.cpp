#include "FreehandGraphic.h"

#include "Canvas.h"
#include "GeometryHelpers.h"
#include "StrokeGeometry.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

double area(const QRectF& r)
{
    return r.width() * r.height();
}

// Nearest integer, halves away from zero.
int roundAway(double v)
{
    return int(std::lround(v));
}

QPoint roundAway(const QPointF& p)
{
    return QPoint(roundAway(p.x()), roundAway(p.y()));
}

// The pen used to draw into the creation cache: fully opaque, so that
// overlapping segments do not darken each other.
QPen opaque(QPen pen)
{
    QColor c = pen.color();
    c.setAlpha(255);
    pen.setColor(c);
    return pen;
}

QRect squareAround(const QPoint& c, int n)
{
    return QRect(c.x() - n, c.y() - n, 2 * n, 2 * n);
}

} // namespace

FreehandGraphic::FreehandGraphic(QGraphicsItem* parent)
    : QAbstractGraphicsShapeItem(parent)
    , BaseGraphic(Capabilities, *this)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
}

FreehandGraphic::~FreehandGraphic()
{
    // Deleted in its scene, the item no longer reaches itemChange().
    if (auto* canvas = dynamic_cast<Canvas*>(scene()))
        canvas->dropIdleWork(*this);
}

QPixmap FreehandGraphic::allocateCache(const QSize& size) const
{
    return QPixmap(size);
}

QRectF FreehandGraphic::boundingRect() const
{
    if (m_creating)
        return m_liveBounds;
    // Asked for by every scene lookup near the stroke: kept until the path,
    // pen or heads change.
    if (!m_boundsKnown) {
        const double w = pen().widthF();
        QRectF r = m_strokePath.boundingRect().adjusted(-w / 2, -w / 2, w / 2, w / 2);
        const QRectF heads = helperAnchorsBoundingRect(w);
        if (!heads.isNull())
            r = r.united(heads);
        m_bounds = r.adjusted(-1, -1, 1, 1);
        m_boundsKnown = true;
    }
    return m_bounds;
}

QPainterPath FreehandGraphic::shape() const
{
    if (isSelected()) {
        QPainterPath box;
        box.addRect(boundingRect());
        return box;
    }
    return shapePath();
}

bool FreehandGraphic::measuresHits() const
{
    return !isSelected() && runs();
}

const StrokeRuns* FreehandGraphic::runs() const
{
    if (m_creating || !m_polyline || m_strokePath.isEmpty())
        return nullptr;
    const QPen p = pen();
    if (p.style() != Qt::SolidLine || p.capStyle() != Qt::RoundCap || p.joinStyle() != Qt::RoundJoin)
        return nullptr;
    if (m_runs.isEmpty() || m_runs.pen() != p)
        m_runs = StrokeRuns(m_strokePath, p);
    return &m_runs;
}

bool FreehandGraphic::headsContain(const QPointF& point) const
{
    if (m_startAnchor == NoAnchor && m_endAnchor == NoAnchor)
        return false;
    const double w = pen().widthF();
    for (const AnchorPair& pair : m_anchors) {
        if (helperCreateAnchorPath(w, m_startAnchor, pair.startPoint, pair.startDir).contains(point)
            || helperCreateAnchorPath(w, m_endAnchor, pair.endPoint, pair.endDir).contains(point))
            return true;
    }
    return false;
}

bool FreehandGraphic::headsIntersect(const QPainterPath& path) const
{
    if (m_startAnchor == NoAnchor && m_endAnchor == NoAnchor)
        return false;
    const double w = pen().widthF();
    for (const AnchorPair& pair : m_anchors) {
        const QPainterPath start = helperCreateAnchorPath(w, m_startAnchor, pair.startPoint, pair.startDir);
        const QPainterPath end = helperCreateAnchorPath(w, m_endAnchor, pair.endPoint, pair.endDir);
        if ((!start.isEmpty() && path.intersects(start)) || (!end.isEmpty() && path.intersects(end)))
            return true;
    }
    return false;
}

bool FreehandGraphic::contains(const QPointF& point) const
{
    if (!measuresHits())
        return QAbstractGraphicsShapeItem::contains(point);
    // Measured without the outline: a lone point has none.
    if (m_strokePath.elementCount() < 2 || !hasOutline() || !boundingRect().contains(point))
        return false;
    return runs()->contains(point) || headsContain(point);
}

bool FreehandGraphic::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    if (mode != Qt::IntersectsItemShape || !measuresHits())
        return QAbstractGraphicsShapeItem::collidesWithPath(path, mode);
    if (path.isEmpty() || m_strokePath.elementCount() < 2 || !hasOutline())
        return false;
    // Boxes first, a line or a point counting as a hair wide as Qt does.
    QRectF query = path.controlPointRect();
    if (query.width() <= 0)
        query.setWidth(1e-5);
    if (query.height() <= 0)
        query.setHeight(1e-5);
    if (!boundingRect().intersects(query))
        return false;
    return runs()->intersects(path) || headsIntersect(path);
}

void FreehandGraphic::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    if (m_creating) {
        if (m_direct) {
            paintLiveSegments(*painter, option ? option->exposedRect : boundingRect());
        } else if (m_cachePix.isNull()) {
            // The cache could not grow: draw the stroke from its path.
            painter->drawPath(m_strokePath);
        } else {
            const int alpha = pen().color().alpha();
            const double opacity = painter->opacity();
            if (alpha < 255)
                painter->setOpacity(alpha / 255.0);
            flushPendingSegments();
            // Only the part asked for: a repaint while drawing exposes a
            // few new segments of a cache that may span the page.
            QRectF part = QRectF(m_cacheOrigin, m_cachePix.size());
            if (option)
                part &= option->exposedRect;
            if (!part.isEmpty()) {
                const QRect source = part.toAlignedRect().translated(-m_cacheOrigin) & m_cachePix.rect();
                painter->drawPixmap(source.translated(m_cacheOrigin), m_cachePix, source);
            }
            if (alpha < 255)
                painter->setOpacity(opacity);
        }
    } else if (option && paintsInParts() && 2 * area(option->exposedRect) < area(boundingRect())) {
        paintExposed(*painter, *option, {option->exposedRect}, nullptr);
    } else {
        painter->fillPath(shapePath(), QBrush(pen().color(), Qt::SolidPattern));
    }
    if (option && (option->state & QStyle::State_Selected))
        paintSelectionFrame(*painter, *option);
}

bool FreehandGraphic::paintsInParts() const
{
    const QPen p = pen();
    return !m_creating && m_polyline && p.style() == Qt::SolidLine && p.widthF() > 0 && m_startAnchor == NoAnchor
        && m_endAnchor == NoAnchor;
}

void FreehandGraphic::paintExposed(QPainter& painter, const QStyleOptionGraphicsItem&, const QList<QRectF>& exposed,
                                   QWidget*)
{
    // Most of the stroke: its outline, made once, is filled.
    const QRectF box = boundingRect();
    double shown = 0;
    for (const QRectF& e : exposed)
        shown += area(e & box);
    if (2 * shown >= area(box)) {
        painter.fillPath(shapePath(), QBrush(pen().color(), Qt::SolidPattern));
        return;
    }
    // A small part of a long stroke: stroking the segments there covers
    // the same pixels as filling the whole outline, at a fraction of it.
    QPen solid = pen();
    solid.setBrush(QBrush(solid.color(), Qt::SolidPattern));
    painter.setPen(solid);
    painter.setBrush(Qt::NoBrush);
    if (const StrokeRuns* r = runs()) {
        // Round caps and joins reach half the pen width from the points,
        // antialiasing a pixel further (in item units under the painter's
        // scale).
        const double scale = std::sqrt(std::abs(painter.worldTransform().determinant()));
        const double pixel = scale > 1e-6 ? 1.5 / scale : solid.widthF();
        const QPainterPath segments = r->segmentsNear(exposed, solid.widthF() / 2 + pixel);
        if (!segments.isEmpty())
            painter.drawPath(segments);
        return;
    }
    QRectF all;
    for (const QRectF& e : exposed)
        all = all.united(e);
    paintLiveSegments(painter, all);
}

QList<QRectF> FreehandGraphic::paintedParts() const
{
    if (!paintsInParts())
        return {boundingRect()};
    // Round caps and joins reach half the pen width past the points.
    if (const StrokeRuns* r = runs())
        return r->parts(1.0);
    // Runs of a few segments, each widened by the pen and a pixel for
    // antialiasing (a full pen width: a miter join reaches that far).
    constexpr int RunLength = 12;
    const double m = pen().widthF() + 1;
    QList<QRectF> parts;
    const int n = m_strokePath.elementCount();
    for (int start = 0; start < n; start += RunLength) {
        const int end = std::min(n, start + RunLength + 1);
        double left = m_strokePath.elementAt(start).x;
        double right = left;
        double top = m_strokePath.elementAt(start).y;
        double bottom = top;
        for (int i = start + 1; i < end; ++i) {
            const QPainterPath::Element& e = m_strokePath.elementAt(i);
            left = std::min(left, e.x);
            right = std::max(right, e.x);
            top = std::min(top, e.y);
            bottom = std::max(bottom, e.y);
        }
        parts.append(QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-m, -m, m, m));
    }
    return parts;
}

void FreehandGraphic::paintLiveSegments(QPainter& painter, const QRectF& exposed) const
{
    // The runs of segments that reach into `exposed`, stroked as one path so
    // that a translucent pen never covers a pixel twice. A run ends only at a
    // point further than a pen width from `exposed`, so its caps, and the
    // miter join it leaves out, stay outside too.
    const double m = pen().widthF() + 1;
    const QRectF near = exposed.adjusted(-m, -m, m, m);
    QPainterPath runs;
    bool open = false;
    const int n = m_strokePath.elementCount();
    for (int i = 1; i < n; ++i) {
        const QPainterPath::Element& a = m_strokePath.elementAt(i - 1);
        const QPainterPath::Element& b = m_strokePath.elementAt(i);
        if (b.isMoveTo()) {
            open = false;
            continue;
        }
        const bool reaches = std::max(a.x, b.x) >= near.left() && std::min(a.x, b.x) <= near.right()
            && std::max(a.y, b.y) >= near.top() && std::min(a.y, b.y) <= near.bottom();
        if (!reaches) {
            open = false;
            continue;
        }
        if (!open)
            runs.moveTo(a.x, a.y);
        runs.lineTo(b.x, b.y);
        open = true;
    }
    if (!runs.isEmpty())
        painter.drawPath(runs);
}

bool FreehandGraphic::growsInPlace() const
{
    // Painted piece by piece, each piece starting where the last ended: with
    // round ends the pieces cover what the whole stroke covers, and an
    // opaque colour shows no overlap.
    const QPen p = pen();
    return m_creating && m_direct && m_polyline && p.style() == Qt::SolidLine && p.capStyle() == Qt::RoundCap
        && p.joinStyle() == Qt::RoundJoin && p.widthF() > 0 && p.color().alpha() == 255
        && p.brush().style() == Qt::SolidPattern && m_startAnchor == NoAnchor && m_endAnchor == NoAnchor;
}

int FreehandGraphic::growthStart(const GrowthMark& mark) const
{
    const int n = m_strokePath.elementCount();
    const int from = mark.restarts == m_restarts ? std::max(0, mark.elements - 1) : 0;
    return n - from >= 2 || (from == 0 && n == 1) ? from : -1;
}

QRectF FreehandGraphic::growthRect(const GrowthMark& mark) const
{
    const int from = growthStart(mark);
    if (from < 0)
        return {};
    const QPainterPath::Element& first = m_strokePath.elementAt(from);
    double left = first.x;
    double right = first.x;
    double top = first.y;
    double bottom = first.y;
    for (int i = from + 1; i < m_strokePath.elementCount(); ++i) {
        const QPainterPath::Element& e = m_strokePath.elementAt(i);
        left = std::min(left, e.x);
        right = std::max(right, e.x);
        top = std::min(top, e.y);
        bottom = std::max(bottom, e.y);
    }
    const double m = pen().widthF() / 2 + 1;
    return QRectF(QPointF(left, top), QPointF(right, bottom)).adjusted(-m, -m, m, m);
}

bool FreehandGraphic::takeGrowth(GrowthMark& mark, QPolygonF& points) const
{
    points.clear();
    const int n = m_strokePath.elementCount();
    const int from = growthStart(mark);
    if (from >= 0) {
        points.reserve(n - from);
        for (int i = from; i < n; ++i)
            points << QPointF(m_strokePath.elementAt(i));
    }
    mark.restarts = m_restarts;
    mark.elements = n;
    return true;
}

void FreehandGraphic::paintGrowth(QPainter& painter, GrowthMark& mark) const
{
    QPolygonF piece;
    takeGrowth(mark, piece);
    if (piece.isEmpty())
        return;
    painter.setPen(pen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(piece);
}

void FreehandGraphic::paintSelectionFrame(QPainter& painter, const QStyleOptionGraphicsItem& option) const
{
    const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    QPen frame(option.palette.brush(group, QPalette::WindowText), 0, Qt::DashLine);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(boundingRect());
}

QPen FreehandGraphic::strokePen() const
{
    return pen();
}

void FreehandGraphic::setStrokePen(const QPen& p)
{
    if (!hasCapability(CapStrokePen))
        return;
    noteRestyle();
    prepareGeometryChange();
    setPen(p);
    m_boundsKnown = false;
    m_outlinePending = false;
    generateShapePath();
    update();
}

void FreehandGraphic::setAnchor(StrokeAnchor& stored, StrokeAnchor kind)
{
    if (!hasCapability(CapAnchors) || kind == stored)
        return;
    noteRestyle();
    prepareGeometryChange();
    stored = kind;
    helperCreateAnchor(m_strokePath);
    m_boundsKnown = false;
    m_outlinePending = false;
    generateShapePath();
    update();
}

void FreehandGraphic::setStartAnchor(StrokeAnchor kind)
{
    setAnchor(m_startAnchor, kind);
}

void FreehandGraphic::setEndAnchor(StrokeAnchor kind)
{
    setAnchor(m_endAnchor, kind);
}

void FreehandGraphic::setPath(const QPainterPath& path)
{
    if (path == m_strokePath)
        return;
    noteRestyle();
    prepareGeometryChange();
    m_strokePath = path;
    m_runs = StrokeRuns(); // built again for the new path when needed
    m_polyline = StrokeGeometry::isPolyline(m_strokePath);
    helperCreateAnchor(m_strokePath);
    m_boundsKnown = false;
    m_outlinePending = false;
    generateShapePath();
    update();
}

bool FreehandGraphic::beginCreation(const QPointF& p)
{
    m_runs = StrokeRuns();
    setCacheMode(NoCache);
    prepareGeometryChange();
    const QPointF dotStart(p.x() - FirstSegmentLength, p.y());
    m_strokePath = QPainterPath(dotStart);
    m_strokePath.lineTo(p);
    m_lastInputPoint = p;
    m_lastPathPoint = p;
    helperCreateAnchor(m_strokePath);

    m_cachePix = allocateCache(QSize(FirstCacheSize, FirstCacheSize));
    if (m_cachePix.isNull())
        return false;
    m_cacheOrigin = roundAway(p) - QPoint(FirstCacheSize / 2, FirstCacheSize / 2);
    // Cleared and given its dot when first used: on a Canvas it never is.
    m_cacheDot = QLineF(dotStart, p);
    m_cacheBlank = true;

    // Hidden from the scene it is about to join (see m_hiddenWhileDrawn).
    if (!scene() && isVisible()) {
        m_hiddenWhileDrawn = true;
        setVisible(false);
    }
    m_creating = true;
    m_firstSegment = true;
    m_polyline = true;
    const double margin = pen().widthF() / 2 + 1 + LiveBoundsStep;
    m_liveBounds = QRectF(dotStart, p).normalized().adjusted(-margin, -margin, margin, margin);
    // On a Canvas the views paint the stroke being drawn themselves, so the
    // scene sees no contents: growing the box repaints nothing, and joining
    // the scene repaints only the dot (itemChange). Elsewhere the scene
    // paints it as any item.
    auto* canvas = dynamic_cast<Canvas*>(scene());
    if (canvas || !scene())
        setFlag(ItemHasNoContents, true);
    if (canvas) {
        paintDirectly();
        coverPage(*canvas);
        canvas->liveBegan(*this, m_hiddenWhileDrawn);
        updateLive(dotRect());
    } else {
        update();
    }
    return true;
}

QRectF FreehandGraphic::dotRect() const
{
    const double m = pen().widthF() / 2 + 1;
    const QPointF end = m_strokePath.currentPosition();
    return QRectF(end - QPointF(FirstSegmentLength, 0), end).adjusted(-m, -m, m, m);
}

QRectF FreehandGraphic::endAnchorRect() const
{
    if (m_anchors.isEmpty() || m_endAnchor == NoAnchor)
        return {};
    const AnchorPair& pair = m_anchors.last();
    const QPainterPath head = helperCreateAnchorPath(pen().widthF(), m_endAnchor, pair.endPoint, pair.endDir);
    return head.isEmpty() ? QRectF() : head.boundingRect();
}

bool FreehandGraphic::proceedCreation(const QPointF& p)
{
    if (!m_creating)
        return false;
    if (_calcSquaredDistance(&m_lastInputPoint, &p) < MinSquaredInputDistance)
        return true;

    const QRectF oldHead = endAnchorRect();
    if (!oldHead.isNull())
        updateLive(oldHead);
    if (m_firstSegment) {
        m_strokePath = QPainterPath(m_lastInputPoint);
        ++m_restarts;
    }

    const bool painted = insertSmoothPath(p, false);
    helperCreateAnchor(m_strokePath, true);
    m_firstSegment = false;
    if (!painted)
        return false;
    const QRectF newHead = endAnchorRect();
    if (!newHead.isNull()) {
        growLiveBounds(newHead);
        updateLive(newHead);
    }
    return true;
}

void FreehandGraphic::updateLive(const QRectF& rect)
{
    auto* canvas = dynamic_cast<Canvas*>(scene());
    if (canvas && m_creating)
        canvas->liveArea(*this, sceneTransform().mapRect(rect), true);
    else
        update(rect);
}

void FreehandGraphic::growLiveBounds(const QRectF& rect)
{
    if (m_liveBounds.contains(rect))
        return;
    // Only the sides the stroke crossed move, a step past it.
    QRectF grown = m_liveBounds;
    if (rect.left() < grown.left())
        grown.setLeft(rect.left() - LiveBoundsStep);
    if (rect.top() < grown.top())
        grown.setTop(rect.top() - LiveBoundsStep);
    if (rect.right() > grown.right())
        grown.setRight(rect.right() + LiveBoundsStep);
    if (rect.bottom() > grown.bottom())
        grown.setBottom(rect.bottom() + LiveBoundsStep);
    // On a Canvas the item has no contents for the scene while drawn, so
    // the box changes in the index alone; the new segment is repainted by
    // updateLive().
    prepareGeometryChange();
    m_liveBounds = grown;
}

void FreehandGraphic::coverPage(const Canvas& canvas)
{
    // Every change of the box takes the item out of the scene's index and
    // puts it back later, and costs a pass over all the scene's items unless
    // it is hidden from the scene, so a stroke drawn on a Canvas takes the
    // page and as much again around it at once: strokes that leave the page
    // rarely reach past that.
    const QRectF page = canvas.sceneRect();
    const double reach = std::max(page.width(), page.height());
    const QRectF around = mapRectFromScene(page.adjusted(-reach, -reach, reach, reach));
    if (m_liveBounds.contains(around))
        return;
    prepareGeometryChange();
    m_liveBounds = m_liveBounds.united(around);
}

void FreehandGraphic::noteRestyle()
{
    m_pixelsRevision = nextPixelsRevision();
    // A view that keeps this stroke's pixels must draw its old place again.
    if (auto* canvas = dynamic_cast<Canvas*>(scene()); canvas && !m_creating)
        canvas->changedArea(sceneBoundingRect());
}

bool FreehandGraphic::insertSmoothPath(const QPointF& p, bool last)
{
    const QPointF a = m_lastInputPoint;
    const QPointF b = m_lastPathPoint;
    const QPointF m = (a + p) / 2.0;
    const QPointF q = (b + 2.0 * a + m) / 4.0;
    const QVector2D u = QVector2D(q - b).normalized();
    const QVector2D v = QVector2D(m - q).normalized();
    const double d = QVector2D::dotProduct(u, v);
    const bool corner = _calcSquaredDistance(&b, &m) > CornerSquaredDistance || std::abs(d) < CollinearCosine;
    if (corner)
        m_strokePath.lineTo(q);
    m_strokePath.lineTo(m);
    if (last)
        m_strokePath.lineTo(p);

    const double w = pen().widthF();
    QRectF dirty = QRectF(b, m_strokePath.currentPosition()).normalized();
    if (dirty.width() < 1e-8)
        dirty.setWidth(1);
    if (dirty.height() < 1e-8)
        dirty.setHeight(1);
    dirty.adjust(-w / 2, -w / 2, w / 2, w / 2);
    if (m_creating)
        growLiveBounds(dirty.adjusted(-1, -1, 1, 1));
    updateLive(dirty);

    bool ok = true;
    if (!last && !m_cachePix.isNull()) {
        const int n = std::max(1, int(w / 2 + 0.5));
        QRect area = squareAround(roundAway(b), n).united(squareAround(roundAway(m), n));
        if (corner)
            area = area.united(squareAround(roundAway(q), n));
        if (expandCachePix(area)) {
            if (m_pendingSegments.isEmpty())
                m_pendingSegments << b;
            if (corner)
                m_pendingSegments << q;
            m_pendingSegments << m;
        } else {
            // Drop the cache: the stroke is drawn from its path from now on,
            // and the points still advance so no segment is added twice.
            m_cachePix = QPixmap();
            m_pendingSegments.clear();
            ok = false;
        }
    }
    m_lastPathPoint = m;
    m_lastInputPoint = p;
    return ok;
}

bool FreehandGraphic::expandCachePix(const QRect& r)
{
    readyCache();
    const int left = m_cacheOrigin.x();
    const int top = m_cacheOrigin.y();
    const int right = left + m_cachePix.width() - 1;
    const int bottom = top + m_cachePix.height() - 1;
    // Each growth adds at least half the current extent on the side crossed,
    // so a long stroke copies its cache a few times, not once per step.
    const int stepX = std::max(CacheGrowth, m_cachePix.width() / 2);
    const int stepY = std::max(CacheGrowth, m_cachePix.height() / 2);
    const int newLeft = r.left() < left ? left - std::max(left - r.left(), stepX) : left;
    const int newTop = r.top() < top ? top - std::max(top - r.top(), stepY) : top;
    const int newRight = r.right() > right ? right + std::max(r.right() - right, stepX) : right;
    const int newBottom = r.bottom() > bottom ? bottom + std::max(r.bottom() - bottom, stepY) : bottom;
    if (newLeft == left && newTop == top && newRight == right && newBottom == bottom)
        return true;

    QPixmap grown = allocateCache(QSize(newRight - newLeft + 1, newBottom - newTop + 1));
    if (grown.isNull())
        return false;
    {
        // The old pixels are copied as they are and only the new margins
        // cleared: filling the whole grown cache first costs as much again.
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect old(QPoint(left - newLeft, top - newTop), m_cachePix.size());
        painter.drawPixmap(old.topLeft(), m_cachePix);
        const QRegion margins = QRegion(grown.rect()) - old;
        for (const QRect& r : margins)
            painter.fillRect(r, Qt::transparent);
    }
    m_cachePix = grown;
    m_cacheOrigin = QPoint(newLeft, newTop);
    return true;
}

const QPainterPath& FreehandGraphic::shapePath() const
{
    if (m_outlinePending) {
        m_outlinePending = false;
        const_cast<FreehandGraphic*>(this)->generateShapePath();
    }
    return m_shapePath;
}

bool FreehandGraphic::hasOutline() const
{
    // Without making it: a solid pen of some width outlines any stroke
    // drawn, its first dot included.
    const QPen p = pen();
    if (m_outlinePending && p.style() == Qt::SolidLine && p.widthF() > 0)
        return !m_strokePath.isEmpty();
    return !shapePath().isEmpty();
}

const QPixmap& FreehandGraphic::cachePixmap() const
{
    flushPendingSegments();
    return m_cachePix;
}

void FreehandGraphic::readyCache() const
{
    if (!m_cacheBlank || m_cachePix.isNull())
        return;
    m_cacheBlank = false;
    m_cachePix.fill(QColor(0, 0, 0, 0));
    paintIntoCache({m_cacheDot});
}

void FreehandGraphic::flushPendingSegments() const
{
    readyCache();
    if (m_pendingSegments.size() < 2 || m_cachePix.isNull()) {
        m_pendingSegments.clear();
        return;
    }
    QPainter painter(&m_cachePix);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(opaque(pen()));
    painter.translate(-m_cacheOrigin);
    painter.drawPolyline(m_pendingSegments);
    m_pendingSegments.clear();
}

void FreehandGraphic::paintIntoCache(const QList<QLineF>& lines) const
{
    QPainter painter(&m_cachePix);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(opaque(pen()));
    painter.translate(-m_cacheOrigin);
    for (const QLineF& l : lines)
        painter.drawLine(l);
}

void FreehandGraphic::paintDirectly()
{
    // A dash pattern would restart with every run painted: those strokes
    // keep the cache.
    if (pen().style() != Qt::SolidLine)
        return;
    m_direct = true;
    m_cachePix = QPixmap();
    m_pendingSegments.clear();
}

void FreehandGraphic::endCreation()
{
    m_direct = false;
    m_cachePix = QPixmap();
    m_pendingSegments.clear();
    prepareGeometryChange();
    if (!m_firstSegment) {
        insertSmoothPath(m_lastInputPoint, true);
        helperCreateAnchor(m_strokePath);
    }
    m_firstSegment = false;
    m_creating = false;
    m_pixelsRevision = nextPixelsRevision();
    m_boundsKnown = false;
    setCacheMode(DeviceCoordinateCache);
    // Outlined when first needed: a stroke that went into the views' layers
    // as it was drawn may never be.
    m_outlinePending = true;
    // The scene paints the finished stroke from now on.
    if (flags() & ItemHasNoContents)
        setFlag(ItemHasNoContents, false);
    update();
    // Shown in the same round as the change of its box: the scene's pass
    // over its items repaints both at once.
    showToScene();
    if (auto* canvas = dynamic_cast<Canvas*>(scene())) {
        canvas->liveEnded(*this);
        // The outline is made when input pauses, not at the first full
        // render of a busy page.
        canvas->workWhenIdle(*this);
    }
}

void FreehandGraphic::idleWork()
{
    shapePath();
}

void FreehandGraphic::showToScene()
{
    if (!m_hiddenWhileDrawn)
        return;
    setVisible(true);
    m_hiddenWhileDrawn = false;
}

bool FreehandGraphic::generateShapePath()
{
    m_shapePath = QPainterPath();
    const QPen p = pen();
    if (p.style() == Qt::NoPen || m_strokePath.isEmpty())
        return true;
    QPainterPathStroker stroker;
    stroker.setCapStyle(p.capStyle());
    stroker.setWidth(p.widthF());
    stroker.setJoinStyle(p.joinStyle());
    stroker.setMiterLimit(p.miterLimit());
    if (p.style() == Qt::CustomDashLine)
        stroker.setDashPattern(p.dashPattern());
    else if (p.style() != Qt::SolidLine)
        stroker.setDashPattern(p.style());
    m_shapePath = stroker.createStroke(m_strokePath);
    if (m_shapePath.isEmpty())
        return false;
    const QPainterPath heads = helperAnchorsPath(p.widthF());
    if (!heads.isEmpty())
        m_shapePath = m_shapePath.united(heads);
    // Painted and hit often, flattened once.
    m_shapePath = StrokeGeometry::flattened(m_shapePath);
    return true;
}

double FreehandGraphic::calcSquaredPathLength() const
{
    if (m_strokePath.elementCount() < 2)
        return 0.0;
    double sum = 0.0;
    QPointF current;
    for (int i = 0; i < m_strokePath.elementCount(); ++i) {
        const QPainterPath::Element e = m_strokePath.elementAt(i);
        const QPointF pt(e.x, e.y);
        if (e.isMoveTo()) {
            current = pt;
        } else if (e.isLineTo()) {
            sum += _calcSquaredDistance(&current, &pt);
            current = pt;
        }
    }
    return sum;
}

void FreehandGraphic::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    helperShowStandardGraphicMenu(event->screenPos());
    event->accept();
}

QVariant FreehandGraphic::itemChange(GraphicsItemChange change, const QVariant& value)
{
    auto* canvas = dynamic_cast<Canvas*>(scene());
    if (change == ItemSceneHasChanged && m_creating && canvas) {
        paintDirectly();
        coverPage(*canvas);
        canvas->liveBegan(*this, m_hiddenWhileDrawn);
        updateLive(dotRect());
    } else if (change == ItemSceneHasChanged && m_creating) {
        // Not on a Canvas: the scene paints the stroke.
        showToScene();
        if (flags() & ItemHasNoContents)
            setFlag(ItemHasNoContents, false);
    } else if (change == ItemVisibleChange && m_hiddenWhileDrawn) {
        // Hidden from the scene and shown again for its sake alone: what
        // the views show does not change.
    } else {
        helperItemChange(change, value);
    }
    return QAbstractGraphicsShapeItem::itemChange(change, value);
}
