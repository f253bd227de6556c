#pragma once
// The visor's geometry without a widget: a grey sheet reaching from one
// corner of the area (1 top-right, 2 top-left, 3 bottom-left, 4 bottom-right)
// to a movable inner corner, kept in unzoomed widget coordinates. A drag
// moves the inner corner along one axis, decided by the first few pixels;
// dragged past a side, the sheet continues from the opposite side. The
// widget draws the layout this computes and owns mouse, mask and timers.

#include "OverlayModel.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <optional>

class VisorModel : public OverlayModel
{
public:
    static constexpr int ButtonWidth = 20;
    static constexpr int ButtonHeight = 25;
    // Room the buttons need beside the inner corner: two buttons wide, one high.
    static constexpr int ButtonRoomX = 2 * ButtonWidth;
    static constexpr int ButtonRoomY = ButtonHeight;
    // A drag's axis is decided once one direction leads by more than this.
    static constexpr int AxisLead = 5;

    enum Corner { TopRight = 1, TopLeft = 2, BottomLeft = 3, BottomRight = 4 };
    enum Axis { Undecided = 0, Horizontal = 1, Vertical = 2 };

    struct Layout
    {
        QRect sheet;
        QPoint propertyButton;
        QPoint closeButton;
    };

    // The area the sheet covers: the widget (one pixel wider) or, in
    // original-size mode, the picture.
    QSizeF area() const;
    // The inner corner on screen.
    QPointF screenCorner() const { return transform().map(inner); }

    // The sheet and the buttons for a paint. Makes the initial whole sheet
    // when due; while dragging, wraps the inner corner round the area (and
    // keeps it inside); keeps room for the buttons on screen.
    Layout layout();
    // The last layout's sheet with every side that lies on the widget's edge
    // moved out to `region`'s edge (the snapshot of a region larger than the
    // widget shows the sheet running on).
    QRect sheetInRegion(const QRect& sheet, const QRect& region) const;

    // A drag by any button; positions are global (screen) coordinates.
    void press(QPointF global);
    // Answers whether the sheet moved.
    bool move(QPointF global);
    void release();
    bool isDragging() const { return dragging; }

    // Whether `pos` lies on the band of the top-right corner where the
    // buttons usually are (the arrow cursor there).
    bool overButtonsBand(QPointF pos) const;

    RectOutcome updateVisionRect(const QRect& picture, const QRect& stage) override;
    bool setResizeMode(bool originalSize) override;
    // A whole sheet at the next layout, opaque; `cameraZoom` (when there is a
    // main camera) becomes the zoom factor.
    void reset(std::optional<double> cameraZoom);

    // --- state, for the widget and tests
    int corner = BottomRight;
    QPointF inner;
    int axis = Undecided;
    QPointF relativeCorner;

private:
    void wrap();

    bool dragging = false;
    QPointF dragReference;
    // The inner corner on screen as last laid out (limited for the buttons).
    QPointF shownCorner;
};
