#include "MEFileMonitor.h"

#include "FolderListing.h"
#include "FolderWatch.h"
#include "MEFileManagerPrivate.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>
#include <time.h>

namespace {
// File systems whose changes made elsewhere inotify does not see.
bool isNetworkFileSystem(const QByteArray& type)
{
    static const QList<QByteArray> network = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs",
                                              "9p", "ceph", "glusterfs", "fuse.sshfs", "fuse.rclone",
                                              "davfs", "fuse.davfs2", "fuse.glusterfs", "lustre"};
    return network.contains(type);
}

QString entryPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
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
    // Listings hand over clean absolute paths: those are taken as they are
    // (a look after each slash instead of cleanPath's rebuilding; a hidden
    // name's "/." is cleaned the long way).
    bool clean = path.startsWith(QLatin1Char('/')) && (path.size() == 1 || !path.endsWith(QLatin1Char('/')));
    for (qsizetype slash = 0; clean && slash >= 0; slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        const QChar next = slash + 1 < path.size() ? path.at(slash + 1) : QChar();
        clean = next != QLatin1Char('/') && next != QLatin1Char('.');
    }
    return clean || path.isEmpty() ? path : QDir::cleanPath(path);
}

QString MEFileMonitor::folderOf(const QString& file)
{
    // Keys are clean: an absolute one's folder is the text before its last
    // slash, found without asking the disk.
    if (!file.startsWith(QLatin1Char('/')))
        return QFileInfo(file).absolutePath();
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    return slash == 0 ? QStringLiteral("/") : file.left(slash);
}

QSet<QString> MEFileMonitor::listedEntries(const QString& folder, const QStringList& folders, const QStringList& files)
{
    QSet<QString> entries;
    entries.reserve(folders.size() + files.size());
    for (const QStringList* names : {&folders, &files}) {
        for (const QString& name : *names)
            entries.insert(entryPath(folder, name));
    }
    return entries;
}

QSet<QString> MEFileMonitor::listEntries(const QString& folder, QDir::Filters filters)
{
    // What a listing shows is read the listing's way, so that its snapshot
    // and a later re-read agree entry for entry.
    if (filters == ListingFilters) {
        const FolderListing::Entries listed = FolderListing::list(folder);
        return listedEntries(folder, listed.folders, listed.files);
    }
    QSet<QString> entries;
    QDirIterator it(folder, filters);
    while (it.hasNext())
        entries.insert(it.nextFileInfo().absoluteFilePath());
    return entries;
}

MEFileMonitor::Look MEFileMonitor::look(const QString& path)
{
    Look found;
    struct stat info;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return found;
    found.folder = S_ISDIR(info.st_mode);
    found.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    found.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return found;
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
    QSet<QString> entries = listEntries(folder, filters);
    QMutexLocker locker(&m_mutex);
    m_folders.insert(folder, {folder, filters, std::move(entries)});
    updateWanted(folder);
}

void MEFileMonitor::monitorListedFolder(const QString& path, const QStringList& folders, const QStringList& files)
{
    const QString folder = key(path);
    if (folder.isEmpty())
        return;
    QSet<QString> entries = listedEntries(folder, folders, files);
    QMutexLocker locker(&m_mutex);
    m_folders.insert(folder, {folder, ListingFilters, std::move(entries)});
    updateWanted(folder);
}

void MEFileMonitor::stopMonitorFolder(const QString& path)
{
    const QString folder = key(path);
    QMutexLocker locker(&m_mutex);
    if (m_folders.remove(folder) > 0) {
        m_dirtyFolders.remove(folder);
        updateWanted(folder);
    }
}

void MEFileMonitor::clearAll()
{
    QMutexLocker locker(&m_mutex);
    const QStringList folders = m_folders.keys();
    m_folders.clear();
    m_dirtyFolders.clear();
    m_listings.clear();
    for (const QString& folder : folders)
        updateWanted(folder);
}

void MEFileMonitor::monitorFile(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    monitorFileLocked(key(path));
}

void MEFileMonitor::monitorFiles(const QStringList& paths)
{
    // monitorFileLocked for a batch: the files of one folder share its
    // lookups and its count is raised once.
    QMutexLocker locker(&m_mutex);
    QString folder;
    qint64 listedAt = -1;
    int added = 0;
    auto countAdded = [&] {
        if (added == 0)
            return;
        int& count = m_fileCounts[folder];
        count += added;
        if (count == added)
            updateWanted(folder);
        added = 0;
    };
    for (const QString& path : paths) {
        // A path in the (clean) folder of the one before is clean when its
        // name is: only the name is looked at.
        const qsizetype nameAt = folder.size() + 1;
        const bool sameFolder = folder.size() > 1 && path.size() > nameAt && path.at(nameAt - 1) == QLatin1Char('/')
                                && path.at(nameAt) != QLatin1Char('.') && path.startsWith(folder)
                                && path.indexOf(QLatin1Char('/'), nameAt) < 0;
        const QString file = sameFolder ? path : key(path);
        if (file.isEmpty())
            continue;
        WatchedFile& watched = m_files[file];
        if (watched.references > 0) {
            ++watched.references;
            continue;
        }
        const qsizetype slash = sameFolder ? folder.size() : file.lastIndexOf(QLatin1Char('/'));
        if (!(slash > 0 && slash == folder.size() && (sameFolder || file.startsWith(folder)))) {
            countAdded();
            folder = folderOf(file);
            listedAt = m_listings.value(folder, -1);
        }
        qint64 modified = -1;
        if (listedAt < 0 && (modified = look(file).modified) < 0) {
            m_files.remove(file);
            continue;
        }
        watched = {modified, 1, folder, listedAt};
        ++added;
    }
    countAdded();
}

void MEFileMonitor::monitorFileLocked(const QString& file, bool look)
{
    if (file.isEmpty())
        return;
    auto it = m_files.find(file);
    if (it != m_files.end()) {
        ++it->references;
        return;
    }
    // Files come folder by folder, so the folder's text is made once for them.
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    if (!(slash > 0 && slash == m_lastFolder.size() && file.startsWith(m_lastFolder)))
        m_lastFolder = folderOf(file);
    // A file of a folder being listed is left to the first check; any other
    // is looked at now.
    qint64 modified = -1;
    qint64 listedAt = -1;
    const auto listing = look ? m_listings.constEnd() : m_listings.constFind(m_lastFolder);
    if (listing != m_listings.constEnd())
        listedAt = listing.value();
    else
        modified = MEFileMonitor::look(file).modified;
    if (modified < 0 && listedAt < 0)
        return;
    m_files.insert(file, {modified, 1, m_lastFolder, listedAt});
    if (++m_fileCounts[m_lastFolder] == 1)
        updateWanted(m_lastFolder);
}

void MEFileMonitor::noteListing(const QString& folder)
{
    // The kernel stamps files with this clock, at most one tick behind (its
    // coarse reading), so no change made before now carries a later time; a
    // change within the tick after now may go unnoticed.
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const QString path = key(folder);
    QMutexLocker locker(&m_mutex);
    m_listings.insert(path, qint64(now.tv_sec) * 1000000000 + now.tv_nsec);
}

void MEFileMonitor::expectFiles(qsizetype count)
{
    QMutexLocker locker(&m_mutex);
    const qsizetype needed = m_files.size() + count;
    if (needed > m_files.capacity())
        m_files.reserve(needed);
}

void MEFileMonitor::stopMonitorFile(const QString& path)
{
    const QString file = key(path);
    QMutexLocker locker(&m_mutex);
    auto it = m_files.find(file);
    if (it == m_files.end())
        return;
    if (it->references > 1) {
        --it->references;
        return;
    }
    unwatchFileLocked(file);
}

void MEFileMonitor::unwatchFileLocked(const QString& file)
{
    auto it = m_files.find(file);
    if (it == m_files.end())
        return;
    const QString folder = it->folder;
    m_files.erase(it);
    m_dirtyFiles.remove(file);
    auto count = m_fileCounts.find(folder);
    if (count != m_fileCounts.end() && --count.value() <= 0) {
        m_fileCounts.erase(count);
        updateWanted(folder);
    }
}

QStringList MEFileMonitor::filesIn(const QString& folder) const
{
    QStringList files;
    if (!m_fileCounts.contains(folder))
        return files;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (it->folder == folder)
            files.append(it.key());
    }
    return files;
}

void MEFileMonitor::renameFile(const QString& oldPath, const QString& newPath)
{
    const QString from = key(oldPath);
    const QString to = key(newPath);
    QMutexLocker locker(&m_mutex);
    if (!m_files.contains(from))
        return;
    unwatchFileLocked(from);
    // Renaming changed the file's status time: it is looked at afresh.
    monitorFileLocked(to, true);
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
    if (m_context
        && (m_passAfterResume || !m_dirtyFiles.isEmpty() || !m_dirtyFolders.isEmpty())) {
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
    const auto it = m_files.constFind(key(path));
    return it == m_files.constEnd() ? 0 : it->references;
}

// A folder is watched while it is listed or holds watched files; only a
// change between wanted and not wanted goes to the watcher, in the monitor
// thread, where it lives.
void MEFileMonitor::updateWanted(const QString& folder)
{
    const bool wanted = m_folders.contains(folder) || m_fileCounts.contains(folder);
    if (wanted == m_wanted.contains(folder))
        return;
    if (wanted)
        m_wanted.insert(folder);
    else
        m_wanted.remove(folder);
    m_pendingWatches.append({wanted ? WatchOp::Add : WatchOp::Remove, folder});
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
    FolderWatch watcher;
    QTimer coalesce;
    QTimer slowPoll;
    coalesce.setSingleShot(true);
    slowPoll.setInterval(SlowPollMs);
    connect(&watcher, &FolderWatch::entriesChanged, &context,
            [this](const QString& folder, const QString& name) { onEntriesChanged(folder, name); });
    connect(&watcher, &FolderWatch::entryChanged, &context,
            [this](const QString& folder, const QString& name) { onEntryChanged(folder, name); });
    connect(&watcher, &FolderWatch::folderGone, &context, [this](const QString& folder) { onFolderGone(folder); });
    connect(&watcher, &FolderWatch::overflowed, &context, [this] { markEverythingDirty(); });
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
    // What was watched is wanted again by a later run.
    m_pendingWatches.clear();
    m_native.clear();
    m_polled.clear();
    for (const QString& folder : std::as_const(m_wanted))
        m_pendingWatches.append({WatchOp::Add, folder});
}

bool MEFileMonitor::isRemote(const QString& folder)
{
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
    // touches) without it.
    QSet<QString> toAdd;
    QStringList toRemove;
    {
        QMutexLocker locker(&m_mutex);
        m_syncPosted = false;
        if (!m_watcher)
            return;
        const auto pending = std::exchange(m_pendingWatches, {});
        for (const auto& [op, folder] : pending) {
            if (op == WatchOp::Remove) {
                if (!toAdd.remove(folder) && !m_polled.remove(folder) && m_native.remove(folder))
                    toRemove.append(folder);
                continue;
            }
            if (!m_wanted.contains(folder) || toAdd.contains(folder) || m_native.contains(folder)
                || m_polled.contains(folder))
                continue;
            if (!m_nativeWatching || isRemote(folder))
                m_polled.insert(folder);
            else
                toAdd.insert(folder);
        }
    }
    for (const QString& folder : std::as_const(toRemove))
        m_watcher->remove(folder);
    // Refused folders (watch limit, vanished meanwhile) are polled instead.
    QStringList refused;
    for (const QString& folder : std::as_const(toAdd)) {
        if (!m_watcher->add(folder))
            refused.append(folder);
    }
    QMutexLocker locker(&m_mutex);
    for (const QString& folder : std::as_const(toAdd)) {
        const bool watched = !refused.contains(folder);
        if (!m_wanted.contains(folder)) {
            // Unwanted meanwhile: its removal was already taken.
            if (watched)
                m_watcher->remove(folder);
            continue;
        }
        if (watched)
            m_native.insert(folder);
        else
            m_polled.insert(folder);
        // What changed between the snapshots and the watch taking hold is
        // found by one check of the folder and of its files already seen.
        if (m_folders.contains(folder))
            m_dirtyFolders.insert(folder);
        for (const QString& file : filesIn(folder))
            m_dirtyFiles.insert(file);
    }
    if (!toAdd.isEmpty())
        schedulePass();
    if (m_polled.isEmpty())
        m_slowPoll->stop();
    else if (!m_slowPoll->isActive())
        m_slowPoll->start();
}

void MEFileMonitor::onEntriesChanged(const QString& folder, const QString& name)
{
    QMutexLocker locker(&m_mutex);
    if (m_folders.contains(folder))
        m_dirtyFolders.insert(folder);
    if (!name.isEmpty()) {
        const QString file = entryPath(folder, name);
        if (m_files.contains(file))
            m_dirtyFiles.insert(file);
    }
    schedulePass();
}

void MEFileMonitor::onEntryChanged(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return; // the folder's own attributes
    QMutexLocker locker(&m_mutex);
    const QString file = entryPath(folder, name);
    if (!m_files.contains(file))
        return;
    m_dirtyFiles.insert(file);
    schedulePass();
}

void MEFileMonitor::onFolderGone(const QString& folder)
{
    QMutexLocker locker(&m_mutex);
    m_native.remove(folder);
    if (m_wanted.contains(folder)) {
        // Polled from now on: it may come back.
        m_polled.insert(folder);
        if (m_slowPoll && !m_slowPoll->isActive())
            m_slowPoll->start();
    }
    if (m_folders.contains(folder))
        m_dirtyFolders.insert(folder);
    for (const QString& file : filesIn(folder))
        m_dirtyFiles.insert(file);
    schedulePass();
}

void MEFileMonitor::markEverythingDirty()
{
    QMutexLocker locker(&m_mutex);
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it)
        m_dirtyFolders.insert(it.key());
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        m_dirtyFiles.insert(it.key());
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
        for (const QString& folder : std::as_const(m_polled)) {
            if (m_folders.contains(folder))
                m_dirtyFolders.insert(folder);
            for (const QString& file : filesIn(folder))
                m_dirtyFiles.insert(file);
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
            auto it = m_folders.constFind(folder);
            if (it != m_folders.constEnd())
                folders.append({folder, it->filters});
        }
        files = everything ? m_files.keys() : QStringList(m_dirtyFiles.cbegin(), m_dirtyFiles.cend());
        m_dirtyFolders.clear();
        m_dirtyFiles.clear();
    }
    std::sort(folders.begin(), folders.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(files.begin(), files.end());
    QList<QSet<QString>> listings;
    for (const auto& [folder, filters] : std::as_const(folders))
        listings.append(listEntries(folder, filters));
    QList<Look> looks;
    looks.reserve(files.size());
    for (const QString& file : std::as_const(files))
        looks.append(look(file));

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
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        auto it = m_files.find(file);
        if (it == m_files.end())
            continue;
        const Look& found = looks.at(i);
        if (found.modified < 0) {
            changes.append({file, FileRemoved});
            unwatchFileLocked(file);
            continue;
        }
        if (found.folder)
            continue;
        const bool changed = it->listedAt >= 0 ? found.changed > it->listedAt : found.modified != it->modified;
        it->listedAt = -1;
        it->modified = found.modified;
        if (changed)
            changes.append({file, FileModified});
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
