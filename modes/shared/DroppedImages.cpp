#include "DroppedImages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace DroppedImages {

namespace {
// The largest file read at all: Qt's decode limit. A compressed file of
// that size could only decode beyond it.
qint64 largestFile()
{
    return qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

bool isStandaloneMarker(uchar m)
{
    return m == 0x01 || (m >= 0xD0 && m <= 0xD7);
}
}

QString localPath(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool anyExistingFile(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        const QString path = localPath(url);
        if (!path.isEmpty() && QFileInfo::exists(path))
            return true;
    }
    return false;
}

bool isCompleteJpeg(const QByteArray& data)
{
    const auto at = [&data](qsizetype i) { return uchar(data.at(i)); };
    const qsizetype n = data.size();
    if (n < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < n) {
        if (at(i) != 0xFF)
            return false;
        const uchar marker = at(i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        if (isStandaloneMarker(marker))
            continue;
        if (i + 1 >= n)
            return false;
        const int length = (at(i) << 8) | at(i + 1);
        if (length < 2 || i + length > n)
            return false;
        i += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data: runs until a marker that is neither a stuffed
        // zero nor a restart marker.
        while (i + 1 < n) {
            if (at(i) != 0xFF) {
                ++i;
                continue;
            }
            const uchar next = at(i + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else if (next == 0xFF)
                ++i;
            else
                break;
        }
    }
    return false;
}

bool isCompleteBmp(const QByteArray& data)
{
    if (data.size() < 14 || !data.startsWith("BM"))
        return false;
    const quint32 announced = qFromLittleEndian<quint32>(data.constData() + 2);
    const quint32 pixelsAt = qFromLittleEndian<quint32>(data.constData() + 10);
    return quint64(data.size()) >= qMax<quint64>(announced, pixelsAt);
}

QImage load(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    const QFileInfo info(path);
    // isFile() is false for directories, FIFOs, sockets and devices (also
    // behind a link), which are never opened.
    if (!info.isFile() || !info.isReadable() || info.size() > largestFile())
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray data = file.read(largestFile() + 1);
    if (data.size() != info.size())
        return QImage(); // changed under us
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    // Qt decodes cut-off JPEG and BMP files without an error, padding the
    // missing part; a teacher would rather be told.
    if ((format == "jpeg" || format == "jpg") && !isCompleteJpeg(data))
        return QImage();
    if (format == "bmp" && !isCompleteBmp(data))
        return QImage();
    return reader.read();
}

}
