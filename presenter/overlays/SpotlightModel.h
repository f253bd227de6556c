#pragma once
// The spotlight's geometry without a widget: the hole (circle, triangle,
// rectangle) with its centre and half sizes in unzoomed widget coordinates,
// the zoom about the stage's or the picture's centre, the hover zones that
// choose between moving and resizing, dragging, and how the hole follows the
// picture when the stage is laid out again. The widget draws what this
// computes and owns the mouse, the mask and the timers.

#include "OverlayGeometry.h"
#include "SpotlightIntf.h"

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <optional>

class SpotlightModel
{
public:
    static constexpr double DefaultHalfSize = 100;
    static constexpr double MinHalfSize = 20;
    static constexpr double MaxHalfSize = 300;
    static constexpr int BorderWidth = 7;
    static constexpr int ResizeBand = 15;
    // Where the property and close buttons sit right of and above the hole.
    static constexpr int PropertyButtonDx = 38;
    static constexpr int CloseButtonDx = 58;
    static constexpr int ButtonsDy = -10;
    // Mask delays after a change of the picture rectangle.
    static constexpr int MaskDelayMs = 2000;
    static constexpr int MaskDelayOriginalSizeMs = 1000;

    enum class Zone { Move, HorizontalResize, VerticalResize, Buttons };

    using RectOutcome = OverlayGeometry::RectOutcome;

    // --- the widget's size, updated by the widget before it asks
    void setWidgetSize(QSize size) { widget = size; }
    QSize widgetSize() const { return widget; }

    // The zoom transform T: unzoomed widget coordinates to the screen.
    QTransform transform() const;
    // T applied to the centre.
    QPointF screenCentre() const;

    // The default hole (widget centre, half sizes 100, circle) when one is
    // due: after construction, a reset or a change of display mode. Answers
    // whether it was made.
    bool initialiseIfNeeded();

    // Paths in unzoomed coordinates (the widget paints them through T).
    QPainterPath holePath() const;
    QPainterPath maskHolePath() const;
    QPainterPath borderPath() const;
    // `screenArea` (widget coordinates) minus the hole, or minus the
    // slightly smaller mask hole, in unzoomed coordinates.
    QPainterPath coverPath(const QRectF& screenArea) const;
    QPainterPath maskPath(const QRectF& screenArea) const;

    QPoint propertyButtonPos() const;
    QPoint closeButtonPos() const;

    // The hover zone under `pos` (widget coordinates); remembered as the
    // zone a press will drag.
    Zone hover(QPointF pos);
    Zone currentZone() const { return zone; }

    // A drag of the current zone from `pos`; moves stay inside the picture.
    void beginDrag(QPointF pos);
    void dragTo(QPointF pos);
    void endDrag();
    bool isDragging() const { return dragging; }

    // The picture's rectangle in widget coordinates and the stage's; a
    // rectangle without positive size is ignored.
    RectOutcome updateVisionRect(const QRect& picture, const QRect& stage);
    // Answers whether the mode changed (the hole is then made anew, opaque).
    bool setResizeMode(bool originalSize);
    // Answers whether the factor was taken: not while hidden, not 0 or less,
    // not the present one.
    bool zoom(double factor, bool visible);
    // Back to the default hole at the next initialiseIfNeeded(), opaque.
    void reset();

    QRect snapshotRegion(bool adapt, float ratio) const;

    // --- state, for the widget and tests
    SpotlightIntf::SHAPE shape = SpotlightIntf::ShapeCircle;
    double opacity = 1.0;
    QPointF centre;
    double halfWidth = 0;
    double halfHeight = 0;
    double zoomFactor = 1.0;
    bool resizeMode = false;
    QRectF picture;
    QPointF relativeCentre;
    double aspect = 0;
    bool resizeModeChanged = false;
    QRect stage;
    bool needsInit = true;

private:
    void clampCentreToPicture();

    QSize widget;
    Zone zone = Zone::Move;
    bool dragging = false;
    QPointF lastDrag;
    std::optional<double> zoomAtLastRect;
};
