/*
 * Measures distances between points and segments and turns curved paths into straight ones.
 * Distances stay squared, so callers compare them with a squared radius and no root is taken.
 */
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

// Twice the signed area of the triangle o, a, b: the sign tells on which side of the line o-a the
// point b lies, and 0 means all three are in line.
double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// True only when each segment's ends lie strictly on opposite sides of the other; touching or
// collinear segments give false.
bool segmentsCross(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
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
    // A segment of no length gets t = 0, which measures to a and avoids dividing by zero. For p
    // (3,4), a (0,0) and b (2,0), t is 6/4, clamped to 1, so the result is 1 + 16 = 17.
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

double segmentDistance2(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    if (segmentsCross(a, b, c, d))
        return 0.0;
    // Segments that do not cross are closest at an end of one of them, so a mere touch gives 0
    // here.
    return std::min({pointSegmentDistance2(a, c, d), pointSegmentDistance2(b, c, d), pointSegmentDistance2(c, a, b),
                     pointSegmentDistance2(d, a, b)});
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
