#pragma once
// Geometry of the live-view stage, free of widgets: where the picture lies in
// the picture area in fit-to-screen and original-size mode, how far it may be
// dragged, and which part of it is on screen. OverlappedWidget lays its
// children out with these.

#include <QRect>
#include <QSize>

namespace StageGeometry {

// The picture's native size as it counts on screen: width and height swap
// while the picture is turned by a quarter (90 or 270 degrees).
QSize countedSize(int visionWidth, int visionHeight, bool quarterTurn);

// Whether `degrees` turns the picture by a quarter.
bool isQuarterTurn(unsigned degrees);

// The picture fitted into `area` keeping its aspect: `counted` (see
// countedSize) scaled, or `unknown` while the picture's size is not known.
QSize fittedSize(QSize counted, QSize area, QSize unknown);

// Drag offsets of the picture in original-size mode: 0 or negative.
struct DragOffsets {
    int x = 0;
    int y = 0;
};

// The picture rectangle inside an area of `area`, relative to the area's top
// left.
// - Original size (`originalSize`): `native` at its own size; along an axis
//   where it is larger than the area the offset is clamped to
//   [area - native, 0], written back to `offsets` and used as position;
//   otherwise the picture is centred and the offset is left alone.
// - Fit to screen: `fitted` (the camera library's fitted size) centred.
// Integer divisions truncate toward zero.
QRect pictureRect(QSize area, bool originalSize, QSize native, QSize fitted, DragOffsets& offsets);

// Dragging is allowed when a picture is present and it is wider or higher
// than the area.
bool isDraggable(bool visionReady, QSize native, QSize area);

// The part of the picture that is on screen in original-size mode, in the
// pixels of an image of size `image` (the captured frame): the area clipped
// to the picture and shifted by the offsets, scaled by image / native per
// axis with each product truncated.
QRect visiblePart(QSize native, QSize area, DragOffsets offsets, QSize image);

}
