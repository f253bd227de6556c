#pragma once
// The web sites (video, photo, social and cloud-storage services) through
// QtNetwork, against the base address the online services configuration
// gives each site ("baseUrl"; https, or http on the loopback interface). The
// requests they speak are written down in docs/online-services-protocol.md.
// A site without base address or application key is not set up: its jobs
// fail with SocialCode::NotSetUp.

#include "SocialNetwork.h"
#include "WebSiteProfile.h"

#include <QHash>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;
class OAuthLoopback;

class WebNetwork : public SocialNetwork
{
public:
    explicit WebNetwork(const WebSiteProfile& profile);
    ~WebNetwork() override;

    int validateAccount(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener) override;
    int requestToken(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener) override;
    int browseDir(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, int options,
                  SNAccessJob** job, SNDirBrowseJobHandler* handler) override;
    int browseFiles(const SocialNetworkAccount& account, const QString& folder, SNAccessJob** job,
                    SNDirBrowseJobHandler* handler) override;
    int createDir(const SocialNetworkAccount& account, const QString& path, SNAccessJob** job,
                  SNUploadJobListener* listener) override;
    int download(const SocialNetworkAccount& account, const QString& remoteId, const QString& localPath,
                 SNDownloadJob** job, SNDownloadJobListener* listener) override;
    int removeFile(const SocialNetworkAccount& account, const QString& remoteId, SNAccessJob** job,
                   SNAccessJobListener* listener) override;
    void shutdown() override;

protected:
    int startUpload(UploadRequest request, SNUploadJob** job, SNUploadJobListener* listener) override;

private:
    using Query = QList<std::pair<QString, QString>>;
    using Done = std::function<void(int code, const QByteArray& body)>;

    // The base address when the site is set up, else an empty URL.
    QUrl baseUrl() const;
    QUrl apiUrl(const QString& path, const Query& query) const;
    // Sends one request for `job`; `done` gets SocialCode::Ok and the body, or
    // a failure code. The reply goes with the job.
    QNetworkReply* send(SNAccessJob* job, const QByteArray& verb, const QUrl& url, const QString& bearer,
                        const QByteArray& contentType, QIODevice* body, const QByteArray& bodyBytes, Done done);
    // The bearer token for `account`: a session token for password sites
    // (logging in when there is none), the kept token for browser sites.
    void withBearer(SNAccessJob* job, const SocialNetworkAccount& account, std::function<void(int, QString)> then);
    void logIn(SNAccessJob* job, const SocialNetworkAccount& account, std::function<void(int, QString)> then);
    // The authorisation in the browser, alive while `owner` is: listens for
    // the redirect, opens the address when `openBrowser`, and hands `then`
    // the code and the account. Answers the address (empty when it cannot
    // listen).
    QUrl authorizeInBrowser(QObject* owner, bool openBrowser, std::function<void(int, QString)> then);
    void fetchAccount(SNAccessJob* job, const QString& bearer, std::function<void(int, QString)> then);
    int statusCode(int httpStatus) const;
    QString keptAccessToken() const;
    // Starts a job on the site; answers NotSetUp later when it is not set up.
    bool refuseWhenNotSetUp(SNAccessJob* job) const;
    int listing(const SocialNetworkAccount& account, const QString& path, bool recursive, bool foldersOnly,
                SNAccessJob** job, SNDirBrowseJobHandler* handler);

    const WebSiteProfile& m_profile;
    QNetworkAccessManager m_nam;
    QObject m_context; // owner of pending browser authorisations
    QPointer<QObject> m_pendingAuthorisation;
    QHash<QString, QString> m_sessions; // password sites: user name -> session token
};
