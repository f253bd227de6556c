#pragma once
// The file layer of the media explorer: one process-wide object that lists
// the folder on show on a worker thread, keeps shown folders and files under
// watch (MEFileMonitor), runs name searches (MEFileSearcher), holds files open
// as locks, and renames, copies, moves and deletes for the explorer views.
// Everything it learns from the disk reaches the views as signals of this
// one object. Worker threads emit them from their own threads: receivers in
// the GUI thread connect them queued (fileRenamed is emitted in the caller's
// thread).
//
// Paths are used exactly as given: Linux file systems tell "A.jpg" from
// "a.jpg", so the two stay two files everywhere in this layer.
//
// Operations are called from the GUI thread.

#include <QDir>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>

class MEFileInfo;
class MEFileManagerPrivate;

class MEFileManager : public QObject
{
    Q_OBJECT
public:
    // Stored with a lock and handed back by isFileLocked; callers pass 0.
    enum LockReason { LockedForModule = 0 };

    // Results of startBrowseFolder and startFileSearch, and getLastError.
    enum Error {
        NoError = 0,
        BrowsingBusy = 1,   // the previous listing still ran 3000 ms after the request
        FolderMissing = 2,  // the folder to list does not exist
        AlreadyLocked = 3,  // lockFile: the path is locked already
        LockOpenFailed = 4, // lockFile: the file could not be opened for reading and writing
        SearchBusy = 5,     // startFileSearch: a search still runs (returned, not stored)
    };

    static constexpr int WaitMs = 3000;

    static MEFileManager* acquireInst();

    // Makes `path` the current folder and lists it on the browsing thread:
    // subfolders one per reachFolders, then files in batches of 11, then 10,
    // then browsingComplete. Answers an Error code.
    int startBrowseFolder(const QString& path, bool recursive);
    int stopBrowseFolder();
    bool isBrowsingFolder() const;
    QString getCurrentFolderPath() const;
    int getLastError() const;

    void monitorFolder(const QString& path, QDir::Filters filters);
    void stopMonitorFolder(const QString& path);
    void monitorFile(const QString& path);
    // monitorFile for each path, in one call (a listing's batch).
    void monitorFiles(const QStringList& paths);
    void stopMonitorFile(const QString& path);

    // The lock is the file held open for reading and writing until
    // unlockFile. A missing file is never created.
    bool lockFile(const QString& path, LockReason reason);
    bool isFileLocked(const QString& path, LockReason& reason);
    bool unlockFile(const QString& path);

    // Renames one file or folder; on failure shows popup message 7.
    bool renameFile(const QString& oldPath, const QString& newPath);
    // Each through its modal progress dialog; returns when it closed.
    void removeFiles(const QStringList& paths, bool shift);
    void copyFiles(const QList<QPair<QString, QString>>& pairs);
    void moveFiles(const QList<QPair<QString, QString>>& pairs);
    void addFolder(const QString& path);

    // The manager's record of `path` (owned by the manager; null for an empty
    // path). Emits fileContentModified when the file changed since the last look.
    MEFileInfo* getFileInfo(const QString& path);

    // Answers 0, or 5 while a search runs (which is left undisturbed).
    int startFileSearch(const QStringList& folders, const QString& keyword);
    int startFileSearch(const QString& folder, const QString& keyword);
    int stopFileSearch();
    bool isFileSearch() const;

signals:
    void reachFolders(QStringList paths);
    void reachFiles(QStringList paths);
    void fileRenamed(QList<QPair<QString, QString>> pairs);
    void fileContentModified(QStringList paths);
    void fileRemoved(QStringList paths);
    void browsingComplete(QString folder);
    void matchFiles(QStringList paths);
    void searchingFolder(QString folder);
    void searchComplete(QStringList folders, QStringList keywords);

private:
    MEFileManager();
    ~MEFileManager() override;

    MEFileManagerPrivate* d;
    friend class MEFileManagerPrivate;
};
