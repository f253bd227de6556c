#pragma once
// The photo folder of the class database: copies of student and teacher
// photos under time-stamped names, and the removal of copies the database
// no longer names. Callers hold VisionDatabaseManager::mutex.

#include <QDateTime>
#include <QRect>
#include <QString>

#include <QStringList>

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

// Ties the photo folder to a database transaction of the caller. While one
// lives (callers hold VisionDatabaseManager::mutex), removeDatabasePhoto
// holds its removals back and _copyPhotoToDatabase records the copies it
// makes. commit(), called once the transaction has committed, carries the
// removals out; a change set dropped without commit() removes the copies it
// recorded (their rows were rolled back) and removes nothing else. A change
// set made while another lives does nothing; the outer one decides.
class PhotoChangeSet
{
public:
    PhotoChangeSet();
    ~PhotoChangeSet();
    PhotoChangeSet(const PhotoChangeSet&) = delete;
    PhotoChangeSet& operator=(const PhotoChangeSet&) = delete;

    void commit();

private:
    friend QString _copyPhotoToDatabase(const QString&, const QRect&, bool*);
    friend bool removeDatabasePhoto(const QString&);
    bool m_active = false;
    bool m_committed = false;
    QStringList m_copies;
    QStringList m_removals;
};
