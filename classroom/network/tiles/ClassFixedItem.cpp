#include "ClassFixedItem.h"

#include "ClassTileGeometry.h"

#include <QPainter>

const QSize ClassFixedItem::GraphicAreaSize = ClassTileGeometry::GraphicAreaSize;
const QSize ClassFixedItem::TextAreaSize = ClassTileGeometry::TextAreaSize;
const QSize ClassFixedItem::ThumbnailSize = ClassTileGeometry::ThumbnailSize;

ClassFixedItem::ClassFixedItem(QString identity, int index, QObject* parent)
    : MultiSelectGraphicsItem(index, parent)
    , m_identity(std::move(identity))
{
}

void ClassFixedItem::setThumbnailFrom(const QImage& picture)
{
    m_thumbnail = picture.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ClassFixedItem::paint(QPainter* painter)
{
    painter->fillRect(QRect(QPoint(0, 0), ItemSize), Qt::black);
    painter->drawImage(ClassTileGeometry::centredOnPicture(m_thumbnail.size()), m_thumbnail);
    painter->save();
    painter->setPen(Qt::white);
    const QRect captionArea(QPoint(0, GraphicAreaSize.height() - 1), TextAreaSize);
    // A caption longer than the tile (a translated one) ends in "…", as the
    // student tiles' names do, instead of being cut at both sides.
    painter->drawText(captionArea, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(m_caption, Qt::ElideRight, captionArea.width()));
    painter->restore();
    if (m_cover)
        paintCover(painter);
}
