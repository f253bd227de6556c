#pragma once
// The video side of the thumbnail generators: its own first-in, first-out
// queue of frame grabs, worked off on the image generator's pool. How a frame
// is grabbed is the derived class's (doCreateThumbnail); the base makes
// nothing. Results are announced with thumbnailCreated, also when the image
// is null, from the worker thread.

#include "ThumbnailTasks.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <atomic>

class METhumbnailGenerator;
class QThreadPool;

class MEVideoThumbnailGenerator : public QObject
{
    Q_OBJECT
public:
    enum Result { Queued = 0, AlreadyQueued = 1, NoMemory = 2 };

    MEVideoThumbnailGenerator(METhumbnailGenerator* owner, QThreadPool* pool, QObject* parent = nullptr);
    ~MEVideoThumbnailGenerator() override;

    int queueThumbnailTask(const VideoThumbnailGenerationTask& task);
    void removeTask(const VideoThumbnailGenerationTask& task);
    void clearQueue();
    // Drops a queued task for the video and grabs in this thread.
    QImage getThumbnail(const VideoThumbnailGenerationTask& task);
    int getLastError() const { return m_lastError; }
    // Drops the queue; running grabs see the stop flag and end.
    void stop();
    int pendingCount() const;

    virtual QImage doCreateThumbnail(const VideoThumbnailGenerationTask& task);
    virtual QImage doCreateThumbnailDirectly(const VideoThumbnailGenerationTask& task);

signals:
    void thumbnailCreated(QString videoPath, QString file, QImage image, quint64 epoch);

protected:
    // Set while the generator stops; grabs watch it.
    std::atomic_bool m_stop = false;

private:
    void dispatch();
    void workerLoop();

    METhumbnailGenerator* m_owner;
    QThreadPool* m_pool;
    mutable QMutex m_queueLock;
    QList<VideoThumbnailGenerationTask> m_queue;
    QSet<QString> m_running;
    int m_workers = 0;
    std::atomic_int m_lastError = 0;
};
