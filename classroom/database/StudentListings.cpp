// Student listings (all, members of a class, outside a class, in no class)
// and the comparisons of class memberships.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

namespace {

constexpr const char* ClassOfSubject = "SELECT cid FROM Class WHERE subject = ? COLLATE NOCASE";

bool runListing(QSqlQuery& query, const QString& statement, const QString* subject)
{
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return false;
    if (subject)
        query.addBindValue(*subject);
    return query.exec();
}

// Runs the listing `statement` (with `subject` bound when given) and appends
// its students; QueryFailed is logged under the caller's `kSignature`.
int appendStudents(QSqlQuery& query, const QString& statement, const QString* subject,
                   QList<KiruVisionStudent>& students, const char* kSignature)
{
    if (!runListing(query, statement, subject)) {
        KCDB_QUERY_FAILED("Query students in class failed", query);
        return QueryFailed;
    }
    while (query.next())
        students.append(studentFromRow(query));
    return Success;
}

bool sameId(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

int VisionDatabaseManager::queryStudents(QList<KiruVisionStudent>& students, bool active,
                                         KiruVisionStudent::StudentOrderType order, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::queryStudents(QList<KiruVisionStudent>&, "
                                              "bool, KiruVisionStudent::StudentOrderType, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    const QString statement = QStringLiteral("SELECT * FROM Student WHERE isActive = %1 ORDER BY %2")
                                  .arg(active ? 1 : 0)
                                  .arg(studentOrderClause(order));
    QSqlQuery query(db);
    return appendStudents(query, statement, nullptr, students, kSignature);
}

int VisionDatabaseManager::queryStudentsNotInAnyClass(QList<KiruVisionStudent>& students, bool active,
                                                      KiruVisionStudent::StudentOrderType order, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::queryStudentsNotInAnyClass(QList<KiruVisionStudent>&, bool, "
        "KiruVisionStudent::StudentOrderType, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    // "IS NOT NULL": one membership row without a student would otherwise
    // make NOT IN unknown for every student.
    const QString statement =
        QStringLiteral("SELECT * FROM Student WHERE sid NOT IN (SELECT sid FROM ClassStudent WHERE sid IS NOT NULL) "
                       "AND isActive = %1 ORDER BY %2")
            .arg(active ? 1 : 0)
            .arg(studentOrderClause(order));
    QSqlQuery query(db);
    return appendStudents(query, statement, nullptr, students, kSignature);
}

int VisionDatabaseManager::queryStudents(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                                         KiruVisionStudent::StudentOrderType order, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::queryStudents(KiruVisionClass, QList<KiruVisionStudent>&, bool, "
        "KiruVisionStudent::StudentOrderType, QSqlDatabase)";
    return listMembers(cls, students, active, order, db, true, kSignature);
}

int VisionDatabaseManager::queryStudentsNotInClass(KiruVisionClass cls, QList<KiruVisionStudent>& students,
                                                   bool active, KiruVisionStudent::StudentOrderType order,
                                                   QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::queryStudentsNotInClass(KiruVisionClass, QList<KiruVisionStudent>&, bool, "
        "KiruVisionStudent::StudentOrderType, QSqlDatabase)";
    return listMembers(cls, students, active, order, db, false, kSignature);
}

int VisionDatabaseManager::listMembers(const KiruVisionClass& cls, QList<KiruVisionStudent>& students, bool active,
                                       KiruVisionStudent::StudentOrderType order, QSqlDatabase db, bool members,
                                       const char* kSignature)
{
    QMutexLocker locker(&mutex);
    QSqlQuery query(db);
    if (const int found = findClass(query, cls.subject, kSignature); found != Success)
        return found;
    query.finish();

    const int flag = active ? 1 : 0;
    QString statement;
    if (members && (order == KiruVisionStudent::CsidAscending || order == KiruVisionStudent::CsidDescending)) {
        // The order of joining: each member's membership row in the class.
        statement = QStringLiteral("SELECT Student.* FROM ClassStudent JOIN Student ON Student.sid = ClassStudent.sid "
                                   "WHERE ClassStudent.cid IN (%1) AND Student.isActive = %2 "
                                   "ORDER BY ClassStudent.csid %3")
                        .arg(QLatin1String(ClassOfSubject))
                        .arg(flag)
                        .arg(order == KiruVisionStudent::CsidAscending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    } else {
        statement = QStringLiteral("SELECT * FROM Student WHERE sid %1 (SELECT sid FROM ClassStudent WHERE cid IN (%2) "
                                   "AND sid IS NOT NULL) AND isActive = %3 ORDER BY %4")
                        .arg(members ? QStringLiteral("IN") : QStringLiteral("NOT IN"))
                        .arg(QLatin1String(ClassOfSubject))
                        .arg(flag)
                        .arg(studentOrderClause(order));
    }
    return appendStudents(query, statement, &cls.subject, students, kSignature);
}

int VisionDatabaseManager::compareClassStudents(KiruVisionClass first, KiruVisionClass second,
                                                QList<KiruVisionStudent>& missing)
{
    QMutexLocker locker(&mutex);
    QSqlDatabase db = connection();
    QList<KiruVisionStudent> firstMembers;
    QList<KiruVisionStudent> secondMembers;
    for (bool active : {true, false}) {
        const int result = queryStudents(first, firstMembers, active, KiruVisionStudent::FirstNameAscending, db);
        if (result != Success)
            return result;
    }
    for (bool active : {true, false}) {
        const int result = queryStudents(second, secondMembers, active, KiruVisionStudent::FirstNameAscending, db);
        if (result != Success)
            return result;
    }
    // Case folding matches QString::compare with Qt::CaseInsensitive.
    QSet<QString> firstIds;
    for (const KiruVisionStudent& student : std::as_const(firstMembers))
        firstIds.insert(student.studentId.toCaseFolded());
    for (const KiruVisionStudent& student : std::as_const(secondMembers)) {
        if (!firstIds.contains(student.studentId.toCaseFolded()))
            missing.append(student);
    }
    return Success;
}

int VisionDatabaseManager::compareAllClassStudents(KiruVisionClass cls, QList<KiruVisionStudent>& missing)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::compareAllClassStudents(KiruVisionClass, QList<KiruVisionStudent>&)";
    QMutexLocker locker(&mutex);
    QSqlDatabase db = connection();

    // The class's own members, active or not. A class that does not exist
    // has nothing to compare with: nothing is appended.
    QList<KiruVisionStudent> own;
    for (bool active : {true, false}) {
        const int result = queryStudents(cls, own, active, KiruVisionStudent::FirstNameAscending, db);
        if (result == NotFound)
            return Success;
        if (result != Success)
            return result;
    }
    QSet<QString> listed;
    for (const KiruVisionStudent& student : std::as_const(own))
        listed.insert(student.studentId.toCaseFolded());
    for (const KiruVisionStudent& student : std::as_const(missing))
        listed.insert(student.studentId.toCaseFolded());

    // The members of every active class in one statement, in the order the
    // class-by-class comparison would find them: classes newest first,
    // within a class the active members before the inactive ones, each group
    // by first name. (One statement instead of four listings per class: with
    // two hundred classes the difference is seconds.)
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT Class.subject, Student.* FROM ClassStudent "
                                   "JOIN Class ON Class.cid = ClassStudent.cid "
                                   "JOIN Student ON Student.sid = ClassStudent.sid "
                                   "WHERE Class.isActive = 1 "
                                   "ORDER BY Class.cid DESC, (Student.isActive <> 0) DESC, Student.firstName ASC"))) {
        KCDB_QUERY_FAILED("Query students in class failed", query);
        return QueryFailed;
    }
    QList<KiruVisionStudent> found;
    while (query.next()) {
        if (sameId(query.value(0).toString(), cls.subject))
            continue;
        // Half the rows repeat a student already listed: the ID decides
        // before the whole record is read. The subject comes first, then
        // the Student columns, the ID fifth.
        const QString key = query.value(1 + 4).toString().toCaseFolded();
        if (!listed.contains(key)) {
            listed.insert(key);
            found.append(studentFromRow(query, 1));
        }
    }
    missing.append(found);
    return Success;
}

int VisionDatabaseManager::compareStudents(const KiruVisionStudent& first, const KiruVisionStudent& second)
{
    if (!sameId(first.studentId, second.studentId))
        return -1;
    const bool textsEqual = sameId(first.firstName, second.firstName) && sameId(first.lastName, second.lastName)
        && sameId(first.phone, second.phone) && sameId(first.email, second.email)
        && sameId(first.address, second.address) && sameId(first.parentName, second.parentName)
        && sameId(first.parentPhone, second.parentPhone) && sameId(first.parentEmail, second.parentEmail);
    const bool valuesEqual = first.gender == second.gender && first.cropX == second.cropX
        && first.cropY == second.cropY && first.cropWidth == second.cropWidth
        && first.cropHeight == second.cropHeight && first.isActive == second.isActive;
    return textsEqual && valuesEqual ? 0 : 1;
}
