/*
 * Computes a sheet that reaches from a draggable inner corner to one of the widget's four corners,
 * and the places of its two buttons. The inner corner is stored unzoomed, and corner names the
 * widget corner the sheet is anchored to. press(), move() and release() shift the inner corner
 * along one axis; layout() turns it into rectangles, changes the anchor during a drag and
 * remembers the corner it showed, from which the next press() starts. relativeCorner keeps the
 * offset from the picture, so updateVisionRect() can carry the sheet along.
 */
#include "VisorModel.h"

#include "OverlayGeometry.h"

#include <algorithm>
#include <cmath>

using OverlayGeometry::truncInt;

QSizeF VisorModel::area() const
{
    if (resizeMode)
        return picture.size();
    return QSizeF(widget.width() + 1, widget.height());
}

// Changes the anchor when the inner corner passes the edge at which the sheet fills the widget.
// With a width of 800 and the anchor BottomRight, an x of -10 becomes 790 with the anchor
// BottomLeft: the full sheet now shrinks from its right side without a jump. Both axes may cross
// in one call, hence the nested tests.
void VisorModel::wrap()
{
    const double W = widget.width();
    const double H = widget.height();
    QPointF s = screenCorner();
    switch (corner) {
    case TopRight:
        if (s.x() < 0) {
            corner = TopLeft;
            s.rx() += W;
            if (s.y() > H) {
                corner = BottomLeft;
                s.ry() -= H;
            }
        } else if (s.y() > H) {
            corner = BottomRight;
            s.ry() -= H;
        }
        break;
    case TopLeft:
        if (s.x() > W) {
            corner = TopRight;
            s.rx() -= W;
            if (s.y() > H) {
                corner = BottomRight;
                s.ry() -= H;
            }
        } else if (s.y() > H) {
            corner = BottomLeft;
            s.ry() -= H;
        }
        break;
    case BottomLeft:
        if (s.x() > W) {
            corner = BottomRight;
            s.rx() -= W;
            if (s.y() < 0) {
                corner = TopRight;
                s.ry() += H;
            }
        } else if (s.y() < 0) {
            corner = TopLeft;
            s.ry() += H;
        }
        break;
    default:
        if (s.x() < 0) {
            corner = BottomLeft;
            s.rx() += W;
            if (s.y() < 0) {
                corner = TopLeft;
                s.ry() += H;
            }
        } else if (s.y() < 0) {
            corner = TopRight;
            s.ry() += H;
        }
        break;
    }
    // A corner dragged further than a whole area in one step stays on the
    // area, so the sheet can always be taken hold of again.
    s.setX(std::clamp(s.x(), 0.0, W));
    s.setY(std::clamp(s.y(), 0.0, H));
    // Written back unzoomed, so the next move() goes on from the wrapped corner.
    inner = transform().inverted().map(s);
}

VisorModel::Layout VisorModel::layout()
{
    const int W = widget.width();
    const int H = widget.height();
    Layout out;
    // The first layout after a reset covers the whole widget and returns before the corner is
    // looked at, so shownCorner keeps the value it had.
    if (needsInit) {
        const int areaWidth = truncInt(area().width());
        out.sheet = QRect(0, 0, W, H);
        out.propertyButton = QPoint(areaWidth - ButtonRoomX, 0);
        out.closeButton = QPoint(areaWidth - ButtonWidth, 0);
        needsInit = false;
        return out;
    }
    // Outside a drag the anchor stays put, even if a zoom or a smaller widget takes the corner
    // past an edge.
    if (dragging)
        wrap();
    // The shown corner is held back so that the sheet stays large enough for both buttons. Just
    // this copy is limited; inner keeps its value until the next press().
    QPointF s = screenCorner();
    switch (corner) {
    case TopRight:
        s.setX(std::min(s.x(), double(W - ButtonRoomX)));
        s.setY(std::max(s.y(), double(ButtonRoomY)));
        break;
    case TopLeft:
        s.setX(std::max(s.x(), double(ButtonRoomX)));
        s.setY(std::max(s.y(), double(ButtonRoomY)));
        break;
    case BottomLeft:
        s.setX(std::max(s.x(), double(ButtonRoomX)));
        s.setY(std::min(s.y(), double(H - ButtonRoomY)));
        break;
    default:
        s.setX(std::min(s.x(), double(W - ButtonRoomX)));
        s.setY(std::min(s.y(), double(H - ButtonRoomY)));
        break;
    }
    shownCorner = s;
    const int sx = truncInt(s.x());
    const int sy = truncInt(s.y());
    switch (corner) {
    case TopRight:
        // The sheet spans from the inner corner to the anchor, and in all four cases the buttons
        // sit at its top right, the close button outermost.
        out.sheet = QRect(sx, 0, W - sx, sy);
        out.propertyButton = QPoint(W - ButtonRoomX, 0);
        out.closeButton = QPoint(W - ButtonWidth, 0);
        break;
    case TopLeft:
        out.sheet = QRect(0, 0, sx, sy);
        out.propertyButton = QPoint(sx - ButtonRoomX, 0);
        out.closeButton = QPoint(sx - ButtonWidth, 0);
        break;
    case BottomLeft:
        out.sheet = QRect(0, sy, sx, H - sy);
        out.propertyButton = QPoint(sx - ButtonRoomX, sy);
        out.closeButton = QPoint(sx - ButtonWidth, sy);
        break;
    default:
        out.sheet = QRect(sx, sy, W - sx, H - sy);
        out.propertyButton = QPoint(W - ButtonRoomX, sy);
        out.closeButton = QPoint(W - ButtonWidth, sy);
        break;
    }
    return out;
}

QRect VisorModel::sheetInRegion(const QRect& sheet, const QRect& region) const
{
    int left = sheet.left();
    int top = sheet.top();
    // Computed from the width because QRect::right() would be one less, and the comparison with
    // the widget's width would then miss a sheet that touches the edge.
    int right = sheet.left() + sheet.width();
    int bottom = sheet.top() + sheet.height();
    // Sides on the widget's edge are drawn out to the region, free sides stay. In an 800x600
    // widget, a sheet at (200, 0) of 600x600 and a region at (-50, -20) of 900x640 give a sheet at
    // (200, -20) of 650x640. A smaller region does not shrink the sheet.
    if (left <= 0)
        left = std::min(left, region.left());
    if (top <= 0)
        top = std::min(top, region.top());
    if (right >= widget.width())
        right = std::max(right, region.left() + region.width());
    if (bottom >= widget.height())
        bottom = std::max(bottom, region.top() + region.height());
    return QRect(left, top, right - left, bottom - top);
}

void VisorModel::press(QPointF global)
{
    dragging = true;
    axis = Undecided;
    dragReference = global;
    // A corner held back for the buttons becomes the stored one.
    inner = transform().inverted().map(shownCorner);
}

bool VisorModel::move(QPointF global)
{
    if (!dragging)
        return false;
    switch (axis) {
    // Until one direction leads by more than AxisLead, nothing moves and the reference stays at
    // the press. The event that decides moves nothing either; the next one applies the whole
    // distance, so at 34 pixels from the press the corner moves by 34 divided by the zoom.
    case Undecided: {
        const int dx = std::abs(truncInt(global.x() - dragReference.x()));
        const int dy = std::abs(truncInt(global.y() - dragReference.y()));
        if (dx > dy + AxisLead)
            axis = Horizontal;
        else if (dy > dx + AxisLead)
            axis = Vertical;
        return false;
    }
    case Horizontal:
        // On screen the corner follows the pointer at any zoom.
        inner.rx() += (global.x() - dragReference.x()) / zoomFactor;
        dragReference.setX(global.x());
        return true;
    // Reached for the vertical axis. As in the horizontal case, the other coordinate is ignored
    // until the next press.
    default:
        inner.ry() += (global.y() - dragReference.y()) / zoomFactor;
        dragReference.setY(global.y());
        return true;
    }
}

void VisorModel::release()
{
    dragging = false;
    // Refreshed here because updateVisionRect() rebuilds the inner corner from this offset and
    // would otherwise undo the drag.
    relativeCorner = inner - picture.topLeft();
}

bool VisorModel::overButtonsBand(QPointF pos) const
{
    // All limits are included. Outside resize mode, a widget 800 wide has an area width of 801, so
    // the band runs from 740 to 802.
    const double areaWidth = area().width();
    return areaWidth - 61 <= pos.x() && pos.x() <= areaWidth + 1 && 0 <= pos.y() && pos.y() <= 26;
}

VisorModel::RectOutcome VisorModel::updateVisionRect(const QRect& rect, const QRect& stageRect)
{
    RectOutcome out;
    const Follow follow = followPicture(rect, stageRect, out);
    if (follow == Follow::Nothing)
        return out;
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    // Ratios less than 0.1 apart count as equal: 16:9 and 16:10, about 1.78 and 1.6, are different
    // shapes.
    const bool sameShape = std::abs(aspect - w / h) < 0.1;
    if (follow == Follow::Fitted) {
        if (sameShape) {
            // The offset is scaled by the old picture's size, so the picture is replaced
            // afterwards. From 800x450 to 400x225 at (10, 20), an offset of (200, 100) becomes
            // (100, 50) and the inner corner (110, 70).
            relativeCorner = QPointF(relativeCorner.x() * w / picture.width(), relativeCorner.y() * h / picture.height());
            inner = relativeCorner + QPointF(x, y);
            picture = QRectF(x, y, w, h);
            out.changed = true;
        }
        aspect = w / h;
        return out;
    }
    // Set whether or not the shape is the same, so the mask is also dropped when the corner stays
    // where it was.
    out.maskDelayMs = MaskDelayOriginalSizeMs;
    out.removeMask = true;
    if (sameShape) {
        inner = QPointF(x / zoomFactor + relativeCorner.x(), y / zoomFactor + relativeCorner.y());
        picture = QRectF(x, y, w, h);
        out.changed = true;
    }
    aspect = w / h;
    return out;
}

bool VisorModel::setResizeMode(bool originalSize)
{
    if (!takeResizeMode(originalSize))
        return false;
    // With the inner corner at the origin and this anchor, the sheet starts out from the top left
    // and reaches to the bottom right.
    corner = BottomRight;
    inner = QPointF();
    relativeCorner = QPointF();
    return true;
}

void VisorModel::reset(std::optional<double> cameraZoom)
{
    // Taken before the inner corner is mapped back below, as that depends on the zoom. A missing,
    // zero or negative value keeps the present zoom, which move() divides by.
    if (cameraZoom && *cameraZoom > 0)
        zoomFactor = *cameraZoom;
    needsInit = true;
    corner = BottomRight;
    opacity = 1.0;
    axis = Undecided;
    shownCorner = QPointF(0, 0);
    // The inner corner lies on the widget's top-left corner on screen.
    inner = transform().inverted().map(QPointF(0, 0));
    relativeCorner = inner - picture.topLeft();
}
