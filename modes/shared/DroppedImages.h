#pragma once
// What the mode screens accept from a drop: pictures in regular local files.
// Anything else counts as "not an image": directories, FIFOs and devices
// (never opened, so a drop cannot hang the screen), unreadable, truncated or
// undecodable files, files larger than Qt's image allocation limit, pictures
// that would decode beyond that limit, and URLs without a local path (never
// fetched).

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

namespace DroppedImages {

// The local file path of a dropped URL; empty when it has none.
QString localPath(const QUrl& url);

// Whether at least one URL names an existing local file (the drag may enter).
bool anyExistingFile(const QList<QUrl>& urls);

// The picture in the file at `path`, or a null image (see above).
QImage load(const QString& path);

// Whether `data` holds a whole JPEG stream (start marker, segments, scan
// data and the end marker); a cut-off file fails. Exposed for tests.
bool isCompleteJpeg(const QByteArray& data);
// Whether `data` holds at least the bytes its BMP header announces.
bool isCompleteBmp(const QByteArray& data);

}
