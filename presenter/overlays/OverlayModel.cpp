/*
 * Holds the zoom, display mode and picture rectangle that a derived model builds on. Its
 * updateVisionRect is meant to call followPicture first and act on the answer, while
 * takeResizeMode leaves a mark that a later followPicture consumes.
 */
#include "OverlayModel.h"

QTransform OverlayModel::transform() const
{
    return OverlayGeometry::zoomTransform(widget, picture, resizeMode, zoomFactor);
}

bool OverlayModel::zoom(double factor, bool visible)
{
    if (factor <= 0 || factor == zoomFactor || !visible)
        return false;
    zoomFactor = factor;
    return true;
}

QRect OverlayModel::snapshotRegion(bool adapt, float ratio) const
{
    return OverlayGeometry::snapshotRegion(picture, adapt, ratio);
}

OverlayModel::Follow OverlayModel::followPicture(const QRect& rect, const QRect& stageRect, RectOutcome& out)
{
    const double w = rect.width(), h = rect.height();
    // The shapes are scaled by the ratio of two rectangles: one without
    // size says nothing about the picture.
    if (w <= 0 || h <= 0)
        return Follow::Nothing;
    if (w == picture.width() && h == picture.height() && stageRect == stage) {
        aspect = w / h;
        return Follow::Nothing;
    }
    stage = stageRect;
    if (resizeModeChanged) {
        picture = QRectF(rect);
        resizeModeChanged = false;
        return Follow::Nothing;
    }
    // From here on, Fitted and OriginalSize are returned with `picture` still holding the previous
    // rectangle, so the model can compare old with new before replacing it. In original-size mode
    // `out` is left untouched.
    if (resizeMode)
        return Follow::OriginalSize;
    out.maskDelayMs = MaskDelayMs;
    if (picture.width() <= 0 || picture.height() <= 0) {
        picture = QRectF(rect);
        return Follow::Nothing;
    }
    return Follow::Fitted;
}

bool OverlayModel::takeResizeMode(bool originalSize)
{
    // Asking for the present mode again also clears a mark still waiting for its picture
    // rectangle.
    if (originalSize == resizeMode) {
        resizeModeChanged = false;
        return false;
    }
    resizeMode = originalSize;
    resizeModeChanged = true;
    return true;
}
