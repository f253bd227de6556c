/*
 * Puts a lock and argument checks in front of the single database worker that the process-wide
 * manager object owns. A data call takes m_lock, refuses unusable arguments with an error code
 * before the worker sees them, and then returns the worker's own result. The lock is held until
 * the worker returns, so calls from several threads run one after another, however long one takes.
 * No method here calls another one that locks m_lock. Result lists have to arrive empty, and
 * records are recognised by a non-empty subject or student id, or by non-zero ids.
 */
#include "KiruVisionClassDBManager.h"

#include "VisionDatabaseManager.h"
#include "VisionPackageOperations.h"

#include <QFileInfo>
#include <QMetaType>
#include <QMutexLocker>

namespace {
// Short name for the code the argument checks below return. The worker uses the same code for its
// own checks, for instance for an empty class subject, so a caller cannot tell from the number
// which layer refused.
constexpr int Invalid = KiruVisionClassDBManagerIntf::InvalidArgument;
}

// Null until the first classDBManager() call, which sets it inside the initializer of its local
// static.
KiruVisionClassDBManager* KiruVisionClassDBManager::instClassDBManager = nullptr;

// Hands out the manager as its interface. The first call, from whichever entry point, also
// constructs the manager and its worker.
KiruVisionClassDBManagerIntf* acquireClassDBManager()
{
    return KiruVisionClassDBManager::classDBManager();
}

// Ownership of the operations moves through to the worker; the caller's pointer is empty
// afterwards. Calling this before any other access is fine, since classDBManager() makes the
// manager on demand.
void installClassPackageOperations(std::unique_ptr<VisionPackageOperations> operations)
{
    KiruVisionClassDBManager::classDBManager()->worker()->setPackageOperations(std::move(operations));
}

KiruVisionClassDBManager* KiruVisionClassDBManager::classDBManager()
{
    // Made once, even if two threads ask at the same moment; stored only
    // after the constructor has returned.
    static KiruVisionClassDBManager* const made = [] {
        // If the constructor throws, the static counts as not initialised and the next call tries
        // again; the pointer is not assigned in that case.
        instClassDBManager = new KiruVisionClassDBManager;
        return instClassDBManager;
    }();
    return made;
}

KiruVisionClassDBManager::KiruVisionClassDBManager()
    : m_worker(std::make_unique<VisionDatabaseManager>())
{
    // Registered by name so that these records can travel as arguments of queued signals between
    // threads, which Qt looks up by type name at run time.
    qRegisterMetaType<KiruVisionClass>("KiruVisionClass");
    qRegisterMetaType<KiruVisionStudent>("KiruVisionStudent");
    qRegisterMetaType<KiruVisionNote>("KiruVisionNote");
    qRegisterMetaType<KiruVisionEvaluation>("KiruVisionEvaluation");
}

// Defined here, where VisionDatabaseManager.h is included, because destroying the worker through a
// std::unique_ptr needs the complete type.
KiruVisionClassDBManager::~KiruVisionClassDBManager() = default;

int KiruVisionClassDBManager::databaseState()
{
    QMutexLocker locker(&m_lock);
    return m_worker->wasBusyAtStart() ? DatabaseBusy : Success;
}

int KiruVisionClassDBManager::teacherInfo(KiruVisionTeacher& teacher)
{
    QMutexLocker locker(&m_lock);
    // Worker methods with a database parameter get the connection from here, fetched anew for each
    // call and under the lock. Those without one, such as writeClass(), fetch it themselves.
    return m_worker->teacherInfo(teacher, m_worker->connection());
}

int KiruVisionClassDBManager::writeTeacherInfo(KiruVisionTeacher teacher)
{
    QMutexLocker locker(&m_lock);
    return m_worker->writeTeacherInfo(teacher);
}

int KiruVisionClassDBManager::queryAvailableClasses(QList<KiruVisionClass>& classes, bool active,
                                                    KiruVisionClass::ClassOrderType order)
{
    QMutexLocker locker(&m_lock);
    // The worker appends its rows and does not clear the list first, so a filled list would end up
    // mixing old and new classes. It is refused and left as it is.
    if (!classes.isEmpty())
        return Invalid;
    return m_worker->queryAvailableClasses(classes, active, order, m_worker->connection());
}

int KiruVisionClassDBManager::getClassById(unsigned int cid, KiruVisionClass& cls)
{
    QMutexLocker locker(&m_lock);
    // 0 is the id createClass() leaves in a record that was not stored. On this return `cls` stays
    // unchanged, whereas the worker resets it when a lookup finds nothing.
    if (cid == 0)
        return Invalid;
    return m_worker->getClassById(cid, cls, m_worker->connection());
}

int KiruVisionClassDBManager::changeClassSubject(KiruVisionClass& cls, QString newSubject)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty() || newSubject.isEmpty())
        return Invalid;
    return m_worker->changeClassSubject(cls, newSubject);
}

int KiruVisionClassDBManager::createClass(KiruVisionClass& cls)
{
    QMutexLocker locker(&m_lock);
    // Cleared before the subject check, so every failing return leaves 0 and a stale id from an
    // earlier use of the record cannot pass for the new class. The worker sets the real id only
    // after its savepoint was released.
    cls.cid = 0;
    if (cls.subject.isEmpty())
        return Invalid;
    return m_worker->createClass(cls, m_worker->connection());
}

int KiruVisionClassDBManager::writeClass(KiruVisionClass cls)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty())
        return Invalid;
    return m_worker->writeClass(cls);
}

int KiruVisionClassDBManager::duplicateClass(KiruVisionClass source, QString newSubject, KiruVisionClass& copy)
{
    QMutexLocker locker(&m_lock);
    // "Math" to "MATH" is refused here without touching the database; the worker's own lookup
    // would answer ClassExists for it. Qt's comparison also folds letters outside ASCII, so
    // "Ärzte" and "ärzte" count as equal here, which SQLite's NOCASE does not do.
    if (source.subject.isEmpty() || newSubject.isEmpty()
        || QString::compare(source.subject, newSubject, Qt::CaseInsensitive) == 0)
        return Invalid;
    return m_worker->duplicateClass(source, newSubject, copy);
}

int KiruVisionClassDBManager::importClass(QString packagePath, KiruVisionClass& imported)
{
    QMutexLocker locker(&m_lock);
    if (packagePath.isEmpty())
        return Invalid;
    // Tested after the empty path, so the caller can tell a missing package from a bad argument.
    // loadBackupPackageFromLocal() reports the same situation as NotFound instead.
    if (!QFileInfo::exists(packagePath))
        return PackageMissing;
    return m_worker->importClass(packagePath, imported);
}

int KiruVisionClassDBManager::exportClass(KiruVisionClass cls, QString packagePath)
{
    QMutexLocker locker(&m_lock);
    // The class is required by its id here, not by its subject, so a record that was filled by
    // hand and never stored is refused. A file already at the path is not refused, unlike in
    // exportToLocal().
    if (packagePath.isEmpty() || cls.cid == 0)
        return Invalid;
    return m_worker->exportClass(cls, packagePath);
}

int KiruVisionClassDBManager::deleteClass(KiruVisionClass& cls)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty())
        return Invalid;
    return m_worker->deleteClass(cls);
}

// The bool result has no room for an error code, so the arguments go to the worker unchecked.
bool KiruVisionClassDBManager::isStudentInClass(KiruVisionClass& cls, QString studentId)
{
    QMutexLocker locker(&m_lock);
    return m_worker->isStudentInClass(cls, studentId);
}

int KiruVisionClassDBManager::changeStudentId(KiruVisionStudent& student, QString newStudentId)
{
    QMutexLocker locker(&m_lock);
    // Both ids are needed: the current one to find the student and the new one to store.
    if (student.studentId.isEmpty() || newStudentId.isEmpty())
        return Invalid;
    return m_worker->changeStudentId(student, newStudentId);
}

int KiruVisionClassDBManager::queryStudents(QList<KiruVisionStudent>& students, bool active,
                                            KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&m_lock);
    if (!students.isEmpty())
        return Invalid;
    return m_worker->queryStudents(students, active, order, m_worker->connection());
}

int KiruVisionClassDBManager::queryStudents(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                                            KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&m_lock);
    // The class is identified by its subject; its cid is not looked at, so a record with cid 0
    // passes. The class-based queries and joins below keep the same rule.
    if (cls.subject.isEmpty() || !students.isEmpty())
        return Invalid;
    return m_worker->queryStudents(cls, students, active, order, m_worker->connection());
}

int KiruVisionClassDBManager::queryStudentsNotInClass(KiruVisionClass cls, QList<KiruVisionStudent>& students,
                                                      bool active, KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty() || !students.isEmpty())
        return Invalid;
    return m_worker->queryStudentsNotInClass(cls, students, active, order, m_worker->connection());
}

int KiruVisionClassDBManager::queryStudentsNotInAnyClass(QList<KiruVisionStudent>& students, bool active,
                                                         KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&m_lock);
    if (!students.isEmpty())
        return Invalid;
    return m_worker->queryStudentsNotInAnyClass(students, active, order, m_worker->connection());
}

int KiruVisionClassDBManager::createStudent(KiruVisionStudent& student)
{
    QMutexLocker locker(&m_lock);
    if (student.studentId.isEmpty())
        return Invalid;
    return m_worker->createStudent(student, m_worker->connection());
}

int KiruVisionClassDBManager::joinClass(KiruVisionStudent student, KiruVisionClass cls)
{
    QMutexLocker locker(&m_lock);
    // Both records come in by value, so the caller's copies keep their contents whatever the
    // worker does with its parameters.
    if (student.studentId.isEmpty() || cls.subject.isEmpty())
        return Invalid;
    return m_worker->joinClass(student, cls, m_worker->connection());
}

int KiruVisionClassDBManager::disjoinClass(KiruVisionStudent& student, KiruVisionClass cls)
{
    QMutexLocker locker(&m_lock);
    if (student.studentId.isEmpty() || cls.subject.isEmpty())
        return Invalid;
    return m_worker->disjoinClass(student, cls, m_worker->connection());
}

int KiruVisionClassDBManager::writeStudent(KiruVisionStudent& student)
{
    QMutexLocker locker(&m_lock);
    if (student.studentId.isEmpty())
        return Invalid;
    return m_worker->writeStudent(student, m_worker->connection());
}

int KiruVisionClassDBManager::deleteStudent(KiruVisionStudent& student)
{
    QMutexLocker locker(&m_lock);
    if (student.studentId.isEmpty())
        return Invalid;
    return m_worker->deleteStudent(student);
}

int KiruVisionClassDBManager::queryNotes(KiruVisionClass cls, KiruVisionStudent student, QList<KiruVisionNote>& notes)
{
    QMutexLocker locker(&m_lock);
    // Notes hang on a membership, the csid that links one student to one class, so both records
    // are needed to find them.
    if (cls.subject.isEmpty() || student.studentId.isEmpty() || !notes.isEmpty())
        return Invalid;
    return m_worker->queryNotes(cls, student, notes, m_worker->connection());
}

int KiruVisionClassDBManager::createNote(KiruVisionClass cls, KiruVisionStudent student, KiruVisionNote& note)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty() || student.studentId.isEmpty())
        return Invalid;
    return m_worker->createNote(cls, student, note, m_worker->connection());
}

int KiruVisionClassDBManager::writeNote(KiruVisionNote note)
{
    QMutexLocker locker(&m_lock);
    // Both ids must be set, so a note that was only filled in memory is refused here and has to go
    // through createNote() first.
    if (note.snid == 0 || note.csid == 0)
        return Invalid;
    return m_worker->writeNote(note, m_worker->connection());
}

int KiruVisionClassDBManager::deleteNote(KiruVisionNote& note)
{
    QMutexLocker locker(&m_lock);
    if (note.snid == 0 || note.csid == 0)
        return Invalid;
    return m_worker->deleteNote(note);
}

int KiruVisionClassDBManager::queryEvaluations(KiruVisionClass cls, KiruVisionStudent student,
                                               QList<KiruVisionEvaluation>& evaluations)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty() || student.studentId.isEmpty() || !evaluations.isEmpty())
        return Invalid;
    return m_worker->queryEvaluations(cls, student, evaluations, m_worker->connection());
}

int KiruVisionClassDBManager::queryEvaluations(KiruVisionClass cls, KiruVisionStudent student, const QDateTime& from,
                                               const QDateTime& to, QList<KiruVisionEvaluation>& evaluations)
{
    QMutexLocker locker(&m_lock);
    // Equal bounds are accepted: from 10:00 to 10:00 reaches the worker, from 10:00 to 09:59 is
    // Invalid. The test comes last, after the cheaper checks on the records and the list.
    if (cls.subject.isEmpty() || student.studentId.isEmpty() || !evaluations.isEmpty() || to < from)
        return Invalid;
    return m_worker->queryEvaluations(cls, student, from, to, evaluations, m_worker->connection());
}

int KiruVisionClassDBManager::createEvaluation(KiruVisionClass cls, KiruVisionStudent student,
                                               KiruVisionEvaluation& evaluation)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty() || student.studentId.isEmpty())
        return Invalid;
    return m_worker->createEvaluation(cls, student, evaluation, m_worker->connection());
}

int KiruVisionClassDBManager::writeEvaluation(KiruVisionEvaluation evaluation)
{
    QMutexLocker locker(&m_lock);
    // Same rule as for notes: seid names the evaluation and csid its membership, and a record with
    // either at 0 did not come from a stored row.
    if (evaluation.seid == 0 || evaluation.csid == 0)
        return Invalid;
    return m_worker->writeEvaluation(evaluation, m_worker->connection());
}

int KiruVisionClassDBManager::deleteEvaluation(KiruVisionEvaluation& evaluation)
{
    QMutexLocker locker(&m_lock);
    if (evaluation.seid == 0 || evaluation.csid == 0)
        return Invalid;
    return m_worker->deleteEvaluation(evaluation);
}

int KiruVisionClassDBManager::compareStudents(const KiruVisionStudent& first, const KiruVisionStudent& second)
{
    QMutexLocker locker(&m_lock);
    if (first.studentId.isEmpty() || second.studentId.isEmpty())
        return Invalid;
    // Called on the class and not on m_worker: the comparison is static and works from the two
    // records without a connection. Its result shares the int with the Invalid code above.
    return VisionDatabaseManager::compareStudents(first, second);
}

int KiruVisionClassDBManager::compareClassStudents(KiruVisionClass first, KiruVisionClass second,
                                                   QList<KiruVisionStudent>& missing)
{
    QMutexLocker locker(&m_lock);
    // `missing` is an output list and has to be empty on entry, as in the query methods.
    if (first.subject.isEmpty() || second.subject.isEmpty() || !missing.isEmpty())
        return Invalid;
    return m_worker->compareClassStudents(first, second, missing);
}

int KiruVisionClassDBManager::compareAllClassStudents(KiruVisionClass cls, QList<KiruVisionStudent>& missing)
{
    QMutexLocker locker(&m_lock);
    if (cls.subject.isEmpty() || !missing.isEmpty())
        return Invalid;
    return m_worker->compareAllClassStudents(cls, missing);
}

bool KiruVisionClassDBManager::backupExists()
{
    QMutexLocker locker(&m_lock);
    return m_worker->backupExists();
}

int KiruVisionClassDBManager::queryAvailableBackupPackageFromGoogleDrive(QString folder,
                                                                         QList<QPair<QString, QString>>& packages)
{
    QMutexLocker locker(&m_lock);
    // Only the list is checked. An empty folder is passed on as it is, here and in the Dropbox
    // variant.
    if (!packages.isEmpty())
        return Invalid;
    return m_worker->queryAvailableBackupPackageFromGoogleDrive(folder, packages);
}

int KiruVisionClassDBManager::queryAvailableBackupPackageFromDropbox(QString folder,
                                                                     QList<QPair<QString, QString>>& packages)
{
    QMutexLocker locker(&m_lock);
    if (!packages.isEmpty())
        return Invalid;
    return m_worker->queryAvailableBackupPackageFromDropbox(folder, packages);
}

int KiruVisionClassDBManager::loadBackupPackageFromLocal(QString packagePath)
{
    QMutexLocker locker(&m_lock);
    if (packagePath.isEmpty())
        return Invalid;
    // A path with nothing at it gives NotFound, the same code the restore methods use when there
    // is no backup.
    if (!QFileInfo::exists(packagePath))
        return NotFound;
    return m_worker->loadBackupPackageFromLocal(packagePath);
}

int KiruVisionClassDBManager::loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId)
{
    QMutexLocker locker(&m_lock);
    // The remote id is the required key; the package name is passed on unchecked and may be empty.
    if (remoteId.isEmpty())
        return Invalid;
    return m_worker->loadBackupPackageFromGoogleDrive(packageName, remoteId);
}

int KiruVisionClassDBManager::loadBackupPackageFromDropbox(QString packageName, QString remoteId)
{
    QMutexLocker locker(&m_lock);
    if (remoteId.isEmpty())
        return Invalid;
    return m_worker->loadBackupPackageFromDropbox(packageName, remoteId);
}

int KiruVisionClassDBManager::queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                                      KiruVisionStudent::StudentOrderType order)
{
    QMutexLocker locker(&m_lock);
    // backupExists() is not asked here, unlike in the comparisons below, so the call reaches the
    // worker even when there is no backup.
    if (!students.isEmpty())
        return Invalid;
    return m_worker->queryStudentsFromBackup(students, active, order);
}

bool KiruVisionClassDBManager::equalToBackupTeachers()
{
    QMutexLocker locker(&m_lock);
    // The && stops at the first false, so the comparison does not run without a backup. A false
    // result therefore means either "different" or "no backup"; a caller that needs to tell them
    // apart asks backupExists() as well. The class and student comparisons work the same way.
    return m_worker->backupExists() && m_worker->equalToBackupTeachers();
}

bool KiruVisionClassDBManager::equalToBackupClasses()
{
    QMutexLocker locker(&m_lock);
    return m_worker->backupExists() && m_worker->equalToBackupClasses();
}

bool KiruVisionClassDBManager::equalToBackupStudents()
{
    QMutexLocker locker(&m_lock);
    return m_worker->backupExists() && m_worker->equalToBackupStudents();
}

int KiruVisionClassDBManager::restoreFromBackup(KiruVisionClassDBManagerIntf::RestoreReplacementFlags flags)
{
    QMutexLocker locker(&m_lock);
    // The check and the restore run under one lock, so no other locked call on this object can
    // change the backup between them.
    if (!m_worker->backupExists())
        return NotFound;
    // The worker takes a plain int, so the flag set is handed over as its combined bits.
    return m_worker->restoreFromBackup(flags.toInt());
}

int KiruVisionClassDBManager::restoreStudentsFromBackup(QList<KiruVisionStudent> students)
{
    QMutexLocker locker(&m_lock);
    // Only the backup is checked; an empty student list is not refused and goes to the worker.
    if (!m_worker->backupExists())
        return NotFound;
    return m_worker->restoreStudentsFromBackup(students);
}

int KiruVisionClassDBManager::exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned)
{
    QMutexLocker locker(&m_lock);
    // A path that already exists is refused with the same code as an empty one, so an existing
    // package is not handed to the worker as a target. The class list may be empty; it is passed
    // on together with withUnassigned. exportStudentsToLocal() checks the same.
    if (packagePath.isEmpty() || QFileInfo::exists(packagePath))
        return Invalid;
    return m_worker->exportToLocal(classes, packagePath, withUnassigned);
}

int KiruVisionClassDBManager::exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath,
                                                    bool withUnassigned)
{
    QMutexLocker locker(&m_lock);
    if (packagePath.isEmpty() || QFileInfo::exists(packagePath))
        return Invalid;
    return m_worker->exportStudentsToLocal(classes, packagePath, withUnassigned);
}

int KiruVisionClassDBManager::exportToGoogledrive(QList<KiruVisionClass> classes, QString folder,
                                                  QString packageName, bool withUnassigned)
{
    QMutexLocker locker(&m_lock);
    // For a remote target only the name is checked. Whether a package of that name already exists
    // there is not tested at this level, unlike for local files. The other three remote exports
    // follow the same rule.
    if (packageName.isEmpty())
        return Invalid;
    return m_worker->exportToGoogledrive(classes, folder, packageName, withUnassigned);
}

int KiruVisionClassDBManager::exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder,
                                                          QString packageName, bool withUnassigned)
{
    QMutexLocker locker(&m_lock);
    if (packageName.isEmpty())
        return Invalid;
    return m_worker->exportStudentsToGoogledrive(classes, folder, packageName, withUnassigned);
}

int KiruVisionClassDBManager::exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                              bool withUnassigned)
{
    QMutexLocker locker(&m_lock);
    if (packageName.isEmpty())
        return Invalid;
    return m_worker->exportToDropbox(classes, folder, packageName, withUnassigned);
}

int KiruVisionClassDBManager::exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder,
                                                      QString packageName, bool withUnassigned)
{
    QMutexLocker locker(&m_lock);
    if (packageName.isEmpty())
        return Invalid;
    return m_worker->exportStudentsToDropbox(classes, folder, packageName, withUnassigned);
}

int KiruVisionClassDBManager::removeBackupPackageOnGoogledrive(QString packageName, QString remoteId)
{
    QMutexLocker locker(&m_lock);
    // As with loading, the package is identified by its remote id, so a call with only a name is
    // refused.
    if (remoteId.isEmpty())
        return Invalid;
    return m_worker->removeBackupPackageOnGoogledrive(packageName, remoteId);
}

int KiruVisionClassDBManager::removeBackupPackageOnDropbox(QString packageName, QString remoteId)
{
    QMutexLocker locker(&m_lock);
    if (remoteId.isEmpty())
        return Invalid;
    return m_worker->removeBackupPackageOnDropbox(packageName, remoteId);
}
