#include "CaptureMerge.h"

#include <QGraphicsView>
#include <QPainter>

#include <algorithm>

namespace CaptureMerge {

QRect insetTarget(const QRect& insetViewRect, const QRect& visionRect, const QSize& pictureSize)
{
    if (visionRect.width() <= 0 || visionRect.height() <= 0 || pictureSize.isEmpty())
        return QRect();
    const double sx = double(visionRect.width()) / pictureSize.width();
    const double sy = double(visionRect.height()) / pictureSize.height();
    // static_cast truncates toward zero, also for negative places.
    return QRect(static_cast<int>(insetViewRect.left() / sx), static_cast<int>(insetViewRect.top() / sy),
                 static_cast<int>(insetViewRect.width() / sx), static_cast<int>(insetViewRect.height() / sy));
}

QRect layerTarget(const QSize& layerSize, const QSize& pictureSize, bool keepAspect)
{
    const QRect whole(QPoint(0, 0), pictureSize);
    if (!keepAspect || layerSize.isEmpty())
        return whole;
    const QSize fitted = layerSize.scaled(pictureSize, Qt::KeepAspectRatio);
    return QRect((pictureSize.width() - fitted.width()) / 2, (pictureSize.height() - fitted.height()) / 2,
                 fitted.width(), fitted.height());
}

QRectF viewportTarget(const QSize& viewSize, const QSize& viewportSize, const QRect& target)
{
    if (viewSize.isEmpty() || viewportSize.isEmpty())
        return QRectF();
    const double fit = std::min(double(viewSize.width()) / viewportSize.width(),
                                double(viewSize.height()) / viewportSize.height());
    const double sx = double(target.width()) / viewSize.width();
    const double sy = double(target.height()) / viewSize.height();
    return QRectF(target.left(), target.top(), viewportSize.width() * fit * sx, viewportSize.height() * fit * sy);
}

void paintLayers(QImage& picture, const Layers& layers, bool keepAspect)
{
    if (picture.isNull())
        return;
    // Indexed and mono frames cannot be painted on.
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono
        || picture.format() == QImage::Format_MonoLSB || picture.format() == QImage::Format_Invalid)
        picture = picture.convertToFormat(QImage::Format_RGB32);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (!layers.inset.isNull()) {
        const QRect target = insetTarget(layers.insetViewRect, layers.visionRect, picture.size());
        if (!target.isEmpty())
            painter.drawImage(target, layers.inset);
    }
    if (QGraphicsView* view = layers.canvasView; view && !view->size().isEmpty()) {
        const QRect target = layerTarget(view->size(), picture.size(), keepAspect);
        const QRect source = view->viewport()->rect();
        painter.save();
        painter.setClipRect(target);
        // Smooth edges as the view draws them on screen.
        painter.setRenderHints(view->renderHints(), true);
        view->render(&painter, viewportTarget(view->size(), source.size(), target), source, Qt::IgnoreAspectRatio);
        painter.restore();
    } else if (!layers.canvas.isNull()) {
        painter.drawImage(layerTarget(layers.canvas.size(), picture.size(), keepAspect), layers.canvas);
    }
    for (const QImage* layer : {&layers.visor, &layers.spotlight}) {
        if (!layer->isNull())
            painter.drawImage(layerTarget(layer->size(), picture.size(), keepAspect), *layer);
    }
    painter.end();
}

}
