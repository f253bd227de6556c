/*
 * Vets an archive in two steps. scanArchive() walks the directory, collects entries while they
 * meet the rules and stops at the first problem; copyCurrent() unpacks the entry the reader stands
 * on and counts the bytes that really arrive. The scan knows only declared sizes, so the cap in
 * the copy is what bounds the output. Both work through the reader's current position, which the
 * caller moves between copies.
 */
#include "ZipGuard.h"

#include "ZipReader.h"

#include <QIODevice>
#include <QSet>

namespace KiruZip {

namespace {
constexpr quint32 Stored = 0;
constexpr quint32 Deflated = 8;
}

bool isSafeName(const QByteArray& rawName)
{
    if (rawName.isEmpty() || rawName.size() > MaxNameBytes || rawName.startsWith('/'))
        return false;
    for (const char c : rawName) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '\\')
            return false;
    }
    // Only one trailing slash is dropped, so "a//" becomes "a/", splits into "a" and an empty
    // part, and is refused.
    QByteArray body = rawName;
    if (body.endsWith('/'))
        body.chop(1);
    const QList<QByteArray> parts = body.split('/');
    for (const QByteArray& part : parts) {
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    }
    return true;
}

const char* describe(Problem problem)
{
    switch (problem) {
    case Problem::None: return "no problem";
    case Problem::Unreadable: return "the archive's directory cannot be read";
    case Problem::TooManyEntries: return "too many entries";
    case Problem::UnsafeName: return "an entry name that is not a plain relative path";
    case Problem::DuplicateName: return "two entries of the same name";
    case Problem::Link: return "a link entry";
    case Problem::Special: return "a device, pipe or socket entry";
    case Problem::Encrypted: return "an encrypted entry";
    case Problem::UnsupportedMethod: return "an entry compressed by an unknown method";
    case Problem::EntryTooLarge: return "an entry larger than allowed";
    case Problem::TotalTooLarge: return "more data than allowed";
    case Problem::RatioTooHigh: return "an entry compressed beyond the allowed ratio";
    }
    return "unknown";
}

Scan scanArchive(Reader& reader, const Limits& limits)
{
    Scan scan;
    // The answer keeps the entries and total gathered before the problem, so callers must look at
    // the problem before using them.
    auto fail = [&scan](Problem problem, const QString& entry = QString(), int code = 0) {
        scan.problem = problem;
        scan.entry = entry;
        scan.code = code;
        return scan;
    };

    quint64 declared = 0;
    if (const int result = reader.globalInfo(declared); result != 0)
        return fail(Problem::Unreadable, {}, result);
    if (declared > limits.maxEntries)
        return fail(Problem::TooManyEntries);
    // An empty archive passes; there is no first entry to go to.
    if (declared == 0)
        return scan;

    QSet<QByteArray> names;
    int result = reader.goToFirst();
    while (result == 0) {
        EntryInfo info;
        if (const int read = reader.currentInfo(info); read != 0)
            return fail(Problem::Unreadable, {}, read);
        // Entries met are counted as well as those declared, so the list itself cannot outgrow the
        // limit.
        if (quint64(scan.entries.size()) >= limits.maxEntries)
            return fail(Problem::TooManyEntries, info.name);
        if (!isSafeName(info.rawName))
            return fail(Problem::UnsafeName, info.name);
        // A folder "a/" and a file "a" would claim the same path, so they share one key. Keys are
        // compared byte by byte: "A" and "a" differ.
        QByteArray key = info.rawName;
        if (key.endsWith('/'))
            key.chop(1);
        if (names.contains(key))
            return fail(Problem::DuplicateName, info.name);
        names.insert(key);
        // Links are tested first because isSpecial() is also true for them.
        if (info.isSymlink())
            return fail(Problem::Link, info.name);
        if (info.isSpecial())
            return fail(Problem::Special, info.name);
        if (info.isEncrypted())
            return fail(Problem::Encrypted, info.name);
        if (info.method != Stored && info.method != Deflated)
            return fail(Problem::UnsupportedMethod, info.name);
        if (info.uncompressedSize > limits.maxEntrySize)
            return fail(Problem::EntryTooLarge, info.name);
        // With maxRatio 100 and ratioFrom 1000, 2000 bytes packed into 15 are refused (limit
        // 1500), while 2000 packed into 20 pass. A compressed size of 0 counts as 1.
        if (info.uncompressedSize >= limits.ratioFrom
            && info.uncompressedSize > limits.maxRatio * std::max<quint64>(info.compressedSize, 1))
            return fail(Problem::RatioTooHigh, info.name);
        scan.totalSize += info.uncompressedSize;
        if (scan.totalSize > limits.maxTotalSize)
            return fail(Problem::TotalTooLarge, info.name);
        scan.entries.append(info);
        result = reader.goToNext();
    }
    // Any nonzero code ends the loop, but only EndOfList means that the whole directory was seen.
    if (result != Reader::EndOfList)
        return fail(Problem::Unreadable, {}, result);
    if (const int back = reader.goToFirst(); back != 0)
        return fail(Problem::Unreadable, {}, back);
    return scan;
}

Copy copyCurrent(Reader& reader, QIODevice& target, quint64 cap, char* buffer, unsigned int bufferSize,
                 const std::function<void(const char*, qint64)>& chunk)
{
    Copy copy;
    // An entry that did not open is not closed; the later exits each close it.
    if (const int opened = reader.openCurrent(); opened != 0) {
        copy.stage = CopyStage::Open;
        copy.code = opened;
        return copy;
    }
    for (;;) {
        const int count = reader.readCurrent(buffer, bufferSize);
        if (count < 0) {
            reader.closeCurrent();
            copy.stage = CopyStage::Read;
            copy.code = count;
            return copy;
        }
        if (count == 0)
            break;
        // Counted as it arrives: a header that understates the size is
        // stopped here, not trusted.
        if (copy.bytes + quint64(count) > cap) {
            // The piece that crosses the cap is not written at all: with cap 10 and 8 bytes
            // copied, a piece of 4 stops here and bytes stays 8.
            reader.closeCurrent();
            copy.stage = CopyStage::Limit;
            copy.code = -1;
            return copy;
        }
        // A short write counts as a failure, and the part that did reach the target is not
        // included in bytes.
        if (target.write(buffer, count) != count) {
            reader.closeCurrent();
            copy.stage = CopyStage::Write;
            copy.code = -1;
            return copy;
        }
        // Counting and chunk follow the complete write, so a hash made in chunk covers exactly the
        // counted bytes.
        copy.bytes += quint64(count);
        if (chunk)
            chunk(buffer, count);
    }
    // A CRC mismatch shows only now, when the data is already in the target, so the caller must
    // check the stage before keeping it.
    if (const int closed = reader.closeCurrent(); closed != 0) {
        copy.stage = CopyStage::Close;
        copy.code = closed;
    }
    return copy;
}

} // namespace KiruZip
