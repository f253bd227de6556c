/*
 * Decodes picture files with cropping and scaling, leaving that work to the reader where it can.
 * read() cuts the crop first and then stretches it to the exact size; readBounded() keeps the
 * proportions and does not enlarge. Both answer a null image on failure.
 */
#include "PhotoDecode.h"

#include <QImageReader>

namespace PhotoDecode {

namespace {
QRect partOf(const QSize& full, const QRect& crop)
{
    QRect part(QPoint(0, 0), full);
    // A 100x80 picture with a 30x30 crop at (90, 70) leaves 10x10. A crop wholly outside leaves
    // nothing, and read() then answers a null image.
    if (crop.width() > 0 && crop.height() > 0)
        part &= crop;
    return part;
}

bool wantsSize(const QSize& size)
{
    return size.isValid() && !size.isEmpty();
}
}

QImage read(const QString& path, const QRect& crop, const QSize& size)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    if (!reader.canRead())
        return QImage();
    const QSize full = reader.size();
    QImage image;
    if (full.isValid()) {
        const QRect part = partOf(full, crop);
        if (part.isEmpty())
            return QImage();
        // The clip is in full-size pixels and applies before the scaling, so the cropped part
        // alone fills `size`.
        if (part != QRect(QPoint(0, 0), full))
            reader.setClipRect(part);
        if (wantsSize(size))
            reader.setScaledSize(size);
        image = reader.read();
    } else {
        // A format that cannot tell its size before decoding.
        image = reader.read();
        if (image.isNull())
            return QImage();
        const QRect part = partOf(image.size(), crop);
        if (part.isEmpty())
            return QImage();
        if (part != image.rect())
            image = image.copy(part);
    }
    if (image.isNull())
        return QImage();
    // Formats that cannot decode at a size leave the scaling to us.
    if (wantsSize(size) && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage readBounded(const QString& path, const QSize& bound, QSize* fullSize)
{
    // Cleared first, so a failed read leaves an invalid size behind.
    if (fullSize)
        *fullSize = QSize();
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    if (!reader.canRead())
        return QImage();
    const QSize full = reader.size();
    // 4000x3000 within 800x800 decodes at 800x600. A 10000x5 strip would round to height 0, so
    // each side is kept at 1 or more.
    if (full.isValid() && (full.width() > bound.width() || full.height() > bound.height()))
        reader.setScaledSize(full.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull() || image.size().isEmpty())
        return QImage();
    // With no size known beforehand nothing was scaled in decoding, so the decoded image has the
    // full size. This must be taken before the scaling below.
    const QSize actualFull = full.isValid() ? full : image.size();
    if (image.width() > bound.width() || image.height() > bound.height())
        image = image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (fullSize)
        *fullSize = actualFull;
    return image;
}

} // namespace PhotoDecode
