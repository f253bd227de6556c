/*
 * Integer geometry for placing pictures in a tile and cutting faces from them. The placement
 * functions share two helpers: centreOf finds the middle of an area and centredOn puts a size
 * around it. cropRect relies on cropFits before it narrows values to int, while headShotCrop maps
 * a frame from scaled coordinates back to picture pixels and falls back to the whole picture.
 */
#include "ClassTileGeometry.h"

#include <algorithm>

namespace ClassTileGeometry {

namespace {
// Integer centre of the rectangle at `origin` of `size`: ((left + right) / 2,
// (top + bottom) / 2) with right = left + width - 1.
QPoint centreOf(const QPoint& origin, const QSize& size)
{
    return {(origin.x() + origin.x() + size.width() - 1) / 2, (origin.y() + origin.y() + size.height() - 1) / 2};
}

QRect centredOn(const QPoint& centre, const QSize& size)
{
    // For 90 x 60 around (54, 39) this gives x = 54 - 89 / 2 = 10 and y = 39 - 59 / 2 = 10.
    return QRect(QPoint(centre.x() - (size.width() - 1) / 2, centre.y() - (size.height() - 1) / 2), size);
}

constexpr quint64 ScaleUnit = 10000;
constexpr quint64 FaceWidth = 80;
constexpr quint64 FaceHeight = 96;
} // namespace

QPoint pictureCentre()
{
    return centreOf(QPoint(0, 0), GraphicAreaSize);
}

QRect centredOnPicture(const QSize& size)
{
    return centredOn(pictureCentre(), size);
}

QRect nameRect()
{
    // The strip starts on the picture area's last row, y = 79, so its centre is (79 + 79 + 19) / 2
    // = 88.
    const QPoint strip(0, GraphicAreaSize.height() - 1);
    return centredOn(centreOf(strip, TextAreaSize), QSize(TextAreaSize.width() - 15, TextAreaSize.height()));
}

QRect selectionFrame()
{
    return centredOnPicture(GraphicAreaSize - QSize(10, 10));
}

QSize fitInto(const QSize& source, const QSize& box)
{
    if (source.isEmpty())
        return QSize();
    return source.scaled(box, Qt::KeepAspectRatio);
}

bool cropFits(const QSize& picture, qint64 x, qint64 y, qint64 width, qint64 height)
{
    // Tested before the signs, so a crop of width and height 0 fits whatever its origin is.
    if (width == 0 && height == 0)
        return true;
    if (x < 0 || y < 0 || width < 0 || height < 0)
        return false;
    return x + width <= picture.width() && y + height <= picture.height();
}

QRect cropRect(const QSize& picture, qint64 x, qint64 y, qint64 width, qint64 height)
{
    if (!cropFits(picture, x, y, width, height))
        return QRect();
    if (width == 0 && height == 0)
        return QRect(QPoint(0, 0), picture);
    return QRect(int(x), int(y), int(width), int(height));
}

FaceCrop headShotCrop(const QSize& picture, quint64 faceScale, quint64 faceLeft, quint64 faceTop)
{
    FaceCrop crop;
    auto whole = [&](const char* reason) {
        crop.whole = true;
        crop.rect = QRect(QPoint(0, 0), picture);
        crop.reason = QString::fromLatin1(reason);
        return crop;
    };
    if (picture.isEmpty())
        return whole("empty picture");
    if (faceScale == 0)
        return whole("face scale 0");
    const quint64 w = quint64(picture.width());
    const quint64 h = quint64(picture.height());
    // Picture sides are below 2^31 and scales below 2^32: no product overflows.
    const quint64 scaledW = w * faceScale / ScaleUnit;
    const quint64 scaledH = h * faceScale / ScaleUnit;
    // Besides rejecting outside frames, this keeps the unsigned subtractions below from wrapping
    // round.
    if (faceLeft >= scaledW || faceTop >= scaledH)
        return whole("face box outside the picture");
    const quint64 x = faceLeft * ScaleUnit / faceScale;
    const quint64 y = faceTop * ScaleUnit / faceScale;
    // A frame that runs over the scaled edge is cut there. With a 640 pixel wide picture at scale
    // 5000, scaledW is 320: faceLeft 100 gives x = 200 and width 160, while faceLeft 280 gives x =
    // 560 and only (320 - 280) * 2 = 80.
    quint64 width = faceLeft + FaceWidth <= scaledW ? FaceWidth * ScaleUnit / faceScale
                                                    : (scaledW - faceLeft) * ScaleUnit / faceScale;
    quint64 height = faceTop + FaceHeight <= scaledH ? FaceHeight * ScaleUnit / faceScale
                                                     : (scaledH - faceTop) * ScaleUnit / faceScale;
    if (x >= w || y >= h)
        return whole("face box outside the picture");
    width = std::min(width, w - x);
    height = std::min(height, h - y);
    // Large scales can round a side down to nothing: at 1000000, 80 * 10000 / 1000000 is 0.
    if (width == 0 || height == 0)
        return whole("face box empty");
    crop.rect = QRect(int(x), int(y), int(width), int(height));
    return crop;
}

} // namespace ClassTileGeometry
