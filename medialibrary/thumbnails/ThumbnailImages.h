#pragma once
// Reading pictures at thumbnail size and writing thumbnail files.

#include <QImage>
#include <QSize>
#include <QString>

namespace ThumbnailImages {

// The picture at `path` fitted into `box` (aspect kept), turned upright by its
// EXIF orientation. Decoders that can (JPEG) decode at a fraction of the
// size, so a huge photo is never held whole; others decode within Qt's
// allocation limit or fail. A JPEG whose last scan has no end marker (a
// truncated file) fails too. Null on failure.
QImage readScaled(const QString& path, const QSize& box);

// Writes `image` as JPEG into `file`, a name the cache has reserved. Cache
// files live for one run and are recorded only after they were written, so
// they are written in place, without the flush to disk of a QSaveFile.
bool writeJpeg(const QImage& image, const QString& file);

// Lowers the calling worker thread's scheduling priority once (Linux nice
// +4), so that thumbnail work on every core never keeps the GUI thread
// waiting for a core.
void yieldToInteractiveThreads();

// Whether the JPEG data ends its last scan with an end-of-image marker.
bool jpegIsComplete(const uchar* data, qint64 size);

}
