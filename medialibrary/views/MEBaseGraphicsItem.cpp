/*
 * Paints the grid cell of one path and looks after its picture. The first paint without a picture
 * calls requestThumbnail, which takes a cached picture, or shows a default one and, for images and
 * videos, queues a request. The cache's signals then lead to revThumbnailCompleted or
 * revThumbnailFailed, which end the connection. Hiding the cell or calling updateInfo clears the
 * picture and m_requested together, so that a later paint asks anew. The name strip is laid out by
 * shownName and kept until the path, font or neighbours change.
 */
#include "MEBaseGraphicsItem.h"

#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "METhumbnailManager.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <utility>

const QSize MEBaseGraphicsItem::GraphicAreaSize(110, 75);
const QSize MEBaseGraphicsItem::TextAreaSize(110, 25);
const QSize MEBaseGraphicsItem::ThumbnailSize(90, 60);

namespace {
// The centre of a 110 x 75 rectangle at the origin in QRect's whole numbers: (0 + 109) / 2 = 54
// and (0 + 74) / 2 = 37.
constexpr QPoint GraphicCentre(54, 37);
const QColor MarkColour(255, 154, 0);

// Fitted into 90 x 60 unless one side already has its length.
QImage fitted(const QImage& image, const QSize& box)
{
    if (image.isNull() || image.width() == box.width() || image.height() == box.height())
        return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The default pictures are shared by every cell of a kind: fitted once per
// picture (by its cache key), not once per cell. GUI thread.
QImage fittedShared(const QImage& image, const QSize& box)
{
    // A full table is emptied as a whole. Cells keep their pictures, since a QImage shares its
    // pixels by reference count, and the next request fits the picture again.
    constexpr int Budget = 16;
    static QHash<qint64, QImage> fittedByKey;
    const auto found = fittedByKey.constFind(image.cacheKey());
    if (found != fittedByKey.constEnd())
        return found.value();
    if (fittedByKey.size() >= Budget)
        fittedByKey.clear();
    const QImage result = fitted(image, box);
    fittedByKey.insert(image.cacheKey(), result);
    return result;
}

QRect centredOn(const QSize& size, const QPoint& centre)
{
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(centre);
    return rect;
}
}

const QStringList& MEBaseGraphicsItem::VideosSuffix()
{
    return MEFileKinds::videosSuffix();
}

const QStringList& MEBaseGraphicsItem::ImagesSuffix()
{
    return MEFileKinds::imagesSuffix();
}

MEBaseGraphicsItem::MEBaseGraphicsItem(const QString& path, int index, QObject* parent)
    : MultiSelectGraphicsItem(index, parent)
    , m_path(path)
{
    // A virtual call in a constructor runs this class's version, not an override in a derived
    // class.
    determineFileType();
    m_index = m_kind;
    MEFileManager::acquireInst()->monitorFile(m_path);
}

MEBaseGraphicsItem::MEBaseGraphicsItem(const QString& path, Entry entry)
    : MultiSelectGraphicsItem(0, nullptr)
    , m_path(path)
{
    if (entry == Entry::File)
        m_kind = MEFileKinds::kindOfFile(m_path);
    else
        determineFileType();
    m_index = m_kind;
    MEFileManager::acquireInst()->monitorFile(m_path);
}

MEBaseGraphicsItem::MEBaseGraphicsItem(const QString& path, int kind, Registration)
    : MultiSelectGraphicsItem(kind, nullptr)
    , m_path(path)
    , m_kind(kind)
{
}

MEBaseGraphicsItem::~MEBaseGraphicsItem()
{
    MEFileManager::acquireInst()->stopMonitorFile(m_path);
    disconnectCache();
}

unsigned int MEBaseGraphicsItem::typeBit() const
{
    return MEFileKinds::typeBit(m_kind);
}

unsigned int MEBaseGraphicsItem::getFileType(const QString& path)
{
    return MEFileKinds::fileType(path);
}

void MEBaseGraphicsItem::determineFileType()
{
    m_kind = MEFileKinds::kindOf(m_path);
}

void MEBaseGraphicsItem::setFilePath(const QString& path)
{
    // Comes before m_path changes, because updateInfo removes the thumbnail stored under the path
    // the cell still has.
    if (m_requested)
        updateInfo();
    m_path = path;
    determineFileType();
}

void MEBaseGraphicsItem::updateInfo()
{
    // The kind is settled first, as typeBit() below is derived from it.
    determineFileType();
    disconnectCache();
    METhumbnailManager::acquireInst()->removeThumbnail(m_path, typeBit());
    m_thumbnail = QImage();
    m_frame = QImage();
    m_requested = false;
}

bool MEBaseGraphicsItem::isEqual(UQGraphicsItem* other)
{
    // A null item or one of another class casts to null and so counts as different.
    auto* cell = qobject_cast<MEBaseGraphicsItem*>(other);
    return cell && cell->m_path == m_path;
}

void MEBaseGraphicsItem::setVisible(bool visible)
{
    // A hidden cell holds no images and waits for no result. Resetting m_requested is what lets
    // paint ask again once the cell is back in view.
    if (!visible) {
        disconnectCache();
        METhumbnailManager::acquireInst()->removeThumbnailRequest(m_path, typeBit());
        m_thumbnail = QImage();
        m_frame = QImage();
        m_requested = false;
    }
    MultiSelectGraphicsItem::setVisible(visible);
}

void MEBaseGraphicsItem::disconnectCache()
{
    // Cuts every connection from the cache to this cell, including those a derived class may have
    // made.
    disconnect(METhumbnailManager::acquireInst(), nullptr, this, nullptr);
}

void MEBaseGraphicsItem::requestThumbnail()
{
    // Set before anything is fetched, so that a null picture from the cache does not make each
    // paint ask again.
    m_requested = true;
    METhumbnailManager* cache = METhumbnailManager::acquireInst();
    const unsigned int bit = typeBit();
    // Folders, drives and other files get their default picture here and never enter the queue.
    if (m_kind != MEFileKinds::Image && m_kind != MEFileKinds::Video) {
        m_thumbnail = fittedShared(cache->getDefaultThumbnail(bit), ThumbnailSize);
        return;
    }
    if (cache->hasThumbnail(m_path)) {
        m_thumbnail = cache->getThumbnail(m_path, bit);
        return;
    }
    m_thumbnail = fittedShared(cache->getDefaultThumbnail(bit), ThumbnailSize);
    // Connected before the request is queued, so that a quick answer is not missed. The unique
    // connection keeps a repeated request from calling the slot twice.
    connect(cache, &METhumbnailManager::thumbnailCreated, this, &MEBaseGraphicsItem::revThumbnailCompleted,
            Qt::UniqueConnection);
    connect(cache, &METhumbnailManager::thumbnailCreateFailed, this, &MEBaseGraphicsItem::revThumbnailFailed,
            Qt::UniqueConnection);
    cache->queueThumbnailRequest(m_path, bit);
}

void MEBaseGraphicsItem::revThumbnailCompleted(QString path)
{
    // The signal reaches all waiting cells, so each one picks out its own path.
    if (path != m_path)
        return;
    disconnectCache();
    METhumbnailManager* cache = METhumbnailManager::acquireInst();
    const QImage image = cache->getThumbnail(m_path, typeBit());
    // The default picture then stays, and with the connections gone no further result is awaited.
    if (image.isNull())
        return;
    if (m_kind == MEFileKinds::Folder)
        m_frame = cache->getDefaultThumbnail(MEFileKinds::FolderBit);
    m_thumbnail = image;
}

void MEBaseGraphicsItem::revThumbnailFailed(QString path)
{
    // m_requested stays set, so the cell keeps its default picture and does not retry on each
    // paint.
    if (path == m_path)
        disconnectCache();
}

QString MEBaseGraphicsItem::shownName(const QString& fileName, const QFontMetrics& metrics,
                                      const QStringList& neighbours, int width)
{
    if (metrics.horizontalAdvance(fileName) <= width)
        return fileName;
    // A leading dot does not start a suffix: ".profile" is all stem, while "archive.tar.gz" has a
    // stem of 11 characters.
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    const int stem = dot > 0 ? dot : int(fileName.size());
    // Where the name first differs from each neighbour, within its stem (a
    // difference in the suffix shows anyway).
    QList<int> focus;
    for (const QString& other : neighbours) {
        int common = 0;
        while (common < fileName.size() && common < other.size() && fileName.at(common) == other.at(common))
            ++common;
        // A character beyond the BMP is kept whole.
        if (common > 0 && fileName.at(common).isLowSurrogate())
            --common;
        // Neighbours that part from the name at the same place count once. For "IMG_0815.jpg"
        // between "IMG_0814.jpg" and "IMG_0816.jpg" common is 7 both times, so focus is [7].
        if (common < stem && !focus.contains(common))
            focus.append(common);
    }
    std::sort(focus.begin(), focus.end());
    // The shown stem is a few ranges [first, second) of it, "…" between them
    // and at whichever end is cut.
    using Range = std::pair<int, int>;
    const QChar ellipsis(0x2026);
    // Needs at least one range, as it reads the last one. For "IMG_0815.jpg" the ranges [0, 3) and
    // [7, 8) give "IMG…5.jpg".
    const auto render = [&](const QList<Range>& ranges) {
        QString text;
        for (int i = 0; i < ranges.size(); ++i) {
            const int cutBefore = i == 0 ? ranges.at(i).first : ranges.at(i).first - ranges.at(i - 1).second;
            if (cutBefore > 0)
                text += ellipsis;
            text += QStringView(fileName).mid(ranges.at(i).first, ranges.at(i).second - ranges.at(i).first);
        }
        if (ranges.last().second < stem)
            text += ellipsis;
        return text + fileName.mid(stem);
    };
    const auto fits = [&](const QList<Range>& ranges) { return metrics.horizontalAdvance(render(ranges)) <= width; };
    QList<Range> ranges;
    for (int at : std::as_const(focus))
        ranges.append({at, at + (fileName.at(at).isHighSurrogate() && at + 1 < stem ? 2 : 1)});
    // Too many places to keep: the nearest neighbours (latest differences) first.
    while (!ranges.isEmpty() && !fits(ranges))
        ranges.removeFirst();
    // Either no neighbour differs within the stem, or not even one such place fits beside the
    // suffix.
    if (ranges.isEmpty())
        return metrics.elidedText(fileName, Qt::ElideMiddle, width);
    // The ranges grow by a character at a time, each in turn, to the right
    // and then to the left; ranges that meet become one. As many steps as
    // still fit are taken, found by bisection (a step never narrows the text
    // by more than the "…" it may save).
    const auto grown = [&](int steps) {
        QList<Range> wider = ranges;
        // The moved flag ends the loop when the ranges cover the whole stem and steps are left
        // over. With stem 8, two steps turn [7, 8) into [5, 8), both to the left because the right
        // end is reached.
        for (bool moved = true; moved && steps > 0;) {
            moved = false;
            for (int i = int(wider.size()) - 1; i >= 0 && steps > 0; --i) {
                for (int side : {1, -1}) {
                    // A merge below may have shortened the list, so the index is checked again
                    // before the second side.
                    if (steps <= 0 || i >= wider.size())
                        break;
                    Range& range = wider[i];
                    // A range may grow only up to its neighbours or the ends of the stem, so
                    // ranges can touch but not overlap.
                    const int end = i + 1 < wider.size() ? wider.at(i + 1).first : stem;
                    const int start = i > 0 ? wider.at(i - 1).second : 0;
                    if (side > 0 && range.second < end) {
                        ++range.second;
                        // Takes the second half of a surrogate pair in the same step, so that no
                        // character is cut in two.
                        if (range.second < end && fileName.at(range.second - 1).isHighSurrogate())
                            ++range.second;
                    } else if (side < 0 && range.first > start) {
                        --range.first;
                        if (range.first > start && fileName.at(range.first).isLowSurrogate())
                            --range.first;
                    } else {
                        continue;
                    }
                    --steps;
                    moved = true;
                    // Touching ranges have nothing left out between them. Joining them lets later
                    // steps go to the outer edges.
                    for (int j = int(wider.size()) - 1; j > 0; --j) {
                        if (wider.at(j - 1).second >= wider.at(j).first) {
                            wider[j - 1].second = wider.at(j).second;
                            wider.removeAt(j);
                        }
                    }
                }
            }
        }
        return wider;
    };
    // Zero steps are known to fit from the loop above, and stem steps are enough to cover
    // everything, since each adds at least one position.
    int low = 0;
    int high = stem;
    while (low < high) {
        // Rounded up so that the search ends: with low 4 and high 5 it tries 5, whereas rounding
        // down would try 4 for ever.
        const int middle = (low + high + 1) / 2;
        if (fits(grown(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    ranges = grown(low);
    return render(ranges);
}

void MEBaseGraphicsItem::setNameNeighbours(const QStringList& neighbours, quint64 stamp)
{
    // Only stored here; the next paint sees that the list differs from the one last shown and lays
    // out the name again.
    m_neighbours = neighbours;
    m_neighboursStamp = stamp;
}

QString MEBaseGraphicsItem::fileName() const
{
    return QFileInfo(m_path).fileName();
}

void MEBaseGraphicsItem::paint(QPainter* painter)
{
    if (m_thumbnail.isNull() && !m_requested)
        requestThumbnail();
    painter->fillRect(QRect(QPoint(0, 0), ItemSize), Qt::black);

    // Costs a scaling only once per picture: 640 x 480 becomes 80 x 60, and as its height then
    // matches the box, later paints get it back unchanged.
    m_thumbnail = fitted(m_thumbnail, ThumbnailSize);
    if (m_kind == MEFileKinds::Folder && !m_frame.isNull()) {
        m_frame = fitted(m_frame, ThumbnailSize);
        const QRect frameRect = centredOn(m_frame.size(), GraphicCentre);
        painter->drawImage(frameRect, m_frame);
        // The picture inside a folder gets half the frame's size and sits slightly low: an 80 x 60
        // frame gives a 40 x 30 box, moved down by 60 / 16 = 3.
        const QImage inner = fitted(m_thumbnail, m_frame.size() / 2);
        const QPoint centre = frameRect.center() + QPoint(0, m_frame.height() / 16);
        painter->drawImage(centredOn(inner.size(), centre), inner);
    } else if (!m_thumbnail.isNull()) {
        painter->drawImage(centredOn(m_thumbnail.size(), GraphicCentre), m_thumbnail);
    }

    // Covers x 7 to 101 and y 74 to 98 of the cell.
    const QRect nameRect = centredOn(QSize(NameStripWidth, 25), QPoint(54, 86));
    // Eliding is text layout: done again only for another path, font or
    // neighbours (the name is not taken from the path on every paint either).
    if (m_path != m_nameShown || painter->font() != m_nameFont || m_neighbours != m_neighboursShown) {
        m_nameShown = m_path;
        m_nameFont = painter->font();
        m_neighboursShown = m_neighbours;
        const QString name = fileName();
        m_elidedName = shownName(name, painter->fontMetrics(), m_neighbours);
        // Holds for the path in m_nameShown only, which is why paintedWhole() compares that path
        // too.
        m_nameWhole = m_elidedName == name;
    }
    painter->setPen(Qt::white);
    painter->drawText(nameRect, Qt::AlignCenter, m_elidedName);

    // Drawn last, so the outline lies over both picture and name.
    if (m_cover) {
        painter->setPen(MarkColour);
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(centredOn(QSize(100, 90), QPoint(54, 49)), 3, 3, Qt::AbsoluteSize);
    }
}
