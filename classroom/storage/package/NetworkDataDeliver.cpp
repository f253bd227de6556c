/*
 * Turns the callback-driven jobs of the online networks into calls that return a result. A public
 * call takes the busy mark and passes run() a listener and a function that starts the job; run()
 * then waits in a local event loop. The listener reports to the job methods, which store the first
 * answer and emit ended() to stop the wait. The members describing the current job are shared by
 * all operations, so only one may run at a time. Sizes remembered by browseFiles() later limit
 * download().
 */
#include "NetworkDataDeliver.h"

#include "PackageProgress.h"
#include "SocialCodes.h"
#include "SocialNetwork.h"
#include "SocialNetworkManager.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

namespace {

struct Profile
{
    const char* network;
    const char* account; // the placeholder account the upload accounts link under
};

// Any service other than GoogleDrive gets the Dropbox profile, so a further service needs its own
// branch here.
Profile profileOf(PackageTransfer::Service service)
{
    return service == PackageTransfer::Service::GoogleDrive ? Profile{"googledrive", "googledrive-account"}
                                                            : Profile{"dropboxOAuth", "fake-account"};
}

// "/Lessons/a.zip" gives "/Lessons". "/Lessons" has its last slash at 0 and gives an empty string,
// which stands for the root.
QString parentOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : QString();
}

// Each listener only hands the answer to the deliverer, which ends the wait.

class DownloadListener : public SNDownloadJobListener
{
public:
    explicit DownloadListener(NetworkDataDeliver* owner) : m_owner(owner) {}
    void failed(SNAccessJob*, int code) override { m_owner->jobFailed(code); }
    // Not the end of a download: success is taken from downloadCompleted.
    void completed(SNAccessJob*, QMap<QString, QVariant>) override {}
    void downloadCompleted(SNDownloadJob*, QString, QString, QMap<QString, QVariant>) override
    {
        m_owner->jobSucceeded();
    }
    void progressUpdated(SNDownloadJob*, unsigned int receivedKB, unsigned int) override
    {
        // The cast comes before the multiplication because 32 bits would wrap: 4194304 KB times
        // 1024 is 2^32. A false answer means the limit is passed, and failing the job ends the
        // wait.
        if (!m_owner->jobMoved(qint64(receivedKB) * 1024))
            m_owner->jobFailed(SocialCode::ProtocolError);
    }

private:
    NetworkDataDeliver* m_owner;
};

class UploadListener : public SNUploadJobListener
{
public:
    explicit UploadListener(NetworkDataDeliver* owner) : m_owner(owner) {}
    void failed(SNAccessJob*, int code) override { m_owner->jobFailed(code); }
    void completed(SNAccessJob*, QMap<QString, QVariant>) override {}
    void uploadCompleted(SNUploadJob*, QString, QString, QMap<QString, QVariant>) override { m_owner->jobSucceeded(); }
    void progressUpdated(SNUploadJob*, unsigned int sentKB, unsigned int) override
    {
        // The answer can be ignored, since m_limit is -1 outside a download and jobMoved() then
        // never asks for a stop.
        m_owner->jobMoved(qint64(sentKB) * 1024);
    }

private:
    NetworkDataDeliver* m_owner;
};

class DirBrowseListener : public SNDirBrowseJobHandler
{
public:
    explicit DirBrowseListener(NetworkDataDeliver* owner) : m_owner(owner) {}
    void failed(SNAccessJob*, int code) override { m_owner->jobFailed(code); }
    void completed(SNAccessJob*, QMap<QString, QVariant>) override {}
    void browseCompleted(SNAccessJob*, bool, QString, QList<SocialRemoteObject> entries,
                         QMap<QString, QVariant>) override
    {
        m_owner->jobListed(entries);
    }

private:
    NetworkDataDeliver* m_owner;
};

class DirCreateListener : public SNUploadJobListener
{
public:
    explicit DirCreateListener(NetworkDataDeliver* owner) : m_owner(owner) {}
    void failed(SNAccessJob*, int code) override { m_owner->jobFailed(code); }
    // Creating a folder sends no file, so here completed is the success and uploadCompleted is
    // ignored, the reverse of UploadListener.
    void completed(SNAccessJob*, QMap<QString, QVariant>) override { m_owner->jobSucceeded(); }
    void uploadCompleted(SNUploadJob*, QString, QString, QMap<QString, QVariant>) override {}
    void progressUpdated(SNUploadJob*, unsigned int, unsigned int) override {}

private:
    NetworkDataDeliver* m_owner;
};

class FileRemoveListener : public SNAccessJobListener
{
public:
    explicit FileRemoveListener(NetworkDataDeliver* owner) : m_owner(owner) {}
    void failed(SNAccessJob*, int code) override { m_owner->jobFailed(code); }
    void completed(SNAccessJob*, QMap<QString, QVariant>) override { m_owner->jobSucceeded(); }

private:
    NetworkDataDeliver* m_owner;
};

// Sets the busy mark for one public call and clears it at its end.
class BusyMark
{
public:
    // The old value is read into m_taken before the mark is set. A call that arrives through the
    // waiting event loop finds it set, gets taken() false, and its destructor leaves the running
    // call's mark alone.
    explicit BusyMark(bool& busy) : m_busy(busy), m_taken(!busy) { m_busy = true; }
    ~BusyMark()
    {
        if (m_taken)
            m_busy = false;
    }
    bool taken() const { return m_taken; }

private:
    bool& m_busy;
    bool m_taken;
};

}

NetworkDataDeliver::NetworkDataDeliver(QObject* parent) : QObject(parent)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(DefaultIdleTimeoutMs);
    // A time-out takes the same path as a failed job, so it is ignored once an answer is in.
    connect(&m_idle, &QTimer::timeout, this, [this] { jobFailed(SocialCode::TimedOut); });
}

NetworkDataDeliver::~NetworkDataDeliver() = default; // a listener that goes cancels its job

void NetworkDataDeliver::jobFailed(int code)
{
    // The first answer counts; later ones must not change the result.
    if (m_done)
        return;
    m_done = true;
    // Callers recognise failure by a negative result, so a code of 0 or above, such as 404,
    // becomes NetworkError.
    m_result = code < 0 ? code : SocialCode::NetworkError;
    emit ended();
}

void NetworkDataDeliver::jobSucceeded()
{
    if (m_done)
        return;
    m_done = true;
    m_result = 0;
    emit ended();
}

void NetworkDataDeliver::jobListed(const QList<SocialRemoteObject>& entries)
{
    if (m_done)
        return;
    // The entries are copied before jobSucceeded() ends the wait, because listRoot() clears the
    // pointer after it.
    if (m_listing)
        *m_listing = entries;
    jobSucceeded();
}

// After the answer is in, late progress returns true so that it does not ask for another stop.
bool NetworkDataDeliver::jobMoved(qint64 bytes)
{
    if (m_done)
        return true;
    m_idle.start(); // something moved: the idle time starts again
    if (m_limit >= 0 && bytes > m_limit)
        return false;
    // Counts are totals, while step() gets the difference: 2048 and then 5120 add 2048 and 3072. A
    // repeated or smaller count adds nothing.
    if (bytes > m_moved) {
        PackageProgress::instance()->step(bytes - m_moved);
        m_moved = bytes;
    }
    return true;
}

int NetworkDataDeliver::run(Service service, std::unique_ptr<SNAccessJobListener> listener, const Start& start)
{
    auto* manager = SocialNetworkManager::getSocialNetworkManager();
    SocialNetwork* network = manager->getSocialNetwork(QString::fromLatin1(profileOf(service).network));
    manager->release();
    if (!network)
        return -1;
    // Reset before the start, because a job may answer while start() is still running.
    m_done = false;
    m_result = 0;
    // Stored before start() runs, since the start functions fetch the listener from m_listener.
    m_listener = std::move(listener);
    if (start(network, SocialNetworkAccount(QString(), QString::fromLatin1(profileOf(service).account), QString()))
        < 0) {
        m_listener.reset();
        return -1;
    }
    // A job that answered during start() has already emitted ended(); entering the loop then would
    // wait for a signal that is past.
    if (!m_done) {
        QEventLoop loop;
        connect(this, &NetworkDataDeliver::ended, &loop, &QEventLoop::quit);
        m_idle.start();
        loop.exec();
    }
    // Otherwise the timer could go off during the next job and fail it.
    m_idle.stop();
    // A job still running (timed out, or stopped for its size) is cancelled
    // with its listener and answers nothing more.
    m_listener.reset();
    return m_result;
}

int NetworkDataDeliver::listRoot(Service service, QList<SocialRemoteObject>& entries)
{
    // Points at the caller's list only while the job runs; jobListed() fills it.
    m_listing = &entries;
    const int result = run(service, std::make_unique<DirBrowseListener>(this),
                           [this](SocialNetwork* network, const SocialNetworkAccount& account) {
                               // The cast holds because run() has just stored the
                               // DirBrowseListener made above.
                               return network->browseFiles(account, QString(), nullptr,
                                                           static_cast<SNDirBrowseJobHandler*>(m_listener.get()));
                           });
    m_listing = nullptr;
    return result;
}

QString NetworkDataDeliver::findFolder(const QList<SocialRemoteObject>& entries, const QString& folder)
{
    for (const SocialRemoteObject& entry : entries) {
        // Comparing the path with "/" plus the name keeps to the top level: "/Old/Lessons" does
        // not match "Lessons". The path returned has the letter case used by the service.
        if (entry.isFolder && entry.path == QLatin1Char('/') + entry.name
            && QString::compare(entry.name, folder, Qt::CaseInsensitive) == 0)
            return entry.path;
    }
    return QString();
}

int NetworkDataDeliver::browseFiles(Service service, const QString& folder, QList<RemoteObject>& objects)
{
    BusyMark mark(m_busy);
    if (!mark.taken())
        return Busy;
    QList<SocialRemoteObject> entries;
    const int listed = listRoot(service, entries);
    if (listed < 0)
        return listed;
    // An empty path matches the parent of top-level entries, so the filter below serves both
    // cases.
    const QString path = folder.isEmpty() ? QString() : findFolder(entries, folder);
    if (!folder.isEmpty() && path.isEmpty())
        return 0; // no such folder: nothing stored there yet
    // Cleared only after a listing succeeded and the folder was found; until then the sizes of the
    // previous listing stay in force.
    m_listedSizes.clear();
    for (const SocialRemoteObject& entry : std::as_const(entries)) {
        if (parentOf(entry.path) != path)
            continue;
        // Appended to whatever the caller's list already holds. Folders carry size -1 and are not
        // remembered for downloads.
        objects.append({entry.path, entry.id, entry.isFolder != 0, entry.isFolder ? qint64(-1) : entry.size});
        if (!entry.isFolder)
            m_listedSizes.insert(entry.id, entry.size);
    }
    return 0;
}

int NetworkDataDeliver::download(Service service, const QString& remoteId, const QString& localPath)
{
    BusyMark mark(m_busy);
    if (!mark.taken())
        return Busy;
    const qint64 listed = m_listedSizes.value(remoteId, -1);
    // A listed size of 0 is a real limit; only an unknown id, or a negative size, falls back to
    // MaxPackageBytes.
    m_limit = listed >= 0 ? listed : MaxPackageBytes;
    m_moved = 0;
    PackageProgress::instance()->begin(listed > 0 ? listed : 0);
    int result = run(service, std::make_unique<DownloadListener>(this),
                     [this, &remoteId, &localPath](SocialNetwork* network, const SocialNetworkAccount& account) {
                         return network->download(account, remoteId, localPath, nullptr,
                                                  static_cast<SNDownloadJobListener*>(m_listener.get()));
                     });
    // The progress counts whole kilobytes; the file itself tells the rest.
    if (result == 0 && QFileInfo(localPath).size() > m_limit)
        result = SocialCode::ProtocolError;
    // Any failure, a time-out included, removes the partial file, so a file left at localPath
    // after a negative result is not mistaken for a package.
    if (result < 0)
        QFile::remove(localPath);
    // Lifts the limit again, or it would apply to the next upload's progress.
    m_limit = -1;
    PackageProgress::instance()->finish();
    return result;
}

int NetworkDataDeliver::removeFile(Service service, const QString& remoteId)
{
    BusyMark mark(m_busy);
    if (!mark.taken())
        return Busy;
    return run(service, std::make_unique<FileRemoveListener>(this),
               [this, &remoteId](SocialNetwork* network, const SocialNetworkAccount& account) {
                   return network->removeFile(account, remoteId, nullptr, m_listener.get());
               });
}

// Up to three jobs run in turn under one busy mark: list, create the folder if needed, send the
// file. The first failure ends the call.
int NetworkDataDeliver::upload(Service service, const QString& localPath, const QString& folder, const QString& name)
{
    BusyMark mark(m_busy);
    if (!mark.taken())
        return Busy;
    QList<SocialRemoteObject> entries;
    const int listed = listRoot(service, entries);
    if (listed < 0)
        return listed;
    QString remote = findFolder(entries, folder);
    if (remote.isEmpty()) {
        remote = QLatin1Char('/') + folder;
        const int made = run(service, std::make_unique<DirCreateListener>(this),
                             [this, &remote](SocialNetwork* network, const SocialNetworkAccount& account) {
                                 return network->createDir(account, remote, nullptr,
                                                           static_cast<SNUploadJobListener*>(m_listener.get()));
                             });
        if (made < 0)
            return made;
    }
    // createDir takes the path with its leading slash, upload without: "/Lessons" becomes
    // "Lessons".
    remote.remove(0, 1);
    // Progress starts only now, so the total covers the file alone and not the listing or the
    // folder.
    m_moved = 0;
    PackageProgress::instance()->begin(QFileInfo(localPath).size());
    // Capturing by reference is fine here because run() returns only after the job has ended.
    const int result = run(service, std::make_unique<UploadListener>(this),
                           [&](SocialNetwork* network, const SocialNetworkAccount& account) {
                               return network->upload(account, remote, localPath, QString(), name, QString(),
                                                      QString(), QStringList(), {}, nullptr,
                                                      static_cast<SNUploadJobListener*>(m_listener.get()));
                           });
    PackageProgress::instance()->finish();
    return result;
}
