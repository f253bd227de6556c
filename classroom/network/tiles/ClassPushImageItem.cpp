/*
 * Keeps the picture on a fixed tile and its file on disk in step. setFolderPath must run before
 * setPushImage, which saves first and then updates the caption, path and thumbnail together. The
 * m_pushed flag, set by the first successful save and not cleared here, decides whether
 * updateString may restore the idle caption and whether paintCover draws its frame.
 */
#include "ClassPushImageItem.h"

#include "ClassTileGeometry.h"
#include "ClassViewClock.h"
#include "ClassViewResources.h"

#include <QDir>
#include <QPainter>

ClassPushImageItem::ClassPushImageItem(int index, QObject* parent)
    : ClassFixedItem(QStringLiteral("PUSHIMAGE"), index, parent)
{
    initClassViewResources();
    setThumbnailFrom(QImage(QStringLiteral(":/icons/resources/mediaLibrary/picture_thumbnail.png")));
    updateString();
}

bool ClassPushImageItem::isEqual(UQGraphicsItem* other)
{
    auto* tile = qobject_cast<ClassPushImageItem*>(other);
    return tile && QString::compare(tile->m_identity, m_identity, Qt::CaseInsensitive) == 0;
}

void ClassPushImageItem::setFolderPath(const QString& classFolder)
{
    // The folder name is joined without adding a separator, so classFolder has to end in one.
    m_classFolder = classFolder;
    m_folder = classFolder + QStringLiteral("Teacher/");
    QDir().mkpath(m_folder);
}

ClassPictureFiles::SaveResult ClassPushImageItem::setPushImage(const QImage& image)
{
    ClassPictureFiles::SaveResult result;
    if (image.isNull()) {
        result.status = ClassPictureFiles::SaveStatus::NullImage;
        return result;
    }
    if (m_folder.isEmpty())
        return result;
    // The time is taken once, so the file name and the caption show the same second even if saving
    // is slow.
    const QDateTime at = ClassViewClock::now();
    result = ClassPictureFiles::saveJpeg(image, m_folder, at.toString(QStringLiteral("yyyy.MM.dd_HH.mm.ss")),
                                         m_classFolder);
    if (!result.ok())
        return result;
    m_pushed = true;
    m_captionKept = QLatin1Char(' ') + at.toString(QStringLiteral("HH:mm:ss"));
    m_caption = tr("Pushed %1").arg(m_captionKept.mid(1));
    m_picturePath = result.path;
    setThumbnailFrom(image);
    return result;
}

void ClassPushImageItem::updateString()
{
    // After a push the caption carries its time, so only an unused tile gets the idle text again.
    if (!m_pushed) {
        m_caption = tr("Push image");
        m_captionKept.clear();
    }
}

void ClassPushImageItem::paintCover(QPainter* painter)
{
    if (!m_pushed)
        return;
    painter->save();
    painter->setPen(QColor(255, 154, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(ClassTileGeometry::selectionFrame(), 3.0, 3.0, Qt::AbsoluteSize);
    painter->restore();
}
