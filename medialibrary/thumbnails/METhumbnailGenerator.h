#pragma once
// Makes the thumbnails the cache holds. Requests for images and folders wait
// in a first-in, first-out queue that a pool of worker threads (one per core)
// empties; workers start when work arrives and end when the queue is empty,
// so an idle generator costs nothing. Videos go to the video generator, which
// shares the pool. Both can also work at once in the caller's thread for
// METhumbnailManager::getThumbnail.
//
// A path is queued once: a second request for a path already waiting or
// being made is refused (1), unless the cache forgot the path meanwhile.

#include "ThumbnailTasks.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <atomic>

class METhumbnailManagerPrivate;
class MEVideoThumbnailGenerator;

class METhumbnailGenerator : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Queued = 0,
        AlreadyQueued = 1,
        NoMemory = 3,
        SourceUnreadable = 4,   // an image could not be read, or a direct video grab gave nothing
        VideoGrabFailed = 5,    // a queued video grab gave nothing
    };

    explicit METhumbnailGenerator(METhumbnailManagerPrivate* cache, QObject* parent = nullptr);
    ~METhumbnailGenerator() override;

    int queueThumbnailTask(const ThumbnailGenerationTask& task);
    // Drops every queued task for the path; for a video also the video generator's.
    void removeTask(const ThumbnailGenerationTask& task);
    void clearQueue();
    // Drops queued work for the path and makes the thumbnail in this thread.
    QImage getThumbnail(const ThumbnailGenerationTask& task);
    QImage doCreateThumbnailDirectly(const ThumbnailGenerationTask& task);
    // `epoch`: the cache's count of changes to the path when the task was
    // taken; a result made for an older one is dropped.
    void doCreateThumbnail(const ThumbnailGenerationTask& task, quint64 epoch);
    // A new file name in the cache folder ("yyyyMMddhhmmsszzz" and a random
    // number, "_n" when taken, ".jpg"); empty without a cache folder.
    QString createThumnailPath();
    int getLastError() const { return m_lastError; }
    // Drops the queues and waits up to 3000 ms for running work.
    void stop();
    int pendingCount() const;
    MEVideoThumbnailGenerator* videoGenerator() const { return m_video; }

public slots:
    void revVideoThumbnailCreated(QString videoPath, QString file, QImage image, quint64 epoch);

private:
    void dispatch();
    void workerLoop();
    QImage createThumbnailFromImage(const ThumbnailGenerationTask& task, bool direct, quint64 epoch);
    QImage createThumbnailFromVideoDirectly(const ThumbnailGenerationTask& task);
    void createThumbnailFromVideo(const ThumbnailGenerationTask& task, quint64 epoch);
    void createThumbnailFromFolder(const ThumbnailGenerationTask& task, quint64 epoch);

    METhumbnailManagerPrivate* m_cache;
    QThreadPool m_pool;
    MEVideoThumbnailGenerator* m_video;
    mutable QMutex m_queueLock;
    QList<ThumbnailGenerationTask> m_queue;
    // Paths being made now, with the cache's epoch they were started in.
    QHash<QString, quint64> m_running;
    int m_workers = 0;
    std::atomic_int m_lastError = 0;
    std::atomic_bool m_stop = false;
};
