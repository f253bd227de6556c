#pragma once
// Naming and writing of captured pictures: the name the settings broker
// proposes, the unique name beside existing files, and a write that never
// replaces an existing file and never leaves a half-written one.

#include <QImage>
#include <QString>

namespace CaptureFile {

// The file-name part of the broker's name of the next capture (anything up
// to its last "/" is dropped), without control characters (NUL, tab, ...).
// Empty when what is left cannot name a file in the folder: empty, "." or
// "..".
QString captureFileName(const QString& brokerName);

// The n-th candidate for `path` (n = 0 is the path itself): "_" and n go
// before the last "." of the file name; a file name without "." gets them
// appended. Dots in folder names are never taken for an extension.
QString uniqueCandidate(const QString& path, int n);

// The image writer's format for a settings format ("JPG", "tiff", ...):
// lower case, "jpeg" when empty.
QByteArray writerFormat(const QString& format);

enum class WriteResult {
    Written,
    EncodeFailed, // the format is unknown or the picture could not be encoded
    WriteFailed,  // the file could not be created or written
    NoFreeName,   // every candidate name was taken
};

// Encodes `picture` in `format` at quality 100 and creates the first free
// candidate of `path` (see uniqueCandidate; at most 10000 are tried; a path
// with a control character is refused as WriteFailed), exclusively: a file that exists,
// or appears while we write, is never replaced. The data reaches its final
// name complete or not at all. `*writtenPath` receives the name used.
WriteResult writeExclusive(const QImage& picture, const QString& path, const QString& format,
                           QString* writtenPath);

}
