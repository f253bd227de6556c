// The classes store of the worker: lookups, listing, creation, rewrite,
// renaming, duplication and deletion of classes.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "StoredText.h"
#include "ModuleLogs.h"

#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

namespace {

// The six written columns, in the order of the statements' lists.
void bindClass(QSqlQuery& query, const KiruVisionClass& cls)
{
    // The values fill the ? marks by position, so this order has to match the column lists of both
    // the INSERT in createClass() and the UPDATE in writeClass(). The cid is not bound: the insert
    // produces a new one, and the update carries it in its WHERE text.
    query.addBindValue(cls.subject);
    query.addBindValue(cls.description);
    query.addBindValue(cls.grade);
    query.addBindValue(cls.icon);
    // Stored as 1 or 0, the same two numbers that queryAvailableClasses() filters on.
    query.addBindValue(cls.isActive ? 1 : 0);
    query.addBindValue(cls.password);
}

// Success when no stored class is named `subject` (the query is then
// finished); otherwise QueryFailed with `failed` or ClassExists with `taken`,
// both logged under the caller's `kSignature`.
int requireFreeSubject(QSqlQuery& query, const QString& subject, const char* failed, const char* taken,
                       const char* kSignature)
{
    if (!lookUpSubject(query, subject)) {
        // The macro takes the line number from this place and the signature from the parameter, so
        // the log names the calling method together with a line inside this helper.
        KCDB_QUERY_FAILED(failed, query);
        return QueryFailed;
    }
    if (query.next()) {
        // The query still stands on the found row here; the callers return at once, and the
        // destructor of their query ends the read.
        KCDB_LOCATED(taken);
        return ClassExists;
    }
    query.finish();
    return Success;
}

} // namespace

int VisionDatabaseManager::getClassBySubject(QString subject, KiruVisionClass& cls, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::getClassBySubject(QString, KiruVisionClass&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    QSqlQuery query(db);
    if (!lookUpSubject(query, subject)) {
        KCDB_QUERY_FAILED("Query class exist failed", query);
        // The record is reset on both failing paths, so a caller that overlooks the result does
        // not go on with the values it passed in. getClassById() keeps the same rule.
        cls = KiruVisionClass();
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, "Class subject does not exist in db");
        cls = KiruVisionClass();
        return NotFound;
    }
    cls = classFromRow(query);
    return Success;
}

int VisionDatabaseManager::getClassById(unsigned int cid, KiruVisionClass& cls, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::getClassById(unsigned int, KiruVisionClass&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    QSqlQuery query(db);
    // An unsigned number formats to digits only, so it can stand in the statement text without
    // being bound.
    if (!query.exec(QStringLiteral("SELECT * FROM Class WHERE cid = %1").arg(cid))) {
        KCDB_QUERY_FAILED("Query class exist failed", query);
        cls = KiruVisionClass();
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, "Class id(%u) does not exist in db", cid);
        cls = KiruVisionClass();
        return NotFound;
    }
    cls = classFromRow(query);
    return Success;
}

int VisionDatabaseManager::queryAvailableClasses(QList<KiruVisionClass>& classes, bool active,
                                                 KiruVisionClass::ClassOrderType order, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::queryAvailableClasses(QList<KiruVisionClass>&, "
                                              "bool, KiruVisionClass::ClassOrderType, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    const QString clause = classOrderClause(order);
    QSqlQuery query(db);
    // Has to be set before exec(). The rows are read once from first to last, so Qt need not keep
    // them for moving back.
    query.setForwardOnly(true);
    // `active` selects one of two groups: false lists the inactive classes, not all classes. The
    // order clause goes in as text because a bound value would be a constant and would not sort by
    // a column.
    if (!query.exec(QStringLiteral("SELECT * FROM Class WHERE isActive = %1 ORDER BY %2").arg(active ? 1 : 0).arg(clause))) {
        KCDB_QUERY_FAILED("Query class error", query);
        return QueryFailed;
    }
    while (query.next())
        classes.append(classFromRow(query));
    return Success;
}

int VisionDatabaseManager::createClass(KiruVisionClass& cls, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::createClass(KiruVisionClass&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (cls.subject.isEmpty()) {
        KCDB_LOCATED("Subject is empty");
        return InvalidArgument;
    }
    if (const int texts = checkStoredTexts(cls, kSignature); texts != Success)
        return texts;
    // Locals are destroyed in reverse order: first the query, which ends an open read, then the
    // savepoint, which rolls back unless released, then the locker. An early return such as
    // ClassExists, with the query still on a row, depends on this; with the two declarations
    // swapped, the rollback would run under an open read. The other writing methods declare them
    // in the same order.
    Savepoint savepoint(db);
    QSqlQuery query(db);
    // The mutex stays held from this check to the insert, so no other method that takes it can
    // store the same subject in between.
    if (const int found = requireFreeSubject(query, cls.subject, "Query class error",
                                             "Create class failed, subject already exists!", kSignature);
        found != Success)
        return found;
    if (!query.prepare(QStringLiteral("INSERT INTO Class (subject, description, grade, icon, isActive, password) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"))) {
        KCDB_QUERY_FAILED("Prepare create class error", query);
        return QueryFailed;
    }
    bindClass(query, cls);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Create class error", query);
        return QueryFailed;
    }
    // Read before finish() and kept in a local until the release has succeeded, so after a failure
    // cls.cid still holds what the caller passed in.
    const unsigned int cid = query.lastInsertId().toUInt();
    query.finish();
    if (!savepoint.release())
        return QueryFailed;
    cls.cid = cid;
    return Success;
}

int VisionDatabaseManager::writeClass(KiruVisionClass cls)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::writeClass(KiruVisionClass)";
    QMutexLocker locker(&mutex);
    if (cls.subject.isEmpty()) {
        KCDB_LOCATED("Subject is empty");
        return InvalidArgument;
    }
    if (const int texts = checkStoredTexts(cls, kSignature); texts != Success)
        return texts;
    QSqlDatabase db = connection();
    Savepoint savepoint(db);
    QSqlQuery query(db);
    if (const int found = findClass(query, cls.subject, kSignature); found != Success)
        return found;
    // Column 0 of the found row is the cid. It has to be read before finish(), which gives up the
    // row.
    const unsigned int cid = query.value(0).toUInt();
    query.finish();
    // The row that the lookup found, by its id: the stored subject takes the
    // record's letter case.
    if (!query.prepare(QStringLiteral("UPDATE Class SET subject = ?, description = ?, grade = ?, icon = ?, "
                                      "isActive = ? , password = ? WHERE cid = %1").arg(cid))) {
        KCDB_QUERY_FAILED("Prepare update class failed", query);
        return QueryFailed;
    }
    bindClass(query, cls);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Update class info", query);
        return QueryFailed;
    }
    // SQLite counts a matched row even when its values stay the same, so saving an unchanged
    // record is still Success.
    if (query.numRowsAffected() < 1)
        return NotFound;
    return savepoint.release() ? Success : QueryFailed;
}

int VisionDatabaseManager::changeClassSubject(KiruVisionClass& cls, QString newSubject)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::changeClassSubject(KiruVisionClass&, QString)";
    QMutexLocker locker(&mutex);
    if (cls.subject.isEmpty()) {
        KCDB_LOCATED("Subject is empty");
        return InvalidArgument;
    }
    // Only the new subject is checked, because only it gets stored; the old one serves as a search
    // key.
    if (const int texts = checkStoredKey(newSubject, "new class subject", kSignature); texts != Success)
        return texts;
    QSqlDatabase db = connection();
    Savepoint savepoint(db);
    QSqlQuery query(db);
    if (!lookUpSubject(query, cls.subject)) {
        KCDB_QUERY_FAILED("Query class error", query);
        return QueryFailed;
    }
    if (!query.next()) {
        KCDB_LOCATED("Change class subject failed, class not exists!");
        return NotFound;
    }
    const unsigned int cid = query.value(0).toUInt();
    query.finish();
    // This lookup ignores ASCII letter case and does not leave out the class being renamed. "Math"
    // to "Art" passes if no "Art" is stored, while "Math" to "MATH" finds the class itself and
    // returns ClassExists. A change of letter case alone goes through writeClass().
    if (const int found = requireFreeSubject(query, newSubject, "Query class error",
                                             "Change class subject failed, new subject already exists!", kSignature);
        found != Success)
        return found;
    // By id: the class found above is renamed even when the record holds its
    // subject in another letter case.
    if (!query.prepare(QStringLiteral("UPDATE Class SET subject = ? WHERE cid = %1").arg(cid))) {
        KCDB_QUERY_FAILED("Prepare update failed", query);
        return QueryFailed;
    }
    query.addBindValue(newSubject);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Update class subject", query);
        return QueryFailed;
    }
    if (query.numRowsAffected() < 1)
        return NotFound;
    // The record `cls` is not touched: after Success its subject is still the old name.
    return savepoint.release() ? Success : QueryFailed;
}

int VisionDatabaseManager::duplicateClass(KiruVisionClass source, QString newSubject, KiruVisionClass& copy)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::duplicateClass(KiruVisionClass, QString, KiruVisionClass&)";
    QMutexLocker locker(&mutex);
    if (const int texts = checkStoredKey(newSubject, "new class subject", kSignature); texts != Success)
        return texts;
    QSqlDatabase db = connection();
    Savepoint savepoint(db);
    QSqlQuery query(db);
    if (const int found = requireFreeSubject(query, newSubject, "Query class exist failed",
                                             "Duplicate class failed, new class subject already exists", kSignature);
        found != Success)
        return found;
    if (const int found = findClass(query, source.subject, kSignature); found != Success)
        return found;
    // The settings come from the stored source, not from the record passed in.
    const KiruVisionClass stored = classFromRow(query);
    query.finish();
    copy.subject = newSubject;
    copy.description = stored.description;
    copy.grade = stored.grade;
    copy.icon = stored.icon;
    copy.isActive = stored.isActive;
    copy.password = stored.password;

    // createClass() locks the same mutex again on this thread, so that mutex must be recursive.
    // Its savepoint nests in the one above because both use `db`: its release lets the joins below
    // see the new class, but the class stands only once the outer savepoint is released. It also
    // fills copy.cid.
    int result = createClass(copy, db);
    if (result != Success)
        return result;
    QList<KiruVisionStudent> members;
    // The members are collected in a list before the first joinClass() call, so no read of them is
    // open while the joins write.
    result = queryStudents(stored, members, true, KiruVisionStudent::FirstNameAscending, db);
    if (result != Success)
        return result;
    for (const KiruVisionStudent& student : std::as_const(members)) {
        // If the third of five joins fails, the return below undoes the first two joins and the
        // new class as well, since the outer savepoint was not released.
        result = joinClass(student, copy, db);
        if (result != Success)
            return result;
    }
    return savepoint.release() ? Success : QueryFailed;
}

int VisionDatabaseManager::deleteClass(KiruVisionClass& cls)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::deleteClass(KiruVisionClass&)";
    QMutexLocker locker(&mutex);
    if (cls.subject.isEmpty()) {
        KCDB_LOCATED("Delete class failed, invalid subject");
        return InvalidArgument;
    }
    QSqlDatabase db = connection();
    Savepoint savepoint(db);
    QSqlQuery query(db);
    // A DELETE that matches no row still succeeds, so without this lookup an unknown subject would
    // be reported as Success.
    if (const int found = findClass(query, cls.subject, kSignature); found != Success)
        return found;
    query.finish();

    // The memberships of the class end with their notes and evaluations; the
    // students themselves stay. One unit: a failure keeps everything.
    static const char* const statements[][2] = {
        {"DELETE FROM StudentNote WHERE csid IN (SELECT csid FROM ClassStudent WHERE cid IN "
         "(SELECT cid FROM Class WHERE subject = ? COLLATE NOCASE))",
         "Execute StudentNote deletion failed"},
        {"DELETE FROM StudentEvaluation WHERE csid IN (SELECT csid FROM ClassStudent WHERE cid IN "
         "(SELECT cid FROM Class WHERE subject = ? COLLATE NOCASE))",
         "Execute StudentEvaluation deletion failed"},
        {"DELETE FROM ClassStudent WHERE cid IN (SELECT cid FROM Class WHERE subject = ? COLLATE NOCASE)",
         "Execute ClassStudent deletion failed"},
        {"DELETE FROM Class WHERE subject = ? COLLATE NOCASE", "Delete class failed"},
    };
    // The order matters: notes and evaluations are found through ClassStudent, and the first three
    // statements find the cid through Class. If the Class row went first, the inner selects would
    // be empty and the memberships would stay behind.
    for (const auto& statement : statements) {
        if (!query.prepare(QLatin1String(statement[0]))) {
            KCDB_QUERY_FAILED(statement[1], query);
            return QueryFailed;
        }
        // Every statement has exactly one ? and is prepared anew, so the key is bound again in
        // each round.
        query.addBindValue(lookupKey(cls.subject));
        if (!query.exec()) {
            KCDB_QUERY_FAILED(statement[1], query);
            return QueryFailed;
        }
    }
    return savepoint.release() ? Success : QueryFailed;
}
