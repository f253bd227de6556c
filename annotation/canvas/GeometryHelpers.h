#pragma once
// Small float and rectangle helpers shared by the annotation items and the
// drawing surface.

#include <QPointF>
#include <QRectF>
#include <QVector2D>

// True when |a - b| < 1e-8 (strictly; false when either is NaN).
bool _isEqualF(double a, double b);
// True when |a| < 1e-8.
bool _isZeroF(double a);
// Squared distance between p and q.
double _calcSquaredDistance(const QPointF* p, const QPointF* q);
// Negates both components of v in place.
void _negateVector(QVector2D* v);
// The rectangle a drag from p1 to p2 spans. Each delta below 1e-8 counts as
// 1.0; with freeAspect false the result is a square of side min(|dx|, |dy|)
// anchored at p1 that grows towards p2's quadrant.
QRectF _calcRectF(QPointF p1, QPointF p2, bool freeAspect);
