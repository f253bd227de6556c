#pragma once
// The spotlight's geometry without a widget: the hole (circle, triangle,
// rectangle) with its centre and half sizes in unzoomed widget coordinates,
// the zoom about the stage's or the picture's centre, the hover zones that
// choose between moving and resizing, dragging, and how the hole follows the
// picture when the stage is laid out again. The widget draws what this
// computes and owns the mouse, the mask and the timers.

#include "OverlayModel.h"
#include "SpotlightIntf.h"

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

#include <optional>

class SpotlightModel : public OverlayModel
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

    enum class Zone { Move, HorizontalResize, VerticalResize, Buttons };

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
    RectOutcome updateVisionRect(const QRect& picture, const QRect& stage) override;
    // Answers whether the mode changed (the hole is then made anew, opaque).
    bool setResizeMode(bool originalSize) override;
    // Back to the default hole at the next initialiseIfNeeded(), opaque.
    void reset();

    // --- state, for the widget and tests
    SpotlightIntf::SHAPE shape = SpotlightIntf::ShapeCircle;
    QPointF centre;
    double halfWidth = 0;
    double halfHeight = 0;
    QPointF relativeCentre;

private:
    void clampCentreToPicture();

    Zone zone = Zone::Move;
    bool dragging = false;
    QPointF lastDrag;
    std::optional<double> zoomAtLastRect;
};
