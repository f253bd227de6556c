/*
 * Computes where the picture lies in its area, whether it can be dragged and which pixels of a
 * captured frame are on screen. The functions keep no state: the offsets belong to the caller.
 * pictureRect writes them back clamped, and visiblePart uses them as given, so pictureRect has to
 * run first.
 */
#include "StageGeometry.h"

#include <algorithm>

namespace StageGeometry {

QSize countedSize(int visionWidth, int visionHeight, bool quarterTurn)
{
    return quarterTurn ? QSize(visionHeight, visionWidth) : QSize(visionWidth, visionHeight);
}

bool isQuarterTurn(unsigned degrees)
{
    // Angles are not reduced first: 450 does not count as a quarter turn.
    return degrees == 90 || degrees == 270;
}

QSize fittedSize(QSize counted, QSize area, QSize unknown)
{
    if (counted.isEmpty())
        return unknown;
    return counted.scaled(area, Qt::KeepAspectRatio);
}

// One axis of the original-size rectangle: position of the picture.
static int placeAxis(int areaLength, int pictureLength, int& offset)
{
    // For an area of 800 and a picture of 1000 the offset is held in -200 to 0, so -250 becomes
    // -200. A picture of 600 is centred at 100.
    if (pictureLength > areaLength) {
        offset = std::clamp(offset, areaLength - pictureLength, 0);
        return offset;
    }
    return (areaLength - pictureLength) / 2;
}

QRect pictureRect(QSize area, bool originalSize, QSize native, QSize fitted, DragOffsets& offsets)
{
    if (originalSize) {
        const int x = placeAxis(area.width(), native.width(), offsets.x);
        const int y = placeAxis(area.height(), native.height(), offsets.y);
        return QRect(x, y, native.width(), native.height());
    }
    return QRect((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

bool isDraggable(bool visionReady, QSize native, QSize area)
{
    return visionReady && (native.width() > area.width() || native.height() > area.height());
}

QRect visiblePart(QSize native, QSize area, DragOffsets offsets, QSize image)
{
    const int pw = native.width();
    const int ph = native.height();
    int width = std::min(area.width(), pw);
    int left = pw > area.width() ? -offsets.x : 0;
    int height = std::min(area.height(), ph);
    int top = ph > area.height() ? -offsets.y : 0;
    // With native width 2000, area 800, offset -300 and an image 4000 wide, the scale is 2: left
    // 300 becomes 600 and width 800 becomes 1600.
    if (native != image && pw > 0 && ph > 0) {
        const double sx = double(image.width()) / pw;
        const double sy = double(image.height()) / ph;
        left = int(left * sx);
        width = int(width * sx);
        top = int(top * sy);
        height = int(height * sy);
    }
    return QRect(left, top, width, height);
}

}
