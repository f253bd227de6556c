// Restoring the loaded package into the class database: everything under
// the keep bits, or the students the teacher picked. One transaction of the
// class database each, after a copy of the file was set aside; the photo
// folder follows the transaction (PhotoChangeSet).

#include "ClassPackageOperations.h"

#include "ClassDBSupport.h"
#include "KiruVisionTeacher.h"
#include "ModuleLogs.h"
#include "PackageProgress.h"
#include "PhotoStore.h"
#include "VisionDatabaseManager.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <optional>

using namespace ClassPackages;
using namespace ClassDB;

namespace {

// One transaction on the class database; rolled back unless committed.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db)
        : m_db(db)
    {
        QSqlQuery query(m_db);
        m_open = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~Transaction()
    {
        if (m_open) {
            QSqlQuery query(m_db);
            query.exec(QStringLiteral("ROLLBACK"));
        }
    }
    bool isOpen() const { return m_open; }
    bool commit()
    {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("COMMIT")))
            return false;
        m_open = false;
        return true;
    }

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

// The loaded package's database attached read-only to the class database's
// connection as "package", so that memberships and notes are restored by set
// (one statement per class, on the lookup indexes) instead of by a lookup per
// row. While it is attached, functions that a schema names run only when
// they are harmless, as on the package's own connection. Detached when the
// object goes, after the restore's transaction has ended.
class AttachedPackage
{
public:
    AttachedPackage(QSqlDatabase main, const QString& file)
        : m_main(main)
    {
        QSqlQuery query(m_main);
        if (!query.exec(QStringLiteral("PRAGMA trusted_schema")) || !query.next())
            return;
        m_trusted = query.value(0).toInt() != 0;
        query.finish();
        if (!query.exec(QStringLiteral("PRAGMA trusted_schema = OFF")))
            return;
        // A URI so that the file is opened read-only: a journal beside it is
        // never played back into it.
        const QString uri = QStringLiteral("file:%1?mode=ro")
                                .arg(QString::fromLatin1(QUrl::toPercentEncoding(file, QByteArrayLiteral("/"))));
        if (!query.prepare(QStringLiteral("ATTACH DATABASE ? AS package")))
            return;
        query.addBindValue(uri);
        m_attached = query.exec();
        if (!m_attached)
            return;
        // Only the package itself will do (a connection without URIs would
        // have taken the text as a file name of its own).
        m_attached = query.exec(QStringLiteral("PRAGMA database_list"));
        bool found = false;
        while (m_attached && query.next()) {
            if (query.value(1).toString() == QLatin1String("package"))
                found = QFileInfo(query.value(2).toString()) == QFileInfo(file);
        }
        query.finish();
        m_open = found;
    }
    ~AttachedPackage()
    {
        QSqlQuery query(m_main);
        if (m_attached)
            query.exec(QStringLiteral("DETACH DATABASE package"));
        if (m_trusted)
            query.exec(QStringLiteral("PRAGMA trusted_schema = ON"));
    }
    AttachedPackage(const AttachedPackage&) = delete;
    AttachedPackage& operator=(const AttachedPackage&) = delete;
    bool isOpen() const { return m_open; }

private:
    QSqlDatabase m_main;
    bool m_trusted = false;
    bool m_attached = false;
    bool m_open = false;
};

int listAll(VisionDatabaseManager* worker, QSqlDatabase db, QList<KiruVisionStudent>& students)
{
    for (const bool active : {true, false}) {
        if (const int result = worker->queryStudents(students, active, KiruVisionStudent::FirstNameAscending, db);
            result != Success)
            return result;
    }
    return Success;
}

} // namespace

bool ClassPackageOperations::setAside(const char* kSignature)
{
    // A consistent copy of the class database as it is now, kept beside it
    // until the next restore or import.
    const QString aside = beforeRestorePath();
    QFile::remove(aside);
    QSqlQuery query(m_worker->connection());
    if (!query.prepare(QStringLiteral("VACUUM INTO ?"))) {
        KCDB_QUERY_FAILED("Setting the class database aside failed", query);
        return false;
    }
    query.addBindValue(aside);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Setting the class database aside failed", query);
        return false;
    }
    restrictToOwner(aside);
    return true;
}

int ClassPackageOperations::restoreFromBackup(int flags)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::restoreFromBackup(int)";
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!backupExists()) {
        KCDB_LOCATED("Restore failed, invalid backup data.");
        return NotFound;
    }
    if (!setAside(kSignature))
        return QueryFailed;
    QSqlDatabase main = m_worker->connection();
    std::optional<AttachedPackage> package;
    if (m_backupType == Kind::Whole) {
        package.emplace(main, m_backup.databaseName());
        if (!package->isOpen()) {
            KCDB_LOCATED("Restore failed, the package's database cannot be attached");
            return QueryFailed;
        }
    }
    PhotoChangeSet photos;
    Transaction transaction(main);
    if (!transaction.isOpen()) {
        KCDB_LOCATED("Restore failed, the class database is busy");
        return QueryFailed;
    }
    int result = restoreStudents(flags, main);
    if (result == Success && m_backupType == Kind::Whole) {
        if (!(flags & KiruVisionClassDBManagerIntf::KeepTeacherProfile))
            result = restoreTeacher(main);
        if (result == Success)
            result = restoreClasses(flags, main);
    }
    PackageProgress::instance()->finish();
    if (result != Success)
        return result;
    if (!transaction.commit()) {
        KCDB_LOCATED("Restore failed, commit failed");
        return QueryFailed;
    }
    photos.commit();
    return Success;
}

int ClassPackageOperations::restoreStudents(int flags, QSqlDatabase main)
{
    QList<KiruVisionStudent> students;
    if (const int result = listAll(m_worker, m_backup, students); result != Success)
        return result;
    QList<KiruVisionClass> classes;
    if (m_backupType == Kind::Whole) {
        for (const bool active : {true, false}) {
            if (const int result =
                    m_worker->queryAvailableClasses(classes, active, KiruVisionClass::CidAscending, m_backup);
                result != Success)
                return result;
        }
    }
    PackageProgress::instance()->begin(students.size() + classes.size());
    for (KiruVisionStudent& student : students) {
        student.photoPath = rebasedPhoto(student.photoPath);
        const int created = m_worker->createStudent(student, main);
        if (created == StudentExists && !(flags & KiruVisionClassDBManagerIntf::KeepExistingStudents))
            m_worker->writeStudent(student, main);
        PackageProgress::instance()->step();
    }
    return Success;
}

int ClassPackageOperations::restoreTeacher(QSqlDatabase main)
{
    KiruVisionTeacher package;
    KiruVisionTeacher current;
    if (const int result = m_worker->teacherInfo(package, m_backup); result != Success)
        return result;
    if (const int result = m_worker->teacherInfo(current, main); result != Success)
        return result;
    // The current photo goes with the write below (once the transaction
    // has committed), also when the package's profile has none.
    package.photoPath = rebasedPhoto(package.photoPath);
    m_worker->writeTeacherInfo(package);
    return Success;
}

int ClassPackageOperations::restoreClasses(int flags, QSqlDatabase main)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::restoreFromBackup(int)";
    QList<KiruVisionClass> classes;
    for (const bool active : {true, false}) {
        if (const int result = m_worker->queryAvailableClasses(classes, active, KiruVisionClass::CidAscending, m_backup);
            result != Success)
            return result;
    }
    // The package's notes and evaluations with an index on their membership,
    // so that each class finds its own without reading all of them (the
    // package's file has no index of its own and is attached read-only).
    // Temporary tables of this connection, dropped on the way out.
    struct TemporaryCopies
    {
        QSqlDatabase db;
        ~TemporaryCopies()
        {
            QSqlQuery query(db);
            for (const char* table : {"PackageStudentNote", "PackageStudentEvaluation"})
                query.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(QLatin1String(table)));
        }
    } copies{main};
    for (const char* table : {"StudentNote", "StudentEvaluation"}) {
        QSqlQuery query(main);
        const QString name = QStringLiteral("Package") + QLatin1String(table);
        if (!query.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS rid, csid, dateTime, note FROM "
                                       "package.%2")
                            .arg(name, QLatin1String(table)))
            || !query.exec(QStringLiteral("CREATE INDEX temp.%1ByMembership ON %1 (csid)").arg(name))) {
            KCDB_QUERY_FAILED("Restore notes failed", query);
            return QueryFailed;
        }
    }
    for (const KiruVisionClass& packageClass : std::as_const(classes)) {
        KiruVisionClass cls = packageClass;
        const int created = m_worker->createClass(cls, main);
        const bool overwrite =
            created == Success || (created == ClassExists && !(flags & KiruVisionClassDBManagerIntf::KeepExistingClasses));
        PackageProgress::instance()->step();
        if (!overwrite)
            continue;
        if (const int written = m_worker->writeClass(packageClass); written != Success)
            return written;
        // The class as stored now: the first of its subject in any letter case.
        QSqlQuery lookup(main);
        if (!lookup.prepare(QStringLiteral("SELECT min(cid) FROM main.Class WHERE subject = ? COLLATE NOCASE"))) {
            KCDB_QUERY_FAILED("Restore memberships failed", lookup);
            return QueryFailed;
        }
        lookup.addBindValue(packageClass.subject);
        if (!lookup.exec()) {
            KCDB_QUERY_FAILED("Restore memberships failed", lookup);
            return QueryFailed;
        }
        if (!lookup.next() || lookup.value(0).isNull())
            continue;
        const qint64 cid = lookup.value(0).toLongLong();
        lookup.finish();
        if (const int result = restoreMemberships(packageClass, cid, main); result != Success)
            return result;
        if (const int result = restoreNotes(packageClass, main); result != Success)
            return result;
    }
    return Success;
}

int ClassPackageOperations::restoreMemberships(const KiruVisionClass& packageClass, qint64 cid, QSqlDatabase main)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::restoreFromBackup(int)";
    // The package's active members of the class (any class of its subject,
    // as the package's member listing has them) join the class here: each as
    // the first student of its ID in any letter case, once, in the order of
    // the listing (first names, then the package's rows), unless a member
    // already. Members without an ID, or whose ID is not here, are left out.
    QSqlQuery insert(main);
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO main.ClassStudent (cid, sid) "
            "SELECT :cid, target FROM ("
            "  SELECT (SELECT min(s.sid) FROM main.Student s WHERE s.studentId = p.studentId COLLATE NOCASE) AS target,"
            "         row_number() OVER (ORDER BY p.firstName, p.sid) AS place"
            "  FROM package.Student p"
            "  WHERE p.isActive = 1 AND coalesce(p.studentId, '') <> '' AND p.sid IN (SELECT sid FROM "
            "    package.ClassStudent WHERE sid IS NOT NULL AND cid IN (SELECT cid FROM package.Class WHERE subject = "
            "    :subject COLLATE NOCASE))"
            ") WHERE target IS NOT NULL AND NOT EXISTS (SELECT 1 FROM main.ClassStudent cs WHERE cs.cid = :cid AND "
            "  cs.sid = target) "
            "GROUP BY target ORDER BY min(place)"))) {
        KCDB_QUERY_FAILED("Restore memberships failed", insert);
        return QueryFailed;
    }
    insert.bindValue(QStringLiteral(":cid"), cid);
    insert.bindValue(QStringLiteral(":subject"), packageClass.subject);
    if (!insert.exec()) {
        KCDB_QUERY_FAILED("Restore memberships failed", insert);
        return QueryFailed;
    }
    return Success;
}

int ClassPackageOperations::restoreNotes(const KiruVisionClass& packageClass, QSqlDatabase main)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::restoreFromBackup(int)";
    // The notes and evaluations of the package class's memberships of
    // active students go to the membership of the same student (by ID, any
    // letter case) in the class of the same subject here; a membership the
    // class does not have here takes none. One already there (same time,
    // same text) is not written twice, so restoring a package again adds
    // nothing; nor is one the package holds twice. Written in the package's
    // order: by membership, then by time.
    for (const char* table : {"StudentNote", "StudentEvaluation"}) {
        QSqlQuery insert(main);
        if (!insert.prepare(QStringLiteral(
                                "INSERT INTO main.%1 (csid, dateTime, note) "
                                "SELECT target, dateTime, note FROM ("
                                "  SELECT m.target, n.dateTime, n.note,"
                                "         row_number() OVER (ORDER BY m.csid, n.dateTime, n.rid) AS place"
                                "  FROM (SELECT pcs.csid, (SELECT min(cs.csid) FROM main.ClassStudent cs JOIN "
                                "          main.Class c ON c.cid = cs.cid JOIN main.Student s ON s.sid = cs.sid WHERE "
                                "          c.subject = :subject COLLATE NOCASE AND s.studentId = ps.studentId COLLATE "
                                "          NOCASE) AS target"
                                "        FROM package.ClassStudent pcs JOIN package.Student ps ON ps.sid = pcs.sid"
                                "        WHERE pcs.cid = :cid AND ps.isActive <> 0) m"
                                "  JOIN temp.Package%1 n ON n.csid = m.csid"
                                "  WHERE m.target IS NOT NULL"
                                ") r WHERE NOT EXISTS (SELECT 1 FROM main.%1 t WHERE t.csid = r.target AND t.dateTime IS "
                                "  r.dateTime AND t.note IS r.note) "
                                "GROUP BY target, dateTime, note ORDER BY min(place)")
                                .arg(QLatin1String(table)))) {
            KCDB_QUERY_FAILED("Restore notes failed", insert);
            return QueryFailed;
        }
        insert.bindValue(QStringLiteral(":subject"), packageClass.subject);
        insert.bindValue(QStringLiteral(":cid"), packageClass.cid);
        if (!insert.exec()) {
            KCDB_QUERY_FAILED("Restore notes failed", insert);
            return QueryFailed;
        }
    }
    return Success;
}

int ClassPackageOperations::restoreStudentsFromBackup(QList<KiruVisionStudent> chosen)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::restoreStudentsFromBackup(QList<KiruVisionStudent>)";
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (!backupExists()) {
        KCDB_LOCATED("Restore failed, invalid backup data.");
        return NotFound;
    }
    if (!setAside(kSignature))
        return QueryFailed;
    QSqlDatabase main = m_worker->connection();
    PhotoChangeSet photos;
    Transaction transaction(main);
    if (!transaction.isOpen()) {
        KCDB_LOCATED("Restore failed, the class database is busy");
        return QueryFailed;
    }
    // Every student created or overwritten answers 0; otherwise the first
    // failure, while the others are still restored.
    int result = Success;
    PackageProgress::instance()->begin(chosen.size());
    for (const KiruVisionStudent& pick : std::as_const(chosen)) {
        PackageProgress::instance()->step();
        KiruVisionStudent student;
        if (m_worker->getStudentById(pick.studentId, student, m_backup) != Success)
            continue;
        student.photoPath = rebasedPhoto(student.photoPath);
        int outcome = m_worker->createStudent(student, main);
        if (outcome == StudentExists)
            outcome = m_worker->writeStudent(student, main);
        if (outcome != Success && result == Success)
            result = outcome;
    }
    PackageProgress::instance()->finish();
    if (!transaction.commit()) {
        KCDB_LOCATED("Restore failed, commit failed");
        return QueryFailed;
    }
    photos.commit();
    return result;
}
