/*
 * Maps a package's kind to its ending, database entry and photo layout, and builds the folders
 * that packages pass through. Two checks rest on that layout: entryBelongsTo() judges archive
 * entry names, and packagePhoto() judges the names stored in database rows against the files on
 * disk. Folder paths end in a slash, so callers append names directly.
 */
#include "PackagePaths.h"

#include "SuitePaths.h"
#include "VisionDatabaseManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace ClassPackages {

Kind kindOfPath(const QString& path)
{
    // The order of the tests is free, because no ending is the tail of another.
    if (path.endsWith(QLatin1String("zvqx")))
        return Kind::Students;
    if (path.endsWith(QLatin1String("zvqs")))
        return Kind::SingleClass;
    if (path.endsWith(QLatin1String("zvq")))
        return Kind::Whole;
    return Kind::None;
}

QString endingOf(Kind kind)
{
    switch (kind) {
    case Kind::Whole: return QStringLiteral("zvq");
    case Kind::Students: return QStringLiteral("zvqx");
    case Kind::SingleClass: return QStringLiteral("zvqs");
    case Kind::None: break;
    }
    return {};
}

QString databaseEntryOf(Kind kind)
{
    return kind == Kind::SingleClass ? QStringLiteral("visionTemp.db") : QStringLiteral("visionBackup.db");
}

QString workFolder()
{
    const QString temp = SuitePaths::privateTempFolder();
    // An empty result is passed on rather than joined, which would otherwise give a path at the
    // file system's root.
    if (temp.isEmpty())
        return {};
    return temp + QStringLiteral("/VelorZadoz/vision/DatabaseTemp/");
}

QString unzipFolder()
{
    const QString work = workFolder();
    return work.isEmpty() ? QString() : work + QStringLiteral("tmpUnZipDir/");
}

QString backupFolder()
{
    return VisionDatabaseManager::classManagementFolder() + QStringLiteral("visionDBBackup/");
}

QString incomingFolder()
{
    return VisionDatabaseManager::classManagementFolder() + QStringLiteral("visionDBBackup.incoming/");
}

QString beforeRestorePath()
{
    return VisionDatabaseManager::databasePath() + QStringLiteral("_beforeRestore");
}

KiruZip::Limits archiveLimits()
{
    KiruZip::Limits limits;
    limits.maxEntries = 100000;
    limits.maxEntrySize = quint64(1) << 30;
    // The cast comes before the shift because 4 << 30 is 4294967296, too large for a 32-bit int.
    limits.maxTotalSize = quint64(4) << 30;
    limits.maxRatio = 200;
    limits.ratioFrom = quint64(1) << 20;
    return limits;
}

bool entryBelongsTo(Kind kind, const QByteArray& rawName)
{
    const QByteArray database = databaseEntryOf(kind).toLatin1();
    if (rawName == database)
        return true;
    if (kind == Kind::SingleClass) {
        if (rawName == "photos/")
            return true;
        // "photos/" is 7 characters, so a longer name with one slash is a file directly inside:
        // "photos/a.jpg" passes, "photos/a/b.jpg" has two slashes and does not.
        return rawName.startsWith("photos/") && rawName.count('/') == 1 && rawName.size() > 7;
    }
    return !rawName.contains('/');
}

QString packagePhoto(const QString& folder, const QString& stored, Kind kind)
{
    if (stored.isEmpty() || folder.isEmpty())
        return {};
    QString name = stored;
    if (kind == Kind::SingleClass) {
        if (!name.startsWith(QLatin1String("photos/")))
            return {};
        name = name.mid(7);
    }
    // Just a bare name goes on to be joined to the folder, so it cannot climb out or reach a
    // subfolder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return {};
    const QString candidate = folder + (kind == Kind::SingleClass ? QStringLiteral("photos/") : QString()) + name;
    const QFileInfo info(candidate);
    if (info.isSymLink() || !info.isFile())
        return {};
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = info.canonicalFilePath();
    // The added slash keeps a sibling from matching: "visionDBBackup.incoming/a.jpg" starts with
    // "visionDBBackup" but not with "visionDBBackup/".
    if (root.isEmpty() || !file.startsWith(root + QLatin1Char('/')))
        return {};
    if (!QImageReader(file).canRead())
        return {};
    return file;
}

void restrictToOwner(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace ClassPackages
