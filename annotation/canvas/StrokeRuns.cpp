/*
 * Cuts a polyline into short runs with bounding boxes, then answers hit tests and repaint queries
 * by discarding whole runs before looking at segments. The constructor fills the points, the runs
 * and the overall box once, and the const queries only read them. The boxes hold the bare points;
 * each query adds the pen radius or its own margin. Hit tests end in exact distances, whereas
 * segmentsNear compares boxes alone.
 */
#include "StrokeRuns.h"

#include "StrokeGeometry.h"

#include <QPolygonF>
#include <QVarLengthArray>

#include <algorithm>

StrokeRuns::StrokeRuns(const QPainterPath& polyline, const QPen& pen)
    : m_pen(pen)
    , m_radius(pen.widthF() / 2)
{
    const int n = polyline.elementCount();
    m_points.reserve(size_t(n));
    // Subpaths as index ranges of m_points.
    int subpathStart = 0;
    // An empty path arrives as first 0, last -1 and adds no run; a lone move-to becomes a run
    // whose two indexes are equal.
    const auto addRuns = [this](int first, int last) {
        if (first > last)
            return;
        if (first == last) {
            m_runs.push_back({first, first, 0, 0, 0, 0});
            return;
        }
        // Neighbouring runs share their joint point, so no segment is lost between them: 14
        // points, indexes 0 to 13, give runs 0-6, 6-12 and 12-13. segmentsNear uses the shared
        // index to tell that a subpath goes on.
        for (int start = first; start < last; start += RunLength)
            m_runs.push_back({start, std::min(last, start + RunLength), 0, 0, 0, 0});
    };
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = polyline.elementAt(i);
        // The finished subpath is cut before the new move-to point is stored, so no run spans the
        // gap between subpaths.
        if (e.isMoveTo() && i > 0) {
            addRuns(subpathStart, int(m_points.size()) - 1);
            subpathStart = int(m_points.size());
        }
        m_points.emplace_back(e.x, e.y);
    }
    addRuns(subpathStart, int(m_points.size()) - 1);

    for (size_t r = 0; r < m_runs.size(); ++r) {
        Run& run = m_runs[r];
        const QPointF& p0 = m_points[size_t(run.first)];
        run.left = run.right = p0.x();
        run.top = run.bottom = p0.y();
        for (int i = run.first + 1; i <= run.last; ++i) {
            const QPointF& p = m_points[size_t(i)];
            run.left = std::min(run.left, p.x());
            run.right = std::max(run.right, p.x());
            run.top = std::min(run.top, p.y());
            run.bottom = std::max(run.bottom, p.y());
        }
        // The first run seeds the overall box, since the initial zeros would stretch it to the
        // origin.
        if (r == 0) {
            m_left = run.left;
            m_top = run.top;
            m_right = run.right;
            m_bottom = run.bottom;
        } else {
            m_left = std::min(m_left, run.left);
            m_top = std::min(m_top, run.top);
            m_right = std::max(m_right, run.right);
            m_bottom = std::max(m_bottom, run.bottom);
        }
    }
}

bool StrokeRuns::contains(const QPointF& p) const
{
    const double r2 = m_radius * m_radius;
    for (const Run& run : m_runs) {
        if (!run.reaches(p.x(), p.y(), p.x(), p.y(), m_radius))
            continue;
        // A lone point has no segment for the loop below, so it is measured as a segment to
        // itself.
        if (run.first == run.last) {
            if (StrokeGeometry::pointSegmentDistance2(p, m_points[size_t(run.first)], m_points[size_t(run.first)]) <= r2)
                return true;
            continue;
        }
        for (int i = run.first; i < run.last; ++i) {
            if (StrokeGeometry::pointSegmentDistance2(p, m_points[size_t(i)], m_points[size_t(i + 1)]) <= r2)
                return true;
        }
    }
    return false;
}

bool StrokeRuns::intersects(const QPainterPath& query) const
{
    if (query.isEmpty() || m_runs.empty())
        return false;
    const double r2 = m_radius * m_radius;
    const QList<QPolygonF> polygons = query.toSubpathPolygons();
    for (const QPolygonF& polygon : polygons) {
        if (polygon.isEmpty())
            continue;
        const QRectF reach = polygon.boundingRect();
        const double l = reach.left();
        const double t = reach.top();
        const double r = reach.right();
        const double b = reach.bottom();
        if (l - m_radius > m_right || m_left > r + m_radius || t - m_radius > m_bottom || m_top > b + m_radius)
            continue;
        for (const Run& run : m_runs) {
            if (!run.reaches(l, t, r, b, m_radius))
                continue;
            // The query's edges, closing edge included, against the run's
            // segments (a lone point as a segment to itself).
            for (int e = 0; e < polygon.size(); ++e) {
                const QPointF& c = polygon.at(e);
                // The modulo links the last vertex to the first; a query of one segment merely
                // gets that segment tested twice.
                const QPointF& d = polygon.at((e + 1) % polygon.size());
                const double el = std::min(c.x(), d.x());
                const double et = std::min(c.y(), d.y());
                const double er = std::max(c.x(), d.x());
                const double eb = std::max(c.y(), d.y());
                if (!run.reaches(el, et, er, eb, m_radius))
                    continue;
                // A lone point at index 5 gives last = 6, so the loop runs once, and the min below
                // keeps both ends at index 5.
                const int last = std::max(run.first + 1, run.last);
                for (int i = run.first; i < last; ++i) {
                    const QPointF& a = m_points[size_t(i)];
                    const QPointF& bb = m_points[size_t(std::min(i + 1, run.last))];
                    if (std::max(a.x(), bb.x()) + m_radius < el || std::min(a.x(), bb.x()) - m_radius > er
                        || std::max(a.y(), bb.y()) + m_radius < et || std::min(a.y(), bb.y()) - m_radius > eb)
                        continue;
                    if (StrokeGeometry::segmentDistance2(a, bb, c, d) <= r2)
                        return true;
                }
            }
        }
        // A stroke wholly inside the query's area.
        if (polygon.size() >= 3 && l - m_radius <= m_right && m_left <= r + m_radius && t - m_radius <= m_bottom
            && m_top <= b + m_radius && polygon.containsPoint(m_points.front(), query.fillRule()))
            return true;
    }
    return false;
}

QList<QRectF> StrokeRuns::parts(double margin) const
{
    // With a pen 4 wide and margin 1, m is 3, so a run spanning x 10 to 20 gives a part from 7 to
    // 23.
    const double m = m_radius + margin;
    QList<QRectF> list;
    list.reserve(qsizetype(m_runs.size()));
    for (const Run& run : m_runs)
        list.append(QRectF(QPointF(run.left - m, run.top - m), QPointF(run.right + m, run.bottom + m)));
    return list;
}

// Walks the runs in stroke order and copies each segment whose box meets a grown exposed
// rectangle; open tells whether the path built so far ends where the next segment starts. The box
// of a diagonal segment can meet where the segment itself does not, which only adds another piece
// of the same stroke.
QPainterPath StrokeRuns::segmentsNear(const QList<QRectF>& exposed, double margin) const
{
    // The exposed rectangles grown by the margin; per run, the few that
    // reach its box.
    struct Reach
    {
        double left, top, right, bottom;
        bool meets(double l, double t, double r, double b) const
        {
            return l <= right && left <= r && t <= bottom && top <= b;
        }
    };
    QVarLengthArray<Reach, 64> reaches;
    for (const QRectF& e : exposed) {
        const Reach reach{e.left() - margin, e.top() - margin, e.right() + margin, e.bottom() + margin};
        if (reach.meets(m_left, m_top, m_right, m_bottom))
            reaches.append(reach);
    }
    QPainterPath segments;
    if (reaches.isEmpty())
        return segments;
    // Points into reaches, which must not grow any more from here on.
    QVarLengthArray<const Reach*, 16> near;
    bool open = false;
    int previousLast = -1;
    for (const Run& run : m_runs) {
        // A continuing run starts at the point where the previous one ended; a new subpath starts
        // one index later.
        if (run.first != previousLast)
            open = false; // a new subpath
        previousLast = run.last;
        near.clear();
        if (run.first < run.last) {
            for (const Reach& reach : reaches) {
                if (reach.meets(run.left, run.top, run.right, run.bottom))
                    near.append(&reach);
            }
        }
        // The skipped run leaves a gap, so the next kept segment must begin with a move-to.
        if (near.isEmpty()) {
            open = false;
            continue;
        }
        for (int i = run.first; i < run.last; ++i) {
            const QPointF& a = m_points[size_t(i)];
            const QPointF& b = m_points[size_t(i + 1)];
            const double l = std::min(a.x(), b.x());
            const double t = std::min(a.y(), b.y());
            const double r = std::max(a.x(), b.x());
            const double bt = std::max(a.y(), b.y());
            const bool reaches = std::any_of(near.cbegin(), near.cend(), [&](const Reach* e) { return e->meets(l, t, r, bt); });
            if (!reaches) {
                open = false;
                continue;
            }
            // If segments 0-1, 1-2 and 3-4 are near but 2-3 is not, the path gets the subpaths
            // 0-1-2 and 3-4.
            if (!open)
                segments.moveTo(a);
            segments.lineTo(b);
            open = true;
        }
    }
    return segments;
}
