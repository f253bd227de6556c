/*
 * Runs one FTP task on the calling thread through a table of functions loaded at run time, using a
 * pooled handle chosen by server, account and trust settings. run() builds the key and both URLs,
 * takes a handle, performs the request, then puts the handle back or frees it as the result says.
 * The table is loaded once and shared by the pool, codeFor() and run(). Without it no handle can
 * be made and the task ends with a network error.
 */
#include "FtpTransfer.h"

#include "FtpModule.h"
#include "SocialCodes.h"
#include "SocialLog.h"
#include "SuiteModules.h"

#include <QCryptographicHash>

#include <unistd.h>

namespace {

// The zero character keeps user "ab" with password "c" apart from user "a" with password "bc",
// which would otherwise give the same digest.
QString poolKey(const FtpTask& task)
{
    // Credentials only through a digest: the key is never shown, but it need
    // not hold the password either.
    const QByteArray digest = QCryptographicHash::hash((task.user + QChar(0) + task.password).toUtf8(),
                                                       QCryptographicHash::Sha256).toHex();
    return task.address.host + QLatin1Char(':') + QString::number(task.address.port) + QLatin1Char('|')
        + QString::fromLatin1(digest) + (task.tlsRequired ? QStringLiteral("|tls|") : QStringLiteral("|try|"))
        + task.caFile; // a handle made under other trust settings is never reused
}

QByteArray urlFor(const FtpTask& task, bool folderUrl)
{
    // With folder a, b and file c, the folder URL is built from a, b and the file URL from a, b,
    // c.
    QStringList segments = task.folder;
    if (!folderUrl)
        segments.append(task.fileName);
    return (task.address.baseUrl() + QLatin1Char('/') + FtpPath::urlPath(segments, folderUrl)).toUtf8();
}

}

namespace FtpModule {

const FtpModuleOperations* operations(QString* error)
{
    // Initialised once even when several workers arrive together. A failed load is kept as well,
    // so it is logged once and not tried again.
    static const SuiteModules::LoadedTable<FtpModuleOperations> loaded = [] {
        SuiteModules::LoadedTable<FtpModuleOperations> result = SuiteModules::loadTable<FtpModuleOperations>(Name, Entry);
        if (!result.table)
            SocialLog::log(2, "no FTP: %s", qUtf8Printable(result.error));
        return result;
    }();
    if (error)
        *error = loaded.error;
    return loaded.table;
}

}

// Handles exist only once the module gave them, so the module is there to
// take them back.
FtpHandlePool::~FtpHandlePool()
{
    const FtpModuleOperations* ops = FtpModule::operations();
    for (const QList<void*>& handles : std::as_const(m_idle)) {
        for (void* h : handles)
            ops->freeHandle(h);
    }
}

void* FtpHandlePool::take(const QString& key)
{
    {
        QMutexLocker lock(&m_mutex);
        QList<void*>& idle = m_idle[key];
        // A handle leaves the list while in use, so two workers never share one. The lock is
        // released before a new handle is made.
        if (!idle.isEmpty())
            return idle.takeLast();
    }
    const FtpModuleOperations* ops = FtpModule::operations();
    return ops ? ops->newHandle() : nullptr;
}

void FtpHandlePool::give(const QString& key, void* handle)
{
    QMutexLocker lock(&m_mutex);
    m_idle[key].append(handle);
}

namespace FtpTransfer {

int codeFor(int curlCode, long reply)
{
    const FtpModuleOperations* ops = FtpModule::operations();
    return ops ? ops->codeFor(curlCode, reply) : SocialCode::NetworkError;
}

FtpOutcome run(const FtpTask& task, FtpHandlePool& pool, const std::atomic_bool& cancel, FtpRelay* relay)
{
    const QString key = poolKey(task);
    void* h = pool.take(key);
    if (!h) {
        FtpOutcome outcome;
        outcome.code = SocialCode::NetworkError;
        // The worker owns the descriptor, so it must be closed here too, where the task never
        // reaches the module.
        if (task.fd >= 0)
            ::close(task.fd);
        return outcome;
    }
    FtpModuleRequest request;
    request.task = &task;
    request.folderUrl = urlFor(task, true);
    request.fileUrl = urlFor(task, false);
    request.cancel = &cancel;
    if (relay)
        request.progress = [relay](quint64 done, quint64 total) { emit relay->progress(done, total); };
    const FtpModuleOperations* ops = FtpModule::operations();
    const FtpModuleResult result = ops->perform(h, request);
    if (!result.failure.isEmpty())
        SocialLog::log(4, "FTP operation on %s failed: %s (reply %ld)", qUtf8Printable(task.address.host),
                       result.failure.constData(), result.outcome.replyCode);
    if (result.keepHandle)
        pool.give(key, h);
    else
        ops->freeHandle(h);
    return result.outcome;
}

}
