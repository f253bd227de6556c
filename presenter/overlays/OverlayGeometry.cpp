/*
 * Computes the zoom transform and the snapshot region from plain rectangles, keeping no state.
 */
#include "OverlayGeometry.h"

#include <QString>

#include <cmath>

namespace OverlayGeometry {

int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

QTransform zoomTransform(QSize widget, const QRectF& picture, bool originalSize, double zoom)
{
    const QPointF centre = originalSize ? QPointF(0.5 * picture.width(), 0.5 * picture.height())
                                        : QPointF(widget.width() / 2, widget.height() / 2);
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(zoom, zoom);
    // Qt applies the last call to a point first: shift, scale, shift back. With centre (400, 300)
    // and zoom 2, (500, 300) lands on (600, 300).
    t.translate(-centre.x(), -centre.y());
    return t;
}

QRect snapshotRegion(const QRectF& picture, bool adapt, float ratio)
{
    const int w = roundHalfUp(picture.width());
    const int h = roundHalfUp(picture.height());
    if (w <= 0 || h <= 0)
        return QRect();
    const QRect plain(roundHalfUp(picture.x()), roundHalfUp(picture.y()), w, h);
    if (!adapt)
        return plain;
    // The ratio as written with two decimals: 1.333 counts as 1.33.
    const double r = QString::number(double(ratio), 'f', 2).toDouble();
    const int wide = truncInt(float(h) * 1.7777778f);
    const int fourThree = truncInt(float(h) * 1.3333334f);
    const double x = picture.x();
    const double y = picture.y();
    // An 800x600 picture at (100, 50) gives a box 1066 wide starting at x = -33, so the region may
    // reach outside the picture.
    if (r >= 1.77)
        return QRect(truncInt((w + 2 * x - wide) * 0.5), truncInt(y), wide, h);
    // A 1920x1080 rectangle at the origin gives QRect(0, -180, 1920, 1440).
    if (r == 1.33 && double(w) / h >= 1.77)
        return QRect(truncInt(x), truncInt((h + 2 * y - fourThree) * 0.5), wide, fourThree);
    return plain;
}

}
