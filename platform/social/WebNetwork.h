#pragma once
// The web sites (YouTube, Facebook Pages, Dropbox, Google Photos in place of
// the photo-album site, Google Drive) through their public APIs, signed in
// with OAuth 2.0 in the browser (web/WebSignIn.h). The requests are written
// down in docs/online-services-protocol.md. The endpoints are the services'
// own; a "baseUrl" setting (https, or http on the loopback interface) moves
// every endpoint of a site below it, "<baseUrl>/<host>/<path>", which is how
// the stand-ins are reached. A site without its client id is not set up: its
// jobs fail with SocialCode::NotSetUp.

#include "SocialNetwork.h"
#include "WebSiteProfile.h"

#include <QObject>
#include <QPointer>

#include <memory>

class WebApi;
class WebClient;
struct WebSignInSetup;
struct WebTokens;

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

    // Where `address` (a service endpoint, "https://host/path") is reached
    // with the site's settings; empty when the site is not set up.
    QUrl endpoint(const QString& address) const;

protected:
    int startUpload(UploadRequest request, SNUploadJob** job, SNUploadJobListener* listener) override;

private:
    bool isSetUp() const;
    // Starts a job on the site; answers NotSetUp later when it is not set up.
    bool refuseWhenNotSetUp(SNAccessJob* job);
    // Applies the site's current settings to the client.
    void configure();
    WebSignInSetup signInSetup() const;
    int intParameter(const char* name, int fallback) const;

    // The kept grant (access and refresh token, expiry, account).
    WebTokens keptTokens() const;
    void keepTokens(const WebTokens& tokens);
    // Runs `then` with Ok when an access token is at hand (refreshed first
    // when it has expired), or with the code why not.
    void withSignIn(SNAccessJob* job, std::function<void(int)> then);
    void refreshGrant(SNAccessJob* job, std::function<void(int)> then);
    // The sign-in in the browser, alive while `owner` is.
    QUrl signInInBrowser(QObject* owner, bool openBrowser, std::function<void(int)> then);
    int listing(const QString& path, bool recursive, bool foldersOnly, SNAccessJob** job,
                SNDirBrowseJobHandler* handler);

    const WebSiteProfile& m_profile;
    std::unique_ptr<WebClient> m_client;
    std::unique_ptr<WebApi> m_api;
    QObject m_context; // owner of pending browser sign-ins
    QPointer<QObject> m_pendingSignIn;
};
