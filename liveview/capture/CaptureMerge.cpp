#include "CaptureMerge.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>

namespace {

// Keeps the items of one render from their device caches, and gives the
// caches back afterwards. Through its cache an item is first painted into a
// transparent pixmap of its size at the picture's scale, kept in the
// application's pixmap cache, and then blended onto the picture: at 4K a
// page's strokes soon outgrow that cache's budget, so each capture made,
// blended and threw away a pixmap per stroke, and pushed the other pixmaps
// out of the cache. Painted straight onto the picture, each stroke is
// rasterised once and blended once.
class WithoutDeviceCaches
{
public:
    explicit WithoutDeviceCaches(const QList<QGraphicsItem*>& items)
    {
        for (QGraphicsItem* item : items) {
            if (item->cacheMode() == QGraphicsItem::DeviceCoordinateCache) {
                item->setCacheMode(QGraphicsItem::NoCache);
                m_items.append(item);
            }
        }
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
        const WithoutDeviceCaches direct(renderedItems(*view, source));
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
