/*
 * Runs video grabs from a first-in, first-out queue on the owner's thread pool and announces each
 * result by signal. dispatch starts workers up to the pool's limit, and each worker takes tasks
 * until the queue is empty or stop is called. The grab itself is left to the two doCreateThumbnail
 * methods, which here give a null image. m_queueLock guards the queue, the running set and the
 * worker count, and is not held during a grab.
 */
#include "MEVideoThumbnailGenerator.h"

#include "METhumbnailGenerator.h"
#include "ThumbnailImages.h"

#include <QThreadPool>

MEVideoThumbnailGenerator::MEVideoThumbnailGenerator(METhumbnailGenerator* owner, QThreadPool* pool, QObject* parent)
    : QObject(parent)
    , m_owner(owner)
    , m_pool(pool)
{
}

MEVideoThumbnailGenerator::~MEVideoThumbnailGenerator()
{
    stop();
}

int MEVideoThumbnailGenerator::queueThumbnailTask(const VideoThumbnailGenerationTask& task)
{
    QMutexLocker locker(&m_queueLock);
    for (const VideoThumbnailGenerationTask& queued : std::as_const(m_queue)) {
        // Only waiting tasks are compared, so a path being grabbed right now can be queued once
        // more.
        if (queued.videoPath == task.videoPath) {
            m_lastError = AlreadyQueued;
            return AlreadyQueued;
        }
    }
    m_queue.append(task);
    m_lastError = Queued;
    locker.unlock();
    dispatch();
    return Queued;
}

void MEVideoThumbnailGenerator::removeTask(const VideoThumbnailGenerationTask& task)
{
    QMutexLocker locker(&m_queueLock);
    m_queue.removeIf([&](const VideoThumbnailGenerationTask& queued) { return queued.videoPath == task.videoPath; });
}

void MEVideoThumbnailGenerator::clearQueue()
{
    QMutexLocker locker(&m_queueLock);
    m_queue.clear();
}

QImage MEVideoThumbnailGenerator::getThumbnail(const VideoThumbnailGenerationTask& task)
{
    removeTask(task);
    return doCreateThumbnailDirectly(task);
}

void MEVideoThumbnailGenerator::stop()
{
    // Returns without waiting for a running grab; the owner waits on the shared pool.
    m_stop = true;
    clearQueue();
}

int MEVideoThumbnailGenerator::pendingCount() const
{
    QMutexLocker locker(&m_queueLock);
    return m_queue.size() + m_running.size();
}

QImage MEVideoThumbnailGenerator::doCreateThumbnail(const VideoThumbnailGenerationTask&)
{
    return QImage();
}

QImage MEVideoThumbnailGenerator::doCreateThumbnailDirectly(const VideoThumbnailGenerationTask&)
{
    return QImage();
}

void MEVideoThumbnailGenerator::dispatch()
{
    QMutexLocker locker(&m_queueLock);
    while (!m_stop && m_workers < qMax(1, m_pool->maxThreadCount()) && m_workers < m_queue.size()) {
        ++m_workers;
        m_pool->start([this] { workerLoop(); });
    }
}

void MEVideoThumbnailGenerator::workerLoop()
{
    ThumbnailImages::yieldToInteractiveThreads();
    for (;;) {
        VideoThumbnailGenerationTask task;
        {
            QMutexLocker locker(&m_queueLock);
            if (m_stop || m_queue.isEmpty()) {
                // Lowered under the lock that saw the empty queue, so a task added next gets a
                // worker.
                --m_workers;
                return;
            }
            task = m_queue.takeFirst();
            m_running.insert(task.videoPath);
        }
        if (task.thumbnailFile.isEmpty())
            task.thumbnailFile = m_owner->createThumnailPath();
        const QImage image = doCreateThumbnail(task);
        {
            QMutexLocker locker(&m_queueLock);
            // Taken out before the result is announced, so pendingCount can reach 0 before the
            // receiver has stored the image.
            m_running.remove(task.videoPath);
        }
        // A null image is announced too: the receiver then removes the named file and reports the
        // failure.
        if (!m_stop)
            emit thumbnailCreated(task.videoPath, task.thumbnailFile, image, task.epoch);
    }
}
