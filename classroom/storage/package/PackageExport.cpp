// Export of whole, students and single-class packages, locally and to the
// cloud. The class database is only read; each package is built in the
// work folder on its own connection and reaches its destination in one step.

#include "ClassPackageOperations.h"

#include "ClassDBSupport.h"
#include "KiruSystem.h"
#include "ModuleLogs.h"
#include "PackageDatabase.h"
#include "PackageMove.h"
#include "PackageProgress.h"
#include "SuitePaths.h"
#include "VisionDatabaseManager.h"
#include "ZipHelpers.h"
#include "ZipWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace ClassPackages;
using namespace ClassDB;

namespace {

// Joins the two texts, so "export" and "Close zip failed!" are logged as "export - Close zip
// failed!". That lets openWork and finishWork serve both kinds of export and still show which one
// failed.
void logPrefixed(const char* prefix, const char* text, const char* kSignature, int line)
{
    logLocated(qUtf8Printable(QStringLiteral("%1 - %2").arg(QLatin1String(prefix), QLatin1String(text))), kSignature,
               line);
}
// Needs `prefix` and `kSignature` in scope where it is used. It is a macro so that __LINE__ gives
// the line of the failure and not one inside logPrefixed.
#define KCDB_PREFIXED(text) logPrefixed(prefix, text, kSignature, __LINE__)

// One member of an exported class, or a student of no class.
struct PlannedStudent
{
    KiruVisionStudent student;
    // Written here for the first time (its row and photo entry).
    bool first = false;
    // The photo entry's name; empty when none is written.
    QString photoEntry;
};

struct PlannedClass
{
    KiruVisionClass cls;
    QList<PlannedStudent> members;
};

// What the package will hold, filled before the work folder is touched. The writing has to follow
// the order of planning, unassigned students first and then class by class, because
// PlannedStudent::first marks the earliest occurrence and later ones rely on its row.
struct Plan
{
    KiruVisionTeacher teacher;
    QString teacherPhoto;
    QList<PlannedStudent> unassigned;
    QList<PlannedClass> classes;
    // Number of distinct photo names, the teacher's included; it sets the length of the progress.
    int photoEntries = 0;
};

// A note or an evaluation. Both values are carried over as text, so the date reaches the package
// exactly as it was read.
struct DatedText
{
    QString dateTime;
    QString text;
};

// A photo that can be read gets an entry under its file name; one name is
// written once (every row names the same file then).
QString photoEntryFor(const QString& photoPath, QSet<QString>& entries)
{
    if (photoPath.isEmpty())
        return {};
    const QFileInfo info(photoPath);
    // An unreadable photo is logged and left out; it does not fail the export.
    if (!info.isFile() || !info.isReadable()) {
        _KCDBLog::log(3, "export - The photo %s is left out: it cannot be read", qUtf8Printable(photoPath));
        return {};
    }
    const QString name = info.fileName();
    if (entries.contains(name))
        return {};
    entries.insert(name);
    return name;
}

// Binds 17 values by position, so this order has to match the column list in the INSERT statements
// of exportPackage and exportClass. The photo path is a separate argument because the package
// stores another form than student.photoPath. `sid` is set only on success and is the student's
// number in the package, not in the class database.
bool insertStudent(QSqlQuery& query, const KiruVisionStudent& student, const QString& photoPath, qint64& sid)
{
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
    query.addBindValue(photoPath);
    query.addBindValue(student.cropX);
    query.addBindValue(student.cropY);
    query.addBindValue(student.cropWidth);
    query.addBindValue(student.cropHeight);
    query.addBindValue(student.deviceId);
    query.addBindValue(student.isActive ? 1 : 0);
    if (!query.exec())
        return false;
    sid = query.lastInsertId().toLongLong();
    return true;
}

// The class's own cid is not written: the package numbers its classes itself, and the new number
// comes back in `cid` for the membership rows.
bool insertClass(QSqlDatabase db, const KiruVisionClass& cls, qint64& cid)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("INSERT INTO Class (subject, description, grade, icon, isActive, password) "
                                      "VALUES (?, ?, ?, ?, ?, ?)")))
        return false;
    query.addBindValue(cls.subject);
    query.addBindValue(cls.description);
    query.addBindValue(cls.grade);
    query.addBindValue(cls.icon);
    query.addBindValue(cls.isActive ? 1 : 0);
    query.addBindValue(cls.password);
    if (!query.exec())
        return false;
    cid = query.lastInsertId().toLongLong();
    return true;
}

// Reads the dated rows of `table` (notes or evaluations) of the class
// database, newest first per membership.
bool readDated(QSqlDatabase main, const char* table, QHash<qint64, QList<DatedText>>& rows)
{
    QSqlQuery query(main);
    // The rows are read once from first to last, so Qt need not keep the earlier ones in memory.
    query.setForwardOnly(true);
    // A table name cannot be bound as a value, so it is put into the text. Callers pass fixed
    // literals.
    if (!query.exec(QStringLiteral("SELECT csid, dateTime, note FROM %1 ORDER BY csid, dateTime DESC")
                        .arg(QLatin1String(table))))
        return false;
    while (query.next())
        rows[query.value(0).toLongLong()].append({query.value(1).toString(), query.value(2).toString()});
    return true;
}

// The memberships of the class database, (cid, sid) -> csid.
bool readMemberships(QSqlDatabase main, QHash<QPair<qint64, qint64>, qint64>& memberships)
{
    QSqlQuery query(main);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT csid, cid, sid FROM ClassStudent ORDER BY csid")))
        return false;
    while (query.next()) {
        const QPair<qint64, qint64> key(query.value(1).toLongLong(), query.value(2).toLongLong());
        // Rows arrive by ascending csid and the first one stays: if csid 4 and 9 both join class 2
        // and student 7, the pair leads to 4.
        if (!memberships.contains(key))
            memberships.insert(key, query.value(0).toLongLong());
    }
    return true;
}

} // namespace

// Prepares an empty work folder, database and archive, and leaves a transaction open that
// finishWork commits. On failure it cleans up nothing itself: the callers pass the result to their
// fail(), which copes with a half-finished state.
int ClassPackageOperations::openWork(const QString& databaseFile, const QString& archive, KiruZip::Writer& zip,
                                     QSqlDatabase& work, Kind kind, const char* prefix, const char* kSignature)
{
    const QString folder = workFolder();
    // Clears out what an earlier export left, so that neither the database nor the archive starts
    // with old content. The empty name is tested first so that _deleteDir is not called with it.
    if (folder.isEmpty() || !_deleteDir(folder)) {
        KCDB_PREFIXED("Remove temp workspace failed!");
        return QueryFailed;
    }
    if (!SuitePaths::makePrivateFolder(folder)) {
        KCDB_LOCATED("Create temp workspace failed!");
        return QueryFailed;
    }
    const QString name = QLatin1String(TempConnection);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    work = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    work.setDatabaseName(databaseFile);
    if (!work.open()) {
        KCDB_PREFIXED("Cannot open temp database");
        return QueryFailed;
    }
    // Done before the tables are made, so that no student data is written while others could still
    // read the file.
    restrictToOwner(databaseFile);
    {
        // A work file: a crash abandons it, so it needs no journal.
        QSqlQuery query(work);
        // Both settings come before BEGIN, since SQLite refuses to change synchronous inside a
        // transaction.
        query.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
        query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    }
    if (zip.open(archive) != 0) {
        KCDB_PREFIXED("Open zip file failed.");
        return QueryFailed;
    }
    m_worker->createClassTable(work);
    m_worker->createStudentTable(work);
    // A students package gets these tables too, although its export puts no rows in them: the
    // check in PackageDatabase.cpp reports WrongTables when they are missing from anything but a
    // single-class package.
    if (kind != Kind::SingleClass) {
        m_worker->createStudentNoteTable(work);
        m_worker->createStudentEvaluationTable(work);
    }
    QSqlQuery query(work);
    // One transaction spans all the inserts; without it SQLite would commit after each row, which
    // is much slower for a large class list.
    if (!query.exec(QStringLiteral("BEGIN"))) {
        KCDB_PREFIXED("Cannot open temp database");
        return QueryFailed;
    }
    return Success;
}

// Turns the work files into the finished package. The order is fixed: commit, close the
// connection, add the database file to the archive, close the archive, then move it. The
// destination is not touched before the archive is complete. On failure the caller's fail()
// removes the archive.
int ClassPackageOperations::finishWork(QSqlDatabase& work, const QString& databaseFile, const QString& archive,
                                       KiruZip::Writer& zip, Kind kind, const QString& destination, bool replace,
                                       const char* prefix, const char* kSignature)
{
    {
        QSqlQuery query(work);
        if (!query.exec(QStringLiteral("COMMIT"))) {
            KCDB_PREFIXED("Write db to zip failed!");
            return QueryFailed;
        }
    }
    // Closed before the file is read into the archive, so that nothing is still using it. The
    // handle is empty afterwards, and dropConnection in the caller's fail() then has nothing to
    // do.
    dropConnection(work);
    // Any result but 0 is fatal here. A photo that cannot be read may be left out, but a package
    // without its database is worthless.
    if (_writeFiletoZip(zip, databaseFile, databaseEntryOf(kind)) != 0) {
        KCDB_PREFIXED("Write db to zip failed!");
        return QueryFailed;
    }
    // This is the extra step that the callers add to the number of photos.
    PackageProgress::instance()->step();
    if (zip.close() != 0) {
        KCDB_PREFIXED("Close zip failed!");
        return QueryFailed;
    }
    const int slash = destination.lastIndexOf(QLatin1Char('/'));
    // For "/a/b" this is "/a". For "/b" the part before the slash is empty, and the root folder is
    // asked for instead.
    const QString folder = slash < 0 ? destination : destination.left(slash);
    const qint64 free = KiruSystem::freeSpace(folder.isEmpty() ? QStringLiteral("/") : folder);
    // The size is known only now that the archive is closed. A negative answer for the free space
    // is not taken as a lack of it, and the move is tried anyway.
    if (free >= 0 && free < QFileInfo(archive).size()) {
        KCDB_PREFIXED("Destination disk free space is not enough!");
        return NoSpace;
    }
    if (movePackage(archive, destination, replace) != MoveResult::Moved) {
        KCDB_PREFIXED("Move file failed!");
        return QueryFailed;
    }
    return Success;
}

// The text passed last is the signature that log lines show. It is handed down because the code
// that logs is shared by several exports.
int ClassPackageOperations::exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned)
{
    return exportPackage(classes, packagePath, withUnassigned, Kind::Whole,
                         "int VisionDatabaseManager::exportToLocal(QList<KiruVisionClass>, QString, bool)");
}

// The class list only selects whose students go in: a students package receives student rows and
// photos, but no teacher data, class rows, memberships or notes.
int ClassPackageOperations::exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath,
                                                  bool withUnassigned)
{
    return exportPackage(classes, packagePath, withUnassigned, Kind::Students,
                         "int VisionDatabaseManager::exportStudentsToLocal(QList<KiruVisionClass>, QString, bool)");
}

// Works in two phases: it reads what it needs from the class database into a Plan, then writes the
// plan through openWork, the inserts and finishWork. `kind` decides which parts are written.
// Errors up to progress->begin return directly; from there on they go through fail().
int ClassPackageOperations::exportPackage(const QList<KiruVisionClass>& classes, const QString& path,
                                          bool withUnassigned, Kind kind, const char* kSignature)
{
    static constexpr const char* prefix = "export";
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    // An empty class list is valid when unassigned students are wanted; with neither there is
    // nothing to export.
    if (classes.isEmpty() && !withUnassigned) {
        KCDB_LOCATED("Export failed, null classes list");
        return InvalidArgument;
    }
    if (kindOfPath(path) != kind) {
        KCDB_LOCATED("Export failed, invalid file extension!");
        return InvalidArgument;
    }

    // Everything is read first, so that the number of entries is known and
    // a failed read leaves no work behind.
    QSqlDatabase main = m_worker->connection();
    Plan plan;
    QSet<QString> written; // studentIds, lower case
    QSet<QString> entries;
    if (kind == Kind::Whole) {
        if (const int result = m_worker->teacherInfo(plan.teacher, main); result != Success)
            return result;
        // The teacher's photo claims its name first, so a student's photo with the same file name
        // gets no entry of its own.
        plan.teacherPhoto = photoEntryFor(plan.teacher.photoPath, entries);
    }
    // Someone in two classes is planned twice but written once. In the first class `first` is true
    // and the photo is assigned; in the second it is false, and only the membership is added. The
    // studentId, regardless of case, tells students apart, so two rows with the same studentId
    // count as one student.
    auto plan_student = [&](const KiruVisionStudent& student) {
        PlannedStudent planned{student, false, {}};
        const QString key = student.studentId.toLower();
        if (!written.contains(key)) {
            written.insert(key);
            planned.first = true;
            planned.photoEntry = photoEntryFor(student.photoPath, entries);
        }
        return planned;
    };
    if (withUnassigned) {
        for (const bool active : {true, false}) {
            QList<KiruVisionStudent> students;
            if (const int result =
                    m_worker->queryStudentsNotInAnyClass(students, active, KiruVisionStudent::FirstNameAscending, main);
                result != Success)
                return result;
            for (const KiruVisionStudent& student : std::as_const(students))
                plan.unassigned.append(plan_student(student));
        }
    }
    QSet<QString> subjects;
    for (const KiruVisionClass& named : classes) {
        PlannedClass planned;
        // The caller's entry serves only for its subject. What is exported is the class as stored
        // now, not the caller's copy, which may be out of date.
        if (m_worker->getClassBySubject(named.subject, planned.cls, main) != Success)
            continue; // gone since the list was made
        // The same class named twice is exported once; a second copy would give the package two
        // classes with one subject.
        if (subjects.contains(planned.cls.subject.toLower()))
            continue;
        subjects.insert(planned.cls.subject.toLower());
        for (const bool active : {true, false}) {
            QList<KiruVisionStudent> members;
            if (const int result =
                    m_worker->queryStudents(planned.cls, members, active, KiruVisionStudent::FirstNameAscending, main);
                result != Success)
                return result;
            for (const KiruVisionStudent& member : std::as_const(members))
                planned.members.append(plan_student(member));
        }
        // A class without members is kept as well, so that a whole package still carries its row.
        plan.classes.append(planned);
    }
    plan.photoEntries = entries.size();

    QHash<QPair<qint64, qint64>, qint64> memberships;
    QHash<qint64, QList<DatedText>> notes;
    QHash<qint64, QList<DatedText>> evaluations;
    // Notes hang on memberships, and only a whole package writes those, so the other kind skips
    // the reading.
    if (kind == Kind::Whole) {
        if (!readMemberships(main, memberships) || !readDated(main, "StudentNote", notes)
            || !readDated(main, "StudentEvaluation", evaluations)) {
            KCDB_LOCATED("export - Reading the notes failed");
            return QueryFailed;
        }
    }

    PackageProgress* progress = PackageProgress::instance();
    // One step for each photo and one for the database file: 3 photos make 4 steps.
    progress->begin(plan.photoEntries + 1);
    // The names are appended directly, so workFolder() has to end with a slash.
    const QString database = workFolder() + QStringLiteral("visionBackup.db");
    const QString archive = workFolder() + QStringLiteral("visionDBBackup.zip");
    KiruZip::Writer zip;
    QSqlDatabase work;
    // The common way out once the progress has begun, usable at any point: dropConnection ignores
    // a handle that was not opened yet. The archive is abandoned before its file is removed, so
    // that the writer no longer holds it. The code is passed through to allow `return fail(...)`.
    auto fail = [&](int code) {
        zip.abandon();
        dropConnection(work);
        QFile::remove(archive);
        progress->finish();
        return code;
    };
    if (const int result = openWork(database, archive, zip, work, kind, prefix, kSignature); result != Success)
        return fail(result);

    // The photo was readable during planning but may have gone since. A result of -1 means just
    // that, and the export goes on without it; any other failure concerns the archive itself and
    // ends the export.
    auto writePhoto = [&](const QString& source, const QString& entry) {
        if (entry.isEmpty())
            return Success;
        const int result = _writeFiletoZip(zip, source, entry);
        if (result == -1) {
            _KCDBLog::log(3, "export - The photo %s is left out: it cannot be read", qUtf8Printable(source));
            return Success;
        }
        progress->step();
        return result == 0 ? Success : QueryFailed;
    };

    if (kind == Kind::Whole) {
        KiruVisionTeacher teacher = plan.teacher;
        // The package stores the bare file name, while the photo is still read from the full path
        // in plan.teacher. That is why a copy is changed here and not the plan.
        teacher.photoPath = teacher.photoPath.isEmpty() ? QString() : QFileInfo(teacher.photoPath).fileName();
        if (writePhoto(plan.teacher.photoPath, plan.teacherPhoto) != Success)
            return fail(QueryFailed);
        if (const int result = m_worker->writeTeacherInfo(teacher, work); result != Success)
            return fail(result);
    }

    // Prepared once and run for each row. Qt starts again at the first placeholder after every
    // exec, so the same statement can simply be bound anew.
    QSqlQuery studentInsert(work);
    QSqlQuery memberInsert(work);
    QSqlQuery noteInsert(work);
    QSqlQuery evaluationInsert(work);
    if (!studentInsert.prepare(QStringLiteral(
            "INSERT INTO Student (firstName, lastName, gender, studentId, phone, email, address, parentName,"
            "parentPhone, parentEmail, photoPath, cropX, cropY, cropWidth, cropHeight, deviceId, isActive) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))
        || !memberInsert.prepare(QStringLiteral("INSERT INTO ClassStudent (cid, sid) VALUES (?, ?)"))) {
        KCDB_QUERY_FAILED("export - Prepare failed", studentInsert);
        return fail(QueryFailed);
    }
    if (kind == Kind::Whole
        && (!noteInsert.prepare(QStringLiteral("INSERT INTO StudentNote (csid, dateTime, note) VALUES (?,?,?)"))
            || !evaluationInsert.prepare(
                QStringLiteral("INSERT INTO StudentEvaluation (csid, dateTime, note) VALUES (?,?,?)")))) {
        KCDB_QUERY_FAILED("export - Prepare failed", noteInsert);
        return fail(QueryFailed);
    }

    QHash<QString, qint64> workSids; // studentId (lower case) -> sid in the package
    auto writeStudent = [&](const PlannedStudent& planned) {
        // The row was written at an earlier occurrence, and workSids already knows its number.
        if (!planned.first)
            return Success;
        const QString stored =
            planned.student.photoPath.isEmpty() ? QString() : QFileInfo(planned.student.photoPath).fileName();
        qint64 sid = 0;
        if (!insertStudent(studentInsert, planned.student, stored, sid)) {
            KCDB_QUERY_FAILED("export - Write student failed", studentInsert);
            return QueryFailed;
        }
        // Recorded under the same lower-case key that planning used, so that each membership finds
        // the row whatever the case of its studentId.
        workSids.insert(planned.student.studentId.toLower(), sid);
        return writePhoto(planned.student.photoPath, planned.photoEntry);
    };
    // `csid` is the membership's number in the package. Rows are inserted in the order they were
    // read, newest first.
    auto writeDated = [](QSqlQuery& insert, qint64 csid, const QList<DatedText>& rows) {
        for (const DatedText& row : rows) {
            insert.addBindValue(csid);
            insert.addBindValue(row.dateTime);
            insert.addBindValue(row.text);
            if (!insert.exec())
                return false;
        }
        return true;
    };

    for (const PlannedStudent& planned : std::as_const(plan.unassigned)) {
        if (const int result = writeStudent(planned); result != Success)
            return fail(result);
    }
    for (const PlannedClass& planned : std::as_const(plan.classes)) {
        qint64 cid = 0;
        // In a students package no class row is written and `cid` stays 0; the loop below moves on
        // before it would be used.
        if (kind == Kind::Whole && !insertClass(work, planned.cls, cid)) {
            KCDB_LOCATED("export - Write class failed");
            return fail(QueryFailed);
        }
        for (const PlannedStudent& member : planned.members) {
            if (const int result = writeStudent(member); result != Success)
                return fail(result);
            if (kind != Kind::Whole)
                continue;
            memberInsert.addBindValue(cid);
            // The lookup succeeds even for a member first written with an earlier class or among
            // the unassigned students, because writeStudent has run for the first occurrence by
            // now.
            memberInsert.addBindValue(workSids.value(member.student.studentId.toLower()));
            if (!memberInsert.exec()) {
                KCDB_QUERY_FAILED("export - Write membership failed", memberInsert);
                return fail(QueryFailed);
            }
            const qint64 csid = memberInsert.lastInsertId().toLongLong();
            // Leads from the package's numbering back to that of the class database. If class 3
            // and student 7 are joined there by csid 12 and here by csid 1, the notes are looked
            // up under 12 and written under 1. With -1 no membership was found, and there are no
            // notes to copy.
            const qint64 mainCsid = memberships.value({qint64(planned.cls.cid), qint64(member.student.sid)}, -1);
            if (mainCsid >= 0
                && (!writeDated(noteInsert, csid, notes.value(mainCsid))
                    || !writeDated(evaluationInsert, csid, evaluations.value(mainCsid)))) {
                KCDB_QUERY_FAILED("export - Write note failed", noteInsert);
                return fail(QueryFailed);
            }
        }
    }
    // Resets the statements before finishWork commits and closes the connection they run on.
    studentInsert.finish();
    memberInsert.finish();
    noteInsert.finish();
    evaluationInsert.finish();

    // `replace` is false here, unlike in exportClass, so exportToCloud has to clear its old local
    // copy beforehand.
    if (const int result = finishWork(work, database, archive, zip, kind, path, false, prefix, kSignature);
        result != Success)
        return fail(result);
    progress->finish();
    return Success;
}

// Exports one class with its active members; inactive ones, the teacher's data and notes stay out.
// It shares openWork and finishWork with exportPackage but needs no plan: there is one class, so
// each member gets one row and one membership.
int ClassPackageOperations::exportClass(KiruVisionClass cls, QString packagePath)
{
    static constexpr const char* kSignature = "int VisionDatabaseManager::exportClass(KiruVisionClass, QString)";
    static constexpr const char* prefix = "exportClass";
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    if (const int result = _checkExportPath(packagePath); result != Success)
        return result;
    QSqlDatabase main = m_worker->connection();
    KiruVisionClass stored;
    // The class is looked up by cid, so the stored state is exported, whatever the other fields of
    // `cls` say.
    if (const int result = m_worker->getClassById(cls.cid, stored, main); result != Success)
        return result;
    QList<KiruVisionStudent> members;
    if (const int result =
            m_worker->queryStudents(stored, members, true, KiruVisionStudent::FirstNameAscending, main);
        result != Success)
        return result;

    // "photos/" and the file's own name: the only form the import takes.
    QList<QString> photoEntries;
    QSet<QString> entries;
    for (const KiruVisionStudent& member : std::as_const(members)) {
        const QString name = photoEntryFor(member.photoPath, entries);
        photoEntries.append(name.isEmpty() ? QString() : QStringLiteral("photos/") + name);
    }

    PackageProgress* progress = PackageProgress::instance();
    progress->begin(entries.size() + 1);
    const QString database = workFolder() + QStringLiteral("visionTemp.db");
    const QString archive = workFolder() + QStringLiteral("visionTemp.zip");
    KiruZip::Writer zip;
    QSqlDatabase work;
    auto fail = [&](int code) {
        zip.abandon();
        dropConnection(work);
        QFile::remove(archive);
        progress->finish();
        return code;
    };
    if (const int result = openWork(database, archive, zip, work, Kind::SingleClass, prefix, kSignature);
        result != Success)
        return fail(result);
    qint64 cid = 0;
    if (!insertClass(work, stored, cid)) {
        KCDB_LOCATED("exportClass - Write class failed");
        return fail(QueryFailed);
    }
    QSqlQuery studentInsert(work);
    QSqlQuery memberInsert(work);
    if (!studentInsert.prepare(QStringLiteral(
            "INSERT INTO Student (firstName, lastName, gender, studentId, phone, email, address, parentName,"
            "parentPhone, parentEmail, photoPath, cropX, cropY, cropWidth, cropHeight, deviceId, isActive) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))
        || !memberInsert.prepare(QStringLiteral("INSERT INTO ClassStudent (cid, sid) VALUES (?, ?)"))) {
        KCDB_QUERY_FAILED("exportClass - Prepare failed", studentInsert);
        return fail(QueryFailed);
    }
    // The photo goes before the row, because the row stores the name of the entry.
    for (int i = 0; i < members.size(); ++i) {
        QString relative = photoEntries.at(i);
        if (!relative.isEmpty()) {
            const int written = _writeFiletoZip(zip, members.at(i).photoPath, relative);
            if (written == -1) {
                _KCDBLog::log(3, "exportClass - The photo %s is left out: it cannot be read",
                              qUtf8Printable(members.at(i).photoPath));
                // Without the photo in the archive the row must not name it, so the student is
                // stored with an empty photo path.
                relative.clear();
            } else if (written != 0) {
                return fail(QueryFailed);
            } else {
                progress->step();
            }
        }
        qint64 sid = 0;
        if (!insertStudent(studentInsert, members.at(i), relative, sid)) {
            KCDB_QUERY_FAILED("exportClass - Write student failed", studentInsert);
            return fail(QueryFailed);
        }
        memberInsert.addBindValue(cid);
        memberInsert.addBindValue(sid);
        if (!memberInsert.exec()) {
            KCDB_QUERY_FAILED("exportClass - Write membership failed", memberInsert);
            return fail(QueryFailed);
        }
    }
    studentInsert.finish();
    memberInsert.finish();
    // Here `replace` is true, so the move may put the package in place of a file already at that
    // path.
    if (const int result =
            finishWork(work, database, archive, zip, Kind::SingleClass, packagePath, true, prefix, kSignature);
        result != Success)
        return fail(result);
    progress->finish();
    return Success;
}

// --- Cloud -----------------------------------------------------------------------

int ClassPackageOperations::exportToCloud(PackageTransfer::Service service, const QList<KiruVisionClass>& classes,
                                          const QString& folder, QString name, bool withUnassigned, Kind kind,
                                          const char* kSignature)
{
    // exportPackage locks the same mutex again on this thread, so it has to be a recursive one. It
    // stays locked until the upload ends: this keeps two exports from sharing the local file, but
    // others that need the mutex wait that long.
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    const bool google = service == PackageTransfer::Service::GoogleDrive;
    if (!m_transfer) {
        KCDB_LOCATED(google ? "Export to google drive failed, no cloud transfer" : "Export to dropbox failed, no cloud transfer");
        return BadState;
    }
    const QString ending = endingOf(kind);
    if (!name.endsWith(ending))
        name += QStringLiteral(".%1").arg(ending);
    // The local copy has a name of ours; the remote name is only sent.
    const QString temp = SuitePaths::privateTempFolder();
    if (temp.isEmpty()) {
        KCDB_LOCATED(google ? "Export to google drive failed, access temp file failed!"
                            : "Export to dropbox failed, access temp file failed!");
        return QueryFailed;
    }
    // The ending has to fit `kind`, because exportPackage refuses a path whose kind differs.
    const QString local = temp + QStringLiteral("/cloud-upload.") + ending;
    // exportPackage does not replace an existing file, so a copy left behind by an earlier run
    // would make the move fail after all the work is done.
    if (QFileInfo::exists(local) && !QFile::remove(local)) {
        KCDB_LOCATED(google ? "Export to google drive failed, access temp file failed!"
                            : "Export to dropbox failed, access temp file failed!");
        return QueryFailed;
    }
    const int exported = exportPackage(classes, local, withUnassigned, kind, kSignature);
    // Failure codes are taken to be negative. The code is returned unchanged, so the caller can
    // still tell a lack of space from a failed read.
    if (exported < 0)
        return exported;
    const int uploaded = m_transfer->upload(service, local, folder, name);
    // Removed before the result is looked at, so that the copy with the students' data goes away
    // whether or not the upload worked.
    QFile::remove(local);
    if (uploaded < 0) {
        KCDB_LOCATED(google ? "Export to google drive failed, upload failed" : "Export to dropbox failed, upload failed");
        // The transfer's own code is not passed on; for the caller a failed upload is a
        // QueryFailed.
        return QueryFailed;
    }
    return Success;
}

// This and the three methods below differ only in service, kind and the signature for the log. A
// new service needs a value in PackageTransfer::Service and such a pair of methods, and
// exportToCloud has to learn its log texts, since it treats whatever is not Google Drive as
// Dropbox.
int ClassPackageOperations::exportToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                                bool withUnassigned)
{
    return exportToCloud(PackageTransfer::Service::GoogleDrive, classes, folder, packageName, withUnassigned,
                         Kind::Whole,
                         "int VisionDatabaseManager::exportToGoogledrive(QList<KiruVisionClass>, QString, QString, bool)");
}

int ClassPackageOperations::exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder,
                                                        QString packageName, bool withUnassigned)
{
    return exportToCloud(PackageTransfer::Service::GoogleDrive, classes, folder, packageName, withUnassigned,
                         Kind::Students,
                         "int VisionDatabaseManager::exportStudentsToGoogledrive(QList<KiruVisionClass>, QString, "
                         "QString, bool)");
}

int ClassPackageOperations::exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                            bool withUnassigned)
{
    return exportToCloud(PackageTransfer::Service::Dropbox, classes, folder, packageName, withUnassigned, Kind::Whole,
                         "int VisionDatabaseManager::exportToDropbox(QList<KiruVisionClass>, QString, QString, bool)");
}

int ClassPackageOperations::exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder,
                                                    QString packageName, bool withUnassigned)
{
    return exportToCloud(PackageTransfer::Service::Dropbox, classes, folder, packageName, withUnassigned,
                         Kind::Students,
                         "int VisionDatabaseManager::exportStudentsToDropbox(QList<KiruVisionClass>, QString, "
                         "QString, bool)");
}
