#pragma once
// Keeps the explorer's picture of the disk current. A thread of its own
// watches the folders the file manager has listed and the files the explorer
// shows, and reports through the file manager's signals: entries that appear
// in a watched folder (reachFiles / reachFolders), watched files that vanish
// (fileRemoved) or whose modification time changes (fileContentModified).
//
// The kernel is asked for one watch per folder (FolderWatch, inotify), never
// per file: a listed folder and each folder holding shown files. Its events
// name the entry, so a change is resolved by a re-read of the folder (entries
// made, removed or renamed) or a look at the named shown file (written,
// touched). Changes are gathered for at most CoalesceMs and then checked
// against the snapshots, so a burst of new files is reported once each, well
// within 1.5 s. What inotify cannot watch is polled every SlowPollMs: folders
// on network file systems and folders the kernel refused (watch limit) or
// whose watch ended (removed, renamed).
//
// A file registered is looked at once for the time to compare with, except
// the files of a folder being listed (noteListing): those compare with the
// moment the listing started, so that showing them asks the disk for
// nothing, in the GUI thread or in the listing's.
//
// Paths are keys as given (cleaned); "A.jpg" and "a.jpg" are two files.
// Registration operations may be called from any thread; reports are emitted
// from the monitor thread while its lock is held, so receivers connect queued.

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>

#include <atomic>

class FolderWatch;
class MEFileManagerPrivate;
class QTimer;

class MEFileMonitor : public QThread
{
    Q_OBJECT
public:
    enum ChangeKind { FileAppeared = 1, FileRemoved = 2, FileModified = 3, FolderAppeared = 4 };

    static constexpr int CoalesceMs = 100;
    static constexpr int SlowPollMs = 1000;

    // `manager` may be null: the monitor then reports through changeReported only.
    explicit MEFileMonitor(MEFileManagerPrivate* manager, QObject* parent = nullptr);
    ~MEFileMonitor() override;

    // What a listing shows: folders and regular files, no hidden entries or links.
    static constexpr QDir::Filters ListingFilters = QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot;

    void monitorFolder(const QString& path, QDir::Filters filters);
    // monitorFolder(path, ListingFilters) with the entry names a listing of
    // it has just read (FolderListing), so that it is not read again.
    void monitorListedFolder(const QString& path, const QStringList& folders, const QStringList& files);
    void stopMonitorFolder(const QString& path);
    // Stops watching every folder; watched files stay.
    void clearAll();
    // A missing file is not watched.
    void monitorFile(const QString& path);
    // monitorFile for each path, under one lock.
    void monitorFiles(const QStringList& paths);
    void stopMonitorFile(const QString& path);
    // Called before `folder` is read for a listing. Its files registered
    // from then on are not looked at: the first check of one reports it
    // modified when it changed after this moment (its status change time,
    // which a touch or write sets and no one can set to the future).
    // Forgotten by clearAll.
    void noteListing(const QString& folder);
    // Room for `count` more watched files, asked once by a listing that
    // knows how many it found, so their registrations do not regrow the table.
    void expectFiles(qsizetype count);
    // Moves the watch of a renamed file to its new path.
    void renameFile(const QString& oldPath, const QString& newPath);
    // While paused nothing is reported; changes made meanwhile are reported
    // by the first check after resumeMonitor. Pausing waits for a check that
    // is reporting. A pause taken before start() holds until resumeMonitor.
    void pauseMonitor();
    void resumeMonitor();
    // Ends the thread, waiting up to 3000 ms.
    void stop();

    // False makes every folder polled, as if inotify were absent. Before start().
    void setNativeWatching(bool on) { m_nativeWatching = on; }
    // How many watched folders are polled now (tests, benchmarks).
    int polledPathCount() const;
    bool isFileWatched(const QString& path) const;
    int fileRegistrations(const QString& path) const;

signals:
    // Every report, also without a manager (tests).
    void changeReported(int kind, QString path);

protected:
    void run() override;

private:
    struct FolderFiles
    {
        QString path;
        QDir::Filters filters;
        // Entries seen at the last look; only their appearance is reported,
        // so the listing's own entry types suffice and nothing is stat'ed.
        QSet<QString> entries;
    };
    struct WatchedFile
    {
        // Modification time at the last look (ns).
        qint64 modified;
        int references;
        QString folder;
        // Not looked at yet: the start of the listing that showed it (ns);
        // -1 once looked at.
        qint64 listedAt = -1;
    };
    struct Change
    {
        QString path;
        int kind;
    };
    struct Look
    {
        qint64 modified = -1; // -1: nothing at the path
        qint64 changed = -1; // status change time (ns)
        bool folder = false;
    };
    enum class WatchOp { Add, Remove };

    static QString key(const QString& path);
    static QString folderOf(const QString& file);
    static QSet<QString> listEntries(const QString& folder, QDir::Filters filters);
    static QSet<QString> listedEntries(const QString& folder, const QStringList& folders, const QStringList& files);
    static Look look(const QString& path);
    // `look`: at the file now, also in a folder being listed.
    void monitorFileLocked(const QString& path, bool look = false);
    void unwatchFileLocked(const QString& path);
    // Watches the folder natively or by polling as long as it is listed or
    // holds watched files.
    void updateWanted(const QString& folder);
    void postSync();
    // The watched files of `folder` (one pass over all of them: for the
    // rare events that concern a whole folder).
    QStringList filesIn(const QString& folder) const;
    // Monitor thread:
    void applyPendingWatches();
    void onEntriesChanged(const QString& folder, const QString& name);
    void onEntryChanged(const QString& folder, const QString& name);
    void onFolderGone(const QString& folder);
    void markEverythingDirty();
    void schedulePass();
    void runPass(bool everything);
    void slowPoll();
    bool isRemote(const QString& folder);
    void report(const Change& change);

    MEFileManagerPrivate* m_manager;
    mutable QMutex m_mutex;
    QHash<QString, FolderFiles> m_folders;
    QHash<QString, WatchedFile> m_files;
    // Watched files per folder.
    QHash<QString, int> m_fileCounts;
    // Folders being listed and when each listing started (noteListing).
    QHash<QString, qint64> m_listings;
    // The folder of the last file registered, shared by the next ones of it.
    QString m_lastFolder;
    QSet<QString> m_dirtyFolders;
    QSet<QString> m_dirtyFiles;
    // Folders wanted under watch, the changes still to apply, and which of
    // them are polled rather than watched by the kernel.
    QSet<QString> m_wanted;
    QList<QPair<WatchOp, QString>> m_pendingWatches;
    QSet<QString> m_native;
    QSet<QString> m_polled;
    QHash<QString, bool> m_remoteFolders;
    bool m_syncPosted = false;
    bool m_paused = false;
    bool m_passAfterResume = false;
    bool m_nativeWatching = true;
    std::atomic_bool m_stop = false;
    QObject* m_context = nullptr;
    FolderWatch* m_watcher = nullptr;
    QTimer* m_coalesce = nullptr;
    QTimer* m_slowPoll = nullptr;
};
