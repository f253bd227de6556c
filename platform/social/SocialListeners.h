#pragma once
// Listener bases of the online-service jobs. Callbacks arrive on the thread
// that started the job, always after the start call has returned, and a job
// answers exactly once: `failed` or (after `uploadCompleted`,
// `browseCompleted` or `downloadCompleted` where the job has one) `completed`.
// A listener may delete its job in `failed` or `completed`; a job it leaves
// alone is deleted by the layer after the callback. A listener that is
// destroyed cancels its running jobs first, so no callback ever reaches it.

#include "SocialNetworkAccount.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class SNAccessJob;
class SNUploadJob;
class SNDownloadJob;

// One entry of a remote listing.
struct SocialRemoteObject
{
    QString name;     // the entry's own name
    QString path;     // its full remote path, "/" separated, beginning with "/"
    QString id;       // the service's identifier (the path where it has none)
    qint64 size = 0;  // bytes; 0 for folders
    int isFolder = 0; // 1 folder, 0 file
    QDateTime modified;
};

class SNAccessJobListener
{
public:
    SNAccessJobListener() = default;
    SNAccessJobListener(const SNAccessJobListener&) = delete;
    SNAccessJobListener& operator=(const SNAccessJobListener&) = delete;
    virtual ~SNAccessJobListener();

    virtual void connected(SNAccessJob*) {}
    virtual void authenticated(SNAccessJob*) {}
    virtual void failed(SNAccessJob* job, int code) = 0;
    virtual void completed(SNAccessJob* job, QMap<QString, QVariant> result) = 0;

private:
    friend class SNAccessJob;
    QList<SNAccessJob*> m_jobs; // running jobs that answer to this listener
};

class SNDirBrowseJobHandler : public SNAccessJobListener
{
public:
    virtual void browseCompleted(SNAccessJob* job, bool ok, QString path, QList<SocialRemoteObject> entries,
                                 QMap<QString, QVariant> result) = 0;
};

class SNUploadJobListener : public SNAccessJobListener
{
public:
    // `remotePath` is where the file now is, `link` an http(s) address to it
    // where the service gives one.
    virtual void uploadCompleted(SNUploadJob* job, QString remotePath, QString link,
                                 QMap<QString, QVariant> result) = 0;
    // `sentKB` kilobytes sent so far, `percent` 0 to 100.
    virtual void progressUpdated(SNUploadJob* job, unsigned int sentKB, unsigned int percent) = 0;
    // A resumable upload opened or advanced its session: handing `session`
    // back as the "resumeSession" parameter of a later upload of the same
    // file to the same place goes on from the last byte the service
    // acknowledged. The session is a capability: keep it like the file's
    // other upload details, never in logs.
    virtual void uploadSessionChanged(SNUploadJob*, QString) {}
};

class SNDownloadJobListener : public SNAccessJobListener
{
public:
    virtual void downloadCompleted(SNDownloadJob* job, QString remoteId, QString localPath,
                                   QMap<QString, QVariant> result) = 0;
    virtual void progressUpdated(SNDownloadJob* job, unsigned int receivedKB, unsigned int percent) = 0;
};
