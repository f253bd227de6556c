#include "FileReportHub.h"

#include "MEFileManager.h"

#include <QElapsedTimer>
#include <QTimer>

FileReportHub* FileReportHub::instance()
{
    // Never destroyed: worker threads may report until the process ends.
    static FileReportHub* hub = new FileReportHub;
    return hub;
}

FileReportHub::FileReportHub()
{
    MEFileManager* manager = MEFileManager::acquireInst();
    // Called in the emitting thread; only the queue is touched there.
    auto paths = [this](Report::Kind kind) {
        return [this, kind](const QStringList& list) { post({kind, list, {}}); };
    };
    connect(manager, &MEFileManager::reachFolders, this, paths(Report::Folders), Qt::DirectConnection);
    connect(manager, &MEFileManager::reachFiles, this, paths(Report::Files), Qt::DirectConnection);
    connect(manager, &MEFileManager::fileContentModified, this, paths(Report::Modified), Qt::DirectConnection);
    connect(manager, &MEFileManager::fileRemoved, this, paths(Report::Removed), Qt::DirectConnection);
    connect(manager, &MEFileManager::fileRenamed, this,
            [this](const QList<QPair<QString, QString>>& pairs) { post({Report::Renamed, {}, pairs}); },
            Qt::DirectConnection);
    connect(manager, &MEFileManager::browsingComplete, this,
            [this](const QString& folder) { post({Report::Complete, {folder}, {}}); }, Qt::DirectConnection);
}

void FileReportHub::addReceiver(Receiver* receiver)
{
    if (receiver && !m_receivers.contains(receiver))
        m_receivers.append(receiver);
}

void FileReportHub::removeReceiver(Receiver* receiver)
{
    m_receivers.removeAll(receiver);
}

int FileReportHub::pending() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_queue.size());
}

void FileReportHub::post(Report report)
{
    QMutexLocker locker(&m_mutex);
    const bool complete = report.kind == Report::Complete;
    m_queue.enqueue(std::move(report));
    if (m_drainAsked && !(complete && m_gathering))
        return;
    m_drainAsked = true;
    QMetaObject::invokeMethod(this, &FileReportHub::drain, Qt::QueuedConnection);
}

void FileReportHub::drain()
{
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    bool delivered = false;
    while (slice.elapsed() < SliceMs) {
        Report report;
        {
            QMutexLocker locker(&m_mutex);
            if (m_queue.isEmpty()) {
                // Reports just came: more may follow, and are looked for
                // shortly; a look that found none ends the stream.
                m_gathering = delivered;
                m_drainAsked = delivered;
                more = false;
                break;
            }
            report = m_queue.dequeue();
        }
        delivered = true;
        // A receiver may be removed (its view deleted) by another's report.
        for (Receiver* receiver : QList<Receiver*>(m_receivers))
            if (m_receivers.contains(receiver))
                receiver->receiveReport(report);
    }
    if (delivered) {
        for (Receiver* receiver : QList<Receiver*>(m_receivers))
            if (m_receivers.contains(receiver))
                receiver->reportsApplied();
    }
    // Timers, not posted calls: input and paint come first.
    if (more)
        QTimer::singleShot(0, this, &FileReportHub::drain);
    else if (delivered)
        QTimer::singleShot(GatherMs, Qt::PreciseTimer, this, &FileReportHub::drain);
}
