#pragma once
// Geometry of drawn strokes for hit tests and painting, apart from the items:
// distances between segments and points, and flattening of curved outlines. A stroke drawn with a solid round-capped, round-joined pen
// of width w covers exactly the points within w/2 of its polyline, so hit
// tests measure distances to the points instead of testing the outline path.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace StrokeGeometry {

// True when the path holds only straight segments (move-to and line-to).
bool isPolyline(const QPainterPath& path);

// Squared distance from p to the segment a-b.
double pointSegmentDistance2(const QPointF& p, const QPointF& a, const QPointF& b);

// Squared distance between the segments a-b and c-d (0 when they cross).
double segmentDistance2(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d);

// The path with every curve replaced by straight segments no further than
// 1/16 unit from it; fill rule and subpaths kept. A path without curves comes
// back unchanged.
QPainterPath flattened(const QPainterPath& path);

} // namespace StrokeGeometry
