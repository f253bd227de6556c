#include "BrokerStore.h"

#include "BrokerKeys.h"
#include "SuitePaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBroker, "kiru.broker")

namespace {

QVariant effective(const BrokerIniFormat::Contents& contents, const BrokerKeys::Key& key, const QVariantMap& defaults)
{
    const QString name = QString::fromLatin1(key.name);
    const auto it = contents.values.constFind(name);
    if (it != contents.values.cend()) {
        const QVariant v = BrokerKeys::normalise(key, it.value());
        if (v.isValid())
            return v;
    }
    return defaults.value(name);
}

// The defaults, worked out once per store: some ask the system (folders, locale).
QVariantMap computeDefaults()
{
    QVariantMap defaults;
    for (const BrokerKeys::Key& key : BrokerKeys::all())
        defaults.insert(QString::fromLatin1(key.name), BrokerKeys::normalise(key, key.defaultValue()));
    return defaults;
}

} // namespace

std::shared_ptr<BrokerStore> BrokerStore::shared()
{
    static QMutex mutex;
    static QHash<QString, std::weak_ptr<BrokerStore>> stores;

    const QString path = defaultPath();
    QMutexLocker locker(&mutex);
    if (auto existing = stores.value(path).lock())
        return existing;

    auto* store = new BrokerStore(path);
    // The store watches the file through the event loop of the main thread, so
    // that it keeps watching whichever thread made the first client.
    if (QCoreApplication::instance() && store->thread() != QCoreApplication::instance()->thread())
        store->moveToThread(QCoreApplication::instance()->thread());
    std::shared_ptr<BrokerStore> made(store, [](BrokerStore* s) {
        if (s->thread() == QThread::currentThread())
            delete s;
        else
            s->deleteLater();
    });
    stores.insert(path, made);
    return made;
}

QString BrokerStore::defaultPath()
{
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir(config).absolutePath() + QStringLiteral("/Kiru/broker/settings.ini");
}

BrokerStore::BrokerStore(const QString& path)
    : m_path(path)
    , m_defaults(computeDefaults())
{
    SuitePaths::makePrivateFolder(QFileInfo(m_path).absolutePath());
    reload();
    watch();
    m_writer = std::thread([this] { writerLoop(); });
}

BrokerStore::~BrokerStore()
{
    // The queue is written before the store goes: a choice the user made
    // just before quitting must be there at the next start.
    {
        QMutexLocker locker(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_writer.join();
}

QVariant BrokerStore::value(const QString& key) const
{
    const BrokerKeys::Key* entry = BrokerKeys::find(key);
    if (!entry)
        return {};
    QMutexLocker locker(&m_mutex);
    return effective(m_contents, *entry, m_defaults);
}

BrokerStore::ReadStatus BrokerStore::readFile(QByteArray* text, BrokerIniFormat::Contents* contents,
                                              QString* error) const
{
    // Opened first, not asked whether it exists: that question is answered
    // from the file the name led to, and while another process replaces the
    // store the name can lead to the old file just as its last link goes,
    // which QFile::exists() takes for a missing store (the defaults). An
    // open file is the old store or the new one, whole.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(m_path))
            return ReadStatus::Missing;
        *error = file.errorString();
        return ReadStatus::Bad;
    }
    if (file.size() > BrokerIniFormat::MaxStoreBytes) {
        *error = QStringLiteral("store is too large");
        return ReadStatus::Bad;
    }
    *text = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return ReadStatus::Bad;
    }
    BrokerIniFormat::ParseResult parsed = BrokerIniFormat::parse(*text);
    if (!parsed.ok) {
        *error = parsed.error;
        return ReadStatus::Bad;
    }
    *contents = std::move(parsed.contents);
    return ReadStatus::Read;
}

void BrokerStore::setAside(const QString& why)
{
    // Called with the store's lock held: nobody replaces the file meanwhile.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = m_path + QStringLiteral(".corrupt-") + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    if (QFile::rename(m_path, aside)) {
        qCWarning(lcBroker, "Settings store %s could not be used (%s); kept as %s, defaults apply",
                  qUtf8Printable(m_path), qUtf8Printable(why), qUtf8Printable(aside));
    } else {
        qCWarning(lcBroker, "Settings store %s could not be used (%s) nor moved aside; defaults apply",
                  qUtf8Printable(m_path), qUtf8Printable(why));
    }
}

void BrokerStore::warnAboutBadEntries(const BrokerIniFormat::Contents& contents) const
{
    // A map setting keeps its good entries (BrokerKeys::normalise); say which
    // were left out, without their values (passcodes).
    for (const BrokerKeys::Key& key : BrokerKeys::all()) {
        if (key.type != BrokerKeys::Type::StringMap)
            continue;
        const QVariant stored = contents.values.value(QString::fromLatin1(key.name));
        if (stored.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap map = stored.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.value().typeId() != QMetaType::QString)
                qCWarning(lcBroker, "Settings store %s: entry %s of %s is not text and is left out",
                          qUtf8Printable(m_path), qUtf8Printable(it.key()), key.name);
        }
    }
}

bool BrokerStore::adopt(const QByteArray& text, const BrokerIniFormat::Contents& contents, qsizetype done,
                        std::optional<quint64> readAfter)
{
    QVariantMap oldValues;
    QVariantMap newValues;
    {
        QMutexLocker locker(&m_mutex);
        if (readAfter && *readAfter != m_written)
            return false;
        const bool sameText = text == m_text && !m_text.isNull();
        if (sameText && done == 0)
            return true;
        const BrokerIniFormat::Contents previous = m_contents;
        const bool first = m_text.isNull();
        if (!sameText)
            warnAboutBadEntries(contents);
        m_disk = contents;
        m_text = text.isNull() ? QByteArray("") : text;
        m_pending.remove(0, std::min(done, m_pending.size()));
        if (done > 0)
            ++m_written;
        m_contents = m_disk;
        for (const Edit& edit : std::as_const(m_pending))
            edit(m_contents);
        if (m_pending.isEmpty())
            m_wake.wakeAll(); // flush() waits for this
        if (first)
            return true; // the values a process starts with are no change
        for (const BrokerKeys::Key& key : BrokerKeys::all()) {
            const QVariant before = effective(previous, key, m_defaults);
            const QVariant after = effective(m_contents, key, m_defaults);
            if (before != after) {
                oldValues.insert(QString::fromLatin1(key.name), before);
                newValues.insert(QString::fromLatin1(key.name), after);
            }
        }
    }
    if (!newValues.isEmpty())
        emit changed(oldValues, newValues);
    return true;
}

void BrokerStore::reload()
{
    // A write of this process adopted while the file was read may be newer
    // than what was read: adopting the older text would turn this process's
    // values back until the next change. Read again then; a writer that keeps
    // writing has each of its writes adopted as it makes them.
    for (int attempt = 0; attempt < 10; ++attempt) {
        quint64 written = 0;
        {
            QMutexLocker locker(&m_mutex);
            written = m_written;
        }
        QByteArray text;
        BrokerIniFormat::Contents contents;
        QString error;
        ReadStatus status = readFile(&text, &contents, &error);
        if (status == ReadStatus::Bad) {
            // Only set aside under the lock, and never wait for it here (this
            // runs in the GUI thread): a busy lock means a writer is replacing
            // the file, and its rename brings another reload.
            if (!m_writeMutex.tryLock())
                return; // our writer is at it; its rename brings another reload
            const auto unlockWriter = qScopeGuard([this] { m_writeMutex.unlock(); });
            QLockFile lock(m_path + QStringLiteral(".lock"));
            if (!takeLock(lock, 0)) {
                qCInfo(lcBroker, "Settings store %s is being written; read again later", qUtf8Printable(m_path));
                return;
            }
            // Another process may have replaced the file since it was read.
            text.clear();
            contents = {};
            status = readFile(&text, &contents, &error);
            if (status == ReadStatus::Bad)
                setAside(error);
        }
        if (status != ReadStatus::Read) {
            text = QByteArray("");
            contents = {};
        }
        if (adopt(text, contents, 0, written))
            return;
    }
}

bool BrokerStore::write(const QVariantMap& values)
{
    return queue([values](BrokerIniFormat::Contents& contents) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            contents.values.insert(it.key(), it.value());
            contents.unparsed.remove(it.key());
        }
    });
}

bool BrokerStore::writeMapEntry(const QString& key, const QString& entry, const QString& entryValue)
{
    const BrokerKeys::Key* table = BrokerKeys::find(key);
    if (!table || table->type != BrokerKeys::Type::StringMap)
        return false;
    const QVariantMap defaults = m_defaults;
    return queue([table, key, entry, entryValue, defaults](BrokerIniFormat::Contents& contents) {
        QVariantMap map = effective(contents, *table, defaults).toMap();
        if (entryValue.isEmpty())
            map.remove(entry);
        else
            map.insert(entry, entryValue);
        contents.values.insert(key, map);
        contents.unparsed.remove(key);
    });
}

bool BrokerStore::queue(const Edit& change)
{
    QVariantMap oldValues;
    QVariantMap newValues;
    {
        QMutexLocker locker(&m_mutex);
        BrokerIniFormat::Contents trial = m_contents;
        change(trial);
        // The readers set a store beyond this aside as damaged: a write that
        // would make it so is refused, and nothing changes.
        const qsizetype size = BrokerIniFormat::serialise(trial).size();
        if (size > BrokerIniFormat::MaxStoreBytes) {
            qCWarning(lcBroker, "Settings store %s would grow to %lld bytes, beyond %lld; the setting was refused",
                      qUtf8Printable(m_path), qlonglong(size), qlonglong(BrokerIniFormat::MaxStoreBytes));
            return false;
        }
        m_pending.append(change);
        const BrokerIniFormat::Contents previous = m_contents;
        m_contents = std::move(trial);
        for (const BrokerKeys::Key& key : BrokerKeys::all()) {
            const QVariant before = effective(previous, key, m_defaults);
            const QVariant after = effective(m_contents, key, m_defaults);
            if (before != after) {
                oldValues.insert(QString::fromLatin1(key.name), before);
                newValues.insert(QString::fromLatin1(key.name), after);
            }
        }
        m_wake.wakeAll();
    }
    if (!newValues.isEmpty())
        emit changed(oldValues, newValues);
    return true;
}

bool BrokerStore::flush(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    while (!m_pending.isEmpty()) {
        if (!m_wake.wait(&m_mutex, deadline))
            return m_pending.isEmpty();
    }
    return true;
}

void BrokerStore::writerLoop()
{
    bool toldLocked = false;
    QDeadlineTimer giveUp(QDeadlineTimer::Forever);
    for (;;) {
        QList<Edit> batch;
        {
            QMutexLocker locker(&m_mutex);
            while (m_pending.isEmpty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_pending.isEmpty())
                return; // stopping, nothing left
            batch = m_pending;
        }
        const BatchResult result = writeBatch(batch);
        if (result == BatchResult::Written) {
            toldLocked = false;
            continue;
        }
        if (result == BatchResult::Refused) {
            // Other processes made the store larger meanwhile; these edits
            // cannot be kept. Said once per batch.
            qCWarning(lcBroker, "Settings store %s: %lld queued settings would overgrow it and were dropped",
                      qUtf8Printable(m_path), qlonglong(batch.size()));
            QByteArray text;
            BrokerIniFormat::Contents contents;
            QString error;
            if (readFile(&text, &contents, &error) != ReadStatus::Read)
                contents = {};
            adopt(text, contents, batch.size());
            continue;
        }
        if (!toldLocked) {
            toldLocked = true;
            qCInfo(lcBroker, "Settings store %s is busy; %lld settings wait to be written", qUtf8Printable(m_path),
                   qlonglong(batch.size()));
        }
        QMutexLocker locker(&m_mutex);
        if (m_stopping) {
            // The process is ending: keep trying for a while, then say what
            // is lost rather than hang the exit for ever.
            if (giveUp.isForever())
                giveUp.setRemainingTime(StopWriteMs);
            if (giveUp.hasExpired()) {
                qCWarning(lcBroker, "Settings store %s stayed locked; %lld settings were not stored",
                          qUtf8Printable(m_path), qlonglong(m_pending.size()));
                return;
            }
        }
        m_wake.wait(&m_mutex, RetryMs);
    }
}

BrokerStore::BatchResult BrokerStore::writeBatch(const QList<Edit>& batch)
{
    QMutexLocker writer(&m_writeMutex);
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!takeLock(lock, LockTimeoutMs))
        return BatchResult::Retry;

    // Merge into what is on disk now, not into what this process last saw.
    QByteArray text;
    BrokerIniFormat::Contents contents;
    QString error;
    const ReadStatus status = readFile(&text, &contents, &error);
    if (status == ReadStatus::Bad) {
        setAside(error);
        contents = {};
        text = QByteArray("");
    }
    for (const Edit& change : batch)
        change(contents);
    const QByteArray out = BrokerIniFormat::serialise(contents);
    if (out.size() > BrokerIniFormat::MaxStoreBytes)
        return BatchResult::Refused;
    if (out != text || status != ReadStatus::Read) {
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcBroker, "Settings store %s cannot be written: %s", qUtf8Printable(m_path),
                      qUtf8Printable(file.errorString()));
            return BatchResult::Retry;
        }
        // Passcodes live here: only the user may read the file.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(out) != out.size() || !file.commit()) {
            qCWarning(lcBroker, "Settings store %s cannot be written: %s", qUtf8Printable(m_path),
                      qUtf8Printable(file.errorString()));
            return BatchResult::Retry;
        }
    }
    lock.unlock();
    adopt(out, contents, batch.size());
    return BatchResult::Written;
}

bool BrokerStore::takeLock(QLockFile& lock, int timeoutMs) const
{
    lock.setStaleLockTime(StaleLockMs);
    // Asked again every few milliseconds rather than through QLockFile's own
    // wait, whose pauses double up to seconds: a writer in another process
    // that writes again at once would hold the lock at almost every one of
    // those rare looks, and this process would wait for ever.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(std::min<qint64>(LockPollMs, deadline.remainingTime()));
    }
}

void BrokerStore::watch()
{
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, &BrokerStore::reload);

    // The folder, not the file: every write replaces the file by a rename.
    m_watcher = new QFileSystemWatcher(this);
    const QString folder = QFileInfo(m_path).absolutePath();
    if (m_watcher->addPath(folder)) {
        // Gathered, not postponed: a steady stream of writes elsewhere must
        // not keep this process from reading.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (!m_settle->isActive())
                m_settle->start();
        });
        return;
    }
    qCInfo(lcBroker, "Settings folder %s cannot be watched; checking it every %d ms", qUtf8Printable(folder),
           PollMs);
    m_poll = new QTimer(this);
    m_poll->setInterval(PollMs);
    connect(m_poll, &QTimer::timeout, this, &BrokerStore::reload);
    m_poll->start();
}
