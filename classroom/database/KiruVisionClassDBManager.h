/*
 * Puts the operations on the teacher, classes, students, notes, evaluations and backups behind one
 * QObject that implements KiruVisionClassDBManagerIntf and owns a VisionDatabaseManager. A call
 * such as joinClass or createNote ends in the worker's method of the same name, which holds the
 * worker's own mutex while it runs its SQL and returns a status such as Success, NotFound or
 * QueryFailed. Results travel back through the reference parameters, while records passed by value
 * are copies whose changes the caller never sees. The lock and the worker are the state each
 * instance holds.
 */
#pragma once
// The class-database service: checks each call's arguments under its own
// recursive lock (always taken before the worker's) and forwards to the
// database worker on the database's connection. It adds no logic beyond the
// checks; results come back unchanged.

#include "KiruVisionClassDBManagerIntf.h"

#include <QRecursiveMutex>

#include <memory>

class VisionDatabaseManager;

class KiruVisionClassDBManager : public KiruVisionClassDBManagerIntf
{
    Q_OBJECT

public:
    // Makes the worker, which opens the database.
    KiruVisionClassDBManager();
    // Has to be defined where VisionDatabaseManager is a complete type, because destroying the
    // unique_ptr deletes the worker. An inline default here would not compile for includers that
    // see just the forward declaration.
    ~KiruVisionClassDBManager() override;

    // The single service (acquireClassDBManager()).
    static KiruVisionClassDBManager* classDBManager();
    // A raw pointer: it neither keeps the service alive nor deletes it.
    static KiruVisionClassDBManager* instClassDBManager;

    // Lends the worker without giving up ownership, so the pointer must not be deleted or kept
    // beyond this object. Calls made through it do not take m_lock.
    VisionDatabaseManager* worker() const { return m_worker.get(); }

    int databaseState() override;
    int teacherInfo(KiruVisionTeacher& teacher) override;
    int writeTeacherInfo(KiruVisionTeacher teacher) override;
    int queryAvailableClasses(QList<KiruVisionClass>& classes, bool active,
                              KiruVisionClass::ClassOrderType order) override;
    int getClassById(unsigned int cid, KiruVisionClass& cls) override;
    int changeClassSubject(KiruVisionClass& cls, QString newSubject) override;
    int createClass(KiruVisionClass& cls) override;
    int writeClass(KiruVisionClass cls) override;
    int duplicateClass(KiruVisionClass source, QString newSubject, KiruVisionClass& copy) override;
    int importClass(QString packagePath, KiruVisionClass& imported) override;
    int exportClass(KiruVisionClass cls, QString packagePath) override;
    int deleteClass(KiruVisionClass& cls) override;
    // The worker answers false for empty arguments and for a failed query as well as for a
    // non-member, so false alone does not prove absence. Only active students in active classes
    // count.
    bool isStudentInClass(KiruVisionClass& cls, QString studentId) override;
    int changeStudentId(KiruVisionStudent& student, QString newStudentId) override;
    int queryStudents(QList<KiruVisionStudent>& students, bool active,
                      KiruVisionStudent::StudentOrderType order) override;
    int queryStudents(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                      KiruVisionStudent::StudentOrderType order) override;
    int queryStudentsNotInClass(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                                KiruVisionStudent::StudentOrderType order) override;
    int queryStudentsNotInAnyClass(QList<KiruVisionStudent>& students, bool active,
                                   KiruVisionStudent::StudentOrderType order) override;
    int createStudent(KiruVisionStudent& student) override;
    // The worker finds the student by studentId and the class by subject, not by sid and cid.
    // Joining twice returns Success and adds no second row.
    int joinClass(KiruVisionStudent student, KiruVisionClass cls) override;
    // Also deletes the notes and evaluations tied to the membership. The worker fills student.sid
    // as soon as it finds the student, and returns Success if there was no membership to end.
    int disjoinClass(KiruVisionStudent& student, KiruVisionClass cls) override;
    int writeStudent(KiruVisionStudent& student) override;
    int deleteStudent(KiruVisionStudent& student) override;
    int queryNotes(KiruVisionClass cls, KiruVisionStudent student, QList<KiruVisionNote>& notes) override;
    // Unlike joinClass, the worker matches on cls.cid and student.sid, so both records must
    // already carry their row ids. On success the note receives its snid and csid.
    int createNote(KiruVisionClass cls, KiruVisionStudent student, KiruVisionNote& note) override;
    // Stores the text only: a changed dateTime in the record is not written.
    int writeNote(KiruVisionNote note) override;
    int deleteNote(KiruVisionNote& note) override;
    int queryEvaluations(KiruVisionClass cls, KiruVisionStudent student,
                         QList<KiruVisionEvaluation>& evaluations) override;
    // Both ends of the period are included, and matches are appended to whatever the list already
    // holds.
    int queryEvaluations(KiruVisionClass cls, KiruVisionStudent student, const QDateTime& from, const QDateTime& to,
                         QList<KiruVisionEvaluation>& evaluations) override;
    int createEvaluation(KiruVisionClass cls, KiruVisionStudent student, KiruVisionEvaluation& evaluation) override;
    int writeEvaluation(KiruVisionEvaluation evaluation) override;
    int deleteEvaluation(KiruVisionEvaluation& evaluation) override;
    int compareStudents(const KiruVisionStudent& first, const KiruVisionStudent& second) override;
    int compareClassStudents(KiruVisionClass first, KiruVisionClass second, QList<KiruVisionStudent>& missing) override;
    int compareAllClassStudents(KiruVisionClass cls, QList<KiruVisionStudent>& missing) override;
    bool backupExists() override;
    int queryAvailableBackupPackageFromGoogleDrive(QString folder, QList<QPair<QString, QString>>& packages) override;
    int queryAvailableBackupPackageFromDropbox(QString folder, QList<QPair<QString, QString>>& packages) override;
    int loadBackupPackageFromLocal(QString packagePath) override;
    int loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId) override;
    int loadBackupPackageFromDropbox(QString packageName, QString remoteId) override;
    int queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                KiruVisionStudent::StudentOrderType order) override;
    bool equalToBackupTeachers() override;
    bool equalToBackupClasses() override;
    bool equalToBackupStudents() override;
    int restoreFromBackup(KiruVisionClassDBManagerIntf::RestoreReplacementFlags flags) override;
    int restoreStudentsFromBackup(QList<KiruVisionStudent> students) override;
    int exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned) override;
    int exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned) override;
    int exportToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                            bool withUnassigned) override;
    int exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                    bool withUnassigned) override;
    int exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                        bool withUnassigned) override;
    int exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                bool withUnassigned) override;
    int removeBackupPackageOnGoogledrive(QString packageName, QString remoteId) override;
    int removeBackupPackageOnDropbox(QString packageName, QString remoteId) override;

private:
    // Recursive, so a thread that already holds it can enter another method of the service.
    // Declared before m_worker, it is destroyed after it and so outlives the worker.
    QRecursiveMutex m_lock;
    std::unique_ptr<VisionDatabaseManager> m_worker;
};
