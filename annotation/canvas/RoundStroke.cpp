#include "RoundStroke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The raster paint engine places outline points on a grid of 1/64 pixel.
double onGrid(double v)
{
    return std::round(v * 64.0) / 64.0;
}

} // namespace

bool RoundStroke::takes(const QPen& pen, const QTransform& transform)
{
    if (pen.style() != Qt::SolidLine || pen.capStyle() != Qt::RoundCap || pen.joinStyle() != Qt::RoundJoin
        || pen.widthF() <= 0 || pen.isCosmetic() || pen.brush().style() != Qt::SolidPattern || !transform.isAffine())
        return false;
    // A painter draws a pen a pixel wide or less as a hairline, and on pens
    // under two pixels its joins overlap into opaque dots that an outline
    // filled once does not show: those it paints itself.
    if (pen.widthF() * std::sqrt(std::abs(transform.determinant())) < MinWidth)
        return false;
    // The images of the two unit vectors: as long as each other and square.
    const double ax = transform.m11();
    const double ay = transform.m12();
    const double bx = transform.m21();
    const double by = transform.m22();
    const double a = ax * ax + ay * ay;
    const double b = bx * bx + by * by;
    const double tolerance = 1e-9 * std::max(a, b);
    return a > 0 && std::abs(a - b) <= tolerance && std::abs(ax * bx + ay * by) <= tolerance;
}

double RoundStroke::radiusThrough(const QPen& pen, const QTransform& transform)
{
    return pen.widthF() / 2 * std::sqrt(std::abs(transform.determinant()));
}

void RoundStroke::cover(const QPolygonF& points, double radius, const QRect& clip)
{
    m_box = QRect();
    m_points.clear();
    for (const QPointF& p : points) {
        const Point q{p.x(), p.y()};
        if (m_points.empty() || std::hypot(q.x - m_points.back().x, q.y - m_points.back().y) > 1e-9)
            m_points.push_back(q);
    }
    if (m_points.empty() || !(radius > 0))
        return;
    // Arcs turn by a fixed step whose chord strays at most ArcTolerance
    // inside the circle.
    const double step =
        radius <= ArcTolerance / 2 ? std::numbers::pi / 2 : std::min(std::numbers::pi / 4, 2 * std::acos(1 - ArcTolerance / radius));
    m_stepCos = std::cos(step);
    m_stepSin = std::sin(step);
    // The points inside an arc lie a little outside the circle, so that its
    // chords cut as much inside as they add outside.
    m_arcRadius = radius + 0.5 * radius * (1 - std::cos(step / 2));
    outlineOf(radius);

    double left = m_outline.front().x;
    double right = left;
    double top = m_outline.front().y;
    double bottom = top;
    for (Point& p : m_outline) {
        p.x = onGrid(p.x);
        p.y = onGrid(p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // One column more than the outline reaches: a side's area lands in the
    // pixel right of it.
    const int x0 = int(std::floor(left));
    const int y0 = int(std::floor(top));
    const int width = int(std::ceil(right)) - x0 + 2;
    const int height = int(std::ceil(bottom)) - y0 + 1;
    m_area.assign(size_t(width) * size_t(height), 0.0f);
    const size_t n = m_outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = m_outline[i];
        const Point& b = m_outline[i + 1 < n ? i + 1 : 0];
        accumulate(float(a.x - x0), float(a.y - y0), float(b.x - x0), float(b.y - y0), width, height);
    }

    m_box = QRect(x0, y0, width, height) & clip;
    if (m_box.isEmpty())
        return;
    m_coverage.resize(size_t(m_box.width()) * size_t(m_box.height()));
    quint8* out = m_coverage.data();
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        const float* area = m_area.data() + size_t(y - y0) * size_t(width);
        float sum = 0;
        int x = x0;
        for (; x < m_box.left(); ++x)
            sum += *area++;
        for (; x <= m_box.right(); ++x) {
            sum += *area++;
            // Non-zero: any winding covers; 1/256 steps, full at 255.
            const float covered = std::min(1.0f, std::abs(sum));
            *out++ = quint8(std::min(255, int(covered * 256.0f)));
        }
    }
}

void RoundStroke::outlineOf(double radius)
{
    m_outline.clear();
    const size_t n = m_points.size();
    if (n == 1) {
        // A dot: the whole circle.
        const Point& c = m_points.front();
        const int steps = int(std::ceil(2 * std::numbers::pi / std::atan2(m_stepSin, m_stepCos)));
        for (int i = 0; i < steps; ++i) {
            const double angle = 2 * std::numbers::pi * i / steps;
            m_outline.push_back({c.x + m_arcRadius * std::cos(angle), c.y + m_arcRadius * std::sin(angle)});
        }
        return;
    }
    // Normal of each segment: its direction turned back a quarter, so that
    // turning the normal forward a quarter points along the segment.
    m_normals.resize(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const double dx = m_points[i + 1].x - m_points[i].x;
        const double dy = m_points[i + 1].y - m_points[i].y;
        const double length = std::hypot(dx, dy);
        m_normals[i] = {dy / length, -dx / length};
    }
    // Out along one side, round the end, back along the other, round the
    // start; every arc turns the same way.
    side(false, radius);
    const Point& end = m_normals.back();
    arc(m_points.back(), radius, end, {-end.x, -end.y}, 1);
    side(true, radius);
    const Point& start = m_normals.front();
    arc(m_points.front(), radius, {-start.x, -start.y}, start, 1);
}

void RoundStroke::side(bool backward, double radius)
{
    const size_t n = m_points.size();
    const auto point = [&](size_t i) -> const Point& { return backward ? m_points[n - 1 - i] : m_points[i]; };
    const auto normal = [&](size_t i) -> Point {
        const Point& p = backward ? m_normals[n - 2 - i] : m_normals[i];
        return backward ? Point{-p.x, -p.y} : p;
    };
    const Point first = normal(0);
    m_outline.push_back({point(0).x + radius * first.x, point(0).y + radius * first.y});
    for (size_t i = 0; i + 1 < n; ++i) {
        const Point& at = point(i + 1);
        const Point here = normal(i);
        m_outline.push_back({at.x + radius * here.x, at.y + radius * here.y});
        if (i + 2 >= n)
            break;
        const Point next = normal(i + 1);
        const Point& after = point(i + 2);
        const double towards = here.x * (after.x - at.x) + here.y * (after.y - at.y);
        if (towards > 0) {
            // The inner side: through the point, the overlap left to the
            // non-zero rule.
            m_outline.push_back(at);
            m_outline.push_back({at.x + radius * next.x, at.y + radius * next.y});
        } else {
            const double turn = here.x * next.y - here.y * next.x;
            arc(at, radius, here, next, turn >= 0 ? 1 : -1);
        }
    }
}

void RoundStroke::arc(const Point& centre, double radius, Point from, const Point& to, double sign)
{
    // At most half a turn: the angle left shrinks, its cosine grows.
    const double s = sign * m_stepSin;
    for (int guard = 0; from.x * to.x + from.y * to.y < m_stepCos && guard < 1000; ++guard) {
        from = {from.x * m_stepCos - from.y * s, from.x * s + from.y * m_stepCos};
        m_outline.push_back({centre.x + m_arcRadius * from.x, centre.y + m_arcRadius * from.y});
    }
    m_outline.push_back({centre.x + radius * to.x, centre.y + radius * to.y});
}

void RoundStroke::accumulate(float x0, float y0, float x1, float y1, int width, int height)
{
    // Each row the edge crosses gets its signed height there, spread over
    // the pixels by the area left of the edge; a row's running sum is then
    // the covered part of each pixel.
    if (y0 == y1)
        return;
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    const float slope = (x1 - x0) / (y1 - y0);
    float x = x0;
    const int last = std::min(height, int(std::ceil(y1)));
    for (int y = std::max(0, int(y0)); y < last; ++y) {
        float* row = m_area.data() + size_t(y) * size_t(width);
        const float dy = std::min(float(y + 1), y1) - std::max(float(y), y0);
        const float xNext = x + slope * dy;
        const float d = dy * direction;
        const float lo = std::min(x, xNext);
        const float hi = std::max(x, xNext);
        const float loFloor = std::floor(lo);
        const int first = int(loFloor);
        const float hiCeil = std::ceil(hi);
        const int end = int(hiCeil);
        if (end <= first + 1) {
            // Within one pixel: its share by the mean x of the edge there.
            const float mid = 0.5f * (x + xNext) - loFloor;
            row[first] += d - d * mid;
            row[first + 1] += d * mid;
        } else {
            const float inverse = 1.0f / (hi - lo);
            const float loPart = lo - loFloor;
            const float a0 = 0.5f * inverse * (1 - loPart) * (1 - loPart);
            const float hiPart = hi - hiCeil + 1;
            const float aEnd = 0.5f * inverse * hiPart * hiPart;
            row[first] += d * a0;
            if (end == first + 2) {
                row[first + 1] += d * (1 - a0 - aEnd);
            } else {
                const float a1 = inverse * (1.5f - loPart);
                row[first + 1] += d * (a1 - a0);
                for (int i = first + 2; i < end - 1; ++i)
                    row[i] += d * inverse;
                const float a2 = a1 + float(end - first - 3) * inverse;
                row[end - 1] += d * (1 - a2 - aEnd);
            }
            row[end] += d * aEnd;
        }
        x = xNext;
    }
}
