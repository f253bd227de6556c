/*
 * Supplies default pictures from a two-entry cache and faces cut from files or from memory. Both
 * face functions let ClassTileGeometry::cropRect judge the crop and return a null image when it is
 * refused. The cache and its read counter are unguarded statics, so calls have to stay on one
 * thread.
 */
#include "StudentPictures.h"

#include "ClassTileGeometry.h"
#include "ClassViewResources.h"

#include <QImageReader>

namespace StudentPictures {

namespace {
int g_reads = 0;

QImage& cached(bool male)
{
    static QImage boy;
    static QImage girl;
    return male ? boy : girl;
}
} // namespace

QImage defaultPicture(bool male)
{
    QImage& picture = cached(male);
    // A load that fails leaves the entry null, so the next call tries again and counts another
    // read.
    if (picture.isNull()) {
        initClassViewResources();
        picture.load(male ? QStringLiteral(":/classManagement/pics/classManager/boy.png")
                          : QStringLiteral(":/classManagement/pics/classManager/girl.png"));
        ++g_reads;
    }
    return picture;
}

int defaultPictureReads()
{
    return g_reads;
}

QImage readFace(const QString& path, qint64 x, qint64 y, qint64 width, qint64 height, const QSize& box)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    reader.setAllocationLimit(DecodeLimitMb);
    // The size is asked for before decoding, so a crop that does not fit is refused without
    // reading the pixels.
    const QSize full = reader.size();
    if (!full.isValid())
        return QImage();
    const QRect part = ClassTileGeometry::cropRect(full, x, y, width, height);
    if (part.isNull())
        return QImage();
    if (part != QRect(QPoint(0, 0), full))
        reader.setClipRect(part);
    // The reader clips before it scales, so the target follows the crop's proportions: a 200 x 400
    // crop in a 90 x 60 box becomes 30 x 60. A 10000 x 10 strip would become 90 x 0 and is refused
    // below.
    const QSize fitted = ClassTileGeometry::fitInto(part.size(), box);
    if (fitted.isEmpty())
        return QImage();
    reader.setScaledSize(fitted);
    reader.setQuality(100);
    return reader.read();
}

QImage cutFace(const QImage& picture, qint64 x, qint64 y, qint64 width, qint64 height, const QSize& box)
{
    if (picture.isNull())
        return QImage();
    const QRect part = ClassTileGeometry::cropRect(picture.size(), x, y, width, height);
    if (part.isNull())
        return QImage();
    return picture.copy(part).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace StudentPictures
