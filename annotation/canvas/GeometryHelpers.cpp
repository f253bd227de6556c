/*
 * Stateless arithmetic on points and vectors; the comparisons and the drag rectangle share one
 * absolute tolerance.
 */
#include "GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double FloatEpsilon = 1e-8;
}

bool _isEqualF(double a, double b)
{
    return std::abs(a - b) < FloatEpsilon;
}

bool _isZeroF(double a)
{
    return std::abs(a) < FloatEpsilon;
}

double _calcSquaredDistance(const QPointF* p, const QPointF* q)
{
    const double dx = p->x() - q->x();
    const double dy = p->y() - q->y();
    return dx * dx + dy * dy;
}

void _negateVector(QVector2D* v)
{
    v->setX(-v->x());
    v->setY(-v->y());
}

QRectF _calcRectF(QPointF p1, QPointF p2, bool freeAspect)
{
    double dx = p2.x() - p1.x();
    double dy = p2.y() - p1.y();
    if (std::abs(dx) < FloatEpsilon)
        dx = 1.0;
    if (std::abs(dy) < FloatEpsilon)
        dy = 1.0;
    const double m = std::min(std::abs(dx), std::abs(dy));
    const double w = freeAspect ? std::abs(dx) : m;
    const double h = freeAspect ? std::abs(dy) : m;
    // A drag to the left or up moves the corner back by the final side, not by the full delta:
    // from (10, 10) to (4, 30) without free aspect, m is 6 and the result is (4, 10, 6, 6).
    const double x = dx < 0 ? p1.x() - w : p1.x();
    const double y = dy < 0 ? p1.y() - h : p1.y();
    return QRectF(x, y, w, h);
}
