#pragma once
// A running job of the online-service layer. Made by a SocialNetwork job
// start, it lives on the starting thread; the transfer itself runs elsewhere
// and reports back through the job's deliver...() calls, which the networks
// use. See SocialListeners.h for the answering rules.

#include "SocialListeners.h"

#include <QObject>
#include <QPointer>

#include <functional>

class SNAccessJob : public QObject
{
    Q_OBJECT
public:
    explicit SNAccessJob(SNAccessJobListener* listener, QObject* parent = nullptr);
    ~SNAccessJob() override;

    // Ends the job through `failed` with SocialCode::Canceled, once; nothing
    // when it has already answered. Answers 0.
    int cancel();
    bool hasAnswered() const { return m_answered; }

    // --- for the networks -------------------------------------------------
    // What stops the transfer; called at most once, on cancel or when the
    // job or its listener goes away.
    void setAbort(std::function<void()> abort) { m_abort = std::move(abort); }
    // How long this job has waited because services asked it to
    // (Retry-After): the budget of the retry policy counts it.
    qint64 serviceWaitMs() const { return m_serviceWaitMs; }
    void addServiceWait(qint64 ms) { m_serviceWaitMs += ms; }
    void deliverConnected();
    void deliverAuthenticated();
    // The final answers; the first one wins, later ones are dropped.
    void deliverFailed(int code);
    void deliverCompleted(const QMap<QString, QVariant>& result);
    // Runs `fn` on the job's thread after the current call stack (the start
    // call) has returned; dropped when the job is gone by then.
    void later(std::function<void()> fn);

protected:
    SNAccessJobListener* listener() const { return m_listener; }
    // Marks the job answered and detaches the listener; answers the listener
    // to call, or null when there is none (or the job had answered).
    SNAccessJobListener* takeListenerForAnswer();
    // Deletes the job after its answer unless the listener did.
    static void disposeAfterAnswer(const QPointer<SNAccessJob>& guard);

private:
    friend class SNAccessJobListener;
    void listenerDestroyed();
    void detachFromListener();
    void abortTransfer();

    SNAccessJobListener* m_listener = nullptr;
    std::function<void()> m_abort;
    qint64 m_serviceWaitMs = 0;
    bool m_answered = false;
};

class SNUploadJob : public SNAccessJob
{
    Q_OBJECT
public:
    explicit SNUploadJob(SNUploadJobListener* listener);

    void deliverProgress(quint64 sentBytes, quint64 totalBytes);
    void deliverSession(const QString& session);
    // uploadCompleted, then completed.
    void deliverUploaded(const QString& remotePath, const QString& link, const QMap<QString, QVariant>& result);

private:
    SNUploadJobListener* m_uploadListener;
    int m_lastPercent = -1;
};

class SNDownloadJob : public SNAccessJob
{
    Q_OBJECT
public:
    explicit SNDownloadJob(SNDownloadJobListener* listener);

    void deliverProgress(quint64 receivedBytes, quint64 totalBytes);
    void deliverDownloaded(const QString& remoteId, const QString& localPath, const QMap<QString, QVariant>& result);

private:
    SNDownloadJobListener* m_downloadListener;
    int m_lastPercent = -1;
};

// Listing jobs answer browseCompleted, then completed.
class SNBrowseJob : public SNAccessJob
{
    Q_OBJECT
public:
    explicit SNBrowseJob(SNDirBrowseJobHandler* handler);
    void deliverListing(const QString& path, const QList<SocialRemoteObject>& entries);

private:
    SNDirBrowseJobHandler* m_handler;
};
