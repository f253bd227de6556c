#pragma once
// Keeps the queue file in step with the upload manager: read once at start,
// written after every change (changes within a short moment make one write;
// a new record, a new state or session at once) and at the end. The write at the end also deletes the segment files the
// records name (only those in the media processor's own folder).

#include "ItemInfo.h"

#include <QObject>
#include <QTimer>

class UploadManager;

class UploadQueueStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int CoalesceMs = 250;

    // `path` empty: the suite's data folder.
    explicit UploadQueueStore(UploadManager* manager, QString path = QString(), QObject* parent = nullptr);
    ~UploadQueueStore() override;

    QString path() const { return m_path; }
    // Reads the file and hands its records to the manager; answers them.
    QList<ItemInfo> loadFile();
    // Writes the manager's records now; `atShutdown` also lets go of the
    // segment files.
    bool syncWithFile(bool atShutdown = false);

private:
    UploadManager* m_manager;
    QString m_path;
    QTimer m_pending;
};
