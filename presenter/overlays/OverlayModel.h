#pragma once
// What the spotlight's and the visor's geometry share: the picture and stage
// rectangles they follow, the zoom, the display mode, the opacity, and the
// first steps of following a new picture rectangle. SpotlightModel and
// VisorModel add their shapes.

#include "OverlayGeometry.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>

class OverlayModel
{
public:
    virtual ~OverlayModel() = default;

    // Mask delays after a change of the picture rectangle.
    static constexpr int MaskDelayMs = 2000;
    static constexpr int MaskDelayOriginalSizeMs = 1000;

    using RectOutcome = OverlayGeometry::RectOutcome;

    // The widget's size, updated by the widget before it asks.
    void setWidgetSize(QSize size) { widget = size; }
    QSize widgetSize() const { return widget; }

    // The zoom transform T: unzoomed widget coordinates to the screen.
    QTransform transform() const;

    // Answers whether the factor was taken: not while hidden, not 0 or less,
    // not the present one.
    bool zoom(double factor, bool visible);

    QRect snapshotRegion(bool adapt, float ratio) const;

    // The picture's rectangle in widget coordinates and the stage's; a
    // rectangle without positive size is ignored.
    virtual RectOutcome updateVisionRect(const QRect& picture, const QRect& stage) = 0;
    // Answers whether the display mode changed.
    virtual bool setResizeMode(bool originalSize) = 0;

    // --- state, for the widget and tests
    double opacity = 1.0;
    bool needsInit = true;
    double zoomFactor = 1.0;
    bool resizeMode = false;
    QRectF picture;
    double aspect = 0;
    bool resizeModeChanged = false;
    QRect stage;

protected:
    // What is left to a model's updateVisionRect after followPicture().
    enum class Follow { Nothing, Fitted, OriginalSize };
    // The steps both take: a rectangle without size, the same rectangle
    // again, or the first one after a change of display mode (taken as it
    // is) leave nothing to do; fitted to the screen, the mask waits
    // MaskDelayMs and a first picture is taken as it is.
    Follow followPicture(const QRect& rect, const QRect& stageRect, RectOutcome& out);
    // The display mode; answers whether it changed (resizeModeChanged then
    // marks the next picture rectangle as the new mode's first).
    bool takeResizeMode(bool originalSize);

    QSize widget;
};
