#pragma once
// Painting the layers that the teacher sees over the live picture onto a
// captured frame: picture-in-picture inset, annotation canvas, visor and
// spotlight, in that order (the spotlight on top). Plain functions over
// images, so the merge is testable without a window.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

class QGraphicsView;

namespace CaptureMerge {

// The layers of one merge. A null image skips its layer.
struct Layers
{
    // The inset camera's frame and where its view sits inside the stage's
    // camera view (view coordinates).
    QImage inset;
    QRect insetViewRect;
    // Where the camera view sits in the stage; maps the inset from view to
    // picture coordinates.
    QRect visionRect;
    // The annotation layer: either its view, rendered straight onto the
    // picture at the picture's resolution (strokes and text stay sharp, no
    // intermediate image), or an image of it.
    QGraphicsView* canvasView = nullptr;
    QImage canvas;
    QImage visor;
    QImage spotlight;
};

// The inset's rectangle in a picture of `pictureSize`: the view rectangle
// divided by the view-to-picture scale, each value truncated toward zero.
// An empty rectangle when the vision rectangle or the picture is empty.
QRect insetTarget(const QRect& insetViewRect, const QRect& visionRect, const QSize& pictureSize);

// Where a layer of `layerSize` is drawn on a picture of `pictureSize`: the
// whole picture, or with `keepAspect` the layer's size fitted inside the
// picture and centred (halves truncated toward zero).
QRect layerTarget(const QSize& layerSize, const QSize& pictureSize, bool keepAspect);

// Where a view's viewport is rendered inside `target`, the place a layer
// of the view's size takes: the viewport fitted into the view's size as the
// view's own snapshot does (uniform scale, top left), then that image's
// place stretched onto `target`.
QRectF viewportTarget(const QSize& viewSize, const QSize& viewportSize, const QRect& target);

// Paints the layers onto `picture` in place (source-over, smooth scaling).
// `picture` is converted to a paintable format first when it has none.
void paintLayers(QImage& picture, const Layers& layers, bool keepAspect);

}
