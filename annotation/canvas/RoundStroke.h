#pragma once
// The antialiased coverage of a polyline stroked with a solid pen of round
// caps and round joins, worked out without a painter: the pieces of a stroke
// being drawn go into a view's layer many times a second (CanvasLayer), and a
// painter's stroker spends most of each piece on arcs it makes as curves and
// flattens again.
//
// The outline is what a stroker makes of such a pen: both sides offset by the
// radius, arcs around the outer side of each join and around both ends, and
// the inner side of a join drawn back through its point. It is filled with the
// non-zero rule by summing signed areas per pixel, the way the raster paint
// engine fills (exact area coverage, at most full, coordinates rounded to 1/64
// pixel), so straight sides come out as a painter gives them. The arcs are
// flattened to within 1/32 pixel, finer than a painter flattens its curves:
// round ends and joins differ from a painter's stroke by antialiasing levels
// only (see the test of this class for what is measured and allowed).

#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include <vector>

class RoundStroke
{
public:
    // How far a flattened arc may stray inside the circle, in pixels.
    static constexpr double ArcTolerance = 1.0 / 32;
    // Pens narrower than this many raster pixels are left to a painter.
    static constexpr double MinWidth = 2.0;

    // Whether `pen`, painted through `transform` (item to raster pixels),
    // is one cover() can lay: solid, round caps and joins, a width, not
    // cosmetic, MinWidth or wider through `transform`, which keeps circles
    // round (turns, mirrors, a scale the same both ways, moves).
    static bool takes(const QPen& pen, const QTransform& transform);
    // Half the pen's width in raster pixels through such a transform.
    static double radiusThrough(const QPen& pen, const QTransform& transform);

    // Works out the coverage of `points` (raster pixels) stroked with a
    // round pen of `radius` within `clip`. A polyline whose points all
    // coincide covers a disc.
    void cover(const QPolygonF& points, double radius, const QRect& clip);
    // The pixels the last cover() reached, within its clip (empty for none).
    const QRect& box() const { return m_box; }
    // The coverages (0 to 255) of row `y` of box(), from its left.
    const quint8* row(int y) const
    {
        return m_coverage.data() + size_t(y - m_box.top()) * size_t(m_box.width());
    }

private:
    struct Point
    {
        double x;
        double y;
    };
    void outlineOf(double radius);
    void side(bool backward, double radius);
    // Points of the arc around `centre` from the unit vector `from` to `to`,
    // turning by `sign`, the end at `to` included.
    void arc(const Point& centre, double radius, Point from, const Point& to, double sign);
    void accumulate(float x0, float y0, float x1, float y1, int width, int height);

    std::vector<Point> m_points;
    std::vector<Point> m_normals;
    std::vector<Point> m_outline;
    std::vector<float> m_area;
    std::vector<quint8> m_coverage;
    QRect m_box;
    double m_stepCos = 0;
    double m_stepSin = 0;
    double m_arcRadius = 0;
};
