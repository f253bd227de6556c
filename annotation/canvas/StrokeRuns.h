#pragma once
// A finished stroke of straight segments cut into runs of a few segments,
// each with its bounding box, for hit tests and partial repaints that must
// not walk the whole stroke. Drawn with a solid round-capped, round-joined
// pen, the stroke covers exactly the points within half the pen width of its
// segments.

#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <vector>

class StrokeRuns
{
public:
    // Segments per run: a run is small against the page and a repaint near
    // it fills only its outline.
    static constexpr int RunLength = 6;

    // No stroke: isEmpty().
    StrokeRuns() = default;
    // `polyline` holds only straight segments (StrokeGeometry::isPolyline);
    // `pen` is the stroke's pen, whose width sets the reach of hit tests.
    StrokeRuns(const QPainterPath& polyline, const QPen& pen);

    bool isEmpty() const { return m_runs.empty(); }
    // The pen the runs were built for.
    const QPen& pen() const { return m_pen; }

    // True when p lies within half the pen width of a segment.
    bool contains(const QPointF& p) const;
    // True when the area of `query` (its subpaths filled with its fill rule, a
    // path of one segment counting as that segment) comes within half the pen
    // width of the stroke: the same answer as query.intersects(outline) for
    // the stroke's round-capped, round-joined outline. Looks only at the runs
    // near `query`.
    bool intersects(const QPainterPath& query) const;

    // The runs' boxes, each widened by half the pen width and `margin`:
    // together they hold every pixel the stroke paints when margin >= 1.
    QList<QRectF> parts(double margin) const;

    // The segments that come within `margin` of any of `exposed`, as a path
    // whose subpaths are the unbroken sequences of such segments. Stroked
    // with the pen, it paints inside `exposed` the very pixels the whole
    // stroke paints there, when `margin` is a pen width and a pixel: its
    // subpaths start and end further than that from `exposed`, so their
    // caps and the joins they leave out fall outside.
    QPainterPath segmentsNear(const QList<QRectF>& exposed, double margin) const;

private:
    struct Run
    {
        int first; // index into m_points
        int last;  // inclusive; equal to first for a lone point
        double left, top, right, bottom;
        bool reaches(double l, double t, double r, double b, double by) const
        {
            return left - by <= r && l <= right + by && top - by <= b && t <= bottom + by;
        }
    };

    QPen m_pen;
    double m_radius = 0;
    std::vector<QPointF> m_points;
    std::vector<Run> m_runs;
    double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};
