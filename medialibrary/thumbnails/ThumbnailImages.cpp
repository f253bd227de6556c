/*
 * Reads pictures scaled down into a box, writes thumbnails as JPEG and lowers the priority of
 * worker threads. readScaled decodes first and then has a JPEG's bytes checked by jpegIsComplete,
 * because a decoder may return a partly filled picture for a truncated file. Failures come back as
 * a null image or false, and the only state kept is one flag per thread.
 */
#include "ThumbnailImages.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace ThumbnailImages {

void yieldToInteractiveThreads()
{
    // The change is relative to the current nice value, so without this flag each call in the
    // thread would add another 4.
    static thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    // On Linux the nice value is per thread when given the thread's id.
    ::setpriority(PRIO_PROCESS, ::gettid(), ::getpriority(PRIO_PROCESS, ::gettid()) + 4);
}

bool jpegIsComplete(const uchar* data, qint64 size)
{
    // Markers cannot occur inside entropy-coded data (0xFF is stuffed), so
    // the last start-of-scan (FF DA) must be followed by an end-of-image
    // (FF D9). An embedded preview's markers come before the main image's.
    qint64 lastScan = -1;
    // Searches backwards and leaves out the last byte, so data[i + 1] stays inside: with size 10
    // the first search covers bytes 0 to 8.
    for (qint64 end = size - 1; end > 0 && lastScan < 0;) {
        const void* found = ::memrchr(data, 0xFF, size_t(end));
        if (!found)
            break;
        const qint64 i = static_cast<const uchar*>(found) - data;
        if (data[i + 1] == 0xDA)
            lastScan = i;
        end = i;
    }
    if (lastScan < 0)
        return false;
    for (qint64 i = lastScan + 2; i + 1 < size; ++i) {
        const void* found = std::memchr(data + i, 0xFF, size_t(size - i - 1));
        if (!found)
            return false;
        i = static_cast<const uchar*>(found) - data;
        if (data[i + 1] == 0xD9)
            return true;
    }
    return false;
}

namespace {
bool completeIfJpeg(const QString& path, const QByteArray& format)
{
    if (format != "jpeg" && format != "jpg")
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // Two markers of two bytes each cannot fit into less.
    if (size < 4)
        return false;
    if (const uchar* mapped = file.map(0, size)) {
        const bool complete = jpegIsComplete(mapped, size);
        file.unmap(const_cast<uchar*>(mapped));
        return complete;
    }
    const QByteArray data = file.readAll();
    return jpegIsComplete(reinterpret_cast<const uchar*>(data.constData()), data.size());
}
}

QImage readScaled(const QString& path, const QSize& box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return QImage();
    const QByteArray format = reader.format();
    const QSize stored = reader.size();
    if (stored.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The orientation is applied after decoding, so a turned picture is
        // fitted with its sides swapped.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        // A turned 4000 x 3000 photo for a 90 x 60 box is 3000 x 4000 upright, is fitted to 45 x
        // 60, and is decoded at 60 x 45 before the turn.
        const QSize upright = turned ? stored.transposed() : stored;
        if (upright.width() > box.width() || upright.height() > box.height()) {
            const QSize fitted = upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(turned ? fitted.transposed() : fitted);
        }
    }
    QImage image = reader.read();
    if (image.isNull() || !completeIfJpeg(path, format))
        return QImage();
    if (image.width() > box.width() || image.height() > box.height())
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool writeJpeg(const QImage& image, const QString& file)
{
    if (image.isNull() || file.isEmpty())
        return false;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QImageWriter writer(&out, "jpeg");
    if (!writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image)) {
        out.close();
        // Removed so that no partly written picture stays under the reserved name.
        out.remove();
        return false;
    }
    return true;
}

}
