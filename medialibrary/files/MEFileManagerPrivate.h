#pragma once
// The file manager's private part: its tables, its three worker threads and
// the emitting helpers through which the threads raise the manager's signals.

#include "MEFileManager.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QString>

#include <atomic>

class MEFileMonitor;
class MEFileSearcher;
class MEFolderBrowsingThread;

class MEFileManagerPrivate
{
public:
    struct LockedFile
    {
        QFile* file = nullptr;
        QString path;
        MEFileManager::LockReason reason = MEFileManager::LockedForModule;
    };

    explicit MEFileManagerPrivate(MEFileManager* owner);
    ~MEFileManagerPrivate();

    // The browsing thread's listing of one folder (recursive when asked).
    // Answers false when the listing was stopped.
    bool listFolder(const QString& folder, const QString& topFolder);

    void emitReachFolders(const QStringList& paths) { emit owner->reachFolders(paths); }
    void emitReachFiles(const QStringList& paths) { emit owner->reachFiles(paths); }
    void emitFileRemoved(const QStringList& paths) { emit owner->fileRemoved(paths); }
    void emitFileContentModified(const QStringList& paths) { emit owner->fileContentModified(paths); }
    void emitMatchFiles(const QStringList& paths) { emit owner->matchFiles(paths); }
    void emitSearchingFolder(const QString& folder) { emit owner->searchingFolder(folder); }
    void emitSearchComplete(const QStringList& folders, const QStringList& keywords)
    {
        emit owner->searchComplete(folders, keywords);
    }
    void emitBrowsingComplete(const QString& folder) { emit owner->browsingComplete(folder); }

    MEFileManager* owner;
    MEFileMonitor* monitor = nullptr;
    MEFolderBrowsingThread* browsingThread = nullptr;
    MEFileSearcher* searcher = nullptr;
    QHash<QString, MEFileInfo*> fileInfos;
    QHash<QString, LockedFile> lockedFiles;
    QMutex infoMutex;
    QMutex lockMutex;
    QString currentFolder;
    std::atomic_int lastError = 0;
    std::atomic_bool stopBrowsing = false;
    std::atomic_bool recursive = false;
};
