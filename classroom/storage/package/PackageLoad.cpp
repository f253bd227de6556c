// Loading backup packages (local and from the cloud), the listing of the
// loaded package's students, and the cloud folder's listing and removals.

#include "ClassPackageOperations.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"
#include "PackageDatabase.h"
#include "PackagePaths.h"
#include "PackageProgress.h"
#include "SuitePaths.h"
#include "VisionDatabaseManager.h"
#include "ZipHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace ClassPackages;
using namespace ClassDB;

namespace {

// Strips every closing slash, so "a/b//" becomes "a/b"; the folder paths are kept with a closing
// slash for joining entry names, but the rename in the load takes them without one.
QString withoutSlash(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Separates a package whose database was judged unfit (the load answers PackageInvalid) from one
// whose database could not be opened (QueryFailed). DatabaseCheck::Ok would count as a refusal
// here too, so the caller must have ruled it out first.
bool isRefusal(DatabaseCheck check)
{
    return check != DatabaseCheck::CannotOpen;
}

} // namespace

// Unloads the package but leaves its unpacked folder on disk. It takes no lock itself; the load
// calls it with the mutex held.
void ClassPackageOperations::dropBackup()
{
    // With the kind at None, backupExists() answers false whatever becomes of the connection.
    m_backupType = Kind::None;
    dropConnection(m_backup);
}

// A package counts as loaded when both its connection is open and its kind is known; the load sets
// the kind last, so a half-finished load does not pass.
bool ClassPackageOperations::backupExists()
{
    // Callers such as queryStudentsFromBackup() already hold this mutex when they get here, so it
    // has to stay recursive.
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    return m_backup.isOpen() && m_backupType != Kind::None;
}

// Unpacks into the incoming folder, checks the database there over a connection of its own, then
// swaps that folder in for the backup folder and opens it as m_backup. A failure before the swap
// leaves the loaded package usable; a failure from dropBackup() on leaves none loaded. Once
// unpacking has started, every way out calls finish() on the progress.
int ClassPackageOperations::loadBackupPackageFromLocal(QString packagePath)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::loadBackupPackageFromLocal(QString)";
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    const Kind kind = kindOfPath(packagePath);
    // Single-class packages ("zvqs") have a kind too, but are refused here like an unknown ending.
    if (kind != Kind::Whole && kind != Kind::Students) {
        KCDB_LOCATED("Load backup package failed, invalid file extension");
        return InvalidArgument;
    }
    if (!QFileInfo(packagePath).isFile()) {
        KCDB_LOCATED("loadBackupPackageFromLocal - File is not exist!");
        return PackageMissing;
    }

    // Unpacked and checked beside the loaded package, which stays loaded
    // until the new one has passed every check.
    const QString incoming = incomingFolder();
    auto dropIncoming = [&incoming] { _deleteDir(incoming); };
    if (const int result = unpack(packagePath, kind, incoming, "loadBackupPackageFromLocal", kSignature);
        result != Success) {
        dropIncoming();
        PackageProgress::instance()->finish();
        return result;
    }
    // The kind comes from the file name alone, so the archive must also hold the database entry
    // which that kind calls for.
    const QString database = databaseEntryOf(kind);
    if (!QFileInfo(incoming + database).isFile()) {
        KCDB_LOCATED("loadBackupPackageFromLocal - Not a valid import file!");
        dropIncoming();
        PackageProgress::instance()->finish();
        return PackageInvalid;
    }
    {
        // The trial connection has a name and a scope of its own, so m_backup stays untouched
        // while the new database is being judged.
        QSqlDatabase probe;
        const DatabaseCheck check =
            openPackageDatabase(incoming + database, QStringLiteral("BackupCheck"), kind, probe);
        // Closed on success as well as on failure, because the folder holding this database is
        // deleted or renamed next.
        dropConnection(probe);
        if (check != DatabaseCheck::Ok) {
            _KCDBLog::log(2, "loadBackupPackageFromLocal - The package database is %s", describe(check));
            KCDB_LOCATED("loadBackupPackageFromLocal - Cannot open backup database");
            dropIncoming();
            PackageProgress::instance()->finish();
            return isRefusal(check) ? PackageInvalid : QueryFailed;
        }
    }

    // The old connection has to go before its folder is deleted. From here on the previous package
    // cannot be brought back.
    dropBackup();
    const QString backup = backupFolder();
    if (!_deleteDir(backup)) {
        KCDB_LOCATED("loadBackupPackageFromLocal - Delete temp unzip workspace failed!");
        dropIncoming();
        PackageProgress::instance()->finish();
        return QueryFailed;
    }
    // Both folders sit side by side in the class management folder, so this renames one directory
    // and copies nothing. The old backup folder must be gone by now, since the rename does not
    // replace an existing folder that has content.
    if (!QDir().rename(withoutSlash(incoming), withoutSlash(backup))) {
        KCDB_LOCATED("loadBackupPackageFromLocal - Create backup unzip workspace failed!");
        dropIncoming();
        PackageProgress::instance()->finish();
        return QueryFailed;
    }
    // Opened again at its final path, since the trial connection pointed into the incoming folder.
    // If this fails, m_backupType is still None and no package counts as loaded.
    if (openPackageDatabase(backup + database, QLatin1String(BackupConnection), kind, m_backup, true)
        != DatabaseCheck::Ok) {
        KCDB_LOCATED("loadBackupPackageFromLocal - Cannot open backup database");
        PackageProgress::instance()->finish();
        return QueryFailed;
    }
    m_backupType = kind;
    PackageProgress::instance()->finish();
    return Success;
}

// Appends the package's active or inactive students to the caller's list, which stays as it was on
// any failure. NotFound means that no package is loaded.
int ClassPackageOperations::queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                                    KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!backupExists())
        return NotFound;
    QList<KiruVisionStudent> found;
    const int result = m_worker->queryStudents(found, active, order, m_backup);
    if (result != Success)
        return result;
    // The stored photo names mean something only inside the package; callers get the full path of
    // the unpacked file, or an empty path when the photo is refused.
    for (KiruVisionStudent& student : found)
        student.photoPath = rebasedPhoto(student.photoPath);
    students.append(found);
    return Success;
}

// Turns a photo name from a package row into a file path in the backup folder, using the loaded
// kind to decide which form of name is valid. A row without a photo gives an empty path silently,
// while a refused name is also logged. The restore uses it too.
QString ClassPackageOperations::rebasedPhoto(const QString& stored) const
{
    if (stored.isEmpty())
        return {};
    const QString photo = packagePhoto(backupFolder(), stored, m_backupType);
    if (photo.isEmpty())
        _KCDBLog::log(3, "The package's photo \"%s\" is not taken", qUtf8Printable(stored));
    return photo;
}

// --- Cloud -----------------------------------------------------------------------

int ClassPackageOperations::loadFromCloud(PackageTransfer::Service service, const QString& remotePath,
                                          const QString& remoteId, const char* kSignature)
{
    // Held through the download and the local load, which locks the same mutex again.
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!m_transfer) {
        KCDB_LOCATED("Load backup failed, no cloud transfer");
        return BadState;
    }
    // The listing offers names by their ending in any letter case; the
    // local file is ours, named with the kind's exact ending, so the remote
    // name never chooses a local path.
    const Kind kind = kindOfPath(remotePath.toLower());
    if (kind != Kind::Whole && kind != Kind::Students) {
        KCDB_LOCATED("Load backup failed, cannot access temp backup path");
        return QueryFailed;
    }
    const QString temp = SuitePaths::privateTempFolder();
    if (temp.isEmpty()) {
        KCDB_LOCATED("Load backup failed, cannot access temp backup path");
        return QueryFailed;
    }
    // The ending matters because the local load reads the kind from it: a remote "Term.ZVQX" is
    // fetched into a name ending in ".zvqx". The file is removed when this object goes, by which
    // time the local load has unpacked it.
    QTemporaryFile download(temp + QStringLiteral("/cloud-package-XXXXXX.") + endingOf(kind));
    if (!download.open()) {
        KCDB_LOCATED("Load backup failed, cannot access temp backup path");
        return QueryFailed;
    }
    // Closing keeps the file and its name, so the transfer can write to it by path.
    download.close();
    if (m_transfer->download(service, remoteId, download.fileName()) < 0) {
        KCDB_LOCATED(service == PackageTransfer::Service::GoogleDrive
                         ? "Load backup from google drive failed, download failed!"
                         : "Load backup from dropbox failed, download failed!");
        return QueryFailed;
    }
    return loadBackupPackageFromLocal(download.fileName());
}

// The name serves just to find the kind; the remote ID selects what is downloaded.
int ClassPackageOperations::loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId)
{
    return loadFromCloud(PackageTransfer::Service::GoogleDrive, packageName, remoteId,
                         "int VisionDatabaseManager::loadBackupPackageFromGoogleDrive(QString, QString)");
}

int ClassPackageOperations::loadBackupPackageFromDropbox(QString packageName, QString remoteId)
{
    return loadFromCloud(PackageTransfer::Service::Dropbox, packageName, remoteId,
                         "int VisionDatabaseManager::loadBackupPackageFromDropbox(QString, QString)");
}

// Lists the folder through the transfer and appends a path and ID pair for each whole package
// directly in it. Nothing is appended when the transfer is absent or browsing fails.
int ClassPackageOperations::queryCloud(PackageTransfer::Service service, const QString& folder,
                                       QList<QPair<QString, QString>>& packages, const char* kSignature)
{
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    const bool google = service == PackageTransfer::Service::GoogleDrive;
    if (!m_transfer) {
        KCDB_LOCATED(google ? "Query google drive failed, invalid data member!"
                            : "Query dropbox failed, invalid data member!");
        return BadState;
    }
    QList<PackageTransfer::RemoteObject> objects;
    if (m_transfer->browseFiles(service, folder, objects) < 0) {
        KCDB_LOCATED(google ? "Query google drive failed, browse files error!"
                            : "Query dropbox failed, browse files error!");
        return QueryFailed;
    }
    for (const PackageTransfer::RemoteObject& object : std::as_const(objects)) {
        if (object.isFolder)
            continue;
        const QString path = object.path;
        const int last = path.lastIndexOf(QLatin1Char('/'));
        // For "/Backups/a.zvq" the last slash is at 8 and the one before at 0, so the parent is
        // the 7 characters "Backups". Without a leading slash the earlier search gives -1 and the
        // same formula still holds. A file at the root, as "/a.zvq", has an empty parent.
        const int before = last > 0 ? path.lastIndexOf(QLatin1Char('/'), last - 1) : -1;
        const QString parent = last > 0 ? path.mid(before + 1, last - before - 1) : QString();
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        // A dot counts only after the last slash, so a dot in a folder name is not taken for the
        // file's ending.
        const QString suffix = dot > last ? path.mid(dot + 1) : QString();
        // Just the immediate parent's name is compared, so `folder` is matched as a single name
        // and files in deeper folders drop out. The suffix must be exactly "zvq", which leaves out
        // "zvqx" and "zvqs".
        if (QString::compare(parent, folder, Qt::CaseInsensitive) == 0
            && QString::compare(suffix, QLatin1String("zvq"), Qt::CaseInsensitive) == 0)
            packages.append({object.path, object.id});
    }
    return Success;
}

int ClassPackageOperations::queryAvailableBackupPackageFromGoogleDrive(QString folder,
                                                                       QList<QPair<QString, QString>>& packages)
{
    return queryCloud(PackageTransfer::Service::GoogleDrive, folder, packages,
                      "int VisionDatabaseManager::queryAvailableBackupPackageFromGoogleDrive(QString, "
                      "QList<QPair<QString, QString> >&)");
}

int ClassPackageOperations::queryAvailableBackupPackageFromDropbox(QString folder,
                                                                   QList<QPair<QString, QString>>& packages)
{
    return queryCloud(PackageTransfer::Service::Dropbox, folder, packages,
                      "int VisionDatabaseManager::queryAvailableBackupPackageFromDropbox(QString, "
                      "QList<QPair<QString, QString> >&)");
}

// The name is just a check that a package is meant; what gets deleted is decided by the remote ID.
// A wrong ending is answered before the transfer is looked at, so it gives InvalidArgument even
// without one.
int ClassPackageOperations::removeOnCloud(PackageTransfer::Service service, const QString& name,
                                          const QString& remoteId, const char* kSignature)
{
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    // The listing offers names by their ending in any letter case; each of
    // them can be removed.
    const QString lower = name.toLower();
    // Neither ending covers the other, as "zvqx" does not end in "zvq", so both are tested; a
    // "zvqs" name is refused.
    if (!lower.endsWith(QLatin1String("zvq")) && !lower.endsWith(QLatin1String("zvqx"))) {
        KCDB_LOCATED("Remove backup package failed, invalid file extension!");
        return InvalidArgument;
    }
    if (!m_transfer) {
        KCDB_LOCATED("Remove backup package failed, no cloud transfer");
        return BadState;
    }
    if (m_transfer->removeFile(service, remoteId) < 0) {
        KCDB_LOCATED("Remove backup package failed, network access error!");
        return QueryFailed;
    }
    return Success;
}

int ClassPackageOperations::removeBackupPackageOnGoogledrive(QString packageName, QString remoteId)
{
    return removeOnCloud(PackageTransfer::Service::GoogleDrive, packageName, remoteId,
                         "int VisionDatabaseManager::removeBackupPackageOnGoogledrive(QString, QString)");
}

int ClassPackageOperations::removeBackupPackageOnDropbox(QString packageName, QString remoteId)
{
    return removeOnCloud(PackageTransfer::Service::Dropbox, packageName, remoteId,
                         "int VisionDatabaseManager::removeBackupPackageOnDropbox(QString, QString)");
}
