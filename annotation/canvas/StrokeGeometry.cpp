#include "StrokeGeometry.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace StrokeGeometry {

namespace {

// Curves are flattened at this many times the item's scale: Qt flattens to
// half a unit, so the result stays within 1/16 unit of the curve.
constexpr double FlattenScale = 8.0;

double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool segmentsCross(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// An axis-aligned box that may be a line or a point: QRectF treats those as
// null and never lets them intersect, these boxes do.
struct Box
{
    double left, top, right, bottom;
    Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool overlaps(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
    bool holds(const QPointF& p) const { return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom; }
};

Box segmentBox(const QPointF& a, const QPointF& b)
{
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

Box boxOf(const QRectF& r)
{
    return {r.left(), r.top(), r.right(), r.bottom()};
}

// Calls visit(a, b) for every segment of a polyline path; a subpath of one
// point is visited as the segment from the point to itself. Stops early when
// visit returns true and returns that.
template<typename Visit>
bool forEachSegment(const QPainterPath& path, Visit visit)
{
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.isMoveTo()) {
            const bool alone = i + 1 >= n || path.elementAt(i + 1).isMoveTo();
            if (alone && visit(p, p))
                return true;
            continue;
        }
        const QPainterPath::Element prev = path.elementAt(i - 1);
        if (visit(QPointF(prev.x, prev.y), p))
            return true;
    }
    return false;
}

} // namespace

bool isPolyline(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).isCurveTo())
            return false;
    }
    return true;
}

double pointSegmentDistance2(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

double segmentDistance2(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    if (segmentsCross(a, b, c, d))
        return 0.0;
    return std::min({pointSegmentDistance2(a, c, d), pointSegmentDistance2(b, c, d), pointSegmentDistance2(c, a, b),
                     pointSegmentDistance2(d, a, b)});
}

bool nearPolyline(const QPainterPath& polyline, const QPointF& p, double radius)
{
    const double r2 = radius * radius;
    return forEachSegment(polyline, [&](const QPointF& a, const QPointF& b) {
        if (!segmentBox(a, b).grown(radius).holds(p))
            return false;
        return pointSegmentDistance2(p, a, b) <= r2;
    });
}

bool pathNearPolyline(const QPainterPath& polyline, const QPainterPath& query, double radius)
{
    if (query.isEmpty() || polyline.isEmpty())
        return false;
    const double r2 = radius * radius;
    const QList<QPolygonF> polygons = query.toSubpathPolygons();
    for (const QPolygonF& polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        const Box reach = boxOf(polygon.boundingRect()).grown(radius);
        // The edges of the query, closing edge included, against every
        // segment of the stroke within reach.
        for (int i = 0; i < polygon.size(); ++i) {
            const QPointF c = polygon.at(i);
            const QPointF d = polygon.at((i + 1) % polygon.size());
            const Box edgeReach = segmentBox(c, d).grown(radius);
            const bool near = forEachSegment(polyline, [&](const QPointF& a, const QPointF& b) {
                return segmentBox(a, b).overlaps(edgeReach) && segmentDistance2(a, b, c, d) <= r2;
            });
            if (near)
                return true;
        }
        // A stroke wholly inside the query's area.
        if (polygon.size() >= 3 && reach.overlaps(boxOf(polyline.boundingRect()))) {
            const QPainterPath::Element first = polyline.elementAt(0);
            if (polygon.containsPoint(QPointF(first.x, first.y), query.fillRule()))
                return true;
        }
    }
    return false;
}

QPainterPath flattened(const QPainterPath& path)
{
    if (isPolyline(path))
        return path;
    QPainterPath flat;
    flat.setFillRule(path.fillRule());
    const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform::fromScale(FlattenScale, FlattenScale));
    for (const QPolygonF& polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        flat.moveTo(polygon.first() / FlattenScale);
        for (int i = 1; i < polygon.size(); ++i)
            flat.lineTo(polygon.at(i) / FlattenScale);
    }
    return flat;
}

} // namespace StrokeGeometry
