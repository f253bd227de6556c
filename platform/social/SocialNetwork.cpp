/*
 * Holds what the online services have in common: parameters, the current account, the site's
 * token, and the checks an upload passes before a service sees it. The public upload calls run
 * through one private function, which opens and checks the local file and hands a filled request
 * to the service's own startUpload. An attached store is held by reference count and supplies the
 * account; without one, account and token live in memory only. The other operations refuse here,
 * so a service overrides those it offers.
 */
#include "SocialNetwork.h"

#include "RC4SimpleSNAccountFileStore.h"
#include "SocialCodes.h"
#include "SocialServiceConfig.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The two names key different lookups: the service name finds configuration values, the site name
// finds the account and token in the store.
SocialNetwork::SocialNetwork(QString serviceName, QString siteName)
    : m_serviceName(std::move(serviceName)), m_siteName(std::move(siteName))
{
}

SocialNetwork::~SocialNetwork()
{
    if (m_store)
        m_store->release();
}

void SocialNetwork::setParameter(const QString& name, const QString& value)
{
    m_parameters.insert(name, value);
}

QString SocialNetwork::parameter(const QString& name) const
{
    // Tests for presence, not content: a parameter set to an empty string still hides the
    // configured value.
    const auto it = m_parameters.constFind(name);
    if (it != m_parameters.cend())
        return it.value();
    return SocialServiceConfig::serviceValue(m_serviceName, name);
}

void SocialNetwork::attachStore(RC4SimpleSNAccountFileStore* store)
{
    // Retain comes before release, so attaching the store already held cannot drop its last
    // reference in between.
    if (store)
        store->retain();
    if (m_store)
        m_store->release();
    m_store = store;
    // Replaces whatever setAccount had put in place. Detaching with null leaves a default account,
    // not the previous one.
    m_account = m_store ? m_store->account(m_siteName) : SocialNetworkAccount();
}

int SocialNetwork::setAccount(const SocialNetworkAccount& account)
{
    m_account = account;
    return SocialCode::Ok;
}

int SocialNetwork::addAccount(const SocialNetworkAccount& account)
{
    // Set before the store is asked, so the account is current for this session even when saving
    // returns an error such as NoKeyring.
    m_account = account;
    if (!m_store)
        return SocialCode::Ok;
    return m_store->saveAccount(m_siteName, account);
}

int SocialNetwork::removeAccount(const SocialNetworkAccount& account, bool removeToken)
{
    // User name and server must both match; the password is not compared. Another account leaves
    // the current one in memory untouched.
    if (account.userName == m_account.userName && account.server == m_account.server)
        m_account = SocialNetworkAccount();
    if (m_store) {
        m_store->removeAccount(m_siteName);
        if (removeToken)
            m_store->removeToken(m_siteName);
    }
    // The memory copy has to go too: token() prefers it and would keep answering the removed
    // token.
    if (removeToken)
        m_memoryToken.clear();
    return SocialCode::Ok;
}

QString SocialNetwork::token() const
{
    // Memory wins over the store, so a token that the keyring did not keep still serves until this
    // object goes.
    if (!m_memoryToken.isEmpty())
        return m_memoryToken;
    return m_store ? m_store->token(m_siteName) : QString();
}

int SocialNetwork::storeToken(const QString& token)
{
    // Kept in memory as well, so the session goes on without a keyring.
    m_memoryToken = token;
    // The code tells only whether the store kept the token; on failure token() already answers the
    // new one.
    return m_store ? m_store->saveToken(m_siteName, token) : SocialCode::Ok;
}

int SocialNetwork::failLater(SNAccessJob* job, int code, SNAccessJob** out)
{
    // Handed out before the failure is queued, so the caller knows its job by the time `failed`
    // arrives. The raw pointer in the lambda holds because later() drops the call when the job is
    // gone.
    if (out)
        *out = job;
    job->later([job, code] { job->deliverFailed(code); });
    return SocialCode::Ok;
}

// Like the defaults below, refuses at once: no job is made, `job` is not written and the listener
// is never called.
int SocialNetwork::validateAccount(const SocialNetworkAccount&, SNAccessJob**, SNAccessJobListener*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::requestToken(const SocialNetworkAccount&, SNAccessJob**, SNAccessJobListener*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::browseDir(const SocialNetworkAccount&, const QString&, bool, int, SNAccessJob**,
                             SNDirBrowseJobHandler*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::browseFiles(const SocialNetworkAccount&, const QString&, SNAccessJob**, SNDirBrowseJobHandler*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::createDir(const SocialNetworkAccount&, const QString&, SNAccessJob**, SNUploadJobListener*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::download(const SocialNetworkAccount&, const QString&, const QString&, SNDownloadJob**,
                            SNDownloadJobListener*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::removeFile(const SocialNetworkAccount&, const QString&, SNAccessJob**, SNAccessJobListener*)
{
    return SocialCode::InvalidArgument;
}

int SocialNetwork::uploadWith(const SocialNetworkAccount& account, const QString& remoteFolder,
                              const QString& localFile, const QString& remoteName, const QString& title,
                              const QString& author, const QString& description, const QStringList& keywords,
                              const QMap<QString, QString>& params, bool video, SNUploadJob** job,
                              SNUploadJobListener* listener)
{
    if (!listener || localFile.isEmpty())
        return SocialCode::InvalidArgument;
    // Only regular files are sent. Opened without blocking, so a FIFO put in
    // the file's place cannot hold the caller, and checked on the open
    // descriptor, so what is sent is what was checked.
    const QByteArray native = QFile::encodeName(localFile);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return SocialCode::InvalidArgument;
    // The type check also catches what opens without error: a directory opens read-only, then
    // fails S_ISREG. From here on each refusal must close the descriptor.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return SocialCode::InvalidArgument;
    }
    // Non-blocking mode served only the open; the service receives a descriptor with ordinary
    // blocking reads.
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    UploadRequest request;
    request.account = account;
    request.remoteFolder = remoteFolder;
    request.localFile = localFile;
    // Without a remote name, "/home/a/pic.jpg" is sent as "pic.jpg".
    request.remoteName = remoteName.isEmpty() ? QFileInfo(localFile).fileName() : remoteName;
    request.title = title;
    request.author = author;
    request.description = description;
    request.keywords = keywords;
    request.params = params;
    request.video = video;
    // Taken from the open descriptor, so it belongs to the file being sent even if the path is
    // replaced meanwhile.
    request.size = st.st_size;
    request.fd = fd;
    // Ownership of the descriptor passes with the request: nothing here closes it afterwards, even
    // when startUpload returns an error, so each implementation must do so on every path.
    return startUpload(std::move(request), job, listener);
}

int SocialNetwork::uploadPhotoWithAccount(const SocialNetworkAccount& account, const QString& remotePath,
                                          const QString& localFile, const QString& title, const QString& author,
                                          const QString& description, const QStringList& keywords,
                                          const QMap<QString, QString>& params, SNUploadJob** job,
                                          SNUploadJobListener* listener)
{
    return uploadWith(account, remotePath, localFile, QString(), title, author, description, keywords, params, false,
                      job, listener);
}

int SocialNetwork::uploadPhoto(const QString& remotePath, const QString& localFile, const QString& title,
                               const QString& author, const QString& description, const QStringList& keywords,
                               const QMap<QString, QString>& params, SNUploadJob** job,
                               SNUploadJobListener* listener)
{
    // The request copies the current account, so a later setAccount does not change an upload
    // already started.
    return uploadWith(m_account, remotePath, localFile, QString(), title, author, description, keywords, params,
                      false, job, listener);
}

int SocialNetwork::uploadVideoWithAccount(const SocialNetworkAccount& account, const QString& remotePath,
                                          const QString& localFile, const QString& title, const QString& author,
                                          const QString& description, const QStringList& keywords,
                                          const QMap<QString, QString>& params, SNUploadJob** job,
                                          SNUploadJobListener* listener)
{
    // Video differs from photo only in the flag passed on to startUpload.
    return uploadWith(account, remotePath, localFile, QString(), title, author, description, keywords, params, true,
                      job, listener);
}

int SocialNetwork::uploadVideo(const QString& remotePath, const QString& localFile, const QString& title,
                               const QString& author, const QString& description, const QStringList& keywords,
                               const QMap<QString, QString>& params, SNUploadJob** job,
                               SNUploadJobListener* listener)
{
    return uploadWith(m_account, remotePath, localFile, QString(), title, author, description, keywords, params, true,
                      job, listener);
}

int SocialNetwork::upload(const SocialNetworkAccount& account, const QString& remoteFolder, const QString& localFile,
                          const QString& title, const QString& remoteName, const QString& author,
                          const QString& description, const QStringList& keywords,
                          const QMap<QString, QString>& params, SNUploadJob** job, SNUploadJobListener* listener)
{
    // Here title comes before remoteName, in uploadWith after it. Both are QString, so a mix-up
    // would compile and send the file under its title.
    return uploadWith(account, remoteFolder, localFile, remoteName, title, author, description, keywords, params,
                      false, job, listener);
}
