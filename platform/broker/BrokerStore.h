#pragma once
// The per-user store behind every VelorDataManager of a process.

#include "BrokerIniFormat.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QFileSystemWatcher;
class QLockFile;
class QTimer;

// One INI file under the user's config folder, shared by all processes of the
// user. Writers take a QLockFile, re-read the file, merge their values and
// replace the file atomically (QSaveFile, mode 0600), so no process loses
// another's change and a writer killed half-way leaves the old or the new
// file, never a broken one. Every process watches the file and reports the
// values that changed. A store that cannot be read or parsed is renamed
// aside and the defaults apply.
//
// A write never waits for the file: it is checked, applied to this process's
// values at once (and reported), and queued; a writer thread of the store
// takes the lock and writes the queue in order, trying again for as long as
// other processes hold the lock. The queue is written before the store goes.
//
// All clients of a process share one store (shared()); it lives in the
// application's main thread. Reads and writes may come from any thread.
class BrokerStore : public QObject
{
    Q_OBJECT

public:
    // The store of the current store path, made on first use.
    static std::shared_ptr<BrokerStore> shared();
    // "<GenericConfigLocation>/Kiru/broker/settings.ini".
    static QString defaultPath();

    explicit BrokerStore(const QString& path);
    ~BrokerStore() override;

    QString path() const { return m_path; }

    // The key's value in the key's type, its default when nothing valid is
    // stored; an invalid QVariant for a key the broker does not know.
    QVariant value(const QString& key) const;

    // Stores `values` (known keys, values in the keys' types) in one step:
    // visible to this process at once, on disk as soon as the lock allows.
    // False, and nothing changed, when the store would grow beyond what it
    // accepts to read (BrokerIniFormat::MaxStoreBytes).
    bool write(const QVariantMap& values);
    // Sets (or, with an empty `entryValue`, removes) one entry of the map
    // setting `key`, merged with the map on disk under the lock, so that two
    // processes adding different entries keep both. Answers as write().
    bool writeMapEntry(const QString& key, const QString& entry, const QString& entryValue);
    // Waits until every queued write is on disk, at most `timeoutMs`;
    // answers whether the queue is empty.
    bool flush(int timeoutMs = 30000);

    // Reads the file again now and reports what changed.
    void reload();

    // How long a writer waits for another process's lock.
    static constexpr int LockTimeoutMs = 5000;
    // How often a waiting writer looks at the lock again.
    static constexpr int LockPollMs = 3;
    // A lock whose holder died is taken over at once when its file names the
    // dead process; a lock file left empty by a writer killed while taking it
    // names nobody and is taken over once it is this old. A write holds the
    // lock for milliseconds, so no living writer loses it this way.
    static constexpr int StaleLockMs = 2000;
    // Notifications of the folder are gathered for this long before reading.
    static constexpr int SettleMs = 5;
    // Check interval when the file cannot be watched.
    static constexpr int PollMs = 250;
    // Pause of the writer thread after a write that could not be made.
    static constexpr int RetryMs = 200;
    // How long a store that goes keeps trying to write its queue.
    static constexpr int StopWriteMs = 30000;

signals:
    // Keys whose value changed, with old and new values (defaults filled in).
    // Emitted once per change, in the process that wrote it as in the others.
    void changed(QVariantMap oldValues, QVariantMap newValues);

private:
    enum class ReadStatus { Read, Missing, Bad };
    using Edit = std::function<void(BrokerIniFormat::Contents&)>;
    enum class BatchResult { Written, Retry, Refused };

    ReadStatus readFile(QByteArray* text, BrokerIniFormat::Contents* contents, QString* error) const;
    void setAside(const QString& why);
    // Takes what is on disk as the base of this process's values; queued
    // edits stay on top. `done` edits of the queue's head were written.
    // A text read after `readAfter` writes of this process were adopted is
    // refused (false) once a later write was: it may be older than that one.
    bool adopt(const QByteArray& text, const BrokerIniFormat::Contents& contents, qsizetype done = 0,
               std::optional<quint64> readAfter = std::nullopt);
    void watch();
    bool queue(const Edit& change);
    void writerLoop();
    BatchResult writeBatch(const QList<Edit>& batch);
    bool takeLock(QLockFile& lock, int timeoutMs) const;
    void warnAboutBadEntries(const BrokerIniFormat::Contents& contents) const;

    const QString m_path;
    const QVariantMap m_defaults;
    mutable QMutex m_mutex;  // guards everything below up to m_stopping
    BrokerIniFormat::Contents m_disk;     // as last read or written
    BrokerIniFormat::Contents m_contents; // m_disk with the queued edits applied
    QByteArray m_text;       // file text last adopted
    QList<Edit> m_pending;   // queued edits, oldest first
    quint64 m_written = 0;   // writes of this process adopted so far
    bool m_stopping = false;
    QWaitCondition m_wake;   // the writer: work or stop; flush(): queue drained
    QMutex m_writeMutex;     // one disk writer per process at a time
    std::thread m_writer;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    QTimer* m_poll = nullptr;
};
