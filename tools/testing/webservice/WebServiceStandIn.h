#pragma once
// A local stand-in for the web sites of the online-service layer: speaks the
// requests of docs/online-services-protocol.md on 127.0.0.1 (plain HTTP),
// keeps folders and files in memory, plays the browser authorisation with
// PKCE, and answers scripted refusals and slow answers on demand. Used by the
// tests in-process and by the kiru-webservice-standin tool.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QVariantMap>

class QTcpSocket;

class WebServiceStandIn : public QObject
{
    Q_OBJECT
public:
    // One scripted answer: requests whose path begins with `path` get
    // `status` (and `body` when not empty) after `delayMs`, `times` times
    // (-1: always). status 0 only delays the normal answer.
    struct Script
    {
        QString path;
        int status = 0;
        int times = 1;
        int delayMs = 0;
        QByteArray body;
        QByteArray location; // for redirects
    };

    explicit WebServiceStandIn(QObject* parent = nullptr);

    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>".
    QString baseUrl() const;

    // The application key every request must carry (X-Kiru-App).
    void setAppKey(const QString& key) { m_appKey = key; }
    // Accounts of the password sites.
    void addUser(const QString& user, const QString& password) { m_users.insert(user, password); }
    // The account name the browser authorisation reports.
    void setBrowserAccount(const QString& name) { m_browserAccount = name; }
    // The next authorisations are refused by the "user" (error=access_denied).
    void setRefuseAuthorization(bool refuse) { m_refuseAuthorization = refuse; }
    // The redirect carries a state other than the one asked with.
    void setTamperState(bool tamper) { m_tamperState = tamper; }
    // Every token given so far stops working.
    void revokeTokens() { m_tokens.clear(); }
    void script(const Script& script) { m_scripts.append(script); }
    // Creating a folder at or below `path` is refused with 403.
    void refuseFolder(const QString& path) { m_refusedFolders.insert(path); }

    void addFolder(const QString& path);
    void addFile(const QString& path, const QByteArray& data);
    bool hasFolder(const QString& path) const { return m_folders.contains(path); }
    bool hasFile(const QString& path) const { return m_files.contains(path); }
    QByteArray file(const QString& path) const { return m_files.value(path).data; }
    QString fileId(const QString& path) const { return m_files.value(path).id; }
    // The query items an upload came with (title, description, ...).
    QVariantMap uploadDetails(const QString& path) const { return m_files.value(path).details; }
    int requests(const QString& path) const { return m_requestCounts.value(path); }

private:
    struct Request
    {
        QByteArray method;
        QString path;
        QMap<QString, QString> query;
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;
    };
    struct Answer
    {
        Answer() = default;
        Answer(int status_, QByteArray body_) : status(status_), body(std::move(body_)) {}
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QByteArray location;
    };
    struct StoredFile
    {
        QByteArray data;
        QString id;
        QVariantMap details;
    };

    void onConnection();
    void onReadable(QTcpSocket* socket);
    Answer handle(const Request& request);
    Answer api(const Request& request);
    Answer authorize(const Request& request);
    Answer token(const Request& request);
    bool bearerOk(const Request& request) const;
    void reply(QTcpSocket* socket, const Answer& answer);
    QString newId() { return QStringLiteral("id-%1").arg(++m_nextId); }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QString m_appKey = QStringLiteral("test-app-key");
    QHash<QString, QString> m_users;
    QString m_browserAccount = QStringLiteral("Teacher Account");
    bool m_refuseAuthorization = false;
    bool m_tamperState = false;
    QSet<QString> m_tokens;
    struct Grant
    {
        QString challenge;
        QString redirectUri;
        QString clientId;
    };
    QHash<QString, Grant> m_grants;
    QList<Script> m_scripts;
    QSet<QString> m_refusedFolders;
    QSet<QString> m_folders;
    QMap<QString, StoredFile> m_files;
    QHash<QString, int> m_requestCounts;
    int m_nextId = 0;
};
