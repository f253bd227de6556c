/*
 * Draws one student's tile: the face or a pushed picture, the name below it, and the selection
 * marks on top. The constructor shows a default face and asks for the stored photo, which replaces
 * it when the answer comes. A head shot received in between raises m_faceGeneration, which makes
 * that answer void. Faces go through setFace(), which keeps the normal and dimmed copies in step,
 * so paint() only has to choose between them.
 */
#include "ClassGraphicsItem.h"

#include "ClassTileGeometry.h"
#include "PhotoThumbnailer.h"
#include "StudentPictures.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>

const QSize ClassGraphicsItem::GraphicAreaSize = ClassTileGeometry::GraphicAreaSize;
const QSize ClassGraphicsItem::TextAreaSize = ClassTileGeometry::TextAreaSize;
const QSize ClassGraphicsItem::ThumbnailSize = ClassTileGeometry::ThumbnailSize;

namespace {
constexpr QColor FrameColour(255, 154, 0, 255);
constexpr int OfflineShadeAlpha = 200;
constexpr int SelectionFrameWidth = 4;
constexpr int CheckBadgeSize = 22;
}

ClassGraphicsItem::ClassGraphicsItem(KiruVisionStudent student, int index, QObject* parent)
    : MultiSelectGraphicsItem(index, parent)
    , m_student(std::move(student))
    , m_displayName(m_student.firstName + QLatin1Char(' ') + m_student.lastName)
    , m_studentId(m_student.studentId)
{
    // Goes first so that the tile has a face even when requestPhoto() gives up: no path, an
    // unreadable header or an empty crop. In the other order it could cover a photo already
    // delivered.
    showDefaultFace();
    requestPhoto();
}

ClassGraphicsItem::~ClassGraphicsItem() = default;

void ClassGraphicsItem::requestPhoto()
{
    if (m_student.photoPath.isEmpty())
        return;
    // The header tells the picture's size cheaply; the crop rule needs it
    // before the decode is asked for.
    QImageReader header(m_student.photoPath);
    const QSize full = header.size();
    if (!full.isValid())
        return;
    const QRect part = ClassTileGeometry::cropRect(full, m_student.cropX, m_student.cropY, m_student.cropWidth,
                                                   m_student.cropHeight);
    if (part.isNull())
        return;
    const QSize fitted = ClassTileGeometry::fitInto(part.size());
    // Captured by value to recognise a late answer: if the request holds 4 and a head shot has
    // since made the member 5, the photo is ignored.
    const int generation = m_faceGeneration;
    PhotoThumbnailer::instance()->request(m_student.photoPath, part, fitted, this,
                                          [this, generation](const QImage& image) {
                                              if (generation != m_faceGeneration || image.isNull())
                                                  return;
                                              setFace(image);
                                              emit changed();
                                          });
}

void ClassGraphicsItem::showDefaultFace()
{
    setFace(StudentPictures::defaultPicture(m_student.gender)
                .scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ClassGraphicsItem::setFace(const QImage& face)
{
    m_face = face;
    // The dimmed copy is made here, once per face, instead of on each paint. No changed() is
    // emitted, so a caller with a visible tile has to bring about the repaint, as the photo answer
    // does.
    m_dimmedFace = creatTransThumbnail(m_face);
}

bool ClassGraphicsItem::isEqual(UQGraphicsItem* other)
{
    // The cast gives null for a null pointer or another kind of tile, which then counts as not
    // equal.
    auto* tile = qobject_cast<ClassGraphicsItem*>(other);
    return tile && QString::compare(tile->m_studentId, m_studentId, Qt::CaseInsensitive) == 0;
}

QString ClassGraphicsItem::identityKey() const
{
    // Case folding keeps the key in line with isEqual(): "Ab12" and "aB12" both give
    // "student:ab12".
    return QStringLiteral("student:") + m_studentId.toCaseFolded();
}

void ClassGraphicsItem::receiveHeadImage(const QImage& image, int x, int y, uint width, uint height)
{
    // Raised before the cut is tried, so a head shot without a usable face also shuts out a
    // pending stored photo and leaves the default face.
    ++m_faceGeneration;
    const QImage face = StudentPictures::cutFace(image, x, y, width, height, ThumbnailSize);
    if (face.isNull())
        showDefaultFace();
    else
        setFace(face);
}

void ClassGraphicsItem::receivePushImage(const QString& path, const QImage& image)
{
    // The tile keeps the path and a thumbnail, not the full picture.
    m_pushback = true;
    m_pushImagePath = path;
    m_pushedThumbnail = image.scaled(ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap ClassGraphicsItem::creatTransThumbnail(const QImage& image)
{
    QPixmap pixmap(image.size());
    // A new pixmap has undefined content, so it is cleared before anything is blended onto it.
    pixmap.fill(Qt::transparent);
    if (image.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, image);
    // Black at alpha 200 leaves 55/255 of the brightness, about 22 percent: white 255 becomes 55.
    painter.fillRect(pixmap.rect(), QColor(0, 0, 0, OfflineShadeAlpha));
    return pixmap;
}

void ClassGraphicsItem::paint(QPainter* painter)
{
    using namespace ClassTileGeometry;
    // Being offline outranks a pushed picture, which stays stored meanwhile. While m_inConnect is
    // set the face is drawn undimmed.
    if (!m_online) {
        if (m_inConnect)
            painter->drawImage(centredOnPicture(m_face.size()), m_face);
        else
            painter->drawPixmap(centredOnPicture(m_dimmedFace.size()), m_dimmedFace);
    } else if (m_reset) {
        m_pushback = false;
    } else if (m_pushback) {
        painter->drawImage(centredOnPicture(m_pushedThumbnail.size()), m_pushedThumbnail);
    } else {
        painter->drawImage(centredOnPicture(m_face.size()), m_face);
    }

    // A selected tile is unmistakable at a glance from the back of the room:
    // a thick frame, a check mark in its corner and its name on the frame's
    // colour.
    const QRect name = nameRect();
    painter->save();
    if (m_cover) {
        painter->fillRect(name, FrameColour);
        painter->setPen(Qt::black);
    } else {
        painter->setPen(Qt::white);
    }
    painter->drawText(name, Qt::AlignCenter,
                      painter->fontMetrics().elidedText(m_displayName, Qt::ElideRight, name.width()));
    painter->restore();

    if (m_cover) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect frame = selectionFrame();
        // The pen is centred on the outline, so about 2 of its 4 pixels fall outside the frame
        // rectangle.
        painter->setPen(QPen(FrameColour, SelectionFrameWidth));
        painter->drawRoundedRect(frame, 3, 3, Qt::AbsoluteSize);
        // QRect::right() is left + width - 1, hence the + 1: with right() at 101 the 22 pixel
        // badge starts at 80 and also ends at 101.
        const QRect badge(frame.right() - CheckBadgeSize + 1, frame.top(), CheckBadgeSize, CheckBadgeSize);
        painter->setPen(Qt::NoPen);
        painter->setBrush(FrameColour);
        painter->drawEllipse(badge);
        painter->setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The points are fractions of the badge, so the mark follows CheckBadgeSize: at 22 it runs
        // from (5.5, 11.4) down to (9.5, 15.4) and up to (16.5, 7.0), measured from the badge's
        // corner.
        const QPolygonF check({QPointF(badge.left() + badge.width() * 0.25, badge.top() + badge.height() * 0.52),
                               QPointF(badge.left() + badge.width() * 0.43, badge.top() + badge.height() * 0.70),
                               QPointF(badge.left() + badge.width() * 0.75, badge.top() + badge.height() * 0.32)});
        painter->drawPolyline(check);
        painter->restore();
    }
}
