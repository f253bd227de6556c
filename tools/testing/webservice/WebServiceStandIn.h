#pragma once
// A local stand-in for the web sites, over HTTPS on 127.0.0.1 with a test
// certificate authority of its own: the OAuth 2.0 consent and token
// endpoints (PKCE checked), Google Drive v3, the YouTube Data API v3
// resumable upload, Dropbox API v2 (api and content hosts), the Google
// Photos Library API and the Facebook Graph API Page endpoints, each with
// the requests and answers of the real service (docs/online-services-
// protocol.md). The services' hosts come first in the path
// ("/www.googleapis.com/drive/v3/files"), which is where the layer's
// "baseUrl" setting sends them. One tree of folders and files (kept on
// disk) serves every site. Faults come on request: scripted statuses (401,
// 429 with Retry-After, 5xx), connections dropped after so many body bytes,
// transfers that stall. Used in-process by the tests and by the
// kiru-webservice-standin program.

#include "StandInHttp.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

class WebServiceStandIn : public QObject
{
    Q_OBJECT
public:
    // A scripted fault: requests whose path begins with `path` (and whose
    // method is `method`, when given) get it, `times` times (-1: always).
    struct Script
    {
        QString path;
        QByteArray method;
        int status = 0;           // an answer of this status instead of the normal one; 0: the normal one
        int times = 1;
        int after = 0;            // this many matching requests pass untouched first
        int delayMs = 0;          // the answer waits
        QByteArray body;          // the scripted answer's body
        QList<std::pair<QByteArray, QByteArray>> headers; // and its headers
        int retryAfter = -1;      // seconds, sent as Retry-After
        bool retryAfterAsDate = false; // Retry-After as the HTTP date that many seconds ahead
        int forMs = 0;            // applies for this long after its first match, however often (a storm)
        qint64 answerBytes = -1;  // the answer's body is this many bytes of a token answer that never ends
        bool dropAnswer = false;  // the request is carried out, then the connection is cut before the answer
        qint64 dropAfterBytes = -1;  // the connection is cut after this many body bytes
        qint64 stallAfterBytes = -1; // nothing moves after this many body or answer bytes
        qint64 firstMatchMs = -1; // when a timed script first matched (kept by the stand-in)
    };

    explicit WebServiceStandIn(QObject* parent = nullptr);
    ~WebServiceStandIn() override;

    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    // "https://127.0.0.1:<port>": the layer's "baseUrl" for every site.
    QString baseUrl() const;
    // A PEM file of the test authority: the layer's "caFile".
    QString caFile() const { return m_caFile; }

    // The client id every consent and exchange must carry, and the secret
    // the Google token endpoint asks for (empty: none asked).
    void setAppKey(const QString& key) { m_appKey = key; }
    void setClientSecret(const QString& secret) { m_clientSecret = secret; }
    // The account name the services report.
    void setBrowserAccount(const QString& name) { m_browserAccount = name; }
    // Google's consent issues codes as Google does ("4/0A..." with "/" and
    // other reserved characters, percent-encoded in the redirect); the other
    // services' codes are plain.
    // The next consents are refused by the "user" (error=access_denied).
    void setRefuseAuthorization(bool refuse) { m_refuseAuthorization = refuse; }
    // The redirect carries a state other than the one asked with.
    void setTamperState(bool tamper) { m_tamperState = tamper; }
    // Access tokens live this long (expires_in).
    void setTokenLifetime(int seconds) { m_tokenLifetime = seconds; }
    // `token` works as an access token (a benchmark's curl uses it).
    void acceptToken(const QString& token) { m_tokens.insert(token); }
    // Every access token given so far stops working (they expired); the
    // refresh tokens still work.
    void expireTokens() { m_tokens.clear(); }
    // The grants are withdrawn: access and refresh tokens stop working.
    void revokeTokens()
    {
        m_tokens.clear();
        m_refreshTokens.clear();
    }
    // Listings answer this many entries a page (Drive, Dropbox, albums).
    void setPageSize(int entries) { m_pageSize = entries; }
    void script(const Script& script) { m_scripts.append(script); }
    void clearScripts() { m_scripts.clear(); }
    // Creating a folder at or below `path` is refused with 403.
    void refuseFolder(const QString& path) { m_refusedFolders.insert(path); }

    void addFolder(const QString& path);
    void addFile(const QString& path, const QByteArray& data);
    // A file of `size` bytes of a known pattern, written to disk only.
    void addLargeFile(const QString& path, qint64 size);
    bool hasFolder(const QString& path) const;
    bool hasFile(const QString& path) const;
    QByteArray file(const QString& path) const;
    // Where a stored file's bytes are.
    QString fileOnDisk(const QString& path) const;
    QString fileId(const QString& path) const;
    // What an upload came with: title, description, tags, privacy, ...
    QVariantMap uploadDetails(const QString& path) const;
    // Files whose name is `name`, anywhere (a duplicate shows as two).
    int filesNamed(const QString& name) const;
    int requests(const QString& path) const { return m_requestCounts.value(path); }
    // Requests of `method` whose path begins with `prefix`.
    int requestsOf(const QByteArray& method, const QString& prefix) const
    {
        int count = 0;
        for (auto it = m_methodCounts.cbegin(); it != m_methodCounts.cend(); ++it) {
            if (it.key().first == method && it.key().second.startsWith(prefix))
                count += it.value();
        }
        return count;
    }
    // When each request for `path` arrived (milliseconds since start).
    QList<qint64> arrivals(const QString& path) const { return m_arrivals.value(path); }
    // Body bytes received on all upload sessions (a resumed upload that
    // sends nothing twice receives exactly the file's size).
    qint64 sessionBytes() const { return m_sessionBytes; }
    // Where each part sent to an upload session began, in order.
    QList<qint64> sessionOffsets() const { return m_sessionOffsets; }
    // How many consents were asked with a code challenge that the exchange
    // then proved with its verifier.
    int verifiedExchanges() const { return m_verifiedExchanges; }
    // The Bearer tokens requests came with that were no longer (or never)
    // good, in order.
    QStringList refusedTokens() const { return m_refusedTokens; }
    // Dropbox's content hash of `path`'s bytes (4 MiB blocks, SHA-256).
    QString contentHash(const QString& path) const;

private:
    struct Node
    {
        QString id;
        QString name;
        QString parent; // id; empty for the root
        bool folder = false;
        QString data;   // file on disk
        qint64 size = 0;
        QDateTime modified;
        QVariantMap details;
    };
    struct Grant
    {
        QString challenge;
        QString redirectUri;
        QString clientId;
    };
    struct Session
    {
        QString kind; // "drive", "youtube", "dropbox", "photos", "facebook"
        QString data;
        qint64 size = -1; // -1: not known yet (Dropbox)
        qint64 received = 0;
        QJsonObject metadata;
        bool done = false;
        QString resultId;
    };

    void onConnection();
    StandInPlan plan(const StandInRequest& request);
    StandInAnswer handle(StandInRequest& request);
    StandInAnswer authorize(const StandInRequest& request);
    StandInAnswer token(const StandInRequest& request);
    bool bearerOk(const StandInRequest& request) const;
    StandInAnswer drive(StandInRequest& request, const QString& rest);
    StandInAnswer googleUpload(StandInRequest& request, const QString& kind);
    StandInAnswer dropbox(StandInRequest& request, const QString& rest);
    StandInAnswer photos(StandInRequest& request, const QString& rest);
    StandInAnswer photosSession(StandInRequest& request, Session& session);
    // Keeps the bytes a Google session request appended to the session's
    // file when they go on from where it stands (`from`); else drops them.
    bool takeSessionBytes(Session& s, qint64 from, const StandInRequest& request);
    StandInAnswer facebook(StandInRequest& request, const QString& rest, bool videoHost);
    StandInAnswer facebookVideo(StandInRequest& request);

    // The tree.
    QString newId();
    QString pathOf(const QString& id) const;
    // Names compare exactly, or in any letter case as Dropbox compares them.
    QString idOfPath(const QString& path, bool anyCase = false) const;
    QString childNamed(const QString& parent, const QString& name, bool anyCase = false) const;
    QString ensureFolder(const QString& path, bool anyCase = false);
    QString storeFile(const QString& parent, const QString& name, const QString& dataFile, qint64 size,
                      const QVariantMap& details);
    void removeNode(const QString& id);
    QString newDataFile();
    QJsonObject driveFile(const QString& id) const;
    QJsonObject dropboxMetadata(const QString& id) const;
    QString hashOfData(const Node& n) const;
    StandInAnswer fileAnswer(const QString& id, const StandInRequest& request) const;

    QSslServer m_server;
    QTemporaryDir m_disk;
    QString m_caFile;
    QString m_appKey = QStringLiteral("test-app-key");
    QString m_clientSecret;
    QString m_browserAccount = QStringLiteral("Teacher Account");
    bool m_refuseAuthorization = false;
    bool m_tamperState = false;
    int m_tokenLifetime = 3600;
    int m_pageSize = 1000;
    QSet<QString> m_tokens;
    QSet<QString> m_refreshTokens;
    QHash<QString, Grant> m_grants;
    QList<Script> m_scripts;
    QSet<QString> m_refusedFolders;
    QMap<QString, Node> m_nodes;
    QString m_rootId;
    QHash<QString, Session> m_sessions;
    QHash<QString, QString> m_uploadTokens; // Photos: upload token -> data file
    QHash<QString, int> m_requestCounts;
    QHash<std::pair<QByteArray, QString>, int> m_methodCounts;
    QHash<QString, QList<qint64>> m_arrivals;
    QElapsedTimer m_clock;
    qint64 m_sessionBytes = 0;
    int m_verifiedExchanges = 0;
    QStringList m_refusedTokens;
    mutable QHash<QString, QString> m_contentHashes; // data file -> Dropbox content hash
    QList<qint64> m_sessionOffsets;
    QString m_pageToken; // the Facebook Page's own token
    int m_nextId = 0;
};
