#pragma once
// FTP and FTPS servers through libcurl. The account's `server` is
// host[:port] with an optional ftp:// or ftps:// ("ftps://" or the parameter
// "requireTLS" = "true" demand an encrypted session; otherwise TLS is used
// when the server offers it). Certificates are always verified, against the
// system's authorities and the parameter "caFile" when set. Remote paths are
// below the login folder ("/" is the login home). Transfers run on a thread
// pool; answers come on the starting thread.

#include "FtpTransfer.h"
#include "SocialNetwork.h"

#include <QMutex>
#include <QThreadPool>

#include <memory>

class SocialNetworkManager;

class FtpNetwork : public SocialNetwork
{
public:
    explicit FtpNetwork(SocialNetworkManager* manager);
    ~FtpNetwork() override;

    int validateAccount(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener) override;
    int browseDir(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, int options,
                  SNAccessJob** job, SNDirBrowseJobHandler* handler) override;
    int browseFiles(const SocialNetworkAccount& account, const QString& folder, SNAccessJob** job,
                    SNDirBrowseJobHandler* handler) override;
    int createDir(const SocialNetworkAccount& account, const QString& path, SNAccessJob** job,
                  SNUploadJobListener* listener) override;
    int download(const SocialNetworkAccount& account, const QString& remoteId, const QString& localPath,
                 SNDownloadJob** job, SNDownloadJobListener* listener) override;
    void shutdown() override;

protected:
    int startUpload(UploadRequest request, SNUploadJob** job, SNUploadJobListener* listener) override;

private:
    // Fills the connection part of a task from `account`; false when the
    // server text is not acceptable.
    bool prepare(const SocialNetworkAccount& account, FtpTask* task) const;
    // Runs `task` for `job`; `onDone` gets the outcome on the job's thread.
    void launch(SNAccessJob* job, FtpTask task, std::function<void(const FtpOutcome&)> onDone);
    int browse(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, SNAccessJob** job,
               SNDirBrowseJobHandler* handler);

    SocialNetworkManager* m_manager;
    QThreadPool m_pool;
    FtpHandlePool m_handles;
    QMutex m_runningMutex;
    QList<std::weak_ptr<std::atomic_bool>> m_running;
    std::shared_ptr<std::atomic_bool> m_closing = std::make_shared<std::atomic_bool>(false);
};
