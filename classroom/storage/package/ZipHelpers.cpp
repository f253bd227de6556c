/*
 * Moves file data between disk and zip archives in fixed-size chunks, and prepares or clears the
 * folders around that work. Both extraction routes run through the same two helpers: one walks the
 * entries of the archive, the other checks the current entry and writes it out, and the public
 * functions only supply the folder, the buffer and the signature for the log. Reading and writing
 * depend on the position of the open archive, so entries are handled strictly one after another.
 * The first failure ends an operation, and what was written before it stays on disk.
 */
#include "ZipHelpers.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"
#include "PackagePaths.h"
#include "ZipGuard.h"
#include "ZipReader.h"
#include "ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

// The size of one read or write step: a file of 40000 bytes goes into the archive as 16384, 16384
// and 7232 bytes.
constexpr unsigned int BufferSize = 16384;
constexpr int CompressionLevel = 5;

// One buffer per function, made on its first use and kept.
char* buffer(std::unique_ptr<char[]>& slot)
{
    // The slot is a static of the calling function, so the allocation happens once and later calls
    // overwrite the same memory. Nothing may keep the pointer for use after its own call.
    if (!slot)
        slot = std::make_unique<char[]>(BufferSize);
    return slot.get();
}

// `format` must hold exactly one %d, which receives the code.
void logCode(const char* format, int code, const char* kSignature, int line)
{
    _KCDBLog::log(2, format, code);
    _KCDBLog::log(2, "At %s, %s, line %d", "classDBManager/databaseManager/VisionDatabaseManager", kSignature, line);
}

// A macro, so that `__LINE__` is the line of the failing call. It needs a `kSignature` in scope
// where it is used.
#define LOG_CODE(format, code) logCode(format, code, kSignature, __LINE__)

// Handles the entry the archive stands on and does not move the archive; extractAll does that. A
// failure during the copy leaves the partly written file in place.
int extractInto(KiruZip::Reader& zip, const QString& folder, std::unique_ptr<char[]>& slot, const char* kSignature)
{
    KiruZip::EntryInfo info;
    if (const int result = zip.currentInfo(info); result != 0) {
        LOG_CODE("Error %d with zipfile in unzGetCurrentFileInfo", result);
        return result;
    }
    // Checked for each entry here as well, because this helper cannot know whether its caller
    // scanned the archive first.
    if (!KiruZip::isSafeName(info.rawName) || info.isSymlink() || info.isSpecial() || info.isEncrypted()) {
        _KCDBLog::log(2, "Refused the zip entry %s", qUtf8Printable(info.name));
        return -1;
    }
    // Parent folders are made when a file needs them, so a folder that is empty in the archive
    // does not appear on disk.
    if (info.isDirectory())
        return 0;

    // Plain joining, which is why `folder` must end in "/": "/tmp/u/" and "a/b.png" give the
    // target folder "/tmp/u/a", while "/tmp/u" would give "/tmp/ua".
    const QString target = folder + info.name;
    const QString targetFolder = target.left(target.lastIndexOf(QLatin1Char('/')));
    if (!QFileInfo::exists(targetFolder) && !QDir().mkpath(targetFolder)) {
        KCDB_LOCATED("_extractCurrentFile - mkpath failed");
        return -1;
    }
    // Never written through a link, whatever left one there.
    if (QFileInfo(target).isSymLink())
        QFile::remove(target);
    // A new file is readable and writable by its owner only. Truncating means that a second entry
    // of the same name replaces the first.
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        KCDB_LOCATED("_extractCurrentFile - Open file to write failed");
        return -1;
    }
    // The smaller of the declared size and the package limit, so a large declared size cannot
    // raise the limit.
    const quint64 cap = std::min<quint64>(info.uncompressedSize, ClassPackages::archiveLimits().maxEntrySize);
    const KiruZip::Copy copy = KiruZip::copyCurrent(zip, file, cap, buffer(slot), BufferSize);
    // Open, Read and Close carry a code of the zip library, which is passed on; Write and Limit
    // have none and become -1.
    switch (copy.stage) {
    case KiruZip::CopyStage::Done:
        return 0;
    case KiruZip::CopyStage::Open:
        LOG_CODE("Error %d with zipfile in unzOpenCurrentFile", copy.code);
        return copy.code;
    case KiruZip::CopyStage::Read:
        LOG_CODE("Error %d with zipfile in unzReadCurrentFile", copy.code);
        return copy.code;
    case KiruZip::CopyStage::Write:
        KCDB_LOCATED("Write buf to file from zip failed!");
        return -1;
    case KiruZip::CopyStage::Limit:
        KCDB_LOCATED("_extractCurrentFile - Entry larger than it declares");
        return -1;
    case KiruZip::CopyStage::Close:
        LOG_CODE("Error %d with zipfile in unzCloseCurrentFile", copy.code);
        return copy.code;
    }
    return -1;
}

// `extractOne` must leave the archive on the entry it handled, because the step to the next one
// starts from there.
int extractAll(KiruZip::Reader& zip, const std::function<int()>& extractOne, const std::function<void()>& entryDone,
               const char* kSignature)
{
    quint64 entries = 0;
    if (const int result = zip.globalInfo(entries); result != 0) {
        LOG_CODE("Error %d with zipfile in unzGetGlobalInfo", result);
        return result;
    }
    for (quint64 i = 0; i < entries; ++i) {
        // Returns before `entryDone`, so a failed entry is not counted as progress.
        if (const int result = extractOne(); result != 0)
            return result;
        if (entryDone)
            entryDone();
        // No step after the last entry: three entries take two steps, and a third would report the
        // end of the list as an error.
        if (i + 1 < entries) {
            if (const int result = zip.goToNext(); result != 0) {
                LOG_CODE("Error %d with zipfile in unzGoToNextFile", result);
                return result;
            }
        }
    }
    return 0;
}

} // namespace

int _writeFiletoZip(KiruZip::Writer& zip, const QString& source, const QString& entryName)
{
    static constexpr const char* kSignature = "int _writeFiletoZip(void*, QString, QString)";
    static std::unique_ptr<char[]> slot;
    if (entryName.isEmpty() || !QFileInfo(source).isFile())
        return -1;
    QFile file(source);
    // Opened before the entry, so that an unreadable file leaves no entry.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    char* data = buffer(slot);

    // When this fails no entry is open, so there is nothing to close; the failures further down
    // close the entry first.
    if (const int result = zip.openEntry(entryName, CompressionLevel, QFileInfo(source).lastModified());
        result != 0) {
        KCDB_LOCATED(qUtf8Printable(QStringLiteral("Open new file in zip failed, file name : %1, error : %2")
                                        .arg(entryName)
                                        .arg(result)));
        return result;
    }
    for (;;) {
        const qint64 count = file.read(data, BufferSize);
        if (count < 0) {
            zip.closeEntry();
            KCDB_LOCATED(qUtf8Printable(QStringLiteral("Read file for zip failed, file name : %1").arg(entryName)));
            return -2;
        }
        if (count == 0)
            break;
        // The count lies between 1 and 16384 here, so the cast loses nothing.
        if (const int result = zip.write(data, unsigned(count)); result != 0) {
            KCDB_LOCATED(qUtf8Printable(QStringLiteral("Write to file in zip failed, file name : %1, error : %2")
                                            .arg(entryName)
                                            .arg(result)));
            zip.closeEntry();
            return result;
        }
    }
    // Closing writes out the rest of the compressed data, so an error here means an incomplete
    // entry although each write succeeded.
    if (const int result = zip.closeEntry(); result != 0) {
        KCDB_LOCATED(qUtf8Printable(QStringLiteral("Close file in zip failed, file name : %1, error : %2")
                                        .arg(entryName)
                                        .arg(result)));
        return result;
    }
    return 0;
}

int _checkExportPath(const QString& path)
{
    static constexpr const char* kSignature = "int _checkExportPath(QString)";
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? path : path.left(slash);
    // For "/a/b/c.zvq" this is "/a/b"; missing parents are made along with it.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(QDir(folder).absolutePath())) {
        KCDB_LOCATED("Create dir failed!");
        return ClassDB::QueryFailed;
    }
    const QFileInfo target(path);
    if (target.exists() && (target.isDir() || target.isSymLink())) {
        KCDB_LOCATED("Remove file failed!");
        return ClassDB::QueryFailed;
    }
    return 0;
}

bool _deleteDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Comes before the exists() test, which follows links: a link whose target is gone would count
    // as missing and stay behind.
    if (info.isSymLink())
        return QFile::remove(info.absoluteFilePath());
    if (!info.exists())
        return true;
    QDir dir(path);
    // Hidden and System bring in dot files and broken links; if one were left out, the final rmdir
    // would fail on a folder that is not empty.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        // isDir() follows links, so the link test has to come first, or the contents of a linked
        // folder would be deleted.
        if (entry.isSymLink() || !entry.isDir()) {
            if (!QFile::remove(entry.absoluteFilePath()))
                return false;
        } else if (!_deleteDir(entry.absoluteFilePath() + QLatin1Char('/'))) {
            return false;
        }
    }
    // rmdir removes only an empty folder, so true also confirms that nothing was left inside.
    return QDir().rmdir(info.absoluteFilePath());
}

int _extractCurrentFileToFolder(KiruZip::Reader& zip, const QString& folder)
{
    static constexpr const char* kSignature = "int _extractCurrentFileToFolder(void*, QString)";
    static std::unique_ptr<char[]> slot;
    return extractInto(zip, folder, slot, kSignature);
}

int _extractCurrentFile(KiruZip::Reader& zip)
{
    static constexpr const char* kSignature = "int _extractCurrentFile(void*)";
    static std::unique_ptr<char[]> slot;
    const QString folder = ClassPackages::unzipFolder();
    if (folder.isEmpty()) {
        KCDB_LOCATED("_extractCurrentFile - mkpath failed");
        return -1;
    }
    return extractInto(zip, folder, slot, kSignature);
}

int _extractFromZipToFolder(KiruZip::Reader& zip, const QString& folder, const std::function<void()>& entryDone)
{
    static constexpr const char* kSignature = "int _extractFromZipToFolder(void*, QString)";
    return extractAll(zip, [&zip, &folder] { return _extractCurrentFileToFolder(zip, folder); }, entryDone,
                      kSignature);
}

int _extractFromZip(KiruZip::Reader& zip, const std::function<void()>& entryDone)
{
    static constexpr const char* kSignature = "int _extractFromZip(void*)";
    return extractAll(zip, [&zip] { return _extractCurrentFile(zip); }, entryDone, kSignature);
}
