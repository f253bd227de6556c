/*
 * Turns requested paths into thumbnails and hands each result to the cache with the epoch its work
 * began in, so that a path forgotten meanwhile is not filled again. A request enters through
 * queueThumbnailTask, is taken by workerLoop on a pool thread and branches by kind: images and
 * folders are finished there, while videos move on to the video generator and come back through
 * revVideoThumbnailCreated. Direct calls return the image to the caller without a signal.
 * m_queueLock guards the queue, the running table and the worker count; where the cache's lock is
 * needed too, it is taken second.
 */
#include "METhumbnailGenerator.h"

#include "MEFileKinds.h"
#include "METhumbnailManager.h"
#include "METhumbnailManagerPrivate.h"
#include "MEVideoThumbnailLibavGenerator.h"
#include "ThumbnailImages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
constexpr int StopWaitMs = 3000;
constexpr int MaxNameLength = 240;
}

METhumbnailGenerator::METhumbnailGenerator(METhumbnailManagerPrivate* cache, QObject* parent)
    : QObject(parent)
    , m_cache(cache)
{
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
    m_video = new MEVideoThumbnailLibavGenerator(this, &m_pool, this);
    // Emitted from a worker; the slot runs in this object's (the GUI) thread.
    connect(m_video, &MEVideoThumbnailGenerator::thumbnailCreated, this, &METhumbnailGenerator::revVideoThumbnailCreated);
}

METhumbnailGenerator::~METhumbnailGenerator()
{
    stop();
    m_video->disconnect(this);
}

void METhumbnailGenerator::stop()
{
    // Set before the queues are cleared: a worker that ends its task sees the flag and leaves, and
    // dispatch starts no new one.
    m_stop = true;
    {
        QMutexLocker locker(&m_queueLock);
        m_queue.clear();
    }
    m_video->stop();
    m_pool.waitForDone(StopWaitMs);
}

int METhumbnailGenerator::pendingCount() const
{
    QMutexLocker locker(&m_queueLock);
    // A video is in m_running while it is handed to the video generator's queue, so it can briefly
    // count twice.
    return m_queue.size() + m_running.size() + m_video->pendingCount();
}

int METhumbnailGenerator::queueThumbnailTask(const ThumbnailGenerationTask& task)
{
    const quint64 epoch = m_cache->epochOf(task.path);
    QMutexLocker locker(&m_queueLock);
    const auto running = m_running.constFind(task.path);
    // A running path blocks a new request only in the same epoch. If work began in epoch 0 and the
    // thumbnail was then removed, the epoch is 1 and the path may be queued again, since the
    // running result will be refused.
    bool taken = running != m_running.constEnd() && running.value() == epoch;
    for (int i = 0; !taken && i < m_queue.size(); ++i)
        taken = m_queue.at(i).path == task.path;
    if (taken) {
        m_lastError = AlreadyQueued;
        return AlreadyQueued;
    }
    m_queue.append(task);
    m_lastError = Queued;
    // dispatch locks the same non-recursive mutex, so it must be free before the call.
    locker.unlock();
    dispatch();
    return Queued;
}

void METhumbnailGenerator::removeTask(const ThumbnailGenerationTask& task)
{
    {
        QMutexLocker locker(&m_queueLock);
        m_queue.removeIf([&](const ThumbnailGenerationTask& queued) { return queued.path == task.path; });
    }
    // A video may already have left the first queue and be waiting in the second. Tasks are
    // matched there by path alone, so the file and epoch are left blank.
    if (task.kind == MEFileKinds::VideoBit)
        m_video->removeTask({task.kind, task.path, QString(), 0});
}

void METhumbnailGenerator::clearQueue()
{
    {
        QMutexLocker locker(&m_queueLock);
        m_queue.clear();
    }
    m_video->clearQueue();
}

QImage METhumbnailGenerator::getThumbnail(const ThumbnailGenerationTask& task)
{
    removeTask(task);
    return doCreateThumbnailDirectly(task);
}

QImage METhumbnailGenerator::doCreateThumbnailDirectly(const ThumbnailGenerationTask& task)
{
    switch (task.kind) {
    case MEFileKinds::ImageBit: return createThumbnailFromImage(task, true, m_cache->epochOf(task.path));
    case MEFileKinds::VideoBit: return createThumbnailFromVideoDirectly(task);
    // Folders, drives and other files have no direct thumbnail; the caller gets a null image.
    default: return QImage();
    }
}

void METhumbnailGenerator::doCreateThumbnail(const ThumbnailGenerationTask& task, quint64 epoch)
{
    switch (task.kind) {
    case MEFileKinds::FolderBit: createThumbnailFromFolder(task, epoch); break;
    case MEFileKinds::ImageBit: createThumbnailFromImage(task, false, epoch); break;
    case MEFileKinds::VideoBit: createThumbnailFromVideo(task, epoch); break;
    // A queued drive or other file ends here without a signal.
    default: break;
    }
}

QString METhumbnailGenerator::createThumnailPath()
{
    const QString cacheFolder = m_cache->cacheFolder();
    if (cacheFolder.isEmpty())
        return QString();
    QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"))
                   + QString::number(QRandomGenerator::global()->bounded(9999));
    const QString folder = cacheFolder.endsWith(QLatin1Char('/')) ? cacheFolder : cacheFolder + QLatin1Char('/');
    if (name.size() > MaxNameLength)
        name = name.right(MaxNameLength);
    // The name is taken by creating the file exclusively, so two workers
    // never pick the same one and no lock is held over the file system.
    QString suffix;
    for (int n = 0; n < 10000; ++n) {
        QFile reserve(folder + name + suffix + QStringLiteral(".jpg"));
        // Success leaves an empty file on disk under the returned name. The caller owns it and has
        // to fill it or remove it.
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return reserve.fileName();
        // Opening failed though no such file exists, so the name is not the problem and another
        // one would not help. When the name is taken, the next tries end in "_0", "_1" and so on.
        if (!reserve.exists())
            return QString();
        suffix = QStringLiteral("_%1").arg(n);
    }
    return QString();
}

void METhumbnailGenerator::dispatch()
{
    QMutexLocker locker(&m_queueLock);
    // m_workers includes workers that are busy. With room in the pool, three tasks waiting and one
    // worker counted, two more start; with one task waiting and one worker counted, none does, and
    // that worker takes the task when it is done.
    while (!m_stop && m_workers < m_pool.maxThreadCount() && m_workers < m_queue.size()) {
        ++m_workers;
        m_pool.start([this] { workerLoop(); });
    }
}

void METhumbnailGenerator::workerLoop()
{
    ThumbnailImages::yieldToInteractiveThreads();
    for (;;) {
        ThumbnailGenerationTask task;
        // Taken with the task: a change of the path after this (removeThumbnail
        // takes the queue lock first) makes the result stale.
        quint64 epoch = 0;
        {
            QMutexLocker locker(&m_queueLock);
            if (m_stop || m_queue.isEmpty()) {
                // The count drops under the same lock that found the queue empty. A request added
                // afterwards therefore sees the lower count and starts a worker; otherwise its
                // task could wait with nobody to take it.
                --m_workers;
                return;
            }
            task = m_queue.takeFirst();
            epoch = m_cache->epochOf(task.path);
            // Entered before the lock is released, so the path is at no moment missing from both
            // the queue and the running table.
            m_running.insert(task.path, epoch);
        }
        doCreateThumbnail(task, epoch);
        QMutexLocker locker(&m_queueLock);
        m_running.remove(task.path);
    }
}

// With direct set, the caller gets the image even when the cache refuses it as stale, and no
// signal is sent. Without it, the outcome is told by signal and a stale result is dropped
// silently.
QImage METhumbnailGenerator::createThumbnailFromImage(const ThumbnailGenerationTask& task, bool direct, quint64 epoch)
{
    QString recorded;
    if (m_cache->hasExistThumbnail(task.path, recorded)) {
        // The image may have left memory while its file stayed, so the small file is read instead
        // of the source. If that file cannot be read, the thumbnail is made anew below.
        const QImage image(recorded);
        if (!image.isNull()) {
            if (!m_cache->storeThumbnail(task.path, epoch, recorded, image))
                return direct ? image : QImage();
            if (!direct)
                m_cache->emitThumbnailCreated(task.path);
            return image;
        }
    }
    const QImage image = ThumbnailImages::readScaled(task.path, METhumbnailManager::ThumbnailSize);
    if (image.isNull()) {
        m_lastError = SourceUnreadable;
        // A file deleted meanwhile is nobody's concern any more.
        if (!direct && QFileInfo::exists(task.path))
            m_cache->emitThumbnailCreatedFailed(task.path);
        return QImage();
    }
    const QString file = createThumnailPath();
    if (!file.isEmpty() && !ThumbnailImages::writeJpeg(image, file))
        QFile::remove(file);
    // A failed write does not fail the request: the image is stored with an empty file name and
    // lives in memory alone, to be made again from the source once evicted.
    const bool fileWritten = !file.isEmpty() && QFileInfo::exists(file);
    if (!QFileInfo::exists(task.path) || !m_cache->storeThumbnail(task.path, epoch, fileWritten ? file : QString(), image)) {
        // Changed or deleted while it was made: the result is stale.
        if (fileWritten)
            QFile::remove(file);
        return direct ? image : QImage();
    }
    if (!direct)
        m_cache->emitThumbnailCreated(task.path);
    return image;
}

void METhumbnailGenerator::createThumbnailFromVideo(const ThumbnailGenerationTask& task, quint64 epoch)
{
    // The file is named when the grab runs, so that a cancelled request leaves none behind.
    m_video->queueThumbnailTask({task.kind, task.path, QString(), epoch});
}

QImage METhumbnailGenerator::createThumbnailFromVideoDirectly(const ThumbnailGenerationTask& task)
{
    const quint64 epoch = m_cache->epochOf(task.path);
    // The file is reserved before the grab, so both a null image and a refusal by the cache have
    // to remove it again. After a refusal the caller still gets the image.
    const QString file = createThumnailPath();
    const QImage image = m_video->getThumbnail({task.kind, task.path, file, epoch});
    if (image.isNull()) {
        m_lastError = SourceUnreadable;
        QFile::remove(file);
        return image;
    }
    if (!m_cache->storeThumbnail(task.path, epoch, file, image))
        QFile::remove(file);
    return image;
}

void METhumbnailGenerator::revVideoThumbnailCreated(QString videoPath, QString file, QImage image, quint64 epoch)
{
    if (!image.isNull() && QFileInfo::exists(videoPath)) {
        // The epoch travelled with the task from the first queue, so a removal at any point since
        // then makes the cache refuse the result. The file is then deleted and no signal sent.
        if (m_cache->storeThumbnail(videoPath, epoch, QFileInfo::exists(file) ? file : QString(), image))
            m_cache->emitThumbnailCreated(videoPath);
        else
            QFile::remove(file);
        return;
    }
    QFile::remove(file);
    // A video that no longer exists is passed over silently; a failure is reported only for one
    // that is still there.
    if (image.isNull() && QFileInfo::exists(videoPath)) {
        m_lastError = VideoGrabFailed;
        m_cache->emitThumbnailCreatedFailed(videoPath);
    }
}

void METhumbnailGenerator::createThumbnailFromFolder(const ThumbnailGenerationTask& task, quint64 epoch)
{
    const QDir folder(task.path);
    if (!folder.exists())
        return;
    QImage image;
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort);
    // Files are tried in directory order, unsorted, until one gives an image. Each try uses the
    // direct path, so a file that succeeds gets its own cache entry too, without a signal. The
    // entry's own epoch is used because the folder's epoch counts removals of the folder's
    // thumbnail alone.
    for (const QFileInfo& entry : entries) {
        const int kind = MEFileKinds::kindOf(entry.absoluteFilePath());
        if (kind == MEFileKinds::Image)
            image = createThumbnailFromImage({MEFileKinds::ImageBit, entry.absoluteFilePath()}, true,
                                             m_cache->epochOf(entry.absoluteFilePath()));
        else if (kind == MEFileKinds::Video)
            image = createThumbnailFromVideoDirectly({MEFileKinds::VideoBit, entry.absoluteFilePath()});
        if (!image.isNull())
            break;
    }
    // A folder without a usable picture or video ends without a failure signal.
    if (image.isNull())
        return;
    // The folder gets its own copy on disk, so removing the thumbnail of the file it came from
    // does not delete the folder's.
    const QString file = createThumnailPath();
    if (!ThumbnailImages::writeJpeg(image, file))
        QFile::remove(file);
    if (m_cache->storeThumbnail(task.path, epoch, QFileInfo::exists(file) ? file : QString(), image))
        m_cache->emitThumbnailCreated(task.path);
    else
        QFile::remove(file);
}
