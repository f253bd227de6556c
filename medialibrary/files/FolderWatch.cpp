/*
 * Turns the kernel's inotify events for watched folders into Qt signals. add and remove keep two
 * maps in step, from path to watch descriptor and from descriptor to the paths that share it. A
 * socket notifier calls readEvents when events wait, which looks up the descriptor and signals for
 * each of its paths. If inotify cannot be started, m_fd stays negative and add answers false.
 */
#include "FolderWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
constexpr uint32_t EntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr uint32_t ContentEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE;
constexpr uint32_t GoneEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;
// IN_EXCL_UNLINK: nothing more about an entry once it is removed (a file
// still written by a program after its name is gone).
constexpr uint32_t WatchMask = EntryEvents | ContentEvents | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR
    | IN_EXCL_UNLINK;
}

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent)
    , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
}

FolderWatch::~FolderWatch()
{
    // The notifier goes first, so that it does not outlive the descriptor it listens on.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FolderWatch::add(const QString& folder)
{
    if (m_fd < 0 || folder.isEmpty())
        return false;
    if (m_descriptors.contains(folder))
        return true;
    const int descriptor = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), WatchMask);
    if (descriptor < 0)
        return false;
    m_descriptors.insert(folder, descriptor);
    // inotify gives the same descriptor when one folder is added by two paths, so a descriptor can
    // hold several.
    m_folders[descriptor].append(folder);
    return true;
}

void FolderWatch::remove(const QString& folder)
{
    const auto it = m_descriptors.constFind(folder);
    if (it == m_descriptors.constEnd())
        return;
    const int descriptor = it.value();
    m_descriptors.erase(it);
    auto folders = m_folders.find(descriptor);
    if (folders != m_folders.end()) {
        folders->removeAll(folder);
        // Another path still uses this descriptor, so the kernel's watch has to stay.
        if (!folders->isEmpty())
            return;
        m_folders.erase(folders);
    }
    // Its IN_IGNORED comes later and finds nothing.
    ::inotify_rm_watch(m_fd, descriptor);
}

void FolderWatch::forget(int descriptor)
{
    // Both maps are cleared before the first signal, so that a slot calling add for the same path
    // does not find the old entry.
    const QStringList folders = m_folders.take(descriptor);
    for (const QString& folder : folders)
        m_descriptors.remove(folder);
    for (const QString& folder : folders)
        emit folderGone(folder);
}

void FolderWatch::readEvents()
{
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length <= 0) {
            if (length < 0 && errno == EINTR)
                continue;
            return; // EAGAIN: all read
        }
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Advanced before the branches, since each continue skips the rest; len varies with
            // the name and its padding.
            at += ssize_t(sizeof(inotify_event)) + event->len;
            if (event->mask & IN_Q_OVERFLOW) {
                emit overflowed();
                continue;
            }
            if (event->mask & (GoneEvents | IN_IGNORED)) {
                if (m_folders.contains(event->wd)) {
                    // The watch of a moved folder would follow it to its new place; with
                    // IN_IGNORED the kernel has already dropped it.
                    if (!(event->mask & IN_IGNORED))
                        ::inotify_rm_watch(m_fd, event->wd);
                    forget(event->wd);
                }
                continue;
            }
            // A copy, because a slot may call add or remove and change m_folders during the loop.
            const QStringList folders = m_folders.value(event->wd);
            if (folders.isEmpty())
                continue;
            const QString name = event->len > 0 ? QFile::decodeName(event->name) : QString();
            for (const QString& folder : folders) {
                if (event->mask & EntryEvents)
                    emit entriesChanged(folder, name);
                else if (event->mask & ContentEvents)
                    emit entryChanged(folder, name);
            }
        }
    }
}
