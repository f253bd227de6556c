#include "CaptureMerge.h"

#include <QPainter>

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
    for (const QImage* layer : {&layers.canvas, &layers.visor, &layers.spotlight}) {
        if (!layer->isNull())
            painter.drawImage(layerTarget(layer->size(), picture.size(), keepAspect), *layer);
    }
    painter.end();
}

}
