#include "MEFileMonitor.h"

#include "MEFileManagerPrivate.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>

namespace {
// File systems whose changes made elsewhere inotify does not see.
bool isNetworkFileSystem(const QByteArray& type)
{
    static const QList<QByteArray> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs",
                                              "9p", "ceph", "glusterfs", "fuse.sshfs", "fuse.rclone",
                                              "davfs", "fuse.davfs2", "fuse.glusterfs", "lustre"};
    return network.contains(type);
}
}

MEFileMonitor::MEFileMonitor(MEFileManagerPrivate* manager, QObject* parent)
    : QThread(parent)
    , m_manager(manager)
{
}

MEFileMonitor::~MEFileMonitor()
{
    if (isRunning())
        stop();
}

QString MEFileMonitor::key(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

QSet<QString> MEFileMonitor::listEntries(const QString& folder, QDir::Filters filters, QList<Change>* appeared,
                                         const QSet<QString>* known)
{
    QSet<QString> entries;
    QDirIterator it(folder, filters);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString path = info.absoluteFilePath();
        if (appeared && known && !known->contains(path))
            appeared->append({path, info.isDir() ? FolderAppeared : FileAppeared});
        entries.insert(path);
    }
    return entries;
}

qint64 MEFileMonitor::modifiedNs(const QString& path, bool* isFolder)
{
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    if (isFolder)
        *isFolder = S_ISDIR(info.st_mode);
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// --- registrations (any thread) ---------------------------------------------

void MEFileMonitor::monitorFolder(const QString& path, QDir::Filters filters)
{
    const QString folder = key(path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    {
        QMutexLocker locker(&m_mutex);
        auto existing = m_folders.constFind(folder);
        if (existing != m_folders.constEnd() && existing->filters == filters)
            return;
    }
    // Listed without the lock, so that registrations meanwhile do not wait.
    QSet<QString> entries = listEntries(folder, filters, nullptr, nullptr);
    QMutexLocker locker(&m_mutex);
    const bool fresh = !m_folders.contains(folder);
    m_folders.insert(folder, {folder, filters, std::move(entries)});
    if (fresh)
        want(folder);
}

void MEFileMonitor::stopMonitorFolder(const QString& path)
{
    const QString folder = key(path);
    QMutexLocker locker(&m_mutex);
    if (m_folders.remove(folder) > 0) {
        m_dirtyFolders.remove(folder);
        unwant(folder);
    }
}

void MEFileMonitor::clearAll()
{
    QMutexLocker locker(&m_mutex);
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it)
        unwant(it.key());
    m_folders.clear();
    m_dirtyFolders.clear();
}

void MEFileMonitor::monitorFile(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    monitorFileLocked(key(path));
}

void MEFileMonitor::monitorFileLocked(const QString& file)
{
    if (m_files.contains(file)) {
        ++m_fileRefs[file];
        return;
    }
    const qint64 modified = modifiedNs(file);
    if (modified < 0) {
        m_fileRefs.remove(file);
        return;
    }
    m_files.insert(file, modified);
    m_fileRefs.insert(file, 1);
    m_filesByFolder[QFileInfo(file).absolutePath()].insert(file);
    want(file);
}

void MEFileMonitor::stopMonitorFile(const QString& path)
{
    const QString file = key(path);
    QMutexLocker locker(&m_mutex);
    if (!m_files.contains(file)) {
        m_fileRefs.remove(file);
        return;
    }
    const int count = m_fileRefs.value(file, 1);
    if (count > 1) {
        m_fileRefs.insert(file, count - 1);
        return;
    }
    unwatchFileLocked(file);
}

void MEFileMonitor::unwatchFileLocked(const QString& file)
{
    m_files.remove(file);
    m_fileRefs.remove(file);
    m_dirtyFiles.remove(file);
    m_refreshFiles.remove(file);
    const QString folder = QFileInfo(file).absolutePath();
    auto byFolder = m_filesByFolder.find(folder);
    if (byFolder != m_filesByFolder.end()) {
        byFolder->remove(file);
        if (byFolder->isEmpty())
            m_filesByFolder.erase(byFolder);
    }
    unwant(file);
}

void MEFileMonitor::renameFile(const QString& oldPath, const QString& newPath)
{
    const QString from = key(oldPath);
    QMutexLocker locker(&m_mutex);
    if (!m_files.contains(from))
        return;
    unwatchFileLocked(from);
    monitorFileLocked(key(newPath));
}

void MEFileMonitor::pauseMonitor()
{
    QMutexLocker locker(&m_mutex);
    m_paused = true;
}

void MEFileMonitor::resumeMonitor()
{
    QMutexLocker locker(&m_mutex);
    m_paused = false;
    if (m_context && (m_passAfterResume || !m_dirtyFiles.isEmpty() || !m_dirtyFolders.isEmpty())) {
        m_passAfterResume = false;
        QMetaObject::invokeMethod(m_context, [this] { runPass(false); }, Qt::QueuedConnection);
    }
}

void MEFileMonitor::stop()
{
    if (!isRunning())
        return;
    m_stop = true;
    quit();
    wait(3000);
}

int MEFileMonitor::polledPathCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_polled.size();
}

bool MEFileMonitor::isFileWatched(const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    return m_files.contains(key(path));
}

int MEFileMonitor::fileRegistrations(const QString& path) const
{
    QMutexLocker locker(&m_mutex);
    return m_files.contains(key(path)) ? m_fileRefs.value(key(path), 1) : 0;
}

// Native watches are counted per path; only a change between wanted and not
// wanted goes to the watcher, in the monitor thread, where it lives.
void MEFileMonitor::want(const QString& path)
{
    if (m_wanted[path]++ == 0) {
        m_pendingWatches.append({WatchOp::Add, path});
        postSync();
    }
}

void MEFileMonitor::unwant(const QString& path)
{
    auto it = m_wanted.find(path);
    if (it == m_wanted.end())
        return;
    if (--it.value() > 0)
        return;
    m_wanted.erase(it);
    m_pendingWatches.append({WatchOp::Remove, path});
    postSync();
}

void MEFileMonitor::postSync()
{
    if (m_syncPosted || !m_context)
        return;
    m_syncPosted = true;
    QMetaObject::invokeMethod(m_context, [this] { applyPendingWatches(); }, Qt::QueuedConnection);
}

// --- the monitor thread -------------------------------------------------------

void MEFileMonitor::run()
{
    m_stop = false;
    QObject context;
    QFileSystemWatcher watcher;
    QTimer coalesce;
    QTimer slowPoll;
    coalesce.setSingleShot(true);
    slowPoll.setInterval(SlowPollMs);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &context, [this](const QString& path) {
        onDirectoryChanged(path);
    });
    connect(&watcher, &QFileSystemWatcher::fileChanged, &context, [this](const QString& path) { onFileChanged(path); });
    connect(&coalesce, &QTimer::timeout, &context, [this] { runPass(false); });
    connect(&slowPoll, &QTimer::timeout, &context, [this] { this->slowPoll(); });
    {
        // The pause is the callers' (pauseMonitor / resumeMonitor) and is
        // kept: a pause taken before this thread got here still holds.
        QMutexLocker locker(&m_mutex);
        m_context = &context;
        m_watcher = &watcher;
        m_coalesce = &coalesce;
        m_slowPoll = &slowPoll;
        m_syncPosted = true;
    }
    applyPendingWatches();
    runPass(true);
    if (!m_stop)
        exec();
    QMutexLocker locker(&m_mutex);
    m_context = nullptr;
    m_watcher = nullptr;
    m_coalesce = nullptr;
    m_slowPoll = nullptr;
    m_syncPosted = false;
    // What was watched natively is wanted again by a later run.
    m_pendingWatches.clear();
    m_nativeFiles.clear();
    m_polled.clear();
    for (auto it = m_wanted.cbegin(); it != m_wanted.cend(); ++it)
        m_pendingWatches.append({WatchOp::Add, it.key()});
}

bool MEFileMonitor::isRemote(const QString& path)
{
    const QString folder = QFileInfo(path).isDir() ? path : QFileInfo(path).absolutePath();
    auto it = m_remoteFolders.constFind(folder);
    if (it != m_remoteFolders.constEnd())
        return it.value();
    const bool remote = isNetworkFileSystem(QStorageInfo(folder).fileSystemType());
    m_remoteFolders.insert(folder, remote);
    return remote;
}

void MEFileMonitor::applyPendingWatches()
{
    // Decided under the lock, applied to the watcher (which only this thread
    // touches) without it: adding thousands of watches takes a while, and
    // registrations from the GUI thread must not wait for it.
    QSet<QString> toAdd;
    QStringList toRemove;
    {
        QMutexLocker locker(&m_mutex);
        m_syncPosted = false;
        if (!m_watcher)
            return;
        const auto pending = std::exchange(m_pendingWatches, {});
        for (const auto& [op, path] : pending) {
            if (op == WatchOp::Remove) {
                m_nativeFiles.remove(path);
                if (!toAdd.remove(path) && !m_polled.remove(path))
                    toRemove.append(path);
                continue;
            }
            if (!m_wanted.contains(path) || toAdd.contains(path))
                continue;
            const bool file = m_files.contains(path) && !m_folders.contains(path);
            if (!m_nativeWatching || isRemote(path) || (file && m_nativeFiles.size() >= NativeFileBudget)) {
                m_polled.insert(path);
                continue;
            }
            if (file)
                m_nativeFiles.insert(path);
            toAdd.insert(path);
        }
    }
    if (!toRemove.isEmpty())
        m_watcher->removePaths(toRemove);
    // Refused paths (watch limit, vanished meanwhile) are polled instead.
    const QStringList refused =
        toAdd.isEmpty() ? QStringList() : m_watcher->addPaths(QStringList(toAdd.cbegin(), toAdd.cend()));
    QMutexLocker locker(&m_mutex);
    for (const QString& path : refused) {
        m_nativeFiles.remove(path);
        if (m_wanted.contains(path))
            m_polled.insert(path);
    }
    // What changed between the snapshot and the watch taking hold is found
    // by one check of the new paths.
    for (const QString& path : std::as_const(toAdd)) {
        if (m_folders.contains(path))
            m_dirtyFolders.insert(path);
        if (m_files.contains(path))
            m_dirtyFiles.insert(path);
    }
    if (!toAdd.isEmpty())
        schedulePass();
    if (m_polled.isEmpty())
        m_slowPoll->stop();
    else if (!m_slowPoll->isActive())
        m_slowPoll->start();
}

void MEFileMonitor::onDirectoryChanged(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    const QString folder = key(path);
    if (m_folders.contains(folder))
        m_dirtyFolders.insert(folder);
    for (const QString& file : m_filesByFolder.value(folder))
        m_dirtyFiles.insert(file);
    schedulePass();
}

void MEFileMonitor::onFileChanged(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    const QString file = key(path);
    if (!m_files.contains(file))
        return;
    m_dirtyFiles.insert(file);
    // The kernel's watch follows the inode: after a replace or a delete the
    // watcher has dropped it, so the path is watched afresh after the check.
    m_refreshFiles.insert(file);
    schedulePass();
}

void MEFileMonitor::schedulePass()
{
    // Not restarted by later events: a steady stream of changes is still
    // checked every CoalesceMs.
    if (m_coalesce && !m_coalesce->isActive())
        m_coalesce->start(CoalesceMs);
}

void MEFileMonitor::slowPoll()
{
    {
        QMutexLocker locker(&m_mutex);
        for (const QString& path : std::as_const(m_polled)) {
            if (m_folders.contains(path))
                m_dirtyFolders.insert(path);
            if (m_files.contains(path))
                m_dirtyFiles.insert(path);
        }
    }
    runPass(false);
}

void MEFileMonitor::runPass(bool everything)
{
    // The disk is read without the lock (a large folder takes a while, and
    // registrations from the GUI thread must not wait); the snapshots are
    // compared and the changes reported under it.
    QList<QPair<QString, QDir::Filters>> folders;
    QStringList files;
    {
        QMutexLocker locker(&m_mutex);
        if (m_paused) {
            if (everything) {
                for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it)
                    m_dirtyFolders.insert(it.key());
                for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
                    m_dirtyFiles.insert(it.key());
            }
            m_passAfterResume = true;
            return;
        }
        const QStringList folderKeys =
            everything ? m_folders.keys() : QStringList(m_dirtyFolders.cbegin(), m_dirtyFolders.cend());
        for (const QString& folder : folderKeys) {
            if (m_folders.contains(folder))
                folders.append({folder, m_folders.value(folder).filters});
        }
        files = everything ? m_files.keys() : QStringList(m_dirtyFiles.cbegin(), m_dirtyFiles.cend());
        m_dirtyFolders.clear();
        m_dirtyFiles.clear();
    }
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(files.begin(), files.end());
    QList<QSet<QString>> listings;
    for (const auto& [folder, filters] : std::as_const(folders))
        listings.append(listEntries(folder, filters, nullptr, nullptr));
    QList<QPair<qint64, bool>> times;
    for (const QString& file : std::as_const(files)) {
        bool folder = false;
        const qint64 modified = modifiedNs(file, &folder);
        times.append({modified, folder});
    }

    QMutexLocker locker(&m_mutex);
    if (m_paused) {
        // Paused meanwhile: all of it is looked at again after resuming.
        for (const auto& folder : std::as_const(folders))
            m_dirtyFolders.insert(folder.first);
        for (const QString& file : std::as_const(files))
            m_dirtyFiles.insert(file);
        m_passAfterResume = true;
        return;
    }
    QList<Change> changes;
    for (int i = 0; i < folders.size(); ++i) {
        auto it = m_folders.find(folders.at(i).first);
        if (it == m_folders.end() || it->filters != folders.at(i).second)
            continue;
        // A folder that vanished lists as empty: nothing is reported and its
        // snapshot empties.
        for (const QString& entry : std::as_const(listings.at(i))) {
            if (!it->entries.contains(entry))
                changes.append({entry, QFileInfo(entry).isDir() ? FolderAppeared : FileAppeared});
        }
        it->entries = listings.at(i);
    }
    QStringList refresh;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        auto it = m_files.find(file);
        if (it == m_files.end())
            continue;
        const auto [modified, folder] = times.at(i);
        if (modified < 0) {
            changes.append({file, FileRemoved});
            unwatchFileLocked(file);
            continue;
        }
        if (folder)
            continue;
        if (modified != it.value()) {
            changes.append({file, FileModified});
            it.value() = modified;
        }
        if (m_refreshFiles.remove(file) && m_nativeFiles.contains(file))
            refresh.append(file);
    }
    if (m_watcher && !refresh.isEmpty()) {
        m_watcher->removePaths(refresh);
        const QStringList refused = m_watcher->addPaths(refresh);
        for (const QString& path : refused) {
            m_nativeFiles.remove(path);
            m_polled.insert(path);
        }
        if (!refused.isEmpty() && m_slowPoll && !m_slowPoll->isActive())
            m_slowPoll->start();
    }
    // Reported under the lock: a pause waits for a pass that reports.
    for (const Change& change : std::as_const(changes))
        report(change);
}

void MEFileMonitor::report(const Change& change)
{
    const QStringList paths{change.path};
    if (m_manager) {
        switch (change.kind) {
        case FileAppeared: m_manager->emitReachFiles(paths); break;
        case FileRemoved: m_manager->emitFileRemoved(paths); break;
        case FileModified: m_manager->emitFileContentModified(paths); break;
        case FolderAppeared: m_manager->emitReachFolders(paths); break;
        }
    }
    emit changeReported(change.kind, change.path);
}
