/*
 * Ties the upload manager to its queue file. Ordinary changes start a short timer whose end saves
 * the records, urgent ones save directly, and both ways meet in syncWithFile(), which fetches the
 * manager's latest records first.
 */
#include "UploadQueueStore.h"

#include "UploadManager.h"
#include "UploadQueueFile.h"
#include "UploadSupport.h"

UploadQueueStore::UploadQueueStore(UploadManager* manager, QString path, QObject* parent)
    : QObject(parent),
      m_manager(manager),
      m_path(path.isEmpty() ? UploadSupport::dataFile(QString::fromLatin1(UploadQueueFile::FileName)) : std::move(path))
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(CoalesceMs);
    connect(&m_pending, &QTimer::timeout, this, [this] { syncWithFile(false); });
    // Each change starts the interval anew, so the write follows 250 ms after the last one.
    connect(m_manager, &UploadManager::recordsChanged, &m_pending, qOverload<>(&QTimer::start));
    connect(m_manager, &UploadManager::recordsMustBeKept, this, [this] { syncWithFile(false); });
}

UploadQueueStore::~UploadQueueStore() = default;

QList<ItemInfo> UploadQueueStore::loadFile()
{
    const QList<ItemInfo> records = UploadQueueFile::read(m_path);
    m_manager->setItemInfos(records);
    return records;
}

bool UploadQueueStore::syncWithFile(bool atShutdown)
{
    // This write covers the waiting change too.
    m_pending.stop();
    QList<ItemInfo> records;
    m_manager->getLatestItemInfo(records);
    const bool ok = UploadQueueFile::write(m_path, records);
    // Deletion follows the write, whether or not that succeeded.
    if (atShutdown) {
        for (const ItemInfo& r : std::as_const(records))
            UploadManager::deleteSegmentFile(r.subPath);
    }
    return ok;
}
