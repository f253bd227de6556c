#pragma once
// One web site's public API, spoken through a WebClient: its account,
// listing, folders, uploads, downloads and removals in our types. Each
// site's file says which requests it sends (docs/online-services-protocol.md
// has them all). An operation a site does not offer answers
// SocialCode::InvalidArgument.

#include "SNAccessJob.h"
#include "SocialListeners.h"
#include "WebClient.h"

#include <QFile>
#include <QJsonObject>
#include <QStringList>

#include <functional>

class WebApi
{
public:
    using Entries = QList<SocialRemoteObject>;
    // Where an endpoint of the service really is ("https://host/path"), as
    // the site's settings place it.
    using Endpoint = std::function<QUrl(const QString& address)>;

    struct Upload
    {
        QString folder; // "/" or "/a/b"
        QString name;
        QString title;
        QString description;
        QStringList keywords;
        bool video = false;
        bool isPrivate = false;
        QFile* file = nullptr; // open, owned by the job
        qint64 size = 0;
        // A session an earlier run left (empty: none), and where each new
        // or advanced session is handed back to be kept with the queue.
        QString resumeSession;
        std::function<void(const QString& session)> sessionChanged;
        std::function<void(qint64 sent, qint64 total)> progress;
    };
    struct Uploaded
    {
        QString path;
        QString link;
        QString id;
    };

    WebApi(WebClient& client, Endpoint endpoint) : m_client(client), m_endpoint(std::move(endpoint)) {}
    virtual ~WebApi() = default;

    // Extra parameters of the consent address.
    virtual QList<std::pair<QString, QString>> consentParameters() const { return {}; }
    // Proves the grant works; answers the account name where the site tells
    // it.
    virtual void account(SNAccessJob* job, std::function<void(int, QString)> then) = 0;
    virtual void list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
                      std::function<void(int, Entries)> then);
    // Creates every missing level of `path`.
    virtual void makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then);
    virtual void upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then) = 0;
    virtual void download(SNAccessJob* job, const QString& id, QIODevice* sink,
                          std::function<void(qint64, qint64)> progress, std::function<void(int)> then);
    virtual void remove(SNAccessJob* job, const QString& id, std::function<void(int)> then);

protected:
    QUrl endpoint(const QString& address) const { return m_endpoint(address); }
    // A JSON call: `then` gets the code and the answer object (an answer
    // that is not a JSON object fails with ProtocolError).
    void jsonCall(SNAccessJob* job, WebCall call, std::function<void(int, const QJsonObject&, const WebAnswer&)> then);
    static QByteArray compact(const QJsonObject& object);
    // The upload's media type from its name and first bytes (QMimeDatabase);
    // application/octet-stream when nothing better is known.
    static QByteArray mediaTypeOf(const Upload& upload);
    // A listing with more entries than this is refused.
    static constexpr int MaxEntries = 20000;
    // Names and paths a hostile answer could use against us are dropped.
    static bool acceptable(const SocialRemoteObject& entry);
    // The title of the one-level album a folder path stands for: its levels
    // joined with blanks ("Class 7/2012" -> "Class 7 2012").
    static QString albumTitleOf(const QString& path)
    {
        return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    }

    WebClient& m_client;

private:
    Endpoint m_endpoint;
};
