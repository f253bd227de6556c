/*
 * Runs video splits one at a time on a single-thread pool and reports them through signals, behind
 * a counted shared instance. splitVideo() measures the file, registers a stop flag under its
 * canonical path and queues a job. The job shares that flag with cancelSplit(), which sets it and
 * drops the entry. One global mutex guards the instance and its holder count, while m_mutex guards
 * the table of splits.
 */
#include "KiruMediaProcessor.h"

#include "SuitePaths.h"
#include "VideoSplitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>

namespace {
QMutex g_instanceMutex;
KiruMediaProcessor* g_instance = nullptr;
int g_holders = 0;
}

KiruMediaProcessorIntf* acquireMediaPorcessorImpl()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_instance)
        g_instance = new KiruMediaProcessor;
    ++g_holders;
    return g_instance;
}

int KiruMediaProcessor::holders()
{
    QMutexLocker lock(&g_instanceMutex);
    return g_holders;
}

void KiruMediaProcessor::release()
{
    KiruMediaProcessor* doomed = nullptr;
    {
        QMutexLocker lock(&g_instanceMutex);
        if (g_holders > 0 && --g_holders == 0) {
            doomed = g_instance;
            g_instance = nullptr;
        }
    }
    // Deleted outside the lock, because the destructor waits for the running split and would block
    // acquirers meanwhile.
    delete doomed;
}

qint64 KiruMediaProcessorIntf::getVideoDuration(const QString& path)
{
    return VideoSplitter::durationMs(path);
}

QString KiruMediaProcessorIntf::segmentRoot()
{
    const QString temp = SuitePaths::privateTempFolder();
    if (temp.isEmpty())
        return {};
    const QString root = temp + QStringLiteral("/video-segments");
    return SuitePaths::makePrivateFolder(root) ? root : QString();
}

bool KiruMediaProcessorIntf::isSegmentFile(const QString& path)
{
    const QString root = segmentRoot();
    if (root.isEmpty() || path.isEmpty())
        return false;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The added slash keeps a sibling such as "video-segments-old" from matching the root.
    return !canonicalRoot.isEmpty() && !canonical.isEmpty() && file.isFile()
        && canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

KiruMediaProcessor::KiruMediaProcessor()
{
    m_pool.setMaxThreadCount(1);
}

KiruMediaProcessor::~KiruMediaProcessor()
{
    // Jobs capture `this`, so they must end before the members go; cancelling first keeps the wait
    // short.
    cancelSplit();
    m_pool.waitForDone();
}

int KiruMediaProcessor::splitVideo(const QString& path, int segmentSeconds, int* count)
{
    if (segmentSeconds <= 0)
        return BadSegmentLength;
    const qint64 length = VideoSplitter::durationMs(path);
    const int segments = VideoSplitter::segmentCount(length, segmentSeconds);
    if (segments <= 0)
        return CannotRead;
    const QString key = QFileInfo(path).canonicalFilePath();
    auto stop = std::make_shared<std::atomic_bool>(false);
    {
        QMutexLocker lock(&m_mutex);
        // The check and the insert share one lock, so two calls for the same file cannot both
        // pass. Later failures must remove the entry again.
        if (m_splits.contains(key))
            return AlreadySplitting;
        m_splits.insert(key, stop);
    }
    const QString root = segmentRoot();
    QTemporaryDir folder(root + QStringLiteral("/split-XXXXXX"));
    if (root.isEmpty() || !folder.isValid()) {
        QMutexLocker lock(&m_mutex);
        m_splits.remove(key);
        return NoSegmentFolder;
    }
    // The folder object dies when this method returns, but the job still writes there and
    // receivers need the segments.
    folder.setAutoRemove(false);
    const QString outFolder = folder.path();
    if (count)
        *count = segments;

    m_pool.start([this, path, key, segmentSeconds, outFolder, stop] {
        VideoSplitter::Sink sink;
        // Emitted from the worker; receivers on other threads get them queued.
        sink.progress = [this, path, stop](int segment, int percent) {
            if (!stop->load())
                emit processingSegmentProgress(path, segment, unsigned(percent));
        };
        sink.segmentDone = [this, path, stop](int, const QString& file) {
            if (!stop->load())
                emit subVideoCreated(path, file);
            else
                QFile::remove(file); // cancelled: nobody waits for it
        };
        const int result = VideoSplitter::split(path, segmentSeconds, outFolder, *stop, sink);
        {
            QMutexLocker lock(&m_mutex);
            // After a cancel the same file may have been queued again with a new flag; comparing
            // flags keeps this job from removing that newer entry.
            if (m_splits.value(key) == stop)
                m_splits.remove(key);
        }
        if (result != VideoSplitter::Ok && result != VideoSplitter::Canceled && !stop->load())
            emit error(path, result);
        // A folder left empty (cancelled, failed at once) is not kept.
        QDir().rmdir(outFolder);
    });
    return 0;
}

void KiruMediaProcessor::cancelSplit()
{
    QMutexLocker lock(&m_mutex);
    // Queued jobs are not taken out of the pool; they start with their flag already set.
    for (const auto& stop : std::as_const(m_splits))
        stop->store(true);
    m_splits.clear();
}

void KiruMediaProcessor::cancelSplit(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    const QString key = QFileInfo(path).canonicalFilePath();
    if (auto stop = m_splits.take(key))
        stop->store(true);
}
