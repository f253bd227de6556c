/*
 * Loads a picture file into a pixmap item and fits it to the scene. The constructor only keeps the
 * file name; beginCreation() reads the file, and endCreation() scales the result, which needs the
 * item to be in a scene already.
 */
#include "ImageGraphic.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>

#include <algorithm>
#include <cmath>

ImageGraphic::ImageGraphic(const QString& fileName, QGraphicsItem* parent)
    : QGraphicsPixmapItem(parent)
    , BaseGraphic(Capabilities, *this)
{
    setFlag(ItemIsMovable, true);
    setFlag(ItemIsSelectable, true);
    setTransformationMode(Qt::SmoothTransformation);
    m_contentFile = fileName;
}

ImageGraphic::~ImageGraphic() = default;

void ImageGraphic::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
}

bool ImageGraphic::beginCreation(const QPointF&)
{
    // A picture already loaded is kept, so a second call succeeds without the file.
    if (!pixmap().isNull())
        return true;
    if (!QFile::exists(m_contentFile))
        return false;
    QPixmap picture(m_contentFile);
    if (picture.isNull())
        return false;
    setPixmap(picture);
    return true;
}

bool ImageGraphic::proceedCreation(const QPointF&)
{
    return true;
}

void ImageGraphic::endCreation()
{
    m_creating = false;
    if (pixmap().isNull() || !scene())
        return;
    const QRectF sceneRect = scene()->sceneRect();
    const QRectF own = boundingRect();
    // The smaller ratio makes both sides fit: bounds of 4000 by 3000 in a scene of 1000 by 1000
    // give 0.25 and 0.33, so 0.25 is used. A ratio of 1 or more changes nothing.
    const double s = std::min(sceneRect.width() / own.width(), sceneRect.height() / own.height());
    if (s >= 1.0)
        return;
    // The scaling turns about the centre; the picture's top-left corner (its
    // origin) is put back where it was, so it shrinks towards right and bottom.
    // scenePos() ignores the item's own transform, so the corner is mapped.
    const QPointF before = mapToScene(QPointF(0, 0));
    setScaleRatio(s);
    const QPointF after = mapToScene(QPointF(0, 0));
    if (std::abs(after.x() - before.x()) > 1e-12 || std::abs(after.y() - before.y()) > 1e-12)
        setPos(pos() + before - after);
}

void ImageGraphic::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    helperShowStandardGraphicMenu(event->screenPos());
    event->accept();
}

QVariant ImageGraphic::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The helper sees the change first, but the base class's return value is the one the scene
    // gets.
    helperItemChange(change, value);
    return QGraphicsPixmapItem::itemChange(change, value);
}
