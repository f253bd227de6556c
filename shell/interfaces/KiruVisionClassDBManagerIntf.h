#pragma once
// The class-database service: the one way into the class database for the
// class windows, the classroom network and class storage.
//
// Every operation runs under the service's recursive lock, checks its
// arguments and hands the call to the database worker. Results are the codes
// below (0 success), except for the operations returning bool. Output lists
// must come in empty; the operations append to them.

#include "KiruVisionClass.h"
#include "KiruVisionEvaluation.h"
#include "KiruVisionNote.h"
#include "KiruVisionStudent.h"
#include "KiruVisionTeacher.h"

#include <QDateTime>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

class KiruVisionClassDBManagerIntf : public QObject
{
    Q_OBJECT

public:
    // Result codes of the service and of the database worker behind it.
    static constexpr int Success = 0;
    // No profile row or more than one; or the cloud transfer is unavailable.
    static constexpr int BadState = int(0xC0000000u);
    // The class, student, membership, note, evaluation or file named does
    // not exist, or no backup package is loaded.
    static constexpr int NotFound = int(0xC0000002u);
    // Invalid argument; also an export target that exists already.
    static constexpr int InvalidArgument = int(0xC0000003u);
    // A database statement or a transfer failed.
    static constexpr int QueryFailed = int(0xC0000004u);
    // A student with that studentId exists (ASCII letters without case).
    static constexpr int StudentExists = int(0xC0010000u);
    // A class with that subject exists (ASCII letters without case).
    static constexpr int ClassExists = int(0xC0010001u);
    // The package file does not exist.
    static constexpr int PackageMissing = int(0xE0000000u);
    // The file is not a valid package.
    static constexpr int PackageInvalid = int(0xE0000001u);
    // Not enough free space at the export destination.
    static constexpr int NoSpace = int(0xE0000002u);
    // The database file was locked by another program when the service
    // started: it was kept as it is; the class windows tell the teacher.
    static constexpr int DatabaseBusy = int(0xC0000005u);
    // A text cannot be stored exactly as given: it holds a lone surrogate
    // (it is not valid Unicode) or U+FFFE or U+FFFF, or a student id or
    // class subject holds NUL. Nothing was written.
    static constexpr int InvalidText = int(0xC0000006u);

    // Success, or DatabaseBusy (see above).
    virtual int databaseState() { return Success; }

    // Keep bits of a restore from a backup package: each set bit keeps the
    // current data of one kind instead of replacing it with the package's;
    // 0 replaces everything that exists and creates everything missing.
    enum RestoreReplacementFlag {
        KeepTeacherProfile = 1,
        KeepExistingClasses = 2,
        KeepExistingStudents = 4,
    };
    Q_DECLARE_FLAGS(RestoreReplacementFlags, RestoreReplacementFlag)

    ~KiruVisionClassDBManagerIntf() override {}

    // Teacher profile. An empty stored first or last name reads "Teacher"
    // or "Name"; the write copies the photo into the database's photo folder.
    virtual int teacherInfo(KiruVisionTeacher& teacher) = 0;
    virtual int writeTeacherInfo(KiruVisionTeacher teacher) = 0;

    // Classes. A class is found by its subject (ASCII letters without case),
    // except by getClassById.
    virtual int queryAvailableClasses(QList<KiruVisionClass>& classes, bool active,
                                      KiruVisionClass::ClassOrderType order) = 0;
    virtual int getClassById(unsigned int cid, KiruVisionClass& cls) = 0;
    // The record keeps its old subject; read the class again to see the new one.
    virtual int changeClassSubject(KiruVisionClass& cls, QString newSubject) = 0;
    // Sets the record's cid to the new row id.
    virtual int createClass(KiruVisionClass& cls) = 0;
    virtual int writeClass(KiruVisionClass cls) = 0;
    // A new class with the stored settings of the source and its active members.
    virtual int duplicateClass(KiruVisionClass source, QString newSubject, KiruVisionClass& copy) = 0;
    // Reads a single-class package (zvqs) and adds its class and students.
    virtual int importClass(QString packagePath, KiruVisionClass& imported) = 0;
    // Writes a single-class package (zvqs) of the class and its members.
    virtual int exportClass(KiruVisionClass cls, QString packagePath) = 0;
    // Removes the class with its memberships, notes and evaluations; the
    // students stay.
    virtual int deleteClass(KiruVisionClass& cls) = 0;

    // Students.
    // True when an active student with that id is a member of the active
    // class with the record's subject.
    virtual bool isStudentInClass(KiruVisionClass& cls, QString studentId) = 0;
    // The record keeps its old studentId.
    virtual int changeStudentId(KiruVisionStudent& student, QString newStudentId) = 0;
    virtual int queryStudents(QList<KiruVisionStudent>& students, bool active,
                              KiruVisionStudent::StudentOrderType order) = 0;
    virtual int queryStudents(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                              KiruVisionStudent::StudentOrderType order) = 0;
    virtual int queryStudentsNotInClass(KiruVisionClass cls, QList<KiruVisionStudent>& students, bool active,
                                        KiruVisionStudent::StudentOrderType order) = 0;
    virtual int queryStudentsNotInAnyClass(QList<KiruVisionStudent>& students, bool active,
                                           KiruVisionStudent::StudentOrderType order) = 0;
    // Copies the photo into the photo folder (the record receives the
    // copy's path, or an empty path and crop 0 when there is none) and
    // stores deviceId 1.
    virtual int createStudent(KiruVisionStudent& student) = 0;
    virtual int joinClass(KiruVisionStudent student, KiruVisionClass cls) = 0;
    // Ends the membership with its notes and evaluations; the record
    // receives the student's sid.
    virtual int disjoinClass(KiruVisionStudent& student, KiruVisionClass cls) = 0;
    // Rewrites the student found by its studentId; a changed photo is copied
    // in and the former copy removed.
    virtual int writeStudent(KiruVisionStudent& student) = 0;
    // Removes the student with its memberships, notes, evaluations and photo.
    virtual int deleteStudent(KiruVisionStudent& student) = 0;

    // Notes of a membership (found by the records' cid and sid), newest first.
    virtual int queryNotes(KiruVisionClass cls, KiruVisionStudent student, QList<KiruVisionNote>& notes) = 0;
    virtual int createNote(KiruVisionClass cls, KiruVisionStudent student, KiruVisionNote& note) = 0;
    virtual int writeNote(KiruVisionNote note) = 0;
    virtual int deleteNote(KiruVisionNote& note) = 0;

    // Evaluations of a membership, newest first; the second listing keeps
    // those with from <= dateTime <= to.
    virtual int queryEvaluations(KiruVisionClass cls, KiruVisionStudent student,
                                 QList<KiruVisionEvaluation>& evaluations) = 0;
    virtual int queryEvaluations(KiruVisionClass cls, KiruVisionStudent student, const QDateTime& from,
                                 const QDateTime& to, QList<KiruVisionEvaluation>& evaluations) = 0;
    virtual int createEvaluation(KiruVisionClass cls, KiruVisionStudent student,
                                 KiruVisionEvaluation& evaluation) = 0;
    virtual int writeEvaluation(KiruVisionEvaluation evaluation) = 0;
    virtual int deleteEvaluation(KiruVisionEvaluation& evaluation) = 0;

    // Comparisons.
    // 0 same student and data; -1 different studentId; 1 same studentId,
    // other data differ (photo path, device and row ids take no part).
    virtual int compareStudents(const KiruVisionStudent& first, const KiruVisionStudent& second) = 0;
    // The members of `second` whose studentId no member of `first` has.
    virtual int compareClassStudents(KiruVisionClass first, KiruVisionClass second,
                                     QList<KiruVisionStudent>& missing) = 0;
    // The members of all other active classes who are not members of `cls`,
    // each studentId once.
    virtual int compareAllClassStudents(KiruVisionClass cls, QList<KiruVisionStudent>& missing) = 0;

    // Backup packages: whole database (zvq) and students (zvqx), local or in
    // a cloud folder.
    // True while a loaded package's database is open.
    virtual bool backupExists() = 0;
    // Appends a (name, remote identifier) pair for each backup package in
    // the remote folder.
    virtual int queryAvailableBackupPackageFromGoogleDrive(QString folder,
                                                           QList<QPair<QString, QString>>& packages) = 0;
    virtual int queryAvailableBackupPackageFromDropbox(QString folder,
                                                       QList<QPair<QString, QString>>& packages) = 0;
    // Unpacks and opens a package as the loaded backup.
    virtual int loadBackupPackageFromLocal(QString packagePath) = 0;
    virtual int loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId) = 0;
    virtual int loadBackupPackageFromDropbox(QString packageName, QString remoteId) = 0;
    // The loaded package's students with that active flag, in that order.
    virtual int queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                        KiruVisionStudent::StudentOrderType order) = 0;
    // Whether the loaded package's teacher profile, classes or students
    // equal the database's; false when no package is loaded.
    virtual bool equalToBackupTeachers() = 0;
    virtual bool equalToBackupClasses() = 0;
    virtual bool equalToBackupStudents() = 0;
    // Merges the loaded package into the database under the keep bits.
    virtual int restoreFromBackup(KiruVisionClassDBManagerIntf::RestoreReplacementFlags flags) = 0;
    // Creates (or rewrites) the chosen students of the loaded package.
    virtual int restoreStudentsFromBackup(QList<KiruVisionStudent> students) = 0;

    // Package export of the given classes (the flag adds the students of no
    // class): whole database (zvq) or students (zvqx), to a local path or
    // uploaded into a cloud folder under a package name.
    virtual int exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned) = 0;
    virtual int exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath,
                                      bool withUnassigned) = 0;
    virtual int exportToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                    bool withUnassigned) = 0;
    virtual int exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder,
                                            QString packageName, bool withUnassigned) = 0;
    virtual int exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                bool withUnassigned) = 0;
    virtual int exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                        bool withUnassigned) = 0;
    // Removes a backup package from the cloud folder.
    virtual int removeBackupPackageOnGoogledrive(QString packageName, QString remoteId) = 0;
    virtual int removeBackupPackageOnDropbox(QString packageName, QString remoteId) = 0;

signals:
    // Declared for the windows that listen; the service emits none of them.
    void classDBConnected();
    void classDBDisconnected();
    void classCreated(KiruVisionClass cls);
    void classChanged(KiruVisionClass cls);
    void classDeleted(KiruVisionClass cls);
    void studentCreated(KiruVisionClass cls, KiruVisionStudent student);
    void studentChanged(KiruVisionClass cls, KiruVisionStudent student);
    void studentDeleted(KiruVisionClass cls, KiruVisionStudent student);
    void noteCreated(KiruVisionStudent student, KiruVisionNote note);
    void evaluationCreated(KiruVisionStudent student, KiruVisionEvaluation evaluation);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KiruVisionClassDBManagerIntf::RestoreReplacementFlags)

// The single class-database service, made on the first call (which must be
// made on the GUI thread, before any other thread asks); never released.
KiruVisionClassDBManagerIntf* acquireClassDBManager();
