#pragma once
// What the spotlight and visor geometry share: the zoom transform about the
// stage's or the picture's centre, the rounding rules, and the region of a
// snapshot laid over a captured picture.

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace OverlayGeometry {

// What a model's updateVisionRect did, and what its widget is to do about it.
struct RectOutcome
{
    bool changed = false;    // the covered shape moved: repaint
    int maskDelayMs = 0;     // restart the mask timer with this interval
    bool removeMask = false; // drop the mask until the timer applies it
};

// Nearest integer, halves upward.
int roundHalfUp(double value);
// Toward zero.
inline int truncInt(double value) { return static_cast<int>(value); }

// Scales by `zoom` about the widget's centre (integer halves) or, in
// original-size mode, about the picture's centre.
QTransform zoomTransform(QSize widget, const QRectF& picture, bool originalSize, double zoom);

// The part of the overlay, in its own coordinates, laid over a captured
// picture. Without `adapt`, the picture rectangle (rounded). With it, a
// picture of `ratio` (width / height, read to two decimals) of 16:9 or wider
// takes the 16:9 box of the picture's height centred on the picture; a 4:3
// picture shown in a 16:9 or wider rectangle takes the 4:3 box of the full
// width centred on it; any other ratio the picture rectangle. Empty when no
// picture rectangle is known.
QRect snapshotRegion(const QRectF& picture, bool adapt, float ratio);

}
