#pragma once
// One FTP operation through libcurl, run on a worker thread. The worker
// reports through a relay object that outlives both sides' interest, so a job
// that goes away mid-transfer only drops the answers.

#include "FtpAddress.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

struct FtpTask
{
    enum Op { Validate, List, MakeDirs, Upload, Download };
    Op op = Validate;
    FtpAddress address;
    QString user;
    QString password;
    QStringList folder;  // segments below the login folder
    QString fileName;    // Upload, Download: the remote file's name
    int fd = -1;         // Upload: an open regular file (closed by the worker)
    qint64 size = 0;     // Upload: its size
    QString localPath;   // Download: where the file goes
    bool tlsRequired = false;
    QString caFile;      // extra trusted certificates (tests bring their own CA)
    int jobSeconds = -1;
    int stallSeconds = 60; // a transfer in which no byte moves this long fails
};

struct FtpOutcome
{
    int code = 0;          // SocialCode
    long replyCode = 0;    // the server's last reply code
    QByteArray listing;    // List: the raw answer
    bool listingIsMlsd = true;
};

class FtpRelay : public QObject
{
    Q_OBJECT
signals:
    void progress(quint64 done, quint64 total);
    void finished(int code, qint64 replyCode, QByteArray listing, bool listingIsMlsd);
};

// Keeps one libcurl handle per account and server between operations, so that
// the control connection is reused.
class FtpHandlePool
{
public:
    ~FtpHandlePool();
    void* take(const QString& key);
    void give(const QString& key, void* handle);

private:
    QMutex m_mutex;
    QHash<QString, QList<void*>> m_idle;
};

namespace FtpTransfer {
// Runs `task` on the calling (worker) thread and returns what happened.
// `cancel` is watched while bytes move.
FtpOutcome run(const FtpTask& task, FtpHandlePool& pool, const std::atomic_bool& cancel, FtpRelay* relay);
// The layer's code for a libcurl result and the server's reply code.
int codeFor(int curlCode, long replyCode);
}
