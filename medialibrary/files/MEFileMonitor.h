#pragma once
// Keeps the explorer's picture of the disk current. A thread of its own
// watches the folders the file manager has listed and the files the explorer
// shows, and reports through the file manager's signals: entries that appear
// in a watched folder (reachFiles / reachFolders), watched files that vanish
// (fileRemoved) or whose modification time changes (fileContentModified).
//
// The thread sleeps until the kernel tells of a change (QFileSystemWatcher,
// inotify); changes are gathered for at most CoalesceMs and then checked
// against the snapshots, so a burst of new files is reported once each, well
// within 1.5 s. What inotify cannot watch is polled every SlowPollMs: paths
// on network file systems, paths the kernel refused (watch limit), and files
// beyond NativeFileBudget (their folders' own watch still reports creation,
// deletion and renames at once).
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

class MEFileManagerPrivate;
class QFileSystemWatcher;
class QTimer;

class MEFileMonitor : public QThread
{
    Q_OBJECT
public:
    enum ChangeKind { FileAppeared = 1, FileRemoved = 2, FileModified = 3, FolderAppeared = 4 };

    static constexpr int CoalesceMs = 100;
    static constexpr int SlowPollMs = 1000;
    static constexpr int NativeFileBudget = 4096;

    // `manager` may be null: the monitor then reports through changeReported only.
    explicit MEFileMonitor(MEFileManagerPrivate* manager, QObject* parent = nullptr);
    ~MEFileMonitor() override;

    void monitorFolder(const QString& path, QDir::Filters filters);
    void stopMonitorFolder(const QString& path);
    // Stops watching every folder; watched files stay.
    void clearAll();
    void monitorFile(const QString& path);
    void stopMonitorFile(const QString& path);
    // Moves the watch of a renamed file to its new path.
    void renameFile(const QString& oldPath, const QString& newPath);
    // While paused nothing is reported; changes made meanwhile are reported
    // by the first check after resumeMonitor. Pausing waits for a check that
    // is reporting. A pause taken before start() holds until resumeMonitor.
    void pauseMonitor();
    void resumeMonitor();
    // Ends the thread, waiting up to 3000 ms.
    void stop();

    // False makes every path polled, as if inotify were absent. Before start().
    void setNativeWatching(bool on) { m_nativeWatching = on; }
    // How many watched paths are polled now (tests, benchmarks).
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
    struct Change
    {
        QString path;
        int kind;
    };
    enum class WatchOp { Add, Remove };

    static QString key(const QString& path);
    static QSet<QString> listEntries(const QString& folder, QDir::Filters filters, QList<Change>* appeared,
                                     const QSet<QString>* known);
    // Modification time in nanoseconds; -1 when nothing is at `path`, and
    // `isFolder` set for a folder.
    static qint64 modifiedNs(const QString& path, bool* isFolder = nullptr);
    void monitorFileLocked(const QString& path);
    void unwatchFileLocked(const QString& path);
    void want(const QString& path);
    void unwant(const QString& path);
    void postSync();
    // Monitor thread:
    void applyPendingWatches();
    void onDirectoryChanged(const QString& path);
    void onFileChanged(const QString& path);
    void schedulePass();
    void runPass(bool everything);
    void slowPoll();
    bool isRemote(const QString& path);
    void report(const Change& change);

    MEFileManagerPrivate* m_manager;
    mutable QMutex m_mutex;
    QHash<QString, FolderFiles> m_folders;
    QHash<QString, qint64> m_files;
    QHash<QString, int> m_fileRefs;
    QHash<QString, QSet<QString>> m_filesByFolder;
    QSet<QString> m_dirtyFolders;
    QSet<QString> m_dirtyFiles;
    QSet<QString> m_refreshFiles;
    // Native watches wanted per path (a path can be a watched folder and a
    // watched file at once), the changes still to apply, and what is polled.
    QHash<QString, int> m_wanted;
    QList<QPair<WatchOp, QString>> m_pendingWatches;
    QSet<QString> m_nativeFiles;
    QSet<QString> m_polled;
    QHash<QString, bool> m_remoteFolders;
    bool m_syncPosted = false;
    bool m_paused = false;
    bool m_passAfterResume = false;
    bool m_nativeWatching = true;
    std::atomic_bool m_stop = false;
    QObject* m_context = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_coalesce = nullptr;
    QTimer* m_slowPoll = nullptr;
};
