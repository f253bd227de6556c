#pragma once
// One online service (FTP or a web site): its account, its application
// credentials and its jobs. Networks are made and kept by
// SocialNetworkManager; callers never own one. Job starts return 0 when the
// job runs (it answers later on its listener, see SocialListeners.h) or a
// negative SocialCode when none started; `job`, when given, receives the job.

#include "SNAccessJob.h"
#include "SocialNetworkAccount.h"

#include <QHash>
#include <QStringList>

class RC4SimpleSNAccountFileStore;

class SocialNetwork
{
public:
    using RemoteObject = SocialRemoteObject;

    SocialNetwork(QString serviceName, QString siteName);
    virtual ~SocialNetwork();
    SocialNetwork(const SocialNetwork&) = delete;
    SocialNetwork& operator=(const SocialNetwork&) = delete;

    // "YouTube", "Facebook", "DropboxOAuth", "Picasa", "Ftp", "Googledrive".
    QString getName() const { return m_siteName; }
    // "youtube", "facebook", "dropboxOAuth", "picasa", "ftp", "googledrive".
    QString serviceName() const { return m_serviceName; }

    // Application credentials and options ("devkey", "appID", "clientID",
    // "clientSecret", "consumer_key", "consumer_secrete", "app_name",
    // "redirectURI"; FTP: "requireTLS", "caFile"). A value set here wins over
    // the online services configuration. Never logged.
    void setParameter(const QString& name, const QString& value);
    QString parameter(const QString& name) const;

    // The current account: after an account store was set, the one the store
    // holds for this site (password from the keyring), else the last set.
    SocialNetworkAccount getAccount() const { return m_account; }
    // Makes `account` the current one (not stored).
    int setAccount(const SocialNetworkAccount& account);
    // Makes `account` current and keeps it in the store: names in the store
    // file, the password in the keyring. SocialCode::NoKeyring when a
    // password was given but could not be kept (the names are kept).
    int addAccount(const SocialNetworkAccount& account);
    // Forgets `account` when it is the current one (and with `removeToken`
    // the site's token) in memory, store and keyring.
    int removeAccount(const SocialNetworkAccount& account, bool removeToken);

    virtual int validateAccount(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener);
    // Dropbox: prepares the browser authorisation; `completed` carries the
    // address to open under "redirect".
    virtual int requestToken(const SocialNetworkAccount& account, SNAccessJob** job, SNAccessJobListener* listener);
    // Lists a remote folder ("/" the root): browseCompleted with its entries.
    // With `foldersOnly` files are left out. Sites that keep a tree (Dropbox,
    // Google Drive) answer every folder below the root at once.
    virtual int browseDir(const SocialNetworkAccount& account, const QString& path, bool foldersOnly, int options,
                          SNAccessJob** job, SNDirBrowseJobHandler* handler);
    // Lists files and folders below `folder` (empty: the root), with ids.
    virtual int browseFiles(const SocialNetworkAccount& account, const QString& folder, SNAccessJob** job,
                            SNDirBrowseJobHandler* handler);
    // Creates `path` with every missing level: `completed` with "JobName" =
    // "DirCreate"; an FTP server's refusal also comes as `completed`, with its
    // reply code under "FTP Error Code".
    virtual int createDir(const SocialNetworkAccount& account, const QString& path, SNAccessJob** job,
                          SNUploadJobListener* listener);

    int uploadPhotoWithAccount(const SocialNetworkAccount& account, const QString& remotePath, const QString& localFile,
                               const QString& title, const QString& author, const QString& description,
                               const QStringList& keywords, const QMap<QString, QString>& params, SNUploadJob** job,
                               SNUploadJobListener* listener);
    int uploadPhoto(const QString& remotePath, const QString& localFile, const QString& title, const QString& author,
                    const QString& description, const QStringList& keywords, const QMap<QString, QString>& params,
                    SNUploadJob** job, SNUploadJobListener* listener);
    int uploadVideoWithAccount(const SocialNetworkAccount& account, const QString& remotePath, const QString& localFile,
                               const QString& title, const QString& author, const QString& description,
                               const QStringList& keywords, const QMap<QString, QString>& params, SNUploadJob** job,
                               SNUploadJobListener* listener);
    int uploadVideo(const QString& remotePath, const QString& localFile, const QString& title, const QString& author,
                    const QString& description, const QStringList& keywords, const QMap<QString, QString>& params,
                    SNUploadJob** job, SNUploadJobListener* listener);
    // Sends `localFile` as `remoteFolder`/`remoteName` (the local name when
    // empty). The file must be a regular file.
    int upload(const SocialNetworkAccount& account, const QString& remoteFolder, const QString& localFile,
               const QString& title, const QString& remoteName, const QString& author, const QString& description,
               const QStringList& keywords, const QMap<QString, QString>& params, SNUploadJob** job,
               SNUploadJobListener* listener);
    // Writes the remote file `remoteId` (an id from a listing) to `localPath`,
    // replacing it only when the whole file arrived.
    virtual int download(const SocialNetworkAccount& account, const QString& remoteId, const QString& localPath,
                         SNDownloadJob** job, SNDownloadJobListener* listener);
    virtual int removeFile(const SocialNetworkAccount& account, const QString& remoteId, SNAccessJob** job,
                           SNAccessJobListener* listener);

    // --- for the manager ----------------------------------------------------
    void attachStore(RC4SimpleSNAccountFileStore* store);
    // Stops every running job of this network (program end).
    virtual void shutdown() {}

protected:
    struct UploadRequest
    {
        SocialNetworkAccount account;
        QString remoteFolder;
        QString localFile;
        QString remoteName;
        QString title;
        QString author;
        QString description;
        QStringList keywords;
        QMap<QString, QString> params;
        bool video = false;
        qint64 size = 0;
        int fd = -1; // an open descriptor of the regular file; the network owns it
    };
    virtual int startUpload(UploadRequest request, SNUploadJob** job, SNUploadJobListener* listener) = 0;

    // A job that fails at once (after the start call returned) with `code`.
    static int failLater(SNAccessJob* job, int code, SNAccessJob** out);
    RC4SimpleSNAccountFileStore* store() const { return m_store; }
    // The site's token from the store (or memory when no store is set).
    QString token() const;
    int storeToken(const QString& token);

private:
    int uploadWith(const SocialNetworkAccount& account, const QString& remoteFolder, const QString& localFile,
                   const QString& remoteName, const QString& title, const QString& author,
                   const QString& description, const QStringList& keywords, const QMap<QString, QString>& params,
                   bool video, SNUploadJob** job, SNUploadJobListener* listener);

    QString m_serviceName;
    QString m_siteName;
    QHash<QString, QString> m_parameters;
    SocialNetworkAccount m_account;
    QString m_memoryToken;
    RC4SimpleSNAccountFileStore* m_store = nullptr;
};
