#pragma once
// The queue file "KiruVision4Upload.ini" (QSettings INI): "totalFile" and one
// group "File<n>" per record, n from 0, dense. Written whole and atomically,
// 0600 in a 0700 folder; earlier files load as they are.

#include "ItemInfo.h"

#include <QList>

namespace UploadQueueFile {

inline constexpr const char* FileName = "KiruVision4Upload.ini";

// The records of the file at `path`, in group order. Only groups present
// below "totalFile" cost anything (a huge or non-numeric count is harmless;
// missing groups are left out, as the next write would drop them). Records
// that a previous run left "Uploading", "Spliting" or "ReadyToUpload", and
// unknown statuses, read as "Failed"; a missing "Section" reads 0.
QList<ItemInfo> read(const QString& path);

// Writes every record with a file path (cleared ones are left out), dense
// from File0. False when the file could not be written; the old one stays.
bool write(const QString& path, const QList<ItemInfo>& records);

}
