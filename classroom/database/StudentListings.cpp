// Student listings (all, members of a class, outside a class, in no class)
// and the comparisons of class memberships.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "ModuleLogs.h"
#include "StatementRows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

namespace {

// Used as a subselect inside larger statements; its single "?" becomes parameter 1 there. NOCASE
// folds ASCII letters only, so "Math" finds "MATH" but "É" does not find "é".
constexpr const char* ClassOfSubject = "SELECT cid FROM Class WHERE subject = ? COLLATE NOCASE";

// Runs the listing `statement` (with `subject` bound when given) and appends
// its students; QueryFailed is logged under the caller's `kSignature`.
int appendStudents(const QSqlDatabase& db, const QString& statement, const QString* subject,
                   QList<KiruVisionStudent>& students, const char* kSignature)
{
    // A statement that fails to prepare needs no check here: next() answers false at once and
    // failed() is tested after the loop.
    StatementRows rows(db, statement);
    if (subject)
        rows.bindText(1, *subject);
    // Rows are collected apart from the caller's list, so an error halfway through leaves that
    // list as it was. On success they are added after whatever it already held, which
    // compareClassStudents relies on.
    QList<KiruVisionStudent> found;
    while (rows.next())
        found.append(studentFromRow(rows));
    if (rows.failed()) {
        KCDB_ROWS_FAILED("Query students in class failed", rows);
        return QueryFailed;
    }
    students.append(std::move(found));
    return Success;
}

bool sameId(const QString& a, const QString& b)
{
    // Folds case for all of Unicode, unlike SQLite's NOCASE. A null and an empty text compare as
    // equal.
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

int VisionDatabaseManager::queryStudents(QList<KiruVisionStudent>& students, bool active,
                                         KiruVisionStudent::StudentOrderType order, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::queryStudents(QList<KiruVisionStudent>&, "
                                              "bool, KiruVisionStudent::StudentOrderType, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    // Only a digit and the clause from studentOrderClause are put into the statement text; values
    // that come from users are bound instead.
    const QString statement = QStringLiteral("SELECT * FROM Student WHERE isActive = %1 ORDER BY %2")
                                  .arg(active ? 1 : 0)
                                  .arg(studentOrderClause(order));
    return appendStudents(db, statement, nullptr, students, kSignature);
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
    return appendStudents(db, statement, nullptr, students, kSignature);
}

int VisionDatabaseManager::queryStudents(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                                         KiruVisionStudent::StudentOrderType order, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::queryStudents(KiruVisionClass, QList<KiruVisionStudent>&, bool, "
        "KiruVisionStudent::StudentOrderType, QSqlDatabase)";
    // No lock is taken here because listMembers takes it.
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
    // compareClassStudents gets here with the mutex already held by the same thread, so the mutex
    // has to be recursive.
    QMutexLocker locker(&mutex);
    QSqlQuery query(db);
    // The class is looked up first to tell a missing class from one without members. Without this
    // check an unknown subject would give an empty subselect, and the NOT IN form would then list
    // every student.
    if (const int found = findClass(query, cls.subject, kSignature); found != Success)
        return found;
    // Ends the lookup's read before the listing starts on the same connection.
    query.finish();

    const int flag = active ? 1 : 0;
    QString statement;
    // Only members can be ordered by csid, since it belongs to the membership row; for students
    // outside the class the order goes to studentOrderClause below. The join is needed because a
    // subselect with IN does not expose csid for sorting.
    if (members && (order == KiruVisionStudent::CsidAscending || order == KiruVisionStudent::CsidDescending)) {
        // The order of joining: each member's membership row in the class.
        statement = QStringLiteral("SELECT Student.* FROM ClassStudent JOIN Student ON Student.sid = ClassStudent.sid "
                                   "WHERE ClassStudent.cid IN (%1) AND Student.isActive = %2 "
                                   "ORDER BY ClassStudent.csid %3")
                        .arg(QLatin1String(ClassOfSubject))
                        .arg(flag)
                        .arg(order == KiruVisionStudent::CsidAscending ? QStringLiteral("ASC") : QStringLiteral("DESC"));
    } else {
        // For an active listing of members this reads "sid IN (...) AND isActive = 1"; for the
        // others, "sid NOT IN (...)". The null filter matters to the second form only: a single
        // null sid in the set would leave NOT IN without any match.
        statement = QStringLiteral("SELECT * FROM Student WHERE sid %1 (SELECT sid FROM ClassStudent WHERE cid IN (%2) "
                                   "AND sid IS NOT NULL) AND isActive = %3 ORDER BY %4")
                        .arg(members ? QStringLiteral("IN") : QStringLiteral("NOT IN"))
                        .arg(QLatin1String(ClassOfSubject))
                        .arg(flag)
                        .arg(studentOrderClause(order));
    }
    return appendStudents(db, statement, &cls.subject, students, kSignature);
}

int VisionDatabaseManager::compareClassStudents(KiruVisionClass first, KiruVisionClass second,
                                                QList<KiruVisionStudent>& missing)
{
    // Held over all four listings, so that no other holder of the mutex can change memberships
    // between reading the first class and the second.
    QMutexLocker locker(&mutex);
    QSqlDatabase db = connection();
    QList<KiruVisionStudent> firstMembers;
    QList<KiruVisionStudent> secondMembers;
    // Each listing covers one activity state, so two calls are needed per class; the second
    // appends to the first. The result is active members first, then inactive ones, each group by
    // first name.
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
    // Only one direction is compared. With first = {A1, B2} and second = {a1, C3}, "a1" is found
    // and C3 alone is added to missing; B2 is not reported.
    for (const KiruVisionStudent& student : std::as_const(firstMembers))
        firstIds.insert(student.studentId.toCaseFolded());
    for (const KiruVisionStudent& student : std::as_const(secondMembers)) {
        // missing is first touched here, after every query has succeeded, so an error return
        // leaves it unchanged.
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

    // A class that does not exist has nothing to compare with: nothing is
    // appended.
    {
        // The inner block destroys the query, and with it the open read, before the larger
        // statements run.
        QSqlQuery query(db);
        if (const int found = findClass(query, cls.subject, kSignature); found != Success)
            return found == NotFound ? Success : found;
    }
    // The class's own members, active or not (as the active and the
    // inactive member listings together), by ID; case folding matches
    // QString::compare with Qt::CaseInsensitive.
    QSet<QString> listed;
    {
        // Two subselects are nested: the subject gives the class, the class gives the sids. Only
        // the ids are read, because this set merely serves to exclude students.
        StatementRows rows(db, QStringLiteral("SELECT studentId FROM Student WHERE sid IN (SELECT sid FROM ClassStudent "
                                              "WHERE cid IN (%1) AND sid IS NOT NULL) AND isActive IN (0, 1)")
                                   .arg(QLatin1String(ClassOfSubject)));
        rows.bindText(1, cls.subject);
        while (rows.next())
            listed.insert(rows.text(0).toCaseFolded());
        if (rows.failed()) {
            KCDB_ROWS_FAILED("Query students in class failed", rows);
            return QueryFailed;
        }
    }
    // Students the caller already has in missing count as listed too, so repeated calls with the
    // same list do not add anyone twice.
    for (const KiruVisionStudent& student : std::as_const(missing))
        listed.insert(student.studentId.toCaseFolded());

    // The classes that count as the class itself: the same subject in any
    // letter case.
    QSet<qint64> itself;
    {
        // The subjects are compared here and not in SQL because NOCASE would miss pairs such as
        // "É" and "é". Inactive classes can be left out, as the statement below does not read them
        // either.
        StatementRows rows(db, QStringLiteral("SELECT cid, subject FROM Class WHERE isActive = 1"));
        while (rows.next()) {
            if (sameId(rows.text(1), cls.subject))
                itself.insert(rows.value(0).toLongLong());
        }
        if (rows.failed()) {
            KCDB_ROWS_FAILED("Query class exist failed", rows);
            return QueryFailed;
        }
    }

    // The members of every active class in one statement, in the order the
    // class-by-class comparison would find them: classes newest first,
    // within a class the active members before the inactive ones, each group
    // by first name. (One statement instead of four listings per class: with
    // two hundred classes the difference is seconds.) Half the rows repeat a
    // student already listed, so the sorted rows carry only what decides;
    // the kept students' records are read afterwards.
    QList<qint64> kept;
    // Maps a student's sid to its position in kept. A sid enters at most once: its studentId is
    // put into listed at the same moment, and later rows of that student are skipped.
    QHash<qint64, qsizetype> place;
    {
        // The inner joins drop membership rows whose class or student is gone or null. The
        // comparison isActive <> 0 yields 1 or 0, so sorting it downwards puts active members
        // first.
        StatementRows rows(db, QStringLiteral("SELECT Class.cid, Student.sid, Student.studentId FROM ClassStudent "
                                              "JOIN Class ON Class.cid = ClassStudent.cid "
                                              "JOIN Student ON Student.sid = ClassStudent.sid "
                                              "WHERE Class.isActive = 1 ORDER BY Class.cid DESC, "
                                              "(Student.isActive <> 0) DESC, Student.firstName ASC"));
        while (rows.next()) {
            // Skips every class whose subject equals the given one in any letter case, so members
            // of such a class are not reported on its account.
            if (itself.contains(rows.value(0).toLongLong()))
                continue;
            QString key = rows.text(2).toCaseFolded();
            // The first row of an id wins, so the sort order above decides which record is kept.
            // If class 9 holds "A1" and class 7 holds a different student "a1", both fold to "a1"
            // and only the one from class 9 is taken.
            if (!listed.contains(key)) {
                listed.insert(std::move(key));
                const qint64 sid = rows.value(1).toLongLong();
                place.insert(sid, kept.size());
                kept.append(sid);
            }
        }
        if (rows.failed()) {
            KCDB_ROWS_FAILED("Query students in class failed", rows);
            return QueryFailed;
        }
    }
    // Saves reading the whole Student table when there is nobody to report.
    if (kept.isEmpty())
        return Success;
    // Sized in advance, so that records can be put in their places in whatever order the table
    // delivers them.
    QList<KiruVisionStudent> found(kept.size());
    StatementRows rows(db, QStringLiteral("SELECT * FROM Student"));
    // With kept = {42, 7}, place is 42 -> 0 and 7 -> 1. If the table gives sid 7 first, it goes to
    // found[1], and 42 later to found[0], which restores the order of the comparison. Column 0 is
    // taken as the sid, so sid must stay the first column of Student.
    while (rows.next()) {
        const auto at = place.constFind(rows.value(0).toLongLong());
        if (at != place.constEnd())
            found[*at] = studentFromRow(rows);
    }
    if (rows.failed()) {
        KCDB_ROWS_FAILED("Query students in class failed", rows);
        return QueryFailed;
    }
    // The only change to the caller's list, made after the last query has succeeded.
    missing.append(std::move(found));
    return Success;
}

int VisionDatabaseManager::compareStudents(const KiruVisionStudent& first, const KiruVisionStudent& second)
{
    // Three results: -1 for different ids, 0 for the same student with equal data, 1 for the same
    // id with some difference.
    if (!sameId(first.studentId, second.studentId))
        return -1;
    // Letter case is ignored in every text, so "Ann" against "ANN" is no difference. The photo
    // path is not compared; a changed crop is, through the values below.
    const bool textsEqual = sameId(first.firstName, second.firstName) && sameId(first.lastName, second.lastName)
        && sameId(first.phone, second.phone) && sameId(first.email, second.email)
        && sameId(first.address, second.address) && sameId(first.parentName, second.parentName)
        && sameId(first.parentPhone, second.parentPhone) && sameId(first.parentEmail, second.parentEmail);
    const bool valuesEqual = first.gender == second.gender && first.cropX == second.cropX
        && first.cropY == second.cropY && first.cropWidth == second.cropWidth
        && first.cropHeight == second.cropHeight && first.isActive == second.isActive;
    return textsEqual && valuesEqual ? 0 : 1;
}
