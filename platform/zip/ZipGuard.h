#pragma once
// Checks for archives that come from outside: entry names that could leave
// the target folder, links and devices, encrypted entries, and archives that
// would grow beyond set sizes when unpacked. The limits are the caller's;
// this layer only applies them.

#include "ZipEntryInfo.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QIODevice;

namespace KiruZip {

class Reader;

// Longest entry name accepted, in bytes.
inline constexpr int MaxNameBytes = 255;

// True for a relative name made of plain components: not empty, at most
// MaxNameBytes, no control bytes, no "\", no leading "/", no empty, "." or
// ".." component (a single trailing "/" marks a folder entry).
bool isSafeName(const QByteArray& rawName);

struct Limits
{
    quint64 maxEntries = 0;
    quint64 maxEntrySize = 0;
    quint64 maxTotalSize = 0;
    // Uncompressed bytes per compressed byte, looked at only for entries of
    // at least ratioFrom bytes.
    quint64 maxRatio = 0;
    quint64 ratioFrom = 0;
};

enum class Problem {
    None,
    Unreadable,
    TooManyEntries,
    UnsafeName,
    DuplicateName,
    Link,
    Special,
    Encrypted,
    UnsupportedMethod,
    EntryTooLarge,
    TotalTooLarge,
    RatioTooHigh,
};

// English text for logs.
const char* describe(Problem problem);

struct Scan
{
    Problem problem = Problem::None;
    // The entry that shows the problem (Latin-1 name).
    QString entry;
    // minizip's code when the directory could not be read.
    int code = 0;
    QList<EntryInfo> entries;
    quint64 totalSize = 0;
};

// Walks the whole central directory against `limits` and the rules above;
// the reader is left on the first entry. Stored (0) and deflated (8) data
// are the methods accepted.
Scan scanArchive(Reader& reader, const Limits& limits);

// Where a copy of one entry stopped.
enum class CopyStage { Done, Open, Read, Write, Limit, Close };

struct Copy
{
    CopyStage stage = CopyStage::Done;
    // minizip's code for Open, Read and Close; -1 otherwise.
    int code = 0;
    quint64 bytes = 0;
};

// Copies the current entry into `target` through `buffer`, at most `cap`
// bytes (more is Limit, whatever the entry declares), then closes the entry,
// which checks its CRC. `chunk` sees every piece written (hashing, progress).
Copy copyCurrent(Reader& reader, QIODevice& target, quint64 cap, char* buffer, unsigned int bufferSize,
                 const std::function<void(const char*, qint64)>& chunk = {});

} // namespace KiruZip
