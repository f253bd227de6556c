#pragma once
// The class database worker: owns the SQLite file of classes, students,
// memberships, notes, evaluations and the teacher profile, and the photo
// folder beside it. The class-database service makes the one instance.
//
// Every operation that runs SQL holds the static recursive `mutex` for its
// whole run; operations call one another while holding it. Operations that
// write more than one statement run inside one savepoint, so a failure
// halfway leaves the database as it was. User values reach SQL only as bound
// parameters.
//
// Connections: the worker opens the database file as the process's default Qt
// connection. A Qt connection may only be used by the thread that made it, so
// a call from another thread works on a connection of that thread to the same
// file (made on first use, removed when the thread ends); connection() hands
// out the right one and isOwnConnection() recognises all of them.

#include "KiruVisionClass.h"
#include "KiruVisionEvaluation.h"
#include "KiruVisionNote.h"
#include "KiruVisionStudent.h"
#include "KiruVisionTeacher.h"
#include "StatementCache.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class VisionPackageOperations;

class VisionDatabaseManager : public QObject
{
    Q_OBJECT

public:
    // Version number of the schema, held by the single Profile row.
    static constexpr int SchemaVersion = 101;

    // Taken by every operation for its whole run; recursive.
    static QRecursiveMutex mutex;

    // Start-up: version test, start-up copy, backup rotation, open, tables.
    // Never fails to construct; a database that cannot be opened makes every
    // later statement fail with QueryFailed.
    VisionDatabaseManager();
    ~VisionDatabaseManager() override;

    // "<data>/Kiru/vision/classManagement/" (with the trailing "/").
    static QString classManagementFolder();
    static QString databasePath();
    // The database file's path followed by "_backup": the file as it was
    // when the current run began.
    static QString backupPath();
    // Where the start-up copy is made, in the private temporary folder;
    // empty when that folder is unusable.
    static QString startupCopyPath();

    // The worker's own connection for the calling thread, opened when it is
    // closed (so a failed open is tried again).
    QSqlDatabase connection();
    bool isOwnConnection(const QSqlDatabase& db) const;

    // How long a statement waits for a lock another connection or program
    // holds on the file before it fails as busy.
    static constexpr int BusyWaitMs = 5000;
    // Tests shorten the wait; applies to workers made afterwards.
    static void setBusyWait(int ms);

    // Version stored in the database file, read on a temporary connection
    // "Validation"; 0 when there is no file or it cannot be read. `busy`
    // (optional) tells that the file stayed locked by another connection or
    // program for the whole wait, so nothing could be read.
    int getDefaultDBVersion(bool* busy = nullptr);
    // True when the file was locked by someone else at start-up: it was left
    // as it is (never set aside) and the teacher is told it is busy.
    bool wasBusyAtStart() const { return m_busyAtStart; }
    // `version` of the first Profile row of `db` (the own connection when
    // `db` is not open); QueryFailed, or BadState when there is no row.
    int getDBVersion(QSqlDatabase db);
    // Moves a file of another (or unreadable) version out of the database's
    // place: it is renamed beside it with the version and a time stamp added,
    // never deleted.
    void handleDiffVerDatabase(const QString& path, int version = 0);

    // Create the missing tables (a table present in any letter case is left
    // as it is). No lock; no result (failures are logged).
    void createClassTable(QSqlDatabase db);
    void createStudentTable(QSqlDatabase db);
    void createStudentNoteTable(QSqlDatabase db);
    void createStudentEvaluationTable(QSqlDatabase db);

    // Teacher profile.
    int teacherInfo(KiruVisionTeacher& teacher, QSqlDatabase db);
    // Stores the record as given (no photo handling); creates the Profile
    // row when there is none.
    int writeTeacherInfo(KiruVisionTeacher teacher, QSqlDatabase db);
    // Copies the photo into the photo folder, stores the profile on the own
    // connection and then removes the photo file it replaced.
    int writeTeacherInfo(KiruVisionTeacher teacher);

    // Classes.
    int getClassBySubject(QString subject, KiruVisionClass& cls, QSqlDatabase db);
    int getClassById(unsigned int cid, KiruVisionClass& cls, QSqlDatabase db);
    int queryAvailableClasses(QList<KiruVisionClass>& classes, bool active, KiruVisionClass::ClassOrderType order,
                              QSqlDatabase db);
    int createClass(KiruVisionClass& cls, QSqlDatabase db);
    int writeClass(KiruVisionClass cls);
    int changeClassSubject(KiruVisionClass& cls, QString newSubject);
    int duplicateClass(KiruVisionClass source, QString newSubject, KiruVisionClass& copy);
    int deleteClass(KiruVisionClass& cls);

    // Student listings and comparisons.
    int queryStudents(QList<KiruVisionStudent>& students, bool active, KiruVisionStudent::StudentOrderType order,
                      QSqlDatabase db);
    int queryStudents(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                      KiruVisionStudent::StudentOrderType order, QSqlDatabase db);
    int queryStudentsNotInClass(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                                KiruVisionStudent::StudentOrderType order, QSqlDatabase db);
    int queryStudentsNotInAnyClass(QList<KiruVisionStudent>& students, bool active,
                                   KiruVisionStudent::StudentOrderType order, QSqlDatabase db);
    int compareClassStudents(KiruVisionClass first, KiruVisionClass second, QList<KiruVisionStudent>& missing);
    int compareAllClassStudents(KiruVisionClass cls, QList<KiruVisionStudent>& missing);
    // 0 equal; -1 different studentId; 1 same studentId, other data differ.
    // Touches no database.
    static int compareStudents(const KiruVisionStudent& first, const KiruVisionStudent& second);

    // Students.
    int createStudent(KiruVisionStudent& student, QSqlDatabase db);
    int writeStudent(KiruVisionStudent& student, QSqlDatabase db);
    int changeStudentId(KiruVisionStudent& student, QString newId);
    int deleteStudent(KiruVisionStudent& student);
    int getStudentById(QString studentId, KiruVisionStudent& student, QSqlDatabase db);
    int getStudentById(unsigned int csid, KiruVisionStudent& student);

    // Membership.
    int joinClass(KiruVisionStudent student, KiruVisionClass cls, QSqlDatabase db);
    int disjoinClass(KiruVisionStudent& student, KiruVisionClass cls, QSqlDatabase db);
    bool isStudentInClass(KiruVisionClass& cls, QString studentId);

    // Notes and evaluations.
    int createNote(KiruVisionClass cls, KiruVisionStudent student, KiruVisionNote& note, QSqlDatabase db);
    int queryNotes(KiruVisionClass cls, KiruVisionStudent student, QList<KiruVisionNote>& notes, QSqlDatabase db);
    int writeNote(KiruVisionNote note, QSqlDatabase db);
    int deleteNote(KiruVisionNote& note);
    int createEvaluation(KiruVisionClass cls, KiruVisionStudent student, KiruVisionEvaluation& evaluation,
                         QSqlDatabase db);
    int queryEvaluations(KiruVisionClass cls, KiruVisionStudent student, QList<KiruVisionEvaluation>& evaluations,
                         QSqlDatabase db);
    int queryEvaluations(KiruVisionClass cls, KiruVisionStudent student, const QDateTime& from, const QDateTime& to,
                         QList<KiruVisionEvaluation>& evaluations, QSqlDatabase db);
    int writeEvaluation(KiruVisionEvaluation evaluation, QSqlDatabase db);
    int deleteEvaluation(KiruVisionEvaluation& evaluation);

    // Package operations of the class storage subsystem (VisionPackageOperations).
    void setPackageOperations(std::unique_ptr<VisionPackageOperations> operations);
    bool backupExists();
    int queryAvailableBackupPackageFromGoogleDrive(QString folder, QList<QPair<QString, QString>>& packages);
    int queryAvailableBackupPackageFromDropbox(QString folder, QList<QPair<QString, QString>>& packages);
    int loadBackupPackageFromLocal(QString packagePath);
    int loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId);
    int loadBackupPackageFromDropbox(QString packageName, QString remoteId);
    int queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                KiruVisionStudent::StudentOrderType order);
    bool equalToBackupTeachers();
    bool equalToBackupClasses();
    bool equalToBackupStudents();
    int restoreFromBackup(int flags);
    int restoreStudentsFromBackup(QList<KiruVisionStudent> students);
    int exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned);
    int exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned);
    int exportToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName, bool withUnassigned);
    int exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                    bool withUnassigned);
    int exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName, bool withUnassigned);
    int exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                bool withUnassigned);
    int removeBackupPackageOnGoogledrive(QString packageName, QString remoteId);
    int removeBackupPackageOnDropbox(QString packageName, QString remoteId);
    int exportClass(KiruVisionClass cls, QString packagePath);
    int importClass(QString packagePath, KiruVisionClass& imported);

private:
    void startUp();
    void rotateBackup(const QString& startupCopy);
    int membershipOf(const KiruVisionClass& cls, const KiruVisionStudent& student, QSqlDatabase db,
                     unsigned int& csid, const char* signature);
    int listMembers(const KiruVisionClass& cls, QList<KiruVisionStudent>& students, bool active,
                    KiruVisionStudent::StudentOrderType order, QSqlDatabase db, bool members, const char* signature);
    int writeTeacherRow(const KiruVisionTeacher& teacher, QSqlDatabase db, const char* signature);

    QSqlDatabase m_db;
    // The creations' and joins' statements on m_db.
    StatementCache m_statements;
    std::unique_ptr<VisionPackageOperations> m_packages;
    bool m_busyAtStart = false;
};
