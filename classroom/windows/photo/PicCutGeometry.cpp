/*
 * Converts between three views of one picture: its own pixels, its shown size and position in the
 * widget, and the crop under the frame. A layout starts with centred() or forCrop(), zoomed()
 * derives each further placement from the current one, and cropRegion() maps the frame back to
 * picture pixels. These functions keep no state; what ties them together is Placement::ratio,
 * which each layout stores and cropRegion() inverts.
 */
#include "PicCutGeometry.h"

#include <algorithm>

namespace PicCutGeometry {

QRect frame(const QSize& widget)
{
    return QRect((widget.width() - FrameWidth) / 2, (widget.height() - FrameHeight) / 2, FrameWidth, FrameHeight);
}

std::array<QRect, 4> shadeBands(const QSize& widget, const QRect& f)
{
    // QRect built from two points includes both corners, so f.right() is f.left() + 84 and the
    // right band, starting at f.left() + 85, begins just past the frame.
    const int w = widget.width();
    const int h = widget.height();
    return {QRect(QPoint(0, 0), QPoint(f.left(), h)),
            QRect(QPoint(f.left() + 1, 0), QPoint(f.right(), f.top() - 1)),
            QRect(QPoint(f.left() + 1, f.top() + FrameHeight), QPoint(f.right(), h)),
            QRect(QPoint(f.left() + FrameWidth, 0), QPoint(w, h))};
}

bool covers(const QPoint& topLeft, const QSize& size, const QRect& f)
{
    // contains() with true demands that the inner rectangle touch no edge. Shrinking the frame by
    // one pixel per side offsets that, so a picture exactly as large as the frame still covers it.
    const QRect inner(QPoint(f.left() + 1, f.top() + 1), QPoint(f.right() - 1, f.bottom() - 1));
    return QRect(topLeft, size).contains(inner, true);
}

namespace {
// The exact ratio of coverSize(picture, factor) to the picture.
double coverRatio(const QSize& picture, double factor)
{
    // The larger ratio wins because both sides must reach the frame: a 200 x 100 picture at factor
    // 1 has 0.425 and 1.02, so it is shown at 204 x 102.
    return std::max(FrameWidth * factor / picture.width(), FrameHeight * factor / picture.height());
}
}

QSize coverSize(const QSize& picture, double factor)
{
    if (picture.isEmpty())
        return QSize();
    const QSize box(int(FrameWidth * factor), int(FrameHeight * factor));
    return picture.scaled(box, Qt::KeepAspectRatioByExpanding);
}

Placement centred(const QSize& picture, const QSize& widget)
{
    Placement p;
    p.shown = coverSize(picture, 1.0);
    p.position = QPoint((widget.width() - p.shown.width()) / 2, (widget.height() - p.shown.height()) / 2);
    p.scale = 1.0;
    p.ratio = picture.isEmpty() ? 0.0 : coverRatio(picture, 1.0);
    return p;
}

Placement forCrop(const QSize& picture, const QRect& crop, const QRect& f)
{
    Placement p;
    if (picture.isEmpty() || crop.width() <= 0)
        return p;
    // Only the crop's width sets the scale: a crop 170 wide gives 0.5, whatever its height.
    double factor = double(FrameWidth) / crop.width();
    // Never larger than the largest zoom would show the picture.
    const QSize largest = coverSize(picture, MaxZoom);
    if (picture.width() * factor > largest.width())
        factor = double(largest.width()) / picture.width();
    // Size and position use the factor after the cap, so the crop's corner still lands on the
    // frame's corner when the cap applies.
    p.shown = QSize(int(picture.width() * factor), int(picture.height() * factor));
    p.position = QPoint(int(f.left() - crop.left() * factor), int(f.top() - crop.top() * factor));
    p.scale = factor;
    p.ratio = factor;
    return p;
}

Placement zoomed(const QSize& picture, const Placement& current, double factor, const QRect& f)
{
    Placement p;
    p.shown = coverSize(picture, factor);
    p.scale = factor;
    if (p.shown.isEmpty())
        return current;
    p.ratio = coverRatio(picture, factor);
    const QPoint centre(current.position.x() + current.shown.width() / 2,
                        current.position.y() + current.shown.height() / 2);
    const QPoint candidate = centre - QPoint(p.shown.width() / 2, p.shown.height() / 2);
    // Zooming in about the centre usually passes this test; zooming out with the picture off to
    // one side may not.
    if (covers(candidate, p.shown, f)) {
        p.position = candidate;
        return p;
    }
    // Pushed back under the frame so that its last column and row are
    // covered too.
    int x = std::min(current.position.x(), f.left());
    // With the frame at columns 107 to 191 and a shown width of 204, x is held between 192 - 204 =
    // -12 and 107. The clamp starts from the current position, not from the candidate.
    x = std::max(x, f.right() + 1 - p.shown.width());
    int y = std::min(current.position.y(), f.top());
    y = std::max(y, f.bottom() + 1 - p.shown.height());
    p.position = QPoint(x, y);
    return p;
}

QRect cropRegion(const QSize& picture, const Placement& placement, const QRect& f)
{
    if (placement.shown.isEmpty() || picture.isEmpty())
        return QRect();
    // Without a stored ratio, the shown width, already truncated to whole pixels, has to serve.
    const double r = placement.ratio > 0 ? 1.0 / placement.ratio : double(picture.width()) / placement.shown.width();
    // For ratio 0.5, a frame at 107 and a picture at 7, the crop starts at 100 * 2 = 200 and is
    // 170 wide. Adding 0.5 rounds the size to the nearest pixel.
    const QRect crop(int((f.left() - placement.position.x()) * r), int((f.top() - placement.position.y()) * r),
                     int(FrameWidth * r + 0.5), int(FrameHeight * r + 0.5));
    return crop & QRect(QPoint(0, 0), picture);
}

int sliderValue(const QSize& picture, const QRect& crop)
{
    if (crop.width() <= 0 || crop.height() <= 0)
        return 100;
    // Whole-number division drops the fraction: a 400 x 480 picture with a 150 x 180 crop gives 2
    // and 2, so 200 rather than 266.
    const int q1 = picture.width() / crop.width();
    const int q2 = picture.height() / crop.height();
    return std::min(q1, q2) * 100;
}

} // namespace PicCutGeometry
