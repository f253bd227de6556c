#pragma once
// One inotify watch per folder, serving the thread that made the object:
// entries of the folder made, removed or renamed in or out, entries written
// or touched (each with the entry's name), and the folder itself going
// (removed, renamed, unmounted). Qt's file system watcher tells neither the
// entry's name nor writes into an entry of a watched folder, so a monitor
// built on it needs one watch per shown file besides; this needs one per
// folder however many of its files are shown.
//
// Paths are used as given; two paths of one folder share the kernel's watch.

#include <QHash>
#include <QObject>
#include <QStringList>

class QSocketNotifier;

class FolderWatch : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // False without inotify (every add then fails).
    bool isValid() const { return m_fd >= 0; }
    // False when the kernel refuses: watch limit reached, no such folder,
    // not a folder, no access.
    bool add(const QString& folder);
    void remove(const QString& folder);

signals:
    // An entry `name` was made, removed, or renamed into or out of `folder`.
    void entriesChanged(const QString& folder, const QString& name);
    // The entry `name` of `folder` was written or its attributes changed.
    void entryChanged(const QString& folder, const QString& name);
    // The folder was removed, renamed or unmounted; its watch has ended.
    void folderGone(const QString& folder);
    // The kernel dropped events: anything may have changed.
    void overflowed();

private:
    void readEvents();
    void forget(int descriptor);

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QHash<int, QStringList> m_folders;
    QHash<QString, int> m_descriptors;
};
