#pragma once
// Geometry of the picture-in-picture inset and its pad, free of widgets.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace PipGeometry {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// 31 percent of the main view, 50 percent when enlarged; each side truncated.
QSize pipSize(QSize mainView, bool enlarged);

// Where the inset's view lies inside the picture-in-picture widget, which
// covers an area of `area` (the main view). `coveredBelow` is the height of
// the main view's foot that a pinned panel row hides: a bottom corner sits
// on the row, not under it (never above the main view's top).
QPoint viewPosition(Corner corner, QSize area, QSize view, int coveredBelow = 0);

// Where the pad panel lies in the stage: `start` is the main view's top left
// in stage coordinates, `widget` the picture-in-picture widget's size;
// `coveredBelow` as for viewPosition.
QPoint panelPosition(Corner corner, QPoint start, QSize widget, QSize view, int coveredBelow = 0);

// Top-left corners of the pad's buttons inside the panel, for a view of
// `view`; `h` are the buttons' heights (topLeft also serves the centre
// buttons, as the pad is laid out from it).
struct PadHeights {
    int topLeft = 31;
    int topRight = 31;
    int bottomLeft = 31;
    int bottomRight = 31;
};
struct PadPositions {
    QPoint topLeft, topRight, bottomLeft, bottomRight, fullScreen, close;
};
PadPositions padPositions(QSize view, bool enlarged, PadHeights h = {});

}
