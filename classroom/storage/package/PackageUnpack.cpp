// Unpacking a package: the whole archive is checked before one byte of it
// is written, then extracted into a folder of ours.

#include "ClassPackageOperations.h"

#include "ClassDBSupport.h"
#include "KiruSystem.h"
#include "ModuleLogs.h"
#include "PackageProgress.h"
#include "SuitePaths.h"
#include "ZipGuard.h"
#include "ZipHelpers.h"
#include "ZipReader.h"

using namespace ClassPackages;

namespace {
// Kept free beside what a package unpacks to.
constexpr qint64 SpaceMargin = 16 * 1024 * 1024;

// Takes the line number as an argument so that the log points at the check that failed; `__LINE__`
// written in here would name this helper every time.
void logLine(const char* prefix, const char* text, const char* kSignature, int line)
{
    ClassDB::logLocated(qUtf8Printable(QStringLiteral("%1 - %2").arg(QLatin1String(prefix), QLatin1String(text))),
                        kSignature, line);
}
}

// Answers PackageInvalid only when an entry belongs to another kind of package, and QueryFailed
// for every other failure. When extraction stops halfway, the files written so far are still in
// `folder` on return.
int ClassPackageOperations::unpack(const QString& archive, Kind kind, const QString& folder, const char* prefix,
                                   const char* kSignature)
{
    // Leftovers of an earlier run would mix with the files of this package, so the folder is
    // removed whole and made again below.
    if (folder.isEmpty() || !_deleteDir(folder)) {
        logLine(prefix, "Delete temp unzip workspace failed!", kSignature, __LINE__);
        return ClassDB::QueryFailed;
    }
    if (!SuitePaths::makePrivateFolder(folder)) {
        logLine(prefix, "Create temp unzip workspace failed!", kSignature, __LINE__);
        return ClassDB::QueryFailed;
    }
    KiruZip::Reader zip;
    if (zip.open(archive) != 0) {
        logLine(prefix, "Open zip file failed!", kSignature, __LINE__);
        return ClassDB::QueryFailed;
    }
    const KiruZip::Scan scan = KiruZip::scanArchive(zip, archiveLimits());
    if (scan.problem != KiruZip::Problem::None) {
        _KCDBLog::log(2, "%s - Package refused: %s (entry \"%s\", code %d)", prefix, KiruZip::describe(scan.problem),
                      qUtf8Printable(scan.entry), scan.code);
        logLine(prefix, "Unzip failed!", kSignature, __LINE__);
        return ClassDB::QueryFailed;
    }
    // An archive without entries passes this loop, and the call then ends in Success with an empty
    // folder.
    for (const KiruZip::EntryInfo& entry : scan.entries) {
        if (!entryBelongsTo(kind, entry.rawName)) {
            _KCDBLog::log(2, "%s - Package refused: the entry \"%s\" does not belong to a %s package", prefix,
                          qUtf8Printable(entry.name), qUtf8Printable(endingOf(kind)));
            logLine(prefix, "Not a valid import file!", kSignature, __LINE__);
            return ClassDB::PackageInvalid;
        }
    }
    const qint64 free = KiruSystem::freeSpace(folder);
    // A negative answer means the free space is not known, and the check is skipped. A package
    // that unpacks to 100 MiB needs 116 MiB free.
    if (free >= 0 && free < qint64(scan.totalSize) + SpaceMargin) {
        logLine(prefix, "Not enough free space to unpack the package!", kSignature, __LINE__);
        return ClassDB::QueryFailed;
    }

    PackageProgress* progress = PackageProgress::instance();
    // The total counts folder entries too, which matches the extraction: it calls the step after
    // each entry, whether or not it wrote a file.
    progress->begin(scan.entries.size());
    const int result = scan.entries.isEmpty() ? 0 : _extractFromZipToFolder(zip, folder, [progress] { progress->step(); });
    zip.close();
    if (result != 0) {
        logLine(prefix, "Unzip failed!", kSignature, __LINE__);
        return ClassDB::QueryFailed;
    }
    return ClassDB::Success;
}
