/*
 * Answers HTTP requests on a local port until the authorisation redirect arrives. start() has to
 * succeed before redirectUri() is used, because the system picks the port when listening begins. A
 * connection is judged by its first request line alone, gets a 200 or a 404 page and is closed.
 * The first callback request also stops the server and emits received() with the decoded query
 * values.
 */
#include "OAuthLoopback.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {
constexpr int MaxRequestBytes = 16 * 1024;
constexpr int SocketWaitMs = 10000;
}

OAuthLoopback::OAuthLoopback(QObject* parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &OAuthLoopback::onConnection);
}

bool OAuthLoopback::start()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl OAuthLoopback::redirectUri() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/callback").arg(m_server.serverPort()));
}

void OAuthLoopback::close()
{
    m_server.close();
}

void OAuthLoopback::onConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // A client that connects and stays silent is dropped after ten seconds. The socket is the
        // timer's context, so nothing fires if it is deleted earlier.
        QTimer::singleShot(SocketWaitMs, socket, &QTcpSocket::deleteLater);
        connect(socket, &QTcpSocket::disconnected, socket, &QTcpSocket::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > MaxRequestBytes) {
                socket->abort();
                return;
            }
            // A request line may arrive in pieces; they stay buffered until the line end is there.
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine(MaxRequestBytes).trimmed();
            const QList<QByteArray> parts = line.split(' ');
            QUrl target;
            // "GET /callback?code=a HTTP/1.1" splits into three parts, the second giving the path
            // and query. Anything else leaves the target empty and gets the 404.
            if (parts.size() >= 2 && parts[0] == "GET")
                target = QUrl(QString::fromLatin1(parts[1]));
            const bool isCallback = !m_done && target.path() == QLatin1String("/callback");
            QByteArray body = isCallback ? QByteArrayLiteral("<html><body><p>The authorisation is finished. "
                                                             "You may close this page.</p></body></html>")
                                         : QByteArrayLiteral("<html><body><p>Not found.</p></body></html>");
            QByteArray answer = isCallback ? QByteArrayLiteral("HTTP/1.1 200 OK\r\n")
                                           : QByteArrayLiteral("HTTP/1.1 404 Not Found\r\n");
            answer += "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body;
            socket->write(answer);
            socket->disconnectFromHost();
            if (!isCallback)
                return;
            // Set before the signal, since a connection accepted earlier can still send a request
            // after the server has closed.
            m_done = true;
            m_server.close();
            const QUrlQuery query(target);
            emit received(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded),
                          query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded),
                          query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded));
        });
    }
}
