#pragma once
// The package operations of the class database: loading, comparing and
// restoring backup packages, exporting whole, students and single-class
// packages, importing single classes, and the cloud variants over a
// PackageTransfer. Installed on the database worker, which calls them with
// VisionDatabaseManager::mutex held; all of them run on the GUI thread.
//
// Safe forms kept throughout (docs/class-packages.md): a package is checked
// whole (entry names, links, sizes, its database) before anything of it is
// used, so a refused package leaves the loaded one loaded; restores and
// imports run in one transaction of the class database after a copy of it
// was set aside; an export reaches its destination in one step or not at
// all.

#include "PackagePaths.h"
#include "PackageTransfer.h"
#include "VisionPackageOperations.h"

#include <QSet>
#include <QSqlDatabase>

#include <memory>

class VisionDatabaseManager;
class KiruVisionTeacher;

namespace KiruZip {
class Writer;
}

class ClassPackageOperations : public VisionPackageOperations
{
public:
    // "BackupConnection": the loaded package's database.
    static constexpr const char* BackupConnection = "BackupConnection";
    // "TempConnection": the database of an export or single-class import
    // while it runs; removed afterwards.
    static constexpr const char* TempConnection = "TempConnection";

    explicit ClassPackageOperations(VisionDatabaseManager* worker);
    ~ClassPackageOperations() override;

    // The cloud transfer (owned); null: the cloud operations answer BadState.
    void setTransfer(std::unique_ptr<PackageTransfer> transfer);
    PackageTransfer* transfer() const { return m_transfer.get(); }

    // The kind of the loaded package (None while nothing is loaded).
    ClassPackages::Kind backupPackageType() const { return m_backupType; }

    bool backupExists() override;
    int queryAvailableBackupPackageFromGoogleDrive(QString folder, QList<QPair<QString, QString>>& packages) override;
    int queryAvailableBackupPackageFromDropbox(QString folder, QList<QPair<QString, QString>>& packages) override;
    int loadBackupPackageFromLocal(QString packagePath) override;
    int loadBackupPackageFromGoogleDrive(QString packageName, QString remoteId) override;
    int loadBackupPackageFromDropbox(QString packageName, QString remoteId) override;
    // The photo paths of the students listed point into the unpacked
    // package (empty when the package's photo is refused).
    int queryStudentsFromBackup(QList<KiruVisionStudent>& students, bool active,
                                KiruVisionStudent::StudentOrderType order) override;
    bool equalToBackupTeachers() override;
    bool equalToBackupClasses() override;
    bool equalToBackupStudents() override;
    int restoreFromBackup(int flags) override;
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
    int exportClass(KiruVisionClass cls, QString packagePath) override;
    int importClass(QString packagePath, KiruVisionClass& imported) override;

    // Record comparisons (0 equal, -1 other identity, 1 other fields; the
    // teacher comparison answers equality). Texts compare without case.
    static int compareClasses(const KiruVisionClass& first, const KiruVisionClass& second);
    static bool compareTeachers(const KiruVisionTeacher& first, const KiruVisionTeacher& second);

private:
    // Unpacking (PackageUnpack.cpp): checks the archive at `archive` for
    // `kind` and extracts it into `folder` (emptied first). 0, or the code
    // to answer, with the reason logged as "<prefix> - ..." under
    // `kSignature`.
    int unpack(const QString& archive, ClassPackages::Kind kind, const QString& folder, const char* prefix,
               const char* kSignature);

    // Export (PackageExport.cpp).
    int exportPackage(const QList<KiruVisionClass>& classes, const QString& path, bool withUnassigned,
                      ClassPackages::Kind kind, const char* kSignature);
    int exportToCloud(PackageTransfer::Service service, const QList<KiruVisionClass>& classes, const QString& folder,
                      QString name, bool withUnassigned, ClassPackages::Kind kind, const char* kSignature);
    // Common frame steps 1-4: the work folder, the work connection on
    // `databaseFile` and the work archive at `archive`.
    int openWork(const QString& databaseFile, const QString& archive, KiruZip::Writer& zip, QSqlDatabase& work,
                 ClassPackages::Kind kind, const char* prefix, const char* kSignature);
    // Frame steps 7-10: the database entry, the archive's end, the space at
    // the destination and the move.
    int finishWork(QSqlDatabase& work, const QString& databaseFile, const QString& archive, KiruZip::Writer& zip,
                   ClassPackages::Kind kind, const QString& destination, bool replace, const char* prefix,
                   const char* kSignature);

    // Restore (PackageRestore.cpp).
    int restoreStudents(int flags, QSqlDatabase main);
    int restoreTeacher(QSqlDatabase main);
    int restoreClasses(int flags, QSqlDatabase main);
    // The package's memberships of the class, and their notes and
    // evaluations, each by one statement over the package's database
    // attached as "package"; `cid`: the class here.
    int restoreMemberships(const KiruVisionClass& packageClass, qint64 cid, QSqlDatabase main);
    int restoreNotes(const KiruVisionClass& packageClass, QSqlDatabase main);
    QString rebasedPhoto(const QString& stored) const;
    bool setAside(const char* kSignature);

    int loadFromCloud(PackageTransfer::Service service, const QString& remotePath, const QString& remoteId,
                      const char* kSignature);
    int queryCloud(PackageTransfer::Service service, const QString& folder, QList<QPair<QString, QString>>& packages,
                   const char* kSignature);
    int removeOnCloud(PackageTransfer::Service service, const QString& name, const QString& remoteId,
                      const char* kSignature);

    void dropBackup();

    VisionDatabaseManager* m_worker;
    QSqlDatabase m_backup;
    ClassPackages::Kind m_backupType = ClassPackages::Kind::None;
    std::unique_ptr<PackageTransfer> m_transfer;
};
