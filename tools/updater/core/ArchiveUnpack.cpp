/*
 * Unpacks a zip archive in two passes: the scan lists and checks the entries, then a second walk
 * writes them in the same order. The checks on limits, required folder and disk space all come
 * before the first write, so an archive refused there leaves the target untouched. A refusal
 * during the second pass returns a fresh result without byte count or hashes, while files already
 * written stay in place.
 */
#include "ArchiveUnpack.h"

#include "UpdateTrust.h"
#include "ZipReader.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace ArchiveUnpack {

namespace {
// Room kept free on the disk beyond what the archive unpacks to.
constexpr quint64 SpareBytes = 16ull << 20;

Result refuse(const QString& why)
{
    Result result;
    result.problem = why;
    return result;
}
}

Result unpack(const QString& archive, const QString& target, const Options& options)
{
    KiruZip::Reader zip;
    if (zip.open(archive) != 0)
        return refuse(QStringLiteral("not a readable zip archive"));
    const KiruZip::Scan scan = KiruZip::scanArchive(zip, options.limits);
    if (scan.problem != KiruZip::Problem::None)
        return refuse(QStringLiteral("%1 (entry \"%2\")").arg(QLatin1String(KiruZip::describe(scan.problem)), scan.entry));
    for (const KiruZip::EntryInfo& entry : scan.entries) {
        // This is a plain prefix test, so the folder needs its closing slash: "de" would also
        // admit "demo/a", "de/" does not.
        if (!options.requiredFolder.isEmpty() && !entry.name.startsWith(options.requiredFolder))
            return refuse(QStringLiteral("entry \"%1\" lies outside \"%2\"").arg(entry.name, options.requiredFolder));
    }
    const QStorageInfo disk(target);
    // An archive that unpacks to 100 MiB needs 116 MiB free. If the volume cannot be determined,
    // the check is skipped.
    if (disk.isValid() && quint64(disk.bytesAvailable()) < scan.totalSize + SpareBytes)
        return refuse(QStringLiteral("not enough room on the disk"));

    Result result;
    QDir root(target);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < scan.entries.size(); ++i) {
        const KiruZip::EntryInfo& entry = scan.entries.at(i);
        // The first entry must already be current after the scan, so the reader advances only from
        // the second one on.
        if (i > 0 && zip.goToNext() != 0)
            return refuse(QStringLiteral("the archive ends early"));
        KiruZip::EntryInfo current;
        // Keeps both passes in step, so that the size cap taken from the scan belongs to the entry
        // being copied.
        if (zip.currentInfo(current) != 0 || current.rawName != entry.rawName)
            return refuse(QStringLiteral("the archive changed while it was read"));
        if (entry.isDirectory()) {
            if (!root.mkpath(entry.name))
                return refuse(QStringLiteral("cannot make the folder \"%1\"").arg(entry.name));
            continue;
        }
        const QString path = root.filePath(entry.name);
        // Archives may lack entries for their folders: "de/a/b" first makes "de/a". A name without
        // a slash gives -1 and goes straight into the target.
        const qsizetype slash = entry.name.lastIndexOf(QLatin1Char('/'));
        if (slash > 0 && !root.mkpath(entry.name.left(slash)))
            return refuse(QStringLiteral("cannot make the folder of \"%1\"").arg(entry.name));
        QFile out(path);
        // NewOnly fails on an existing file, so a repeated name is refused instead of overwriting
        // the earlier one.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return refuse(QStringLiteral("cannot create \"%1\"").arg(entry.name));
        UpdateTrust::Sha256 hash;
        std::function<void(const char*, qint64)> chunk;
        if (options.hash)
            chunk = [&hash](const char* data, qint64 length) { hash.add(data, length); };
        // The declared size is the cap: an entry that grows beyond what the
        // scan allowed is stopped, whatever its header says.
        const KiruZip::Copy copy = KiruZip::copyCurrent(zip, out, entry.uncompressedSize, buffer.data(),
                                                        unsigned(buffer.size()), chunk);
        // Closing flushes buffered data, so a write error may surface only here; error() is read
        // afterwards for that reason.
        out.close();
        if (copy.stage != KiruZip::CopyStage::Done || out.error() != QFileDevice::NoError)
            return refuse(QStringLiteral("cannot unpack \"%1\" (stage %2, code %3)")
                              .arg(entry.name).arg(int(copy.stage)).arg(copy.code));
        result.bytes += copy.bytes;
        if (options.hash)
            result.sha256.insert(entry.name, hash.hex());
    }
    result.ok = true;
    return result;
}

}
