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
#include <QSqlError>
#include <QSqlQuery>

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
    QList<KiruVisionClass> classes;
    for (const bool active : {true, false}) {
        if (const int result = m_worker->queryAvailableClasses(classes, active, KiruVisionClass::CidAscending, m_backup);
            result != Success)
            return result;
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
        QList<KiruVisionStudent> members;
        if (const int result =
                m_worker->queryStudents(packageClass, members, true, KiruVisionStudent::FirstNameAscending, m_backup);
            result != Success)
            return result;
        for (const KiruVisionStudent& member : std::as_const(members))
            m_worker->joinClass(member, packageClass, main);
        if (const int result = restoreNotes(packageClass, main); result != Success)
            return result;
    }
    return Success;
}

int ClassPackageOperations::restoreNotes(const KiruVisionClass& packageClass, QSqlDatabase main)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::restoreFromBackup(int)";
    // The notes and evaluations of each membership the class has now, as
    // the package holds them; one already there (same time, same text) is
    // not written twice, so restoring a package again adds nothing.
    QSqlQuery members(m_backup);
    members.setForwardOnly(true);
    if (!members.prepare(QStringLiteral("SELECT cs.csid, s.studentId FROM ClassStudent cs JOIN Student s ON s.sid = "
                                        "cs.sid WHERE cs.cid = ? AND s.isActive <> 0"))) {
        KCDB_QUERY_FAILED("Restore notes failed", members);
        return QueryFailed;
    }
    members.addBindValue(packageClass.cid);
    if (!members.exec()) {
        KCDB_QUERY_FAILED("Restore notes failed", members);
        return QueryFailed;
    }
    QList<QPair<qint64, QString>> memberships;
    while (members.next())
        memberships.append({members.value(0).toLongLong(), members.value(1).toString()});
    members.finish();

    QSqlQuery target(main);
    if (!target.prepare(QStringLiteral("SELECT cs.csid FROM ClassStudent cs JOIN Class c ON c.cid = cs.cid JOIN "
                                       "Student s ON s.sid = cs.sid WHERE c.subject = ? COLLATE NOCASE AND "
                                       "s.studentId = ? COLLATE NOCASE"))) {
        KCDB_QUERY_FAILED("Restore notes failed", target);
        return QueryFailed;
    }
    for (const auto& [packageCsid, studentId] : std::as_const(memberships)) {
        target.addBindValue(packageClass.subject);
        target.addBindValue(studentId);
        if (!target.exec()) {
            KCDB_QUERY_FAILED("Restore notes failed", target);
            return QueryFailed;
        }
        if (!target.next())
            continue; // not a member here (the join was refused)
        const qint64 csid = target.value(0).toLongLong();
        target.finish();
        for (const char* table : {"StudentNote", "StudentEvaluation"}) {
            QSqlQuery rows(m_backup);
            rows.setForwardOnly(true);
            if (!rows.exec(QStringLiteral("SELECT dateTime, note FROM %1 WHERE csid = %2 ORDER BY dateTime")
                               .arg(QLatin1String(table))
                               .arg(packageCsid))) {
                KCDB_QUERY_FAILED("Restore notes failed", rows);
                return QueryFailed;
            }
            QSqlQuery insert(main);
            if (!insert.prepare(QStringLiteral("INSERT INTO %1 (csid, dateTime, note) SELECT ?, ?, ? WHERE NOT EXISTS "
                                               "(SELECT 1 FROM %1 WHERE csid = ? AND dateTime IS ? AND note IS ?)")
                                    .arg(QLatin1String(table)))) {
                KCDB_QUERY_FAILED("Restore notes failed", insert);
                return QueryFailed;
            }
            while (rows.next()) {
                const QVariant dateTime = rows.value(0);
                const QVariant note = rows.value(1);
                insert.addBindValue(csid);
                insert.addBindValue(dateTime);
                insert.addBindValue(note);
                insert.addBindValue(csid);
                insert.addBindValue(dateTime);
                insert.addBindValue(note);
                if (!insert.exec()) {
                    KCDB_QUERY_FAILED("Restore notes failed", insert);
                    return QueryFailed;
                }
            }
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
