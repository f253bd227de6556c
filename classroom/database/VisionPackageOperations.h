#pragma once
// The package, backup and cloud operations that the class storage subsystem
// adds to the database worker. The worker forwards its operations of the same
// names to the installed implementation (installClassPackageOperations); while
// none is installed each answers as "nothing loaded / not available".
//
// An implementation runs with VisionDatabaseManager::mutex held by the worker
// and reaches the stores through the worker it was installed on.

#include "KiruVisionClass.h"
#include "KiruVisionStudent.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class VisionDatabaseManager;

class VisionPackageOperations
{
public:
    virtual ~VisionPackageOperations() = default;

    // True while a loaded package's database is open.
    virtual bool backupExists() = 0;
    virtual int queryAvailableBackupPackageFromGoogleDrive(QString folder, QList<QPair<QString, QString>>& packages) = 0;
    virtual int queryAvailableBackupPackageFromDropbox(QString folder, QList<QPair<QString, QString>>& packages) = 0;
    virtual int loadBackupPackageFromLocal(QString packagePath) = 0;
    virtual int loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId) = 0;
    virtual int loadBackupPackageFromDropbox(QString packageName, QString remoteId) = 0;
    virtual int queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                        KiruVisionStudent::StudentOrderType order) = 0;
    virtual bool equalToBackupTeachers() = 0;
    virtual bool equalToBackupClasses() = 0;
    virtual bool equalToBackupStudents() = 0;
    // `flags`: the keep bits of KiruVisionClassDBManagerIntf::RestoreReplacementFlags.
    virtual int restoreFromBackup(int flags) = 0;
    virtual int restoreStudentsFromBackup(QList<KiruVisionStudent> students) = 0;
    virtual int exportToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned) = 0;
    virtual int exportStudentsToLocal(QList<KiruVisionClass> classes, QString packagePath, bool withUnassigned) = 0;
    virtual int exportToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                    bool withUnassigned) = 0;
    virtual int exportStudentsToGoogledrive(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                            bool withUnassigned) = 0;
    virtual int exportToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                bool withUnassigned) = 0;
    virtual int exportStudentsToDropbox(QList<KiruVisionClass> classes, QString folder, QString packageName,
                                        bool withUnassigned) = 0;
    virtual int removeBackupPackageOnGoogledrive(QString packageName, QString remoteId) = 0;
    virtual int removeBackupPackageOnDropbox(QString packageName, QString remoteId) = 0;
    virtual int exportClass(KiruVisionClass cls, QString packagePath) = 0;
    virtual int importClass(QString packagePath, KiruVisionClass& imported) = 0;
};

// Installs the package operations on the worker of the class-database
// service (acquiring the service); replaces and deletes an earlier one.
void installClassPackageOperations(std::unique_ptr<VisionPackageOperations> operations);
