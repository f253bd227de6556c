#pragma once
// The photo folder of the class database: copies of student and teacher
// photos under time-stamped names, and the removal of copies the database
// no longer names. Callers hold VisionDatabaseManager::mutex.

#include <QDateTime>
#include <QRect>
#include <QString>

#include <functional>

// "<class-management folder>photos/" (with the trailing "/").
QString classPhotoFolder();

// Copies the image file `source` into the photo folder and answers the
// copy's absolute path, or an empty string (logged "Copy photo failed") when
// the source is empty, not a regular file, not an image Qt can read, or the
// copy fails. The name is the local time as "yyyyMMddhhmmsszzz" plus the
// source's suffix (letters and digits only; none otherwise); a name in use
// gets "-1", then "-1-2", ... before the suffix. The copy is the source's
// bytes unchanged; `crop` is not used. `writeFailed` (optional) tells a
// readable photo that could not be written into the folder (full, not
// writable) from a source that is no photo: the caller must then keep what
// it has instead of dropping the photo.
QString _copyPhotoToDatabase(const QString& source, const QRect& crop, bool* writeFailed = nullptr);

// True when `path` names an existing file inside the photo folder (after
// resolving links).
bool isDatabasePhoto(const QString& path);

// Removes `path` when it is a file inside the photo folder; a path elsewhere
// is never touched. Answers whether a file was removed.
bool removeDatabasePhoto(const QString& path);

// The clock of the photo names; tests hand in a fixed one. An empty
// function restores the system clock.
void setPhotoClock(std::function<QDateTime()> clock);
