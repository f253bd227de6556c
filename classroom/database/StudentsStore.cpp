// The students store: creation, rewrite, change of identifier, deletion and
// the reads by identifier or membership.

#include "VisionDatabaseManager.h"

#include "ClassDBSupport.h"
#include "StoredText.h"
#include "ModuleLogs.h"
#include "PhotoStore.h"

#include <QRect>
#include <QSqlQuery>
#include <QVariant>

using namespace ClassDB;

namespace {

// NOCASE folds only the ASCII letters, so a lookup for "ab12" finds a stored "AB12". SELECT * ties
// the column positions to the order in which the Student table was created; the callers read the
// row id as value(0) and the photo path as value(11).
constexpr const char* StudentWithId = "SELECT * FROM Student WHERE studentId = ? COLLATE NOCASE";
// The sid is not listed, so SQLite assigns it. The list order is the one bindStudent follows.
constexpr const char* InsertStudent =
    "INSERT INTO Student (firstName, lastName, gender, studentId, phone, email, address, parentName,"
    "parentPhone, parentEmail, photoPath, cropX, cropY, cropWidth, cropHeight, deviceId,isActive) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// Leaves the query before its first row, so the caller has to call next(). False covers a failed
// prepare and a failed exec alike; the driver's error stays in the query for the caller to log.
bool lookUpStudentId(QSqlQuery& query, const QString& studentId)
{
    if (!query.prepare(QLatin1String(StudentWithId)))
        return false;
    query.addBindValue(lookupKey(studentId));
    return query.exec();
}

// Puts `query` on the stored student whose identifier is `studentId`.
// QueryFailed (with `failed`) and NotFound are logged under the caller's
// `kSignature`.
int findStudent(QSqlQuery& query, const QString& studentId, const char* failed, const char* kSignature)
{
    if (!lookUpStudentId(query, studentId)) {
        KCDB_QUERY_FAILED(failed, query);
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, "Student does not exist in db");
        return NotFound;
    }
    // The query stays on the found row. Callers read the columns they need at once and call
    // finish() before they use the query for another statement.
    return Success;
}

// The seventeen written columns, in the order of the statements' lists.
void bindStudent(QSqlQuery& query, const KiruVisionStudent& student)
{
    // The values are bound by position only. Swapping two lines here, or two columns in one
    // statement, would store values in the wrong columns without an error, so this list, the
    // INSERT and the UPDATE in writeStudent change together.
    query.addBindValue(student.firstName);
    query.addBindValue(student.lastName);
    query.addBindValue(student.gender ? 1 : 0);
    query.addBindValue(student.studentId);
    query.addBindValue(student.phone);
    query.addBindValue(student.email);
    query.addBindValue(student.address);
    query.addBindValue(student.parentName);
    query.addBindValue(student.parentPhone);
    query.addBindValue(student.parentEmail);
    query.addBindValue(student.photoPath);
    query.addBindValue(student.cropX);
    query.addBindValue(student.cropY);
    query.addBindValue(student.cropWidth);
    query.addBindValue(student.cropHeight);
    query.addBindValue(student.deviceId);
    query.addBindValue(student.isActive ? 1 : 0);
}

// QRect takes int sizes, hence the casts. It is the region handed to the photo copy.
QRect cropOf(const KiruVisionStudent& student)
{
    return QRect(student.cropX, student.cropY, int(student.cropWidth), int(student.cropHeight));
}

// A crop means nothing without a photo, so it goes back to zero once the photo path is empty.
void clearCrop(KiruVisionStudent& student)
{
    student.cropX = 0;
    student.cropY = 0;
    student.cropWidth = 0;
    student.cropHeight = 0;
}

} // namespace

// The duplicate check, the photo copy and the insert run under the mutex and within one savepoint.
// On the database's own connections the caller's record is changed as well: it receives the path
// of the copied photo, possibly a cleared crop, and deviceId 1.
int VisionDatabaseManager::createStudent(KiruVisionStudent& student, QSqlDatabase db)
{
    // The logging macros pick up kSignature by name, so it has to be in scope wherever one of them
    // is used.
    static constexpr const char* kSignature = "int VisionDatabaseManager::createStudent(KiruVisionStudent&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (const int texts = checkStoredTexts(student, kSignature); texts != Success)
        return texts;
    Savepoint savepoint(db);
    {
        // The block ends the use of the cached lookup before the photo is copied and the insert
        // statement is taken from the same cache.
        StatementCache::Use lookup(m_statements, db, StudentWithId);
        QSqlQuery& query = lookup.query();
        if (lookup.prepared())
            query.addBindValue(student.studentId);
        // A statement that was not prepared is not executed; both failures share one branch, and
        // the query carries the error for the log.
        if (!lookup.prepared() || !query.exec()) {
            KCDB_QUERY_FAILED("Query studentId exist failed", query);
            return QueryFailed;
        }
        // One row is enough. Because of NOCASE, a stored "AB12" also blocks the creation of
        // "ab12".
        if (query.next()) {
            _KCDBLog::log(5, "createStudent studentId already exist");
            return StudentExists;
        }
    }

    QString copied;
    // On a connection that is not one of the database's own, the photo path, the crop and the
    // deviceId are stored as passed, and no file is copied.
    if (isOwnConnection(db)) {
        copied = _copyPhotoToDatabase(student.photoPath, cropOf(student));
        student.photoPath = copied;
        // An empty path from the copy does not stop the creation: the student is stored without a
        // photo. writeStudent is stricter and gives up when the copy fails.
        if (student.photoPath.isEmpty())
            clearCrop(student);
        student.deviceId = 1;
    }
    // A copy that no row names is removed again.
    auto dropCopy = [&copied] { removeDatabasePhoto(copied); };

    {
        StatementCache::Use insert(m_statements, db, InsertStudent);
        QSqlQuery& query = insert.query();
        if (!insert.prepared()) {
            KCDB_QUERY_FAILED("Prepare create class student error", query);
            dropCopy();
            return QueryFailed;
        }
        bindStudent(query, student);
        if (!query.exec()) {
            KCDB_QUERY_FAILED("Create class student error", query);
            dropCopy();
            return QueryFailed;
        }
    }
    // The inserted row counts only once the savepoint is released. If that fails, the copied file
    // has no row to belong to and is dropped too.
    if (!savepoint.release()) {
        dropCopy();
        return QueryFailed;
    }
    return Success;
}

// Finds the row by studentId and then rewrites all seventeen columns, so the caller must pass a
// complete record and not just the changed fields. The identifier is both the search key and a
// written value: passing "AB12" for a stored "ab12" finds that row and stores the new spelling. A
// different identifier is set with changeStudentId.
int VisionDatabaseManager::writeStudent(KiruVisionStudent& student, QSqlDatabase db)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::writeStudent(KiruVisionStudent&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    if (student.studentId.isEmpty()) {
        KCDB_LOCATED("Write student failed, invalid student id!");
        return InvalidArgument;
    }
    if (const int texts = checkStoredTexts(student, kSignature); texts != Success)
        return texts;
    Savepoint savepoint(db);
    QSqlQuery query(db);
    if (const int found = findStudent(query, student.studentId, "Query student exist failed", kSignature);
        found != Success)
        return found;
    // Both values are read before finish(), which gives up the row. The sid addresses the UPDATE,
    // and the old photo path decides whether a file has to be copied and later removed.
    const unsigned int sid = query.value(0).toUInt();
    const QString storedPhoto = query.value(11).toString();
    query.finish();

    QString copied;
    bool replacesPhoto = false;
    if (isOwnConnection(db)) {
        // An unchanged path means the row already names the right file, so nothing is copied or
        // deleted. Any other path, an empty one included, goes through the copy and marks the
        // stored photo for removal after the release.
        if (student.photoPath != storedPhoto) {
            bool copyFailed = false;
            copied = _copyPhotoToDatabase(student.photoPath, cropOf(student), &copyFailed);
            if (copyFailed) {
                // The student and the photo the row names stay as they were.
                KCDB_LOCATED("The student photo could not be copied; the student is unchanged");
                return QueryFailed;
            }
            student.photoPath = copied;
            replacesPhoto = true;
        }
        // Tested after the copy, so that a record whose photo was taken away also loses its crop.
        if (student.photoPath.isEmpty())
            clearCrop(student);
    }
    // Works on `copied` and not on student.photoPath. With an unchanged photo, student.photoPath
    // names the file the row still uses, and that file must survive a failed update; `copied` is
    // empty then.
    auto dropCopy = [&copied] { removeDatabasePhoto(copied); };

    // The row that the lookup found, by its id; studentId is rewritten too,
    // so the letter case of an identifier can change.
    if (!query.prepare(QStringLiteral(
            "UPDATE Student SET firstName = ?, LastName = ?, gender = ?, studentId = ?,phone = ?, email = ?, "
            "address = ?, parentName = ?, parentPhone = ?, parentEmail = ?,photoPath = ?, cropX = ?, cropY = ?, "
            "cropWidth = ?, cropHeight = ?, deviceId = ?,isActive = ? WHERE sid = %1").arg(sid))) {
        KCDB_QUERY_FAILED("Prepare update student failed", query);
        dropCopy();
        return QueryFailed;
    }
    // The sid is part of the statement text, so the seventeen bound values match the placeholders
    // exactly and the insert's binding order serves here too.
    bindStudent(query, student);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Update student info failed", query);
        dropCopy();
        return QueryFailed;
    }
    // Read before finish(). SQLite counts the rows an UPDATE matches even when no value differs,
    // so saving an identical record still gives 1; zero means the row is gone.
    const bool changed = query.numRowsAffected() > 0;
    query.finish();
    if (!changed) {
        dropCopy();
        return NotFound;
    }
    if (!savepoint.release()) {
        dropCopy();
        return QueryFailed;
    }
    // Only now that no row names it any more.
    if (replacesPhoto)
        removeDatabasePhoto(storedPhoto);
    return Success;
}

// Updates the studentId column alone. The record passed in is used only to find the student and
// keeps its old identifier, so the caller has to update it after Success.
int VisionDatabaseManager::changeStudentId(KiruVisionStudent& student, QString newId)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::changeStudentId(KiruVisionStudent&, QString)";
    QMutexLocker locker(&mutex);
    if (student.studentId.isEmpty()) {
        KCDB_LOCATED("Student id is empty");
        return InvalidArgument;
    }
    // The new identifier is checked before any database work, so a refused one leaves nothing to
    // undo.
    if (const int texts = checkStoredKey(newId, "new student id", kSignature); texts != Success)
        return texts;
    QSqlDatabase db = connection();
    Savepoint savepoint(db);
    QSqlQuery query(db);
    if (!lookUpStudentId(query, student.studentId)) {
        KCDB_QUERY_FAILED("Query student error", query);
        return QueryFailed;
    }
    if (!query.next()) {
        KCDB_LOCATED("Change student id failed, student does not exist!");
        return NotFound;
    }
    const unsigned int sid = query.value(0).toUInt();
    // Ends the first result so that the same query object can be prepared for the second lookup;
    // the sid has been saved by then.
    query.finish();
    // This lookup ignores letter case as well. From "ab12" to "AB12" it would find the student
    // itself and answer StudentExists, so a change of case alone goes through writeStudent.
    if (!lookUpStudentId(query, newId)) {
        KCDB_QUERY_FAILED("Query student error", query);
        return QueryFailed;
    }
    if (query.next()) {
        KCDB_LOCATED("Change student id failed, new student id already exists!");
        return StudentExists;
    }
    query.finish();
    // By id: the student found above, whatever the case of the record's id.
    if (!query.prepare(QStringLiteral("UPDATE Student SET studentId = ? WHERE sid = %1").arg(sid))) {
        KCDB_QUERY_FAILED("Prepare update failed", query);
        return QueryFailed;
    }
    query.addBindValue(newId);
    if (!query.exec()) {
        KCDB_QUERY_FAILED("Update student id", query);
        return QueryFailed;
    }
    if (query.numRowsAffected() < 1)
        return NotFound;
    return savepoint.release() ? Success : QueryFailed;
}

// Removes the student's notes, evaluations, memberships and row as one unit, and deletes the photo
// file only after that unit is released. A file cannot be rolled back, so it has to come last.
int VisionDatabaseManager::deleteStudent(KiruVisionStudent& student)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::deleteStudent(KiruVisionStudent&)";
    QMutexLocker locker(&mutex);
    if (student.studentId.isEmpty()) {
        KCDB_LOCATED("Delete student failed, invalid student id!");
        return InvalidArgument;
    }
    QSqlDatabase db = connection();
    // Declared outside the block because the path is needed after the savepoint and the query are
    // gone.
    QString storedPhoto;
    {
        Savepoint savepoint(db);
        QSqlQuery query(db);
        if (const int found = findStudent(query, student.studentId, "Query student exist failed", kSignature);
            found != Success)
            return found;
        const unsigned int sid = query.value(0).toUInt();
        storedPhoto = query.value(11).toString();
        query.finish();

        // One unit: a failure keeps the student with everything that hangs on it.
        const QString memberships = QStringLiteral("SELECT csid FROM ClassStudent WHERE sid = %1").arg(sid);
        // The order matters. Notes and evaluations are found through the student's ClassStudent
        // rows, so those rows must still exist; deleting them first would make the subquery empty
        // and leave the notes behind. For sid 7 the first statement removes the notes whose csid
        // is in (SELECT csid FROM ClassStudent WHERE sid = 7).
        const QString statements[][2] = {
            {QStringLiteral("DELETE FROM StudentNote WHERE csid IN (%1)").arg(memberships),
             QStringLiteral("Delete student note failed")},
            {QStringLiteral("DELETE FROM StudentEvaluation WHERE csid IN (%1)").arg(memberships),
             QStringLiteral("Delete student evaluation failed")},
            {QStringLiteral("DELETE FROM ClassStudent WHERE sid = %1").arg(sid), QStringLiteral("Delete student failed")},
            {QStringLiteral("DELETE FROM Student WHERE sid = %1").arg(sid), QStringLiteral("Delete student failed")},
        };
        // A DELETE that matches no row still succeeds, so a student who belongs to no class passes
        // all four steps. The first real error returns before the savepoint is released.
        for (const auto& statement : statements) {
            if (!query.exec(statement[0])) {
                KCDB_QUERY_FAILED(qPrintable(statement[1]), query);
                return QueryFailed;
            }
        }
        if (!savepoint.release())
            return QueryFailed;
    }
    // Only a copy in the database's own photo folder; a stored path that
    // points elsewhere names a file that is not ours.
    removeDatabasePhoto(storedPhoto);
    return Success;
}

// `student` is assigned only on Success; after QueryFailed or NotFound the caller's record is as
// it was.
int VisionDatabaseManager::getStudentById(QString studentId, KiruVisionStudent& student, QSqlDatabase db)
{
    static constexpr const char* kSignature =
        "int VisionDatabaseManager::getStudentById(QString, KiruVisionStudent&, QSqlDatabase)";
    QMutexLocker locker(&mutex);
    // A closed or default-constructed handle stands for the class database, reached through the
    // calling thread's own connection.
    if (!db.isOpen())
        db = connection();
    QSqlQuery query(db);
    if (const int found = findStudent(query, studentId, "Query class student exist failed", kSignature);
        found != Success)
        return found;
    student = studentFromRow(query);
    return Success;
}

// Takes the id of a membership, not of a student: two memberships of one student give the same
// record. As csid is the primary key of ClassStudent, the subquery yields at most one sid and one
// row is enough.
int VisionDatabaseManager::getStudentById(unsigned int csid, KiruVisionStudent& student)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::getStudentById(unsigned int, KiruVisionStudent&)";
    QMutexLocker locker(&mutex);
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("SELECT * FROM Student WHERE sid IN (SELECT sid FROM ClassStudent WHERE csid = %1)")
                        .arg(csid))) {
        KCDB_QUERY_FAILED("Query class student exist failed", query);
        return QueryFailed;
    }
    if (!query.next()) {
        _KCDBLog::log(3, "Student csid(%u) does not exist in db", csid);
        return NotFound;
    }
    student = studentFromRow(query);
    return Success;
}
