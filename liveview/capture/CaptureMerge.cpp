#include "CaptureMerge.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

namespace {

// Through its device cache an item is first painted into a transparent
// pixmap of its size at the render's scale, kept in the application's pixmap
// cache, and then blended onto the picture. Where all the rendered items'
// pixmaps fit the cache's budget, the next capture of the same strokes only
// blends them. Where they do not (at 4K a page of strokes is enough), the
// cache forgets the oldest first and a render asks for them in the same
// order each time, so every capture made and threw away a pixmap per item
// and pushed the program's other pixmaps out: those items are painted
// straight onto the picture instead (the raster engine rounds both ways
// alike, so the pixels are the same).
class WithoutDeviceCaches
{
public:
    // `scale`: device pixels of the render per viewport pixel, both ways.
    WithoutDeviceCaches(const QGraphicsView& view, const QList<QGraphicsItem*>& items, const QSizeF& scale)
    {
        const QTransform toViewport = view.viewportTransform();
        double bytes = 0;
        for (QGraphicsItem* item : items) {
            if (item->cacheMode() != QGraphicsItem::DeviceCoordinateCache)
                continue;
            m_items.append(item);
            const QRectF box = item->deviceTransform(toViewport).mapRect(item->boundingRect());
            // The cache pixmap is a pixel larger all round; 4 bytes a pixel.
            bytes += (box.width() * scale.width() + 2) * (box.height() * scale.height() + 2) * 4;
        }
        if (bytes <= QPixmapCache::cacheLimit() * 1024.0) {
            m_items.clear();
            return;
        }
        for (QGraphicsItem* item : std::as_const(m_items))
            item->setCacheMode(QGraphicsItem::NoCache);
    }
    ~WithoutDeviceCaches()
    {
        // Between these two modes Qt schedules no repaint.
        for (QGraphicsItem* item : std::as_const(m_items))
            item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
    WithoutDeviceCaches(const WithoutDeviceCaches&) = delete;
    WithoutDeviceCaches& operator=(const WithoutDeviceCaches&) = delete;

private:
    QList<QGraphicsItem*> m_items;
};

// The items QGraphicsView::render draws for `source` (viewport coordinates).
QList<QGraphicsItem*> renderedItems(const QGraphicsView& view, const QRect& source)
{
    if (!view.scene())
        return {};
    return view.scene()->items(view.mapToScene(source.adjusted(-1, -1, 1, 1)), Qt::IntersectsItemBoundingRect);
}

} // namespace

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
        const QRectF placed = viewportTarget(view->size(), source.size(), target);
        const WithoutDeviceCaches direct(*view, renderedItems(*view, source),
                                         QSizeF(placed.width() / source.width(), placed.height() / source.height()));
        view->render(&painter, placed, source, Qt::IgnoreAspectRatio);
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
