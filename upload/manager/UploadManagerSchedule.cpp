// The upload manager's unattended part: the schedule check and the segments
// of long YouTube videos.

#include "UploadManager.h"

#include "KiruMediaProcessorIntf.h"
#include "UploadManageView.h"
#include "UploadManagerItem.h"

void UploadManager::checkSchedule()
{
    // One pass at a time: a pass still waiting out its records is left to
    // finish, and records it holds are not found due twice.
    if (!m_dueQueue.isEmpty() || m_dueWait.isActive())
        return;
    const QDateTime now = UploadSupport::now();
    for (int i = 0; i < m_records.size(); ++i) {
        const ItemInfo& r = m_records[i];
        if (r.status != UploadStatus::Queuing || r.scheduleTime.isEmpty() || m_startedByCheck.contains(i))
            continue;
        const QDateTime when = QDateTime::fromString(r.scheduleTime, ScheduleTimeFormat);
        if (!when.isValid())
            continue; // a time that cannot be read is never due
        if (now.secsTo(when) < 0)
            m_dueQueue.append(i);
    }
    if (!m_dueQueue.isEmpty())
        m_dueWait.start();
}

void UploadManager::runNextDue()
{
    if (m_dueQueue.isEmpty())
        return;
    const int index = m_dueQueue.takeFirst();
    startDue(index);
    if (!m_dueQueue.isEmpty())
        m_dueWait.start();
}

void UploadManager::startDue(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    const ItemInfo r = m_records[index];
    if (r.status != UploadStatus::Queuing || r.filePath.isEmpty())
        return; // cancelled or cleared while it waited
    m_startedByCheck.insert(index);
    UploadManageView* view = viewOf(r.socialNetwork);
    if (!view)
        return;
    if (r.socialNetwork != QLatin1String("YouTube") || r.section == -1) {
        view->startUpload(index);
        return;
    }
    if (r.section < -1)
        return;
    view->setStatus(index, UploadManagerItem::Spliting);
    if (m_splitRequested.contains(r.filePath))
        return; // each video is split once
    m_splitRequested.insert(r.filePath);
    int count = 0;
    if (m_processor->splitVideo(r.filePath, SegmentSeconds, &count) != 0)
        failSegmentsWithoutFile(r.filePath);
}

void UploadManager::failSegmentsWithoutFile(const QString& source)
{
    for (int i = 0; i < m_records.size(); ++i) {
        const ItemInfo& r = m_records[i];
        if (r.filePath == source && r.socialNetwork == QLatin1String("YouTube") && r.section >= 0
            && r.subPath.isEmpty()
            && (r.status == UploadStatus::Spliting || r.status == UploadStatus::Queuing))
            doSaveUploadResultToFile(i, UploadStatus::Failed, QString());
    }
}

void UploadManager::subVideoCreate(QString source, QString segmentFile)
{
    for (int i = 0; i < m_records.size(); ++i) {
        ItemInfo& r = m_records[i];
        // Segments go to the waiting YouTube records of that very video.
        if (r.filePath != source || r.socialNetwork != QLatin1String("YouTube") || r.section < 0
            || !r.subPath.isEmpty())
            continue;
        if (r.status != UploadStatus::Spliting && r.status != UploadStatus::Queuing) {
            continue; // cancelled or failed meanwhile
        }
        r.subPath = segmentFile;
        emit recordsChanged();
        youtubeMgrView->startSubVideoUpload(i, segmentFile);
        return;
    }
    deleteSegmentFile(segmentFile); // no record waits for it
}

void UploadManager::processingSegmentProgress(QString source, int segment, unsigned percent)
{
    const int shown = int(percent * 0.5);
    for (int i = 0; i < m_records.size(); ++i) {
        const ItemInfo& r = m_records[i];
        if (r.filePath == source && r.section == segment && r.socialNetwork == QLatin1String("YouTube"))
            youtubeMgrView->setProgress(i, shown);
    }
}

void UploadManager::errorInSplitVideo(QString source, int)
{
    // The split broke off: records still waiting for a segment will never
    // get one.
    failSegmentsWithoutFile(source);
}

void UploadManager::doCancelSplit()
{
    m_processor->cancelSplit();
}

void UploadManager::doIndexClear(int index)
{
    if (index < 0 || index >= m_records.size())
        return;
    youtubeMgrView->removeItem(index);
    clearRecord(index);
}
