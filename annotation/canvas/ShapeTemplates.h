#pragma once
// The shape templates in the unit square (x right, y down). Plain geometry,
// shared by the shape item and the file reader.

#include <QPainterPath>
#include <QPolygonF>

namespace ShapeTemplates {

// Number of templates: 0 .. Count - 1 are defined, anything else is empty.
constexpr unsigned int Count = 18;

// The template's outline in the unit square; empty for an unknown value.
QPainterPath unitPath(unsigned int type);
// Regular polygon of n vertices starting at `startAngle` (radians), stretched
// to fill the unit square.
QPolygonF regularPolygon(int n, double startAngle);
// The two balloon outlines (the last speech vertex repeats the first).
QPolygonF speechBalloon();
QPolygonF thoughtBalloon();

} // namespace ShapeTemplates
