// Import of a single-class package as a new class with its active members.

#include "ClassPackageOperations.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"
#include "PackageDatabase.h"
#include "PackageProgress.h"
#include "PhotoStore.h"
#include "SuitePaths.h"
#include "VisionDatabaseManager.h"
#include "ZipHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace ClassPackages;
using namespace ClassDB;

int ClassPackageOperations::importClass(QString packagePath, KiruVisionClass& imported)
{
    // The text names VisionDatabaseManager, not this class; unpack() and setAside() get it as the
    // signature to log under.
    static constexpr const char* kSignature = "int VisionDatabaseManager::importClass(QString, KiruVisionClass&)";
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!QFileInfo(packagePath).isFile()) {
        KCDB_LOCATED("importClass - File is not exist!");
        return PackageMissing;
    }
    const QString work = workFolder();
    // The empty test comes first, so _deleteDir never gets an empty path.
    if (work.isEmpty() || !_deleteDir(work)) {
        KCDB_LOCATED("importClass - Delete temp unzip workspace failed!");
        return QueryFailed;
    }
    if (!SuitePaths::makePrivateFolder(work)) {
        KCDB_LOCATED("importClass - Create temp unzip workspace failed!");
        return QueryFailed;
    }
    // QFile::copy fails when the target exists, which is why the work folder is emptied first.
    // File names are appended straight to work and unzip, so both must end in a separator.
    const QString copy = work + QStringLiteral("visionTemp.zip");
    if (!QFile::copy(packagePath, copy)) {
        KCDB_LOCATED("importClass - Copy import file failed!");
        return QueryFailed;
    }
    // From here on each return calls finish() first, so a failed import leaves no progress
    // running; a new early return must do the same.
    PackageProgress* progress = PackageProgress::instance();
    const QString unzip = unzipFolder();
    if (const int result = unpack(copy, Kind::SingleClass, unzip, "importClass", kSignature); result != Success) {
        progress->finish();
        return result;
    }
    const QString database = unzip + QStringLiteral("visionTemp.db");
    if (!QFileInfo(database).isFile()) {
        KCDB_LOCATED("importClass - Not a valid import file!");
        progress->finish();
        return PackageInvalid;
    }
    QSqlDatabase package;
    const DatabaseCheck check = openPackageDatabase(database, QLatin1String(TempConnection), Kind::SingleClass, package);
    if (check != DatabaseCheck::Ok) {
        _KCDBLog::log(2, "importClass - The package database is %s", describe(check));
        KCDB_LOCATED("importClass - Cannot open temp database");
        progress->finish();
        // Only a database that cannot be opened counts as a failed query; any other bad check
        // blames the package.
        return check == DatabaseCheck::CannotOpen ? QueryFailed : PackageInvalid;
    }
    // Whatever the outcome, the package's connection goes.
    struct Drop
    {
        // A reference, because a second QSqlDatabase copy would keep the connection in use while
        // it is being removed.
        QSqlDatabase& db;
        ~Drop() { dropConnection(db); }
    } drop{package};

    // Both queries read the package's connection, not the class database, which is still
    // untouched; the returns up to BEGIN therefore need no rollback.
    QList<KiruVisionClass> classes;
    if (const int result = m_worker->queryAvailableClasses(classes, true, KiruVisionClass::CidAscending, package);
        result != Success) {
        progress->finish();
        return result;
    }
    if (classes.size() != 1) {
        _KCDBLog::log(2, "importClass - Available class is not equal to 1!! count : %d", int(classes.size()));
        KCDB_LOCATED("importClass - Not a valid import file!");
        progress->finish();
        return PackageInvalid;
    }
    QList<KiruVisionStudent> members;
    if (const int result = m_worker->queryStudents(classes.first(), members, true, KiruVisionStudent::CsidAscending, package);
        result != Success) {
        progress->finish();
        return result;
    }

    // The copy is set aside before the transaction begins, so it holds the state from before the
    // import.
    if (!setAside(kSignature)) {
        progress->finish();
        return QueryFailed;
    }
    QSqlDatabase main = m_worker->connection();
    PhotoChangeSet photos;
    {
        QSqlQuery begin(main);
        // IMMEDIATE takes SQLite's write lock at once, so another writer shows up here and not
        // halfway through the inserts.
        if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            KCDB_LOCATED("importClass - The class database is busy");
            progress->finish();
            return QueryFailed;
        }
    }
    auto rollback = [&main] {
        QSqlQuery query(main);
        query.exec(QStringLiteral("ROLLBACK"));
    };
    KiruVisionClass created = classes.first();
    // The package's cid was given in another database and may belong to a different class here, so
    // it is cleared before createClass.
    created.cid = 0;
    if (const int result = m_worker->createClass(created, main); result != Success) {
        rollback();
        progress->finish();
        return result;
    }
    progress->begin(members.size());
    // Each member is a copy, since its photo path is rewritten for this import while the list
    // stays as read.
    for (KiruVisionStudent member : std::as_const(members)) {
        const QString stored = member.photoPath;
        // An empty answer for a non-empty stored path means the photo was refused: that is logged
        // and the student is still created, without it. A student who had no photo logs nothing.
        member.photoPath = packagePhoto(unzip, stored, Kind::SingleClass);
        if (!stored.isEmpty() && member.photoPath.isEmpty())
            _KCDBLog::log(3, "importClass - The package's photo \"%s\" is not taken", qUtf8Printable(stored));
        m_worker->createStudent(member, main);
        m_worker->joinClass(member, created, main);
        progress->step();
    }
    QSqlQuery commit(main);
    // SQLite can leave the transaction open when COMMIT fails, for example on a busy database, so
    // it is rolled back explicitly.
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        rollback();
        KCDB_LOCATED("importClass - Commit failed");
        progress->finish();
        return QueryFailed;
    }
    // The photo changes are confirmed only once the rows are committed, so a rollback never
    // follows confirmed photos.
    photos.commit();
    progress->finish();
    // Set only on success; after a failure the caller's object is as it was.
    imported = created;
    return Success;
}
