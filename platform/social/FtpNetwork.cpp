/*
 * Turns account operations into FtpTask values and runs them on a thread pool, answering through
 * job objects. Each operation checks its arguments, lets prepare fill in the connection, creates a
 * job and hands both to launch; a refused call returns InvalidArgument without creating a job. The
 * worker's progress and outcome come back as queued signals on the job's thread, where the
 * operation's own callback delivers them. A closing flag and one cancel flag per transfer let
 * shutdown stop the work and wait for it.
 */
#include "FtpNetwork.h"

#include "FtpListing.h"
#include "SocialCodes.h"
#include "SocialNetworkManager.h"

#include <unistd.h>

FtpNetwork::FtpNetwork(SocialNetworkManager* manager)
    : SocialNetwork(QStringLiteral("ftp"), QStringLiteral("Ftp")), m_manager(manager)
{
    m_pool.setMaxThreadCount(manager ? manager->parallelTransfers() : 10);
}

FtpNetwork::~FtpNetwork()
{
    // Workers hold a plain pointer to m_handles, which is destroyed before m_pool, so they must
    // have finished before the members go.
    shutdown();
}

void FtpNetwork::shutdown()
{
    // Set before the cancel flags so that tasks still waiting in the pool end at the worker's
    // first check instead of starting a transfer.
    m_closing->store(true);
    {
        // The program ends: every transfer stops where it is.
        QMutexLocker lock(&m_runningMutex);
        for (const auto& weak : std::as_const(m_running)) {
            if (auto flag = weak.lock())
                flag->store(true);
        }
    }
    m_pool.waitForDone();
}

bool FtpNetwork::prepare(const SocialNetworkAccount& account, FtpTask* task) const
{
    const FtpAddress address = FtpAddress::parse(account.server);
    if (!address.isValid())
        return false;
    task->address = address;
    task->user = account.userName;
    task->password = account.password;
    // Either source can demand encryption; neither can lift the other's demand.
    task->tlsRequired = address.tlsRequired
        || parameter(QStringLiteral("requireTLS")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    task->caFile = parameter(QStringLiteral("caFile"));
    // Without a manager the value is -1, and the module sets a total time limit only above 0.
    task->jobSeconds = m_manager ? m_manager->jobSeconds() : -1;
    bool ok = false;
    // "90" gives 90 seconds; a missing value, "abc", "0" or "-5" gives 60.
    const int stall = parameter(QStringLiteral("timeoutSeconds")).toInt(&ok);
    task->stallSeconds = ok && stall > 0 ? stall : 60;
    return true;
}

void FtpNetwork::launch(SNAccessJob* job, FtpTask task, std::function<void(const FtpOutcome&)> onDone)
{
    // Read again at each launch, so a changed setting takes effect with the next transfer.
    m_pool.setMaxThreadCount(m_manager ? m_manager->parallelTransfers() : 10);
    auto cancel = std::make_shared<std::atomic_bool>(false);
    // The relay lives until the worker and the job are both done with it; it
    // is deleted on its own thread.
    std::shared_ptr<FtpRelay> relay(new FtpRelay, [](FtpRelay* r) { r->deleteLater(); });
    auto outcome = std::make_shared<FtpOutcome>();

    // With the job as receiver, the connection ends when the job is destroyed, and the slot runs
    // on the job's thread although the worker emits.
    QObject::connect(relay.get(), &FtpRelay::progress, job, [job](quint64 done, quint64 total) {
        if (auto* upload = qobject_cast<SNUploadJob*>(job))
            upload->deliverProgress(done, total);
        else if (auto* download = qobject_cast<SNDownloadJob*>(job))
            download->deliverProgress(done, total);
    }, Qt::QueuedConnection);
    // The outcome crosses threads as four signal arguments and is put together again here. The
    // slot holds a share of the relay, released when the connection goes with the job.
    QObject::connect(relay.get(), &FtpRelay::finished, job,
                     [onDone, relay](int code, qint64 reply, const QByteArray& listing, bool mlsd) {
                         FtpOutcome o;
                         o.code = code;
                         o.replyCode = long(reply);
                         o.listing = listing;
                         o.listingIsMlsd = mlsd;
                         onDone(o);
                     }, Qt::QueuedConnection);
    // Aborting only sets the flag; the job still gets its answer later, through the finished
    // signal.
    job->setAbort([cancel] { cancel->store(true); });
    {
        QMutexLocker lock(&m_runningMutex);
        // Flags of ended transfers are dropped here, so the list does not grow with each launch.
        m_running.removeIf([](const std::weak_ptr<std::atomic_bool>& w) { return w.expired(); });
        m_running.append(cancel);
    }

    // The worker gets its own share of the closing flag and a plain pointer to the handles, so it
    // never touches this object itself.
    std::shared_ptr<std::atomic_bool> closing = m_closing;
    FtpHandlePool* handles = &m_handles;
    m_pool.start([task = std::move(task), cancel, relay, closing, handles]() mutable {
        FtpOutcome o;
        // A task stopped while it was waiting never reaches the module, which otherwise closes the
        // descriptor, so it is closed here.
        if (closing->load() || cancel->load()) {
            if (task.fd >= 0)
                ::close(task.fd);
            o.code = SocialCode::Canceled;
        } else {
            o = FtpTransfer::run(task, *handles, *cancel, relay.get());
            // Once closing has begun, even a transfer that ended well is reported as canceled.
            if (closing->load())
                o.code = SocialCode::Canceled;
        }
        emit relay->finished(o.code, o.replyCode, o.listing, o.listingIsMlsd);
    });
}

int FtpNetwork::validateAccount(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener)
{
    FtpTask task;
    if (!listener || !prepare(account, &task))
        return SocialCode::InvalidArgument;
    task.op = FtpTask::Validate;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    launch(j, std::move(task), [j](const FtpOutcome& o) {
        if (o.code != SocialCode::Ok) {
            j->deliverFailed(o.code);
            return;
        }
        // The task yields one final outcome, so the connected and authenticated steps are both
        // reported after it, ahead of the completion.
        j->deliverConnected();
        j->deliverAuthenticated();
        QMap<QString, QVariant> result;
        result.insert(QStringLiteral("JobName"), QStringLiteral("Validate"));
        j->deliverCompleted(result);
    });
    return SocialCode::Ok;
}

int FtpNetwork::browse(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, SNAccessJob** job,
                       SNDirBrowseJobHandler* handler)
{
    FtpTask task;
    if (!handler || !prepare(account, &task) || !FtpPath::split(path, &task.folder))
        return SocialCode::InvalidArgument;
    task.op = FtpTask::List;
    // Rebuilt from the segments, so "A//B/" becomes "/A/B" and the login home stays "/". The
    // listener gets the path as the caller wrote it.
    const QString folder = QLatin1Char('/') + task.folder.join(QLatin1Char('/'));
    auto* j = new SNBrowseJob(handler);
    if (job)
        *job = j;
    launch(j, std::move(task), [j, folder, path, foldersOnly](const FtpOutcome& o) {
        if (o.code != SocialCode::Ok) {
            j->deliverFailed(o.code);
            return;
        }
        const FtpListing::Parsed parsed = o.listingIsMlsd ? FtpListing::parseMlsd(o.listing, folder, foldersOnly)
                                                          : FtpListing::parseList(o.listing, folder, foldersOnly);
        if (!parsed.ok) {
            j->deliverFailed(SocialCode::ProtocolError);
            return;
        }
        j->deliverListing(path, parsed.entries);
    });
    return SocialCode::Ok;
}

int FtpNetwork::browseDir(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, int,
                          SNAccessJob** job, SNDirBrowseJobHandler* handler)
{
    return browse(account, path, foldersOnly, job, handler);
}

int FtpNetwork::browseFiles(const SocialNetworkAccount& account, const QString& folder, SNAccessJob** job,
                            SNDirBrowseJobHandler* handler)
{
    // An empty folder means the login home. With foldersOnly false, the answer holds folders as
    // well as files.
    return browse(account, folder.isEmpty() ? QStringLiteral("/") : folder, false, job, handler);
}

int FtpNetwork::createDir(const SocialNetworkAccount& account, const QString& path, SNAccessJob** job,
                          SNUploadJobListener* listener)
{
    FtpTask task;
    // The login home has no segments, so there is nothing to create and the call is refused.
    if (!listener || !prepare(account, &task) || !FtpPath::split(path, &task.folder) || task.folder.isEmpty())
        return SocialCode::InvalidArgument;
    task.op = FtpTask::MakeDirs;
    auto* j = new SNAccessJob(listener);
    if (job)
        *job = j;
    launch(j, std::move(task), [j](const FtpOutcome& o) {
        QMap<QString, QVariant> result;
        result.insert(QStringLiteral("JobName"), QStringLiteral("DirCreate"));
        // A refusal by the server arrives as a completed job: with reply 550 the result holds
        // "550" under "FTP Error Code", so a listener has to look for that key. Other failures,
        // such as a refused login, go through deliverFailed.
        if (o.code == SocialCode::NotPermitted && o.replyCode >= 400) {
            // The server refused a level: its reply code is the answer.
            result.insert(QStringLiteral("FTP Error Code"), QString::number(o.replyCode));
            j->deliverCompleted(result);
            return;
        }
        if (o.code != SocialCode::Ok) {
            j->deliverFailed(o.code);
            return;
        }
        j->deliverCompleted(result);
    });
    return SocialCode::Ok;
}

int FtpNetwork::startUpload(UploadRequest request, SNUploadJob** job, SNUploadJobListener* listener)
{
    FtpTask task;
    // This method owns the descriptor from the start, so a refusal has to close it; after launch
    // the worker's side does.
    if (!prepare(request.account, &task) || !FtpPath::split(request.remoteFolder, &task.folder)
        || !FtpPath::isAcceptableName(request.remoteName)) {
        ::close(request.fd);
        return SocialCode::InvalidArgument;
    }
    task.op = FtpTask::Upload;
    task.fileName = request.remoteName;
    task.fd = request.fd;
    task.size = request.size;
    // Both texts are made before the task is moved away. Folder "A" and name "b c.txt" give the
    // path "/A/b c.txt", while the link ends in "/A/b%20c.txt" and carries no credentials.
    const QString remotePath = QLatin1Char('/') + (task.folder + QStringList{task.fileName}).join(QLatin1Char('/'));
    const QString link = task.address.baseUrl() + QLatin1Char('/') + FtpPath::urlPath(task.folder + QStringList{task.fileName}, false);
    auto* j = new SNUploadJob(listener);
    if (job)
        *job = j;
    launch(j, std::move(task), [j, remotePath, link](const FtpOutcome& o) {
        if (o.code != SocialCode::Ok) {
            j->deliverFailed(o.code);
            return;
        }
        QMap<QString, QVariant> result;
        result.insert(QStringLiteral("JobName"), QStringLiteral("Upload"));
        j->deliverUploaded(remotePath, link, result);
    });
    return SocialCode::Ok;
}

int FtpNetwork::download(const SocialNetworkAccount& account, const QString& remoteId, const QString& localPath,
                         SNDownloadJob** job, SNDownloadJobListener* listener)
{
    FtpTask task;
    QStringList segments;
    if (!listener || localPath.isEmpty() || !prepare(account, &task) || !FtpPath::split(remoteId, &segments)
        || segments.isEmpty())
        return SocialCode::InvalidArgument;
    task.op = FtpTask::Download;
    // The last segment is the file and the rest its folder: "/A/B/c.txt" gives "c.txt" and A, B.
    // takeLast shortens the list, so it must come before the folder is set.
    task.fileName = segments.takeLast();
    task.folder = segments;
    task.localPath = localPath;
    auto* j = new SNDownloadJob(listener);
    if (job)
        *job = j;
    launch(j, std::move(task), [j, remoteId, localPath](const FtpOutcome& o) {
        if (o.code != SocialCode::Ok) {
            j->deliverFailed(o.code);
            return;
        }
        QMap<QString, QVariant> result;
        result.insert(QStringLiteral("JobName"), QStringLiteral("Download"));
        j->deliverDownloaded(remoteId, localPath, result);
    });
    return SocialCode::Ok;
}
