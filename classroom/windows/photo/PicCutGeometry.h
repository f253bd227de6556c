#pragma once
// The geometry of the photo cropper: a fixed portrait frame of 85 x 102
// pixels in the middle of the widget, a picture laid under it and moved or
// zoomed so that it always covers the frame, and the crop (in the picture's
// own pixels) that lies under the frame.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace PicCutGeometry {

constexpr int FrameWidth = 85;
constexpr int FrameHeight = 102;
// The largest zoom the slider offers (1.0 to 10.0).
constexpr double MaxZoom = 10.0;

// Where a picture is shown and how large.
struct Placement
{
    QSize shown;
    QPoint position;
    double scale = 1.0;
    // Shown pixels per picture pixel, before the shown size was truncated
    // to whole pixels; crops are computed with it, so that a crop laid out
    // and read back again does not drift.
    double ratio = 0.0;
};

// The frame for a widget of `widget` size: centred, integer halves.
QRect frame(const QSize& widget);
// The four shade bands around the frame: left, above, below, right.
std::array<QRect, 4> shadeBands(const QSize& widget, const QRect& frame);
// Whether a picture at `topLeft` of `size` covers every pixel of `frame`.
bool covers(const QPoint& topLeft, const QSize& size, const QRect& frame);

// The picture scaled to (85 x factor, 102 x factor), truncated, keeping its
// proportions by expanding: the smallest such size that covers it.
QSize coverSize(const QSize& picture, double factor);
// A new picture without crop: covering the frame, centred on the widget.
Placement centred(const QSize& picture, const QSize& widget);
// A picture shown with a given crop: scaled so that the crop is as wide as
// the frame, its top-left corner on the frame's. The factor is capped at the
// largest zoom, so a tiny or hostile crop cannot make a huge image.
Placement forCrop(const QSize& picture, const QRect& crop, const QRect& frame);
// Zooming to `factor`: keeps the point under the shown picture's centre in
// place when the frame stays covered, else pushes the picture back under the
// frame.
Placement zoomed(const QSize& picture, const Placement& current, double factor, const QRect& frame);
// The part of the picture under the frame, in picture pixels (cut to the
// picture); null when nothing is shown.
QRect cropRegion(const QSize& picture, const Placement& placement, const QRect& frame);
// The zoom slider's value for a crop: the whole-number ratio of picture to
// crop (the smaller of width and height), times 100.
int sliderValue(const QSize& picture, const QRect& crop);

} // namespace PicCutGeometry
