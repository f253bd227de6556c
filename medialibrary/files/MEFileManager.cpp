/*
 * Splits the work between the calling thread and its helpers. startBrowseFolder waits for an
 * earlier listing, clears the monitor and starts the browsing thread; listFolder then walks the
 * folder, sends the names out as signals and gives the same names to the monitor as its snapshot.
 * The atomic stopBrowsing is how the calling thread ends that walk between entries. Locks and file
 * records live in two tables, each under its own mutex, while most other calls pass straight to
 * the monitor, the searcher or a dialog.
 */
#include "MEFileManager.h"

#include "DeleteFolderDialog.h"
#include "FolderListing.h"
#include "MEFileInfo.h"
#include "MEFileManagerPrivate.h"
#include "MEFileMonitor.h"
#include "MEFileSearcher.h"
#include "MEFolderBrowsingThread.h"
#include "MEPopupMessageCenter.h"
#include "MoveFolderDialog.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {
constexpr int FirstBatchAfter = 9;
// Files put in order at a time: the first slice is more than a large
// screen's first rows of cells, and leaves before the others are sorted.
constexpr qsizetype SortedSlice = 256;
}

// --- private part ---------------------------------------------------------------

MEFileManagerPrivate::MEFileManagerPrivate(MEFileManager* owner)
    : owner(owner)
{
    monitor = new MEFileMonitor(this);
    browsingThread = new MEFolderBrowsingThread(this);
    searcher = new MEFileSearcher(this);
    monitor->start();
}

MEFileManagerPrivate::~MEFileManagerPrivate()
{
    searcher->stop();
    delete searcher;
    monitor->stop();
    delete monitor;
    stopBrowsing = true;
    browsingThread->wait(MEFileManager::WaitMs);
    delete browsingThread;
    QMutexLocker locker(&lockMutex);
    for (const LockedFile& locked : std::as_const(lockedFiles)) {
        locked.file->close();
        delete locked.file;
    }
    lockedFiles.clear();
    // Only the manager's own hold is dropped: a record someone else acquired lives on until that
    // holder releases it.
    for (MEFileInfo* info : std::as_const(fileInfos))
        info->release();
    fileInfos.clear();
}

// Depth first: a subfolder is announced, then listed completely when recursive, before this
// folder's own files go out. A folder that does not exist answers true, so one that vanished
// meanwhile does not end its parent's listing.
bool MEFileManagerPrivate::listFolder(const QString& folder, const QString& topFolder)
{
    const QDir dir(folder);
    if (!dir.exists() || stopBrowsing)
        return !stopBrowsing;
    // One pass over the folder; entry types come from the listing itself.
    // The files are not looked at one by one: the monitor compares them with
    // the moment the listing started.
    monitor->noteListing(dir.absolutePath());
    const FolderListing::Entries entries = FolderListing::list(folder);
    monitor->expectFiles(entries.files.size());
    const QString absolute = dir.absolutePath();
    const QString prefix = absolute.endsWith(QLatin1Char('/')) ? absolute : absolute + QLatin1Char('/');
    FolderListing::NameOrder folders(entries.folders);
    for (const QString& name : folders.next(entries.folders.size())) {
        const QString path = prefix + name;
        emitReachFolders(QStringList{path});
        if (recursive && !listFolder(path, topFolder))
            return false;
        if (stopBrowsing)
            return false;
    }
    // Batches of 11, then 10: the counter is compared before it is raised.
    QStringList batch;
    int counter = 0;
    FolderListing::NameOrder files(entries.files);
    while (!files.atEnd() && !stopBrowsing) {
        for (const QString& name : files.next(SortedSlice)) {
            batch.append(prefix + name);
            if (counter > FirstBatchAfter) {
                emitReachFiles(batch);
                batch.clear();
                counter = 0;
            }
            // Raised right after a batch left too, so the next one starts at 1 and is full at its
            // tenth path: 25 files leave as 11, 10 and a last 4.
            ++counter;
            if (stopBrowsing)
                break;
        }
    }
    if (!batch.isEmpty())
        emitReachFiles(batch);
    // The names just reported become the snapshot, so the monitor later announces only entries
    // that were not among them.
    monitor->monitorListedFolder(dir.absolutePath(), entries.folders, entries.files);
    // Nested calls keep topFolder but get a deeper path, so subfolders finish without a completion
    // signal.
    if (folder == topFolder)
        emitBrowsingComplete(currentFolder);
    return !stopBrowsing;
}

// --- manager --------------------------------------------------------------------

MEFileManager* MEFileManager::acquireInst()
{
    // Built by the first call and destroyed at program exit; callers share the pointer and never
    // delete it.
    static MEFileManager instance;
    return &instance;
}

MEFileManager::MEFileManager()
    : d(new MEFileManagerPrivate(this))
{
}

MEFileManager::~MEFileManager()
{
    // Deleted while the QObject base still stands, since the helpers raise their signals through
    // owner until they end.
    delete d;
}

int MEFileManager::startBrowseFolder(const QString& path, bool recursive)
{
    d->currentFolder = path;
    d->monitor->stopMonitorFolder(path);
    d->recursive = recursive;
    d->stopBrowsing = false;
    // Blocks the caller for at most WaitMs. currentFolder names the new path already, even when
    // this call then answers an error.
    if (d->browsingThread->isRunning() && !d->browsingThread->wait(WaitMs)) {
        d->lastError = BrowsingBusy;
        return BrowsingBusy;
    }
    if (!QFileInfo(path).isDir()) {
        d->lastError = FolderMissing;
        return FolderMissing;
    }
    // Cleared only once the earlier listing has ended, or that listing could register its folders
    // again afterwards. Files registered through monitorFile stay watched.
    d->monitor->clearAll();
    d->browsingThread->setFolder(path);
    d->browsingThread->start();
    // Returned but not stored: lastError keeps the code of the latest failure.
    return NoError;
}

int MEFileManager::stopBrowseFolder()
{
    d->monitor->stopMonitorFolder(d->currentFolder);
    if (d->browsingThread->isRunning()) {
        // Stays set until the next startBrowseFolder clears it.
        d->stopBrowsing = true;
        d->browsingThread->wait(WaitMs);
    }
    return d->lastError;
}

bool MEFileManager::isBrowsingFolder() const
{
    return d->browsingThread->isRunning();
}

QString MEFileManager::getCurrentFolderPath() const
{
    return d->currentFolder;
}

int MEFileManager::getLastError() const
{
    return d->lastError;
}

void MEFileManager::monitorFolder(const QString& path, QDir::Filters filters)
{
    d->monitor->monitorFolder(path, filters);
}

void MEFileManager::stopMonitorFolder(const QString& path)
{
    d->monitor->stopMonitorFolder(path);
}

void MEFileManager::monitorFile(const QString& path)
{
    d->monitor->monitorFile(path);
}

void MEFileManager::monitorFiles(const QStringList& paths)
{
    d->monitor->monitorFiles(paths);
}

// Registrations are counted: a file registered twice stays watched until the second call here.
void MEFileManager::stopMonitorFile(const QString& path)
{
    d->monitor->stopMonitorFile(path);
}

bool MEFileManager::lockFile(const QString& path, LockReason reason)
{
    // Held across the open, so two calls for one path cannot both get past the table check.
    QMutexLocker locker(&d->lockMutex);
    if (d->lockedFiles.contains(path)) {
        d->lastError = AlreadyLocked;
        return false;
    }
    // On the heap because a QFile cannot be copied into the table; the table owns it until
    // unlockFile or the destructor.
    auto* file = new QFile(path);
    // ExistingOnly: a lock never creates the file it names.
    if (!file->open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        delete file;
        d->lastError = LockOpenFailed;
        return false;
    }
    d->lockedFiles.insert(path, {file, path, reason});
    return true;
}

// Asks the table, not the disk. `reason` is written only when the answer is true.
bool MEFileManager::isFileLocked(const QString& path, LockReason& reason)
{
    QMutexLocker locker(&d->lockMutex);
    auto it = d->lockedFiles.constFind(path);
    if (it == d->lockedFiles.constEnd())
        return false;
    reason = it->reason;
    return true;
}

bool MEFileManager::unlockFile(const QString& path)
{
    QMutexLocker locker(&d->lockMutex);
    auto it = d->lockedFiles.find(path);
    if (it == d->lockedFiles.end())
        return false;
    it->file->close();
    // Deleted before the erase, which ends the iterator that leads to it.
    delete it->file;
    d->lockedFiles.erase(it);
    return true;
}

bool MEFileManager::renameFile(const QString& oldPath, const QString& newPath)
{
    // While paused, no pass can find the old path missing and report it removed before renameFile
    // has dropped its registration.
    d->monitor->pauseMonitor();
    // QFile::rename never replaces an existing entry; it takes folders too.
    const bool renamed = QFile::rename(oldPath, newPath);
    if (renamed)
        d->monitor->renameFile(oldPath, newPath);
    // Resumed on success and failure alike, and before the message box, so monitoring does not
    // wait for the user.
    d->monitor->resumeMonitor();
    if (!renamed) {
        MEPopupMessageCenter::acquireInst()->showMessageBox(MEPopupMessageCenter::FileInUse);
        return false;
    }
    emit fileRenamed({{oldPath, newPath}});
    return true;
}

void MEFileManager::removeFiles(const QStringList& paths, bool)
{
    DeleteFolderDialog dialog(nullptr);
    dialog.start(paths);
}

void MEFileManager::copyFiles(const QList<QPair<QString, QString>>& pairs)
{
    MoveFolderDialog dialog(nullptr);
    // One dialog serves both operations: true asks for a copy, and moveFiles passes false.
    dialog.start(pairs, true);
}

void MEFileManager::moveFiles(const QList<QPair<QString, QString>>& pairs)
{
    MoveFolderDialog dialog(nullptr);
    dialog.start(pairs, false);
}

void MEFileManager::addFolder(const QString& path)
{
    // Creates missing parents as well; a relative path is taken from the root, not from the
    // working directory.
    QDir::root().mkpath(path);
}

// No hold is added for the caller, who must acquire() the record to keep it beyond the manager's
// own. A first look creates the record and reports no change.
MEFileInfo* MEFileManager::getFileInfo(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    const QDateTime modified = QFileInfo(path).lastModified();
    bool changed = false;
    MEFileInfo* record = nullptr;
    {
        QMutexLocker locker(&d->infoMutex);
        record = d->fileInfos.value(path);
        if (record) {
            // The newly seen time is kept, so each change is reported once.
            changed = record->getLastModifiedTime() != modified;
            if (changed)
                record->setLastModifiedTime(modified);
        } else {
            record = new MEFileInfo(path, modified);
            d->fileInfos.insert(path, record);
        }
    }
    // Emitted after infoMutex is free: a directly connected receiver may call getFileInfo again,
    // and the mutex is not recursive.
    if (changed)
        emit fileContentModified({path});
    return record;
}

int MEFileManager::startFileSearch(const QStringList& folders, const QString& keyword)
{
    if (d->searcher->isRunning())
        return SearchBusy;
    d->searcher->startSearch(folders, keyword);
    return NoError;
}

int MEFileManager::startFileSearch(const QString& folder, const QString& keyword)
{
    return startFileSearch(QStringList{folder}, keyword);
}

int MEFileManager::stopFileSearch()
{
    // Called whether or not a search runs; the answer is NoError either way.
    d->searcher->stop();
    return NoError;
}

bool MEFileManager::isFileSearch() const
{
    return d->searcher->isRunning();
}
