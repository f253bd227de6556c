#pragma once
// A local stand-in for the update site: answers GET requests on 127.0.0.1
// (plain HTTP/1.1, one request per connection) from a folder on disk or from
// files held in memory, and plays the faults a real site or network shows:
// 404s, redirects, a stall after some data, an endless body.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

class UpdateSiteStandIn : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSiteStandIn(QObject* parent = nullptr);

    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>/".
    QString baseUrl() const;

    // Files are looked up here first, then below `folder` (when set).
    void setFolder(const QString& folder) { m_folder = folder; }
    void addFile(const QString& path, const QByteArray& data) { m_files.insert(path, data); }

    // Faults, by path ("/VelorZadoz/...").
    void stallAfter(const QString& path, qint64 bytes) { m_stalls.insert(path, bytes); }
    void redirect(const QString& path, const QByteArray& location) { m_redirects.insert(path, location); }
    void endless(const QString& path) { m_endless.insert(path, true); }

    // The paths requested so far, in order.
    QStringList requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket, const QString& path);
    bool lookUp(const QString& path, QByteArray& data) const;

    QTcpServer m_server;
    QString m_folder;
    QHash<QString, QByteArray> m_files;
    QHash<QString, qint64> m_stalls;
    QHash<QString, QByteArray> m_redirects;
    QHash<QString, bool> m_endless;
    QStringList m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
