/*
 * Brings the outcome of an asynchronous job to its listener at most once, although either of them
 * may be destroyed first. The job enters itself in the listener's list and takes itself out when
 * it answers or dies. A final answer goes through takeListenerForAnswer(), which closes the job to
 * later callbacks, and then disposeAfterAnswer(), which deletes it from the event loop. Upload,
 * download and browse jobs make their own callback first and the general completed() second.
 */
#include "SNAccessJob.h"

#include "SocialCodes.h"

#include <QMetaObject>

SNAccessJobListener::~SNAccessJobListener()
{
    // Cancel what still runs for this listener; the jobs stay quiet.
    const QList<SNAccessJob*> jobs = m_jobs;
    // The loop walks a copy, so changes to m_jobs while a job is being aborted cannot disturb it.
    m_jobs.clear();
    for (SNAccessJob* job : jobs)
        job->listenerDestroyed();
}

SNAccessJob::SNAccessJob(SNAccessJobListener* listener, QObject* parent)
    : QObject(parent), m_listener(listener)
{
    if (m_listener)
        m_listener->m_jobs.append(this);
}

SNAccessJob::~SNAccessJob()
{
    // Detached first, so that an abort function which tries to deliver something finds no
    // listener.
    detachFromListener();
    abortTransfer();
}

void SNAccessJob::detachFromListener()
{
    if (m_listener) {
        m_listener->m_jobs.removeAll(this);
        m_listener = nullptr;
    }
}

void SNAccessJob::abortTransfer()
{
    if (m_abort) {
        // Moved out before the call, so an abort that leads back here does not run twice, and the
        // function outlives the job should the job be deleted meanwhile.
        auto abort = std::move(m_abort);
        m_abort = nullptr;
        abort();
    }
}

void SNAccessJob::listenerDestroyed()
{
    m_listener = nullptr;
    // Set before the abort, so a failure reported by the stopped transfer is ignored.
    m_answered = true;
    abortTransfer();
    deleteLater();
}

int SNAccessJob::cancel()
{
    if (m_answered)
        return 0;
    // The job stays unanswered until the queued call runs. If another answer gets in first, that
    // one stands and Canceled is dropped.
    abortTransfer();
    // The answer comes from the event loop like every other one, so a
    // listener that cancels from inside a callback is not re-entered.
    later([this] { deliverFailed(SocialCode::Canceled); });
    return 0;
}

void SNAccessJob::later(std::function<void()> fn)
{
    // The job is the context object, so a call still queued when the job is destroyed is
    // discarded, and functions passed here may capture this.
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void SNAccessJob::deliverConnected()
{
    // An interim report: it leaves the job open for further reports and the final answer.
    if (!m_answered && m_listener)
        m_listener->connected(this);
}

void SNAccessJob::deliverAuthenticated()
{
    if (!m_answered && m_listener)
        m_listener->authenticated(this);
}

SNAccessJobListener* SNAccessJob::takeListenerForAnswer()
{
    if (m_answered)
        return nullptr;
    // Closed before the listener is called, so a cancel() from inside the callback returns at once
    // and a second answer gets a null listener.
    m_answered = true;
    m_abort = nullptr; // the transfer has ended; nothing to stop any more
    SNAccessJobListener* l = m_listener;
    detachFromListener();
    return l;
}

void SNAccessJob::disposeAfterAnswer(const QPointer<SNAccessJob>& guard)
{
    // The listener may have deleted the job in its callback, which clears the guard. Otherwise
    // deletion waits for the event loop, as callers up the stack may still use the job.
    if (guard)
        guard->deleteLater();
}

void SNAccessJob::deliverFailed(int code)
{
    QPointer<SNAccessJob> guard(this);
    SNAccessJobListener* l = takeListenerForAnswer();
    if (l)
        l->failed(this, code);
    disposeAfterAnswer(guard);
}

void SNAccessJob::deliverCompleted(const QMap<QString, QVariant>& result)
{
    QPointer<SNAccessJob> guard(this);
    SNAccessJobListener* l = takeListenerForAnswer();
    if (l)
        l->completed(this, result);
    disposeAfterAnswer(guard);
}

// --- upload -----------------------------------------------------------------

SNUploadJob::SNUploadJob(SNUploadJobListener* listener) : SNAccessJob(listener), m_uploadListener(listener) {}

static int percentOf(quint64 done, quint64 total)
{
    if (total == 0)
        return 0;
    // 512 of 2048 bytes gives 51200 / 2048 = 25. More bytes than announced are capped at 100, and
    // an unknown total of 0 stays at 0 percent.
    return static_cast<int>(qMin<quint64>(100, done * 100 / total));
}

void SNUploadJob::deliverProgress(quint64 sentBytes, quint64 totalBytes)
{
    const int percent = percentOf(sentBytes, totalBytes);
    // Reports that do not change the whole percentage are dropped, so many small blocks make few
    // callbacks.
    if (hasAnswered() || !listener() || percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    m_uploadListener->progressUpdated(this, static_cast<unsigned>(sentBytes / 1024), static_cast<unsigned>(percent));
}

void SNUploadJob::deliverSession(const QString& session)
{
    if (!hasAnswered() && listener())
        m_uploadListener->uploadSessionChanged(this, session);
}

void SNUploadJob::deliverUploaded(const QString& remotePath, const QString& link, const QMap<QString, QVariant>& result)
{
    if (hasAnswered())
        return;
    QPointer<SNAccessJob> guard(this);
    // An upload last reported at 97 percent still shows 100 before it completes. The callback may
    // delete the job, so the guard is checked before any member is used again.
    if (listener() && m_lastPercent != 100) {
        m_lastPercent = 100;
        m_uploadListener->progressUpdated(this, 0, 100);
        if (!guard)
            return;
    }
    // Taken only now because it detaches the listener. If the listener was destroyed during the
    // progress call, the job is already answered and this gives null.
    SNAccessJobListener* l = takeListenerForAnswer();
    if (l) {
        m_uploadListener->uploadCompleted(this, remotePath, link, result);
        if (guard)
            l->completed(this, result);
    }
    disposeAfterAnswer(guard);
}

// --- download ---------------------------------------------------------------

SNDownloadJob::SNDownloadJob(SNDownloadJobListener* listener)
    : SNAccessJob(listener), m_downloadListener(listener)
{
}

void SNDownloadJob::deliverProgress(quint64 receivedBytes, quint64 totalBytes)
{
    const int percent = percentOf(receivedBytes, totalBytes);
    if (hasAnswered() || !listener() || percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    m_downloadListener->progressUpdated(this, static_cast<unsigned>(receivedBytes / 1024),
                                        static_cast<unsigned>(percent));
}

void SNDownloadJob::deliverDownloaded(const QString& remoteId, const QString& localPath,
                                      const QMap<QString, QVariant>& result)
{
    QPointer<SNAccessJob> guard(this);
    // No closing 100 percent is sent here, so the last progress a download reports may be lower.
    SNAccessJobListener* l = takeListenerForAnswer();
    if (l) {
        m_downloadListener->downloadCompleted(this, remoteId, localPath, result);
        if (guard)
            l->completed(this, result);
    }
    disposeAfterAnswer(guard);
}

// --- listing ----------------------------------------------------------------

SNBrowseJob::SNBrowseJob(SNDirBrowseJobHandler* handler) : SNAccessJob(handler), m_handler(handler) {}

void SNBrowseJob::deliverListing(const QString& path, const QList<SocialRemoteObject>& entries)
{
    QPointer<SNAccessJob> guard(this);
    SNAccessJobListener* l = takeListenerForAnswer();
    QMap<QString, QVariant> result;
    result.insert(QStringLiteral("JobName"), QStringLiteral("DirBrowse"));
    if (l) {
        m_handler->browseCompleted(this, true, path, entries, result);
        // If the handler deleted the job in browseCompleted(), completed() is skipped, since it
        // would be given a dead job.
        if (guard)
            l->completed(this, result);
    }
    disposeAfterAnswer(guard);
}
