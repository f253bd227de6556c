/*
 * Lets tests check afterwards how an online-service job answered. Each recorder overrides the
 * callbacks of one listener type, counts the outcome in an AnswerLog and keeps whatever details
 * that type adds. A test passes a recorder to the starting call, turns the event loop until
 * answers() changes, and then reads the log. note() has to run inside the callback, because it
 * looks at the current thread and at whether the starting call has returned.
 */
#pragma once
// Listeners that write down what their jobs answered, where and when.

#include "SNAccessJob.h"

#include <QCoreApplication>
#include <QThread>

// Outcomes are counted, not flagged, so that a job answering twice, or both failing and
// completing, shows up in answers().
struct AnswerLog
{
    int failures = 0;
    int completions = 0;
    // Set by failed() alone, so it stays 0 after a completion.
    int code = 0;
    QMap<QString, QVariant> result;
    bool offGuiThread = false;
    bool beforeStartReturned = false;
    bool startReturned = false;

    int answers() const { return failures + completions; }
    void note()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            offGuiThread = true;
        // Meaningful only if the test sets startReturned right after the starting call; until then
        // each noted callback counts as early.
        if (!startReturned)
            beforeStartReturned = true;
    }
};

class AccessRecorder : public SNAccessJobListener
{
public:
    void failed(SNAccessJob*, int code) override { log.note(); ++log.failures; log.code = code; }
    void completed(SNAccessJob*, QMap<QString, QVariant> result) override
    {
        log.note();
        ++log.completions;
        log.result = result;
    }
    AnswerLog log;
};

class BrowseRecorder : public SNDirBrowseJobHandler
{
public:
    void failed(SNAccessJob*, int code) override { log.note(); ++log.failures; log.code = code; }
    void completed(SNAccessJob*, QMap<QString, QVariant> result) override
    {
        log.note();
        ++log.completions;
        log.result = result;
    }
    void browseCompleted(SNAccessJob*, bool, QString, QList<SocialRemoteObject> list, QMap<QString, QVariant>) override
    {
        log.note();
        entries = list;
    }
    QStringList names() const
    {
        QStringList out;
        for (const SocialRemoteObject& e : entries)
            out.append(e.path);
        return out;
    }
    AnswerLog log;
    QList<SocialRemoteObject> entries;
};

class UploadRecorder : public SNUploadJobListener
{
public:
    void failed(SNAccessJob*, int code) override { log.note(); ++log.failures; log.code = code; }
    void completed(SNAccessJob*, QMap<QString, QVariant> result) override
    {
        log.note();
        ++log.completions;
        log.result = result;
        // Keeps what was true at this moment, so it is true only if uploadCompleted() came first.
        completedAfterUpload = uploaded;
    }
    void uploadCompleted(SNUploadJob*, QString path, QString l, QMap<QString, QVariant>) override
    {
        log.note();
        uploaded = true;
        remotePath = path;
        link = l;
    }
    void progressUpdated(SNUploadJob* job, unsigned, unsigned percent) override
    {
        log.note();
        percents.append(int(percent));
        // With cancelAt at 3, a report of 2 passes and a 3, or a jump to 5, cancels; -1 turns this
        // off. The flag is set before cancel() so that a callback made from within it cannot
        // cancel again.
        if (cancelAt >= 0 && int(percent) >= cancelAt && !cancelled) {
            cancelled = true;
            job->cancel();
        }
    }
    void uploadSessionChanged(SNUploadJob*, QString session) override { sessions.append(session); }
    AnswerLog log;
    QStringList sessions;
    bool uploaded = false;
    bool completedAfterUpload = false;
    QString remotePath;
    QString link;
    QList<int> percents;
    int cancelAt = -1;
    bool cancelled = false;
};

class DownloadRecorder : public SNDownloadJobListener
{
public:
    void failed(SNAccessJob*, int code) override { log.note(); ++log.failures; log.code = code; }
    void completed(SNAccessJob*, QMap<QString, QVariant> result) override
    {
        log.note();
        ++log.completions;
        log.result = result;
    }
    void downloadCompleted(SNDownloadJob*, QString, QString path, QMap<QString, QVariant>) override { localPath = path; }
    void progressUpdated(SNDownloadJob*, unsigned, unsigned) override {}
    AnswerLog log;
    QString localPath;
};
