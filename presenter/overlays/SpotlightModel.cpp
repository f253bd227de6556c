/*
 * Works out the spotlight's hole, cover, border, buttons and hover zones, and changes the hole
 * under drags and new picture rectangles. Centre and half sizes are kept unzoomed while pointer
 * and buttons are in widget coordinates, so code that mixes the two goes through transform() or
 * zoomFactor. hover() stores the zone that dragTo() acts on, so it has to run before beginDrag().
 * A reset just marks the hole as due; initialiseIfNeeded() makes it and needs the widget's size
 * set first.
 */
#include "SpotlightModel.h"

#include "OverlayGeometry.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>

using OverlayGeometry::roundHalfUp;
using OverlayGeometry::truncInt;

namespace {
QPainterPath ellipseAbout(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath polygonPath(const QPolygonF& polygon)
{
    QPainterPath p;
    p.addPolygon(polygon);
    p.closeSubpath();
    return p;
}

// Qt counts arc angles counter-clockwise from three o'clock, so a start of 150 gives the slice
// from 150 to 210 degrees, which is centred on the left side.
bool inPie(const QRectF& box, double startDegrees, QPointF pos)
{
    QPainterPath pie;
    pie.moveTo(box.center());
    pie.arcTo(box, startDegrees, 60);
    pie.closeSubpath();
    return pie.contains(pos);
}
}

QPointF SpotlightModel::screenCentre() const
{
    return transform().map(centre);
}

bool SpotlightModel::initialiseIfNeeded()
{
    if (!needsInit)
        return false;
    centre = QPointF(widget.width() / 2, widget.height() / 2);
    halfWidth = halfHeight = DefaultHalfSize;
    shape = SpotlightIntf::ShapeCircle;
    // Taken from the new centre, because a later fitted rectangle scales this offset and rebuilds
    // the centre from it.
    relativeCentre = centre - picture.topLeft();
    needsInit = false;
    return true;
}

QPainterPath SpotlightModel::holePath() const
{
    switch (shape) {
    // The apex lies halfHeight above the centre and the base half of that below, which makes the
    // centre the centroid. At (200, 200) with halves of 100 the corners are (200, 100), (100, 250)
    // and (300, 250).
    case SpotlightIntf::ShapeTriangle: {
        const int ix = roundHalfUp(centre.x());
        const int iy = roundHalfUp(centre.y());
        const int ihw = truncInt(halfWidth);
        const int ihh = truncInt(halfHeight);
        return polygonPath(QPolygonF({QPointF(ix, iy - ihh), QPointF(ix - ihw, iy + ihh / 2),
                                      QPointF(ix + ihw, iy + ihh / 2)}));
    }
    case SpotlightIntf::ShapeRectangle: {
        QPainterPath p;
        p.addRect(QRectF(centre.x() - halfWidth, centre.y() - halfHeight, 2 * halfWidth, 2 * halfHeight));
        return p;
    }
    case SpotlightIntf::ShapeCircle: break;
    }
    return ellipseAbout(centre, halfWidth, halfHeight);
}

QPainterPath SpotlightModel::maskHolePath() const
{
    switch (shape) {
    case SpotlightIntf::ShapeTriangle: {
        const int ix = roundHalfUp(centre.x());
        const int iy = roundHalfUp(centre.y());
        const int ihw = truncInt(halfWidth);
        const int ihh = truncInt(halfHeight);
        // The mask's triangle keeps clear of the thick border, which reaches
        // further into a flat or a tall triangle.
        int a = 10;
        int b = 8;
        // The default halves of 100 meet this first case, so the apex drops by 5 and the base
        // corners come in by 26: around (200, 200) the mask's corners are (200, 105), (126, 246)
        // and (274, 246).
        if (halfHeight < 110 && halfWidth > 90) {
            a = 5;
            b = 26;
        } else if (halfHeight > 110 && halfWidth < 90) {
            a = 32;
            b = 8;
        }
        return polygonPath(QPolygonF({QPointF(ix, iy - ihh + a), QPointF(ix - ihw + b, iy + ihh / 2 - 4),
                                      QPointF(ix + ihw - b, iy + ihh / 2 - 4)}));
    }
    case SpotlightIntf::ShapeRectangle: {
        QPainterPath p;
        // The inset is 1 at the left and top but 5 at the right and bottom, matching borderPath(),
        // whose rectangle starts 3 outside the hole but ends on its right and bottom edges. For a
        // hole from 100 to 300 the mask's hole runs from 101 to 295, and the border's pen covers
        // 296.5 to 303.5 on the right.
        p.addRect(QRectF(centre.x() - halfWidth + 1, centre.y() - halfHeight + 1, 2 * halfWidth - 6,
                         2 * halfHeight - 6));
        return p;
    }
    case SpotlightIntf::ShapeCircle: break;
    }
    return ellipseAbout(centre, halfWidth - 2, halfHeight - 2);
}

QPainterPath SpotlightModel::borderPath() const
{
    switch (shape) {
    case SpotlightIntf::ShapeTriangle: return holePath();
    case SpotlightIntf::ShapeRectangle: {
        constexpr int halfPen = BorderWidth / 2;
        QPainterPath p;
        p.addRect(QRect(truncInt(centre.x() - halfWidth - halfPen), truncInt(centre.y() - halfHeight - halfPen),
                        truncInt(2 * halfWidth + halfPen), truncInt(2 * halfHeight + halfPen)));
        return p;
    }
    case SpotlightIntf::ShapeCircle: break;
    }
    // The pen is centred on this path, so at 3 beyond the hole its width of 7 reaches from 0.5
    // inside the hole's edge to 6.5 outside.
    return ellipseAbout(centre, halfWidth + 3, halfHeight + 3);
}

QPainterPath SpotlightModel::coverPath(const QRectF& screenArea) const
{
    // The area is mapped back through T so that, painted through T, it
    // covers exactly that area of the screen at any zoom.
    QPainterPath cover;
    cover.addRect(transform().inverted().mapRect(screenArea));
    return cover.subtracted(holePath());
}

// Used both for the widget's mask and for testing a press. With the smaller hole, the strip just
// inside the painted hole's edge still belongs to the overlay.
QPainterPath SpotlightModel::maskPath(const QRectF& screenArea) const
{
    QPainterPath cover;
    cover.addRect(transform().inverted().mapRect(screenArea));
    return cover.subtracted(maskHolePath());
}

QPoint SpotlightModel::propertyButtonPos() const
{
    // The half sizes grow with the zoom but the offsets do not, so the buttons keep their distance
    // from the hole on screen. With the centre at (200, 200), halves of 100 and no zoom, this
    // button is at (338, 90) and the close button at (358, 90).
    const QPointF c = screenCentre();
    return QPoint(truncInt(c.x() + zoomFactor * halfWidth + PropertyButtonDx),
                  truncInt(c.y() - zoomFactor * halfHeight + ButtonsDy));
}

QPoint SpotlightModel::closeButtonPos() const
{
    const QPointF c = screenCentre();
    return QPoint(truncInt(c.x() + zoomFactor * halfWidth + CloseButtonDx),
                  truncInt(c.y() - zoomFactor * halfHeight + ButtonsDy));
}

SpotlightModel::Zone SpotlightModel::hover(QPointF pos)
{
    const QPointF c = screenCentre();
    const double mx = pos.x();
    const double my = pos.y();
    // Whatever no test below claims counts as Move, so the cover far from the hole drags it too.
    // Resizing is tested before the buttons and wins where the two overlap.
    Zone found = Zone::Move;
    if (shape == SpotlightIntf::ShapeRectangle) {
        const double zw = zoomFactor * halfWidth;
        const double zh = zoomFactor * halfHeight;
        const double left = c.x() - zw, right = c.x() + zw, top = c.y() - zh, bottom = c.y() + zh;
        // The bands lie outside the hole and are ResizeBand screen pixels wide at any zoom. With
        // the left edge at 100, positions between 85 and 100 resize, and both limits themselves
        // are excluded.
        if (((left - ResizeBand < mx && mx < left) || (right < mx && mx < right + ResizeBand)) && top <= my
            && my <= bottom)
            found = Zone::HorizontalResize;
        else if (((top - ResizeBand < my && my < top) || (bottom < my && my < bottom + ResizeBand)) && left <= mx
                 && mx <= right)
            found = Zone::VerticalResize;
        else if (right + 5 < mx && mx < right + 72 && top - 12 < my && my < top + 17)
            found = Zone::Buttons;
    } else if (shape == SpotlightIntf::ShapeTriangle) {
        const int X = roundHalfUp(c.x());
        const int Y = roundHalfUp(c.y());
        const int zw = truncInt(zoomFactor * halfWidth);
        const int zh = truncInt(zoomFactor * halfHeight);
        // Each slanted band is the triangle's side shifted outwards by ResizeBand, giving a
        // parallelogram that is equally wide at every height.
        const QPolygonF leftBand({QPointF(X, Y - zh), QPointF(X - zw, Y + zh / 2),
                                  QPointF(X - zw - ResizeBand, Y + zh / 2), QPointF(X - ResizeBand, Y - zh)});
        const QPolygonF rightBand({QPointF(X, Y - zh), QPointF(X + zw, Y + zh / 2),
                                   QPointF(X + zw + ResizeBand, Y + zh / 2), QPointF(X + ResizeBand, Y - zh)});
        const QRectF bottomBand(QPointF(X - zw, Y + zh / 2), QPointF(X + zw, Y + zh / 2 + ResizeBand));
        if (leftBand.containsPoint(pos, Qt::OddEvenFill) || rightBand.containsPoint(pos, Qt::OddEvenFill))
            found = Zone::HorizontalResize;
        else if (bottomBand.contains(pos))
            found = Zone::VerticalResize;
        else if (X + zw + 6 < mx && mx < X + zw + 72 && Y - zh - 12 < my && my < Y - zh + 17)
            found = Zone::Buttons;
    } else {
        const double zw = zoomFactor * halfWidth;
        const double zh = zoomFactor * halfHeight;
        // The ellipse's box is widened by 20 on each side, so the slices reach beyond the border.
        // They are centred on left, right, top and bottom, and the gaps of 30 degrees between them
        // stay Move.
        const QRectF box(truncInt(c.x() - zw - 20), truncInt(c.y() - zh - 20), truncInt(2 * zw + 40), truncInt(2 * zh + 40));
        if (inPie(box, 150, pos) || inPie(box, 330, pos))
            found = Zone::HorizontalResize;
        else if (inPie(box, 60, pos) || inPie(box, 240, pos))
            found = Zone::VerticalResize;
        else if (c.x() + zw + 6 < mx && mx < c.x() + zw + 72 && c.y() - zh - 12 < my && my < c.y() - zh + 17)
            found = Zone::Buttons;
    }
    zone = found;
    return zone;
}

// The zone is left as the last hover() set it. The widget does not call hover() during a drag, so
// a drag keeps the zone it began with.
void SpotlightModel::beginDrag(QPointF pos)
{
    dragging = true;
    lastDrag = pos;
}

void SpotlightModel::dragTo(QPointF pos)
{
    if (!dragging)
        return;
    const QPointF c = screenCentre();
    // The triangle's base lies half of halfHeight below the centre, so the pointer's distance is
    // doubled to bring the base to it: 60 below the centre at zoom 1 gives a halfHeight of 120.
    const double twice = shape == SpotlightIntf::ShapeTriangle ? 2.0 : 1.0;
    // Distances and moves on screen are divided by the zoom, so the side and
    // the hole follow the pointer at any zoom.
    switch (zone) {
    case Zone::HorizontalResize:
        // The size comes from the pointer's distance to the centre, not from its last step, so
        // both sides move and the centre stays. At zoom 2, a pointer 120 pixels from the centre of
        // a circle gives a half width of 60.
        halfWidth = std::clamp(twice * std::abs(truncInt((pos.x() - c.x()) / zoomFactor)), MinHalfSize, MaxHalfSize);
        break;
    case Zone::VerticalResize:
        halfHeight = std::clamp(twice * std::abs(truncInt((pos.y() - c.y()) / zoomFactor)), MinHalfSize, MaxHalfSize);
        break;
    case Zone::Move:
    case Zone::Buttons:
        centre += (pos - lastDrag) / zoomFactor;
        // The reference follows the pointer even when the clamp below holds the centre back, so
        // the hole returns as soon as the pointer turns round.
        lastDrag = pos;
        clampCentreToPicture();
        break;
    }
}

void SpotlightModel::clampCentreToPicture()
{
    // The hole's centre stays on the part of the picture that is on show,
    // so the hole can always be taken hold of again.
    QRectF bounds = QRectF(QPointF(0, 0), QSizeF(widget));
    if (picture.width() > 0 && picture.height() > 0)
        bounds = bounds.intersected(picture);
    // Without any visible part of the picture there is nothing to clamp to, and the centre stays
    // as it is.
    if (bounds.isEmpty())
        return;
    const QTransform t = transform();
    // The bounds are in widget coordinates, so the centre is clamped on screen and then mapped
    // back to its unzoomed form.
    QPointF c = t.map(centre);
    c.setX(std::clamp(c.x(), bounds.left(), bounds.right()));
    c.setY(std::clamp(c.y(), bounds.top(), bounds.bottom()));
    centre = t.inverted().map(c);
}

void SpotlightModel::endDrag()
{
    dragging = false;
    // A press that no hover() precedes then moves the hole instead of repeating the last resize.
    zone = Zone::Move;
    relativeCentre = centre - picture.topLeft();
}

SpotlightModel::RectOutcome SpotlightModel::updateVisionRect(const QRect& rect, const QRect& stageRect)
{
    RectOutcome out;
    const Follow follow = followPicture(rect, stageRect, out);
    if (follow == Follow::Nothing)
        return out;
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const double quotient = double(truncInt(w) / truncInt(h));
    const int difference = truncInt(aspect - quotient);
    if (follow == Follow::Fitted) {
        // When the ratio counts as changed, this branch records it and leaves hole and picture
        // untouched.
        if (difference != 0) {
            aspect = quotient;
            return out;
        }
        // The hole keeps its place and its share of the picture. From 800x600 to 400x300, halves
        // of 100 become 50 and an offset of (400, 300) becomes (200, 150), to which the new
        // top-left corner is added. The factors need the old picture, so it is replaced after
        // them.
        const double sx = w / picture.width();
        const double sy = h / picture.height();
        halfWidth *= sx;
        halfHeight *= sy;
        relativeCentre = QPointF(relativeCentre.x() * sx, relativeCentre.y() * sy);
        centre = relativeCentre + QPointF(x, y);
        picture = QRectF(x, y, w, h);
        aspect = quotient;
        out.changed = true;
        return out;
    }
    if (picture.width() <= 0 || picture.height() <= 0)
        return out;
    if (difference != 0) {
        aspect = quotient;
        return out;
    }
    out.maskDelayMs = MaskDelayOriginalSizeMs;
    out.removeMask = true;
    // The hole follows the picture's shift if the zoom is the same as at the previous rectangle;
    // the first rectangle, or one after a zoom, is just recorded. At zoom 2, a picture that moved
    // 40 to the right adds 20 to the unzoomed centre.
    if (zoomAtLastRect && *zoomAtLastRect == zoomFactor) {
        centre += QPointF((x - picture.x()) / zoomFactor, (y - picture.y()) / zoomFactor);
        out.changed = true;
    }
    zoomAtLastRect = zoomFactor;
    picture = QRectF(x, y, w, h);
    aspect = quotient;
    return out;
}

bool SpotlightModel::setResizeMode(bool originalSize)
{
    if (!takeResizeMode(originalSize))
        return false;
    needsInit = true;
    // The new hole starts opaque, as "Not transparent" is checked again.
    opacity = 1.0;
    return true;
}

// Shape, centre and sizes keep their old values until initialiseIfNeeded() runs, so a read in
// between still sees the old hole.
void SpotlightModel::reset()
{
    opacity = 1.0;
    needsInit = true;
}
