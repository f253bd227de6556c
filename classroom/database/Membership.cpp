// Class membership: joining, ending a membership, asking for one.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "StoredText.h"
#include "ModuleLogs.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

namespace {

// The first row id selected by `statement` with `value` bound: 1 found,
// 0 none, -1 statement failed (`error` then tells why).
int firstId(StatementCache& statements, const QSqlDatabase& db, const char* statement, const QString& value,
            unsigned int& id, QString& error)
{
    StatementCache::Use use(statements, db, statement);
    QSqlQuery& query = use.query();
    if (use.prepared())
        query.addBindValue(lookupKey(value));
    if (!use.prepared() || !query.exec()) {
        error = query.lastError().text();
        return -1;
    }
    if (!query.next())
        return 0;
    id = query.value(0).toUInt();
    return 1;
}

constexpr const char* StudentSidOf = "SELECT sid FROM Student WHERE studentId = ? COLLATE NOCASE";
constexpr const char* ClassCidOf = "SELECT cid FROM Class WHERE subject = ? COLLATE NOCASE";

// The not-found lines of one membership operation.
struct PairTexts
{
    const char* studentMissing;
    const char* classMissing;
};

// Finds the student's sid, then the class's cid. `sid` is written as soon as
// the student is found, even when the class then is not. QueryFailed and
// NotFound are logged under the caller's `kSignature`.
int findPair(StatementCache& statements, const QSqlDatabase& db, const KiruVisionStudent& student,
             const KiruVisionClass& cls, unsigned int& sid, unsigned int& cid, const PairTexts& texts,
             const char* kSignature)
{
    QString failed;
    switch (firstId(statements, db, StudentSidOf, student.studentId, sid, failed)) {
    case -1:
        logQueryFailure("Query Student exist failed", failed, kSignature, __LINE__);
        return QueryFailed;
    case 0:
        KCDB_LOCATED(texts.studentMissing);
        return NotFound;
    }
    switch (firstId(statements, db, ClassCidOf, cls.subject, cid, failed)) {
    case -1:
        logQueryFailure("Query class exist failed", failed, kSignature, __LINE__);
        return QueryFailed;
    case 0:
        KCDB_LOCATED(texts.classMissing);
        return NotFound;
    }
    return Success;
}

constexpr const char* MembershipOfPair = "SELECT * FROM ClassStudent WHERE cid = ? AND sid = ?";
constexpr const char* InsertMembership = "INSERT INTO ClassStudent (cid, sid) VALUES (?, ?)";

} // namespace

int VisionDatabaseManager::joinClass(KiruVisionStudent student, KiruVisionClass cls, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::joinClass(KiruVisionStudent, KiruVisionClass, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (student.studentId.isEmpty() || cls.subject.isEmpty()) {
        KCDB_LOCATED("Join class failed, invalid parameters!");
        return InvalidArgument;
    }
    if (!db.isOpen())
        db = connection();
    Savepoint savepoint(db);
    unsigned int sid = 0;
    unsigned int cid = 0;
    static constexpr PairTexts texts{"Join class failed, student does not exist",
                                     "Join class failed, class does not exist"};
    if (const int found = findPair(m_statements, db, student, cls, sid, cid, texts, kSignature); found != Success)
        return found;
    {
        StatementCache::Use lookup(m_statements, db, MembershipOfPair);
        QSqlQuery& query = lookup.query();
        if (lookup.prepared()) {
            query.addBindValue(cid);
            query.addBindValue(sid);
        }
        if (!lookup.prepared() || !query.exec()) {
            KCDB_QUERY_FAILED("Query ClassStudent exist failed", query);
            return QueryFailed;
        }
        if (query.next())
            return Success; // a member already
    }
    {
        StatementCache::Use insert(m_statements, db, InsertMembership);
        QSqlQuery& query = insert.query();
        if (!insert.prepared()) {
            KCDB_QUERY_FAILED("Prepare ClassStudent insert failed", query);
            return QueryFailed;
        }
        query.addBindValue(cid);
        query.addBindValue(sid);
        if (!query.exec()) {
            KCDB_QUERY_FAILED("Execute ClassStudent insert failed", query);
            return QueryFailed;
        }
    }
    return savepoint.release() ? Success : QueryFailed;
}

int VisionDatabaseManager::disjoinClass(KiruVisionStudent& student, KiruVisionClass cls, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::disjoinClass(KiruVisionStudent&, KiruVisionClass, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (student.studentId.isEmpty() || cls.subject.isEmpty()) {
        KCDB_LOCATED("Disjoin class failed, invalid parameters!");
        return InvalidArgument;
    }
    if (!db.isOpen())
        db = connection();
    Savepoint savepoint(db);
    QSqlQuery query(db);
    // The caller's record learns its sid even when the class is missing.
    unsigned int& sid = student.sid;
    unsigned int cid = 0;
    static constexpr PairTexts texts{"Disjoin class failed, student does not exist",
                                     "Disjoin class failed, class does not exist"};
    if (const int found = findPair(m_statements, db, student, cls, sid, cid, texts, kSignature); found != Success)
        return found;
    if (!query.exec(QStringLiteral("SELECT csid FROM ClassStudent WHERE cid=%1 AND sid=%2").arg(cid).arg(sid))) {
        KCDB_QUERY_FAILED("Query ClassStudent exist failed", query);
        return QueryFailed;
    }
    if (!query.next())
        return Success; // no membership to end
    query.finish();

    // Every membership row of the pair goes, with the notes and evaluations
    // that hang on any of them; one unit, so a failure keeps them all.
    const QString memberships = QStringLiteral("SELECT csid FROM ClassStudent WHERE cid = %1 AND sid = %2").arg(cid).arg(sid);
    if (!query.exec(QStringLiteral("DELETE FROM StudentNote WHERE csid IN (%1)").arg(memberships))) {
        KCDB_QUERY_FAILED("Execute StudentNote deletion failed", query);
        return QueryFailed;
    }
    if (!query.exec(QStringLiteral("DELETE FROM StudentEvaluation WHERE csid IN (%1)").arg(memberships))) {
        KCDB_QUERY_FAILED("Execute StudentEvaluation deletion failed", query);
        return QueryFailed;
    }
    if (!query.prepare(QStringLiteral("DELETE FROM ClassStudent WHERE cid = ? AND sid = ?"))) {
        KCDB_QUERY_FAILED("Prepare ClassStudent deletion failed", query);
        return QueryFailed;
    }
    query.addBindValue(cid);
    query.addBindValue(sid);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Execute ClassStudent deletion failed", query);
        return QueryFailed;
    }
    return savepoint.release() ? Success : QueryFailed;
}

bool VisionDatabaseManager::isStudentInClass(KiruVisionClass& cls, QString studentId)
{
    static constexpr const char* kSignature = "bool VisionDatabaseManager::isStudentInClass(KiruVisionClass&, QString)";
    QMutexLocker locker(&mutex);
    if (cls.subject.isEmpty() || studentId.isEmpty()) {
        KCDB_LOCATED("Invalid parameters!");
        return false;
    }
    // Ids are compared after Unicode lower-casing, the rule the classroom
    // network keys its students by; SQLite's NOCASE folds ASCII letters
    // only, so the members' ids are compared here rather than in SQL.
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            "SELECT studentId FROM Student WHERE isActive = 1 AND sid IN (SELECT sid FROM ClassStudent WHERE cid IN "
            "(SELECT cid FROM Class WHERE isActive = 1 AND subject = ? COLLATE NOCASE))"))) {
        KCDB_QUERY_FAILED("Query studentId exist failed", query);
        return false;
    }
    query.addBindValue(lookupKey(cls.subject));
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Query studentId exist failed", query);
        return false;
    }
    const QString wanted = studentId.toLower();
    while (query.next())
        if (query.value(0).toString().toLower() == wanted)
            return true;
    return false;
}
