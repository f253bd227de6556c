// Dated notes and evaluations of a membership. The two families differ only
// in their table, row id and texts, so one set of templates serves both.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "StoredText.h"
#include "ModuleLogs.h"

#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

namespace {

// Compile-time description of notes for the templates below. They use the same member names on
// either kind, so a further kind must supply each of them, and a Record with note, dateTime and
// csid.
struct NoteKind
{
    using Record = KiruVisionNote;
    // Pasted into the SQL text together with idColumn, since SQL cannot bind identifiers as
    // parameters. Both must therefore stay fixed constants and never carry input.
    static constexpr const char* table = "StudentNote";
    static constexpr const char* idColumn = "snid";
    static constexpr const char* prepareInsertFailed = "Prepare create student note error";
    static constexpr const char* insertFailed = "Create student note error";
    static constexpr const char* listFailed = "Query student note failed";
    static constexpr const char* existFailed = "Query note exist failed";
    static constexpr const char* prepareUpdateFailed = "Prepare update note failed";
    static constexpr const char* updateFailed = "Update student note";
    // Used as a format string with the row id as its one argument, so it must keep exactly one %u.
    // For snid 12 it reads "StudentNote snid(12) does not exist in db".
    static constexpr const char* notFound = "StudentNote snid(%u) does not exist in db";
    static constexpr const char* prepareDeleteFailed = "Prepare delete note failed";
    static constexpr const char* deleteFailed = "Delete student note";
    // Returns a reference so that the same accessor serves reading the id and storing a new one.
    // That is why the templates take a non-const Record even where they change nothing.
    static unsigned int& id(Record& record) { return record.snid; }
};

// The evaluation counterpart of NoteKind. Its table must keep the same column layout as
// StudentNote, because listRecords reads both by position.
struct EvaluationKind
{
    using Record = KiruVisionEvaluation;
    static constexpr const char* table = "StudentEvaluation";
    static constexpr const char* idColumn = "seid";
    static constexpr const char* prepareInsertFailed = "Prepare create student evaluation error";
    static constexpr const char* insertFailed = "Create student evaluation error";
    static constexpr const char* listFailed = "Query student evaluation failed";
    static constexpr const char* existFailed = "Query evaluation exist failed";
    static constexpr const char* prepareUpdateFailed = "Prepare update evaluation failed";
    static constexpr const char* updateFailed = "Update student evaluation";
    static constexpr const char* notFound = "StudentEvaluation seid(%u) does not exist in db";
    static constexpr const char* prepareDeleteFailed = "Prepare delete evaluation failed";
    static constexpr const char* deleteFailed = "Delete student evaluation";
    static unsigned int& id(Record& record) { return record.seid; }
};

// Adds one row under a csid the caller has already obtained from membershipOf. The record is
// changed only after the insert succeeds, so a failure leaves its id and csid as they were. A
// single statement needs no Savepoint.
template <typename Kind>
int insertRecord(QSqlDatabase db, unsigned int csid, typename Kind::Record& record, const char* kSignature)
{
    // Checked before any SQL runs, so a rejected text returns its own status and leaves the table
    // untouched.
    if (const int texts = checkStoredText(record.note, "note", kSignature); texts != Success)
        return texts;
    QSqlQuery query(db);
    // Only the table name is formatted in; the values are bound. For notes this gives "INSERT INTO
    // StudentNote (csid, dateTime, note) VALUES (?,?,?)", and the bind calls below must follow
    // that column order.
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (csid, dateTime, note) VALUES (?,?,?)")
                           .arg(QLatin1String(Kind::table)))) {
        KCDB_QUERY_FAILED(Kind::prepareInsertFailed, query);
        return QueryFailed;
    }
    query.addBindValue(csid);
    // Stored as text in the format that listRecords parses back. Changing the format would leave
    // existing rows unreadable as dates, and any part of the time it omits is lost.
    query.addBindValue(record.dateTime.toString(QLatin1String(DateTimeFormat)));
    query.addBindValue(record.note);
    if (!query.exec()) {
        KCDB_QUERY_FAILED(Kind::insertFailed, query);
        return QueryFailed;
    }
    // Gives the caller the new row's id, which later updates and deletions need together with
    // csid.
    Kind::id(record) = query.lastInsertId().toUInt();
    record.csid = csid;
    return Success;
}

// Appends the rows of the membership, newest first; with a period only those
// with from <= dateTime <= to.
template <typename Kind>
int listRecords(QSqlDatabase db, unsigned int csid, QList<typename Kind::Record>& records, const QDateTime* from,
                const QDateTime* to, const char* kSignature)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // SQLite sorts the stored values, not parsed dates, so newest first holds only while the text
    // format sorts chronologically.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE csid = %2 ORDER BY dateTime DESC")
                        .arg(QLatin1String(Kind::table))
                        .arg(csid))) {
        KCDB_QUERY_FAILED(Kind::listFailed, query);
        return QueryFailed;
    }
    // Rows are collected here first, so a failed query leaves the caller's list as it was.
    QList<typename Kind::Record> found;
    while (query.next()) {
        typename Kind::Record record;
        // Columns are read by their position in SELECT *: 0 is the row id, 2 the dateTime and 3
        // the note. Adding or moving a table column ahead of these would shift the values.
        Kind::id(record) = query.value(0).toUInt();
        // Text that does not match the format gives an invalid QDateTime; without a period the row
        // is still listed.
        record.dateTime = QDateTime::fromString(query.value(2).toString(), QLatin1String(DateTimeFormat));
        record.note = query.value(3).toString();
        record.csid = csid;
        // The filter applies only when both ends are given. With 09:00 to 10:00, rows at exactly
        // 09:00 and 10:00 stay and one at 10:01 is skipped; a from later than to yields an empty
        // result with Success.
        if (from && to && !(*from <= record.dateTime && record.dateTime <= *to))
            continue;
        found.append(record);
    }
    records.append(found);
    return Success;
}

// Runs the existence check `statement` for the row `id`, leaving the query
// finished. QueryFailed and NotFound are logged under the caller's
// `kSignature`.
template <typename Kind>
int requireRecord(QSqlQuery& query, const QString& statement, unsigned int id, const char* kSignature)
{
    if (!query.exec(statement)) {
        KCDB_QUERY_FAILED(Kind::existFailed, query);
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, Kind::notFound, id);
        return NotFound;
    }
    // The callers prepare their next statement on this same query object, so the SELECT is closed
    // first.
    query.finish();
    return Success;
}

// Rewrites the note text of an existing row; dateTime is left as stored. The row is first looked
// up by id alone, then updated by id and csid. If row 7 belongs to csid 3 and the record says 4,
// the lookup succeeds but the update matches no row, and NotFound is returned.
template <typename Kind>
int updateRecord(QSqlDatabase db, typename Kind::Record& record, const char* kSignature)
{
    const unsigned int id = Kind::id(record);
    if (const int texts = checkStoredText(record.note, "note", kSignature); texts != Success)
        return texts;
    // Covers both the check and the update. Only the last line releases it, so each early return
    // leaves it unreleased.
    Savepoint savepoint(db);
    QSqlQuery query(db);
    // The two names fill %1 and %2 in one call, then the number takes the remaining %3, for
    // example "SELECT * FROM StudentNote WHERE snid = 7".
    const QString exists = QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                               .arg(QLatin1String(Kind::table), QLatin1String(Kind::idColumn))
                               .arg(id);
    if (const int found = requireRecord<Kind>(query, exists, id, kSignature); found != Success)
        return found;
    if (!query.prepare(QStringLiteral("UPDATE %1 SET note = ? WHERE %2 = ? AND csid = ?")
                           .arg(QLatin1String(Kind::table), QLatin1String(Kind::idColumn)))) {
        KCDB_QUERY_FAILED(Kind::prepareUpdateFailed, query);
        return QueryFailed;
    }
    query.addBindValue(record.note);
    query.addBindValue(id);
    query.addBindValue(record.csid);
    if (!query.exec()) {
        KCDB_QUERY_FAILED(Kind::updateFailed, query);
        return QueryFailed;
    }
    // A record whose csid is not its row's changes nothing: say so.
    if (query.numRowsAffected() < 1) {
        _KCDBLog::log(3, Kind::notFound, id);
        return NotFound;
    }
    return savepoint.release() ? Success : QueryFailed;
}

// Removes one row. Here the lookup already includes csid, so a record with the wrong membership
// ends as NotFound before the DELETE is prepared. The record itself keeps its id and csid
// afterwards.
template <typename Kind>
int deleteRecord(QSqlDatabase db, typename Kind::Record& record, const char* kSignature)
{
    const unsigned int id = Kind::id(record);
    Savepoint savepoint(db);
    QSqlQuery query(db);
    const QString exists = QStringLiteral("SELECT * FROM %1 WHERE %2 = %3 AND csid = %4")
                               .arg(QLatin1String(Kind::table), QLatin1String(Kind::idColumn))
                               .arg(id)
                               .arg(record.csid);
    if (const int found = requireRecord<Kind>(query, exists, id, kSignature); found != Success)
        return found;
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND csid = ?")
                           .arg(QLatin1String(Kind::table), QLatin1String(Kind::idColumn)))) {
        KCDB_QUERY_FAILED(Kind::prepareDeleteFailed, query);
        return QueryFailed;
    }
    query.addBindValue(id);
    query.addBindValue(record.csid);
    if (!query.exec()) {
        KCDB_QUERY_FAILED(Kind::deleteFailed, query);
        return QueryFailed;
    }
    return savepoint.release() ? Success : QueryFailed;
}

} // namespace

// The membership of the student (by sid) in the class (by cid).
int VisionDatabaseManager::membershipOf(const KiruVisionClass& cls, const KiruVisionStudent& student, QSqlDatabase db,
                                        unsigned int& csid, const char* kSignature)
{
    // Takes no lock itself: callers hold the mutex across this lookup and the work that follows,
    // so disjoinClass cannot remove the membership in between. cid and sid must already be filled
    // in, as studentId and subject are not consulted.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT csid FROM ClassStudent WHERE cid = %1 AND sid = %2").arg(cls.cid).arg(student.sid))) {
        KCDB_QUERY_FAILED("Query student exist failed", query);
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, "Student does not exist in db");
        return NotFound;
    }
    // If the pair has several membership rows, the first one returned is used. csid is written
    // only when a row is found.
    csid = query.value(0).toUInt();
    return Success;
}

// Resolves the membership first, so a student outside the class gets NotFound and no row is
// inserted. The connection is used as given, without joinClass's fallback to connection(), so it
// must be open.
int VisionDatabaseManager::createNote(KiruVisionClass cls, KiruVisionStudent student, KiruVisionNote& note,
                                      QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::createNote(KiruVisionClass, KiruVisionStudent, KiruVisionNote&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    unsigned int csid = 0;
    const int result = membershipOf(cls, student, db, csid, kSignature);
    return result != Success ? result : insertRecord<NoteKind>(db, csid, note, kSignature);
}

int VisionDatabaseManager::queryNotes(KiruVisionClass cls, KiruVisionStudent student, QList<KiruVisionNote>& notes,
                                      QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::queryNotes(KiruVisionClass, KiruVisionStudent, "
                                              "QList<KiruVisionNote>&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    unsigned int csid = 0;
    const int result = membershipOf(cls, student, db, csid, kSignature);
    // Null ends mean no period, so the whole membership is listed.
    return result != Success ? result : listRecords<NoteKind>(db, csid, notes, nullptr, nullptr, kSignature);
}

// Works on a copy of the record. It needs snid and csid as set by createNote or queryNotes.
int VisionDatabaseManager::writeNote(KiruVisionNote note, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::writeNote(KiruVisionNote, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    return updateRecord<NoteKind>(db, note, kSignature);
}

// Takes no connection from the caller; it asks for the worker's own while holding the mutex.
int VisionDatabaseManager::deleteNote(KiruVisionNote& note)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::deleteNote(KiruVisionNote&)";
    QMutexLocker locker(&mutex);
    return deleteRecord<NoteKind>(connection(), note, kSignature);
}

int VisionDatabaseManager::createEvaluation(KiruVisionClass cls, KiruVisionStudent student,
                                            KiruVisionEvaluation& evaluation, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::createEvaluation(KiruVisionClass, "
                                              "KiruVisionStudent, KiruVisionEvaluation&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    unsigned int csid = 0;
    const int result = membershipOf(cls, student, db, csid, kSignature);
    return result != Success ? result : insertRecord<EvaluationKind>(db, csid, evaluation, kSignature);
}

int VisionDatabaseManager::queryEvaluations(KiruVisionClass cls, KiruVisionStudent student,
                                            QList<KiruVisionEvaluation>& evaluations, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::queryEvaluations(KiruVisionClass, "
                                              "KiruVisionStudent, QList<KiruVisionEvaluation>&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    unsigned int csid = 0;
    const int result = membershipOf(cls, student, db, csid, kSignature);
    return result != Success ? result
                             : listRecords<EvaluationKind>(db, csid, evaluations, nullptr, nullptr, kSignature);
}

// Differs from the overload above only in passing the addresses of from and to, which turns on the
// period filter in listRecords. Rows outside the period are still read from the database and then
// dropped.
int VisionDatabaseManager::queryEvaluations(KiruVisionClass cls, KiruVisionStudent student, const QDateTime& from,
                                            const QDateTime& to, QList<KiruVisionEvaluation>& evaluations,
                                            QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::queryEvaluations(KiruVisionClass, KiruVisionStudent, const QDateTime&, "
        "const QDateTime&, QList<KiruVisionEvaluation>&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    unsigned int csid = 0;
    const int result = membershipOf(cls, student, db, csid, kSignature);
    return result != Success ? result : listRecords<EvaluationKind>(db, csid, evaluations, &from, &to, kSignature);
}

int VisionDatabaseManager::writeEvaluation(KiruVisionEvaluation evaluation, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::writeEvaluation(KiruVisionEvaluation, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    return updateRecord<EvaluationKind>(db, evaluation, kSignature);
}

// Needs seid and csid to belong to the same row; otherwise nothing is deleted and NotFound comes
// back.
int VisionDatabaseManager::deleteEvaluation(KiruVisionEvaluation& evaluation)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::deleteEvaluation(KiruVisionEvaluation&)";
    QMutexLocker locker(&mutex);
    return deleteRecord<EvaluationKind>(connection(), evaluation, kSignature);
}
