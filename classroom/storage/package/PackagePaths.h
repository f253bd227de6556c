#pragma once
// Where the class packages are built, unpacked and kept, what their file
// names say about their kind, and the limits an unpacked package must keep.

#include "ZipGuard.h"

#include <QString>

namespace ClassPackages {

enum class Kind {
    None = 0,
    // "zvq": teacher profile, classes, students, memberships, notes, photos.
    Whole = 1,
    // "zvqx": students and their photos.
    Students = 2,
    // "zvqs": one class and its active students.
    SingleClass = 3,
};

// The kind by the end of the path, tested case-sensitively without a dot:
// "zvq", "zvqx" or "zvqs"; None for anything else.
Kind kindOfPath(const QString& path);
// "zvq", "zvqx", "zvqs".
QString endingOf(Kind kind);
// The database entry of the kind: "visionBackup.db" or "visionTemp.db".
QString databaseEntryOf(Kind kind);

// "<private temp>/VelorZadoz/vision/DatabaseTemp/": exports and the
// single-class import build here; empty when the private temporary folder
// is unusable.
QString workFolder();
// workFolder() + "tmpUnZipDir/".
QString unzipFolder();
// "<class management>/visionDBBackup/": the loaded package, unpacked.
QString backupFolder();
// Beside the backup folder: a package being unpacked, until it has passed
// every check and replaces the loaded one.
QString incomingFolder();
// The class database as it was before the last restore or import.
QString beforeRestorePath();

// What an unpacked package may hold (docs/class-packages.md).
KiruZip::Limits archiveLimits();
// Longest text or blob a package database may hold in one field.
inline constexpr qint64 MaxFieldBytes = 1024 * 1024;

// True for an entry name that a package of the kind holds: its database
// entry, a photo at the root (whole and students packages) or "photos/"
// and a file name (single-class package); the folder entry "photos/" of a
// single-class package passes too.
bool entryBelongsTo(Kind kind, const QByteArray& rawName);

// The photo file a package row names, inside the unpacked `folder`: the row
// must hold a bare file name (whole and students packages) or "photos/" and
// a file name (single-class package), resolve inside the folder and be an
// image. Empty otherwise (the caller logs the skip).
QString packagePhoto(const QString& folder, const QString& stored, Kind kind);

// Creates the file at `path` in an existing folder as the user's alone and
// makes sure a file already there is too.
void restrictToOwner(const QString& path);

} // namespace ClassPackages
