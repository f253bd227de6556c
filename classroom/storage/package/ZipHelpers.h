#pragma once
// The file work of the class packages: one file into an open archive as one
// entry, one entry or every entry of an open archive out into a folder, the
// destination folder of an export, and the removal of a folder tree. The
// callers open and close the archives; these functions never do. Results:
// 0 success, -1 refused, or minizip's code, which is passed through.
//
// Callers hold VisionDatabaseManager::mutex: the copy buffers are shared.

#include <QString>

#include <functional>

namespace KiruZip {
class Reader;
class Writer;
}

// Writes the file at `source` as the entry `entryName` (Latin-1), deflated
// at level 5. -1 when there is no such file, it cannot be opened, or the
// name is empty (the archive is not touched); -2 when reading the file
// failed halfway (the entry is closed, incomplete: the caller must drop the
// archive).
int _writeFiletoZip(KiruZip::Writer& zip, const QString& source, const QString& entryName);

// Creates the folder of the export destination `path` when it is missing.
// A file at the path is left alone: the export replaces it only once the
// new package is complete. 0 or 0xC0000004.
int _checkExportPath(const QString& path);

// Removes the folder with everything in it, never following a link (a link
// is removed as a link). True when the folder did not exist or is gone.
bool _deleteDir(const QString& path);

// Extracts the entry the archive stands on into `folder` (ending in "/").
// Folder entries create nothing. A name that is not a plain relative path,
// longer than 255 bytes, a link, a device or an encrypted entry is refused
// with -1 and nothing is written for it. At most the entry's declared size
// is written, within the package limits.
int _extractCurrentFileToFolder(KiruZip::Reader& zip, const QString& folder);
// The same into the unzip folder of the work folder.
int _extractCurrentFile(KiruZip::Reader& zip);

// Extracts every entry from the current one on; stops at the first failure
// and returns it. `entryDone` (optional) is called after each entry.
int _extractFromZipToFolder(KiruZip::Reader& zip, const QString& folder,
                            const std::function<void()>& entryDone = {});
int _extractFromZip(KiruZip::Reader& zip, const std::function<void()>& entryDone = {});
