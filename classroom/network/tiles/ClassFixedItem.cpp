#include "ClassFixedItem.h"

#include "ClassTileGeometry.h"

#include <QFontMetrics>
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

QString ClassFixedItem::shownCaption(const QFontMetrics& metrics, int width) const
{
    QString shown = metrics.elidedText(m_caption, Qt::ElideRight, width);
    if (shown != m_caption && !m_captionKept.isEmpty() && m_caption.endsWith(m_captionKept)) {
        const QString words = m_caption.left(m_caption.size() - m_captionKept.size());
        const int room = width - metrics.horizontalAdvance(m_captionKept);
        shown = (room > 0 ? metrics.elidedText(words, Qt::ElideRight, room) : QString()) + m_captionKept;
    }
    return shown;
}

void ClassFixedItem::paint(QPainter* painter)
{
    painter->fillRect(QRect(QPoint(0, 0), ItemSize), Qt::black);
    painter->drawImage(ClassTileGeometry::centredOnPicture(m_thumbnail.size()), m_thumbnail);
    painter->save();
    painter->setPen(Qt::white);
    const QRect captionArea(QPoint(0, GraphicAreaSize.height() - 1), TextAreaSize);
    // A caption longer than the tile (a translated one) ends in "…", as the
    // student tiles' names do, instead of being cut at both sides; a kept
    // end stays whole and the words before it are shortened.
    painter->drawText(captionArea, Qt::AlignCenter, shownCaption(painter->fontMetrics(), captionArea.width()));
    painter->restore();
    if (m_cover)
        paintCover(painter);
}
