#pragma once
// Where the class views keep pictures, and how they write them. Names built
// from outside text (a class's subject from an imported package, a student
// id sent by a device) are made safe one path component at a time, and a
// file is written only below the folder it belongs to, under a name nobody
// else holds, in one step: a picture is never overwritten and never left
// half written.

#include <QImage>
#include <QString>

namespace ClassPictureFiles {

// Free space a folder must keep after the save-target check, as for captures.
inline constexpr qint64 RequiredFreeBytes = 2048000;
// Longest component, in UTF-8 bytes: leaves room for a time, a number and a
// suffix within the 255 bytes of a file name.
inline constexpr int MaxComponentBytes = 180;
// Names tried for one picture before the save gives up.
inline constexpr int MaxNameAttempts = 10000;

// `text` as one file-name component: "/", "\" and control characters become
// "_", the length is capped at MaxComponentBytes (never splitting a
// character), and a result that would be "", "." or ".." becomes "_".
QString safeComponent(const QString& text);

// True when `path` lies strictly below `folder` once both are cleaned.
bool liesUnder(const QString& path, const QString& folder);

// "<documents>/Kiru/Media Library/Picture/Class/".
QString classPicturesRoot();
// The folder of a class: root + safeComponent(subject) + "/".
QString classFolder(const QString& root, const QString& subject);

enum class SaveStatus {
    Saved,
    NullImage,
    // The folder is not below the folder the file must stay in.
    OutsideFolder,
    // The save-target check refused: not writable, or too little room.
    StorageRefused,
    WriteFailed,
};

struct SaveResult
{
    SaveStatus status = SaveStatus::WriteFailed;
    // The file written (empty unless saved).
    QString path;
    bool ok() const { return status == SaveStatus::Saved; }
};

// Writes `image` as a JPEG at the default quality into `folder` as
// `baseName` + ".jpg", or baseName + "_2.jpg", "_3", ... when the name is
// taken (the name is reserved by an exclusive create, then the picture is
// written through a temporary file and renamed over it). `folder` must lie
// below `confineTo`. The folder is created when missing.
SaveResult saveJpeg(const QImage& image, const QString& folder, const QString& baseName, const QString& confineTo);

// A short text for the log.
QString describe(SaveStatus status);

} // namespace ClassPictureFiles
