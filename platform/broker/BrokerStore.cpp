#include "BrokerStore.h"

#include "BrokerKeys.h"
#include "SuitePaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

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
}

BrokerStore::~BrokerStore() = default;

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
    QFile file(m_path);
    if (!file.exists())
        return ReadStatus::Missing;
    if (!file.open(QIODevice::ReadOnly)) {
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

void BrokerStore::adopt(const QByteArray& text, const BrokerIniFormat::Contents& contents)
{
    QVariantMap oldValues;
    QVariantMap newValues;
    {
        QMutexLocker locker(&m_mutex);
        if (text == m_text && !m_text.isNull())
            return;
        const BrokerIniFormat::Contents previous = m_contents;
        const bool first = m_text.isNull();
        m_contents = contents;
        m_text = text.isNull() ? QByteArray("") : text;
        if (first)
            return; // the values a process starts with are no change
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
}

void BrokerStore::reload()
{
    QMutexLocker writer(&m_writeMutex);
    QByteArray text;
    BrokerIniFormat::Contents contents;
    QString error;
    ReadStatus status = readFile(&text, &contents, &error);
    if (status == ReadStatus::Bad) {
        QLockFile lock(m_path + QStringLiteral(".lock"));
        if (!takeLock(lock)) {
            qCWarning(lcBroker, "Settings store %s is locked; its values are not read now",
                      qUtf8Printable(m_path));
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
    adopt(text, contents);
}

bool BrokerStore::write(const QVariantMap& values)
{
    return edit([&values](BrokerIniFormat::Contents& contents) {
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
    return edit([&](BrokerIniFormat::Contents& contents) {
        QVariantMap map = effective(contents, *table, m_defaults).toMap();
        if (entryValue.isEmpty())
            map.remove(entry);
        else
            map.insert(entry, entryValue);
        contents.values.insert(key, map);
        contents.unparsed.remove(key);
    });
}

bool BrokerStore::edit(const Edit& change)
{
    QMutexLocker writer(&m_writeMutex);
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!takeLock(lock)) {
        qCWarning(lcBroker, "Settings store %s stayed locked; a setting was not stored", qUtf8Printable(m_path));
        return false;
    }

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
    change(contents);
    const QByteArray out = BrokerIniFormat::serialise(contents);
    if (out != text || status != ReadStatus::Read) {
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcBroker, "Settings store %s cannot be written: %s", qUtf8Printable(m_path),
                      qUtf8Printable(file.errorString()));
            return false;
        }
        // Passcodes live here: only the user may read the file.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(out) != out.size() || !file.commit()) {
            qCWarning(lcBroker, "Settings store %s cannot be written: %s", qUtf8Printable(m_path),
                      qUtf8Printable(file.errorString()));
            return false;
        }
    }
    lock.unlock();
    adopt(out, contents);
    return true;
}

bool BrokerStore::takeLock(QLockFile& lock) const
{
    lock.setStaleLockTime(StaleLockMs);
    return lock.tryLock(LockTimeoutMs);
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
