/*
 * Answers HTTP requests on the loopback interface, choosing the reply by path alone. The
 * constructor wires each new socket to a buffer that collects the request until its blank line;
 * then answer() records the path and plays a redirect, an endless body, a 404, a stall or the
 * whole file. Files and faults are looked up when a request arrives, so they can be set after
 * listen(). The replies need a running event loop.
 */
#include "UpdateSiteStandIn.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

UpdateSiteStandIn::UpdateSiteStandIn(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Buffers are keyed by pointer, so the entry must go with its socket; a later socket
            // at the same address would otherwise count as already answered.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                QByteArray& buffer = m_buffers[socket];
                if (buffer.contains("\r\n\r\n"))
                    return; // answered already
                buffer += socket->readAll();
                if (!buffer.contains("\r\n\r\n"))
                    return;
                // "GET /a/b?x=1 HTTP/1.1" gives the path "/a/b", the query being dropped. A
                // request line with fewer than two words gives an empty path.
                const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
                const QString path = words.size() >= 2 ? QUrl(QString::fromLatin1(words.at(1))).path() : QString();
                answer(socket, path);
            });
        }
    });
}

bool UpdateSiteStandIn::listen(quint16 port)
{
    // Port 0 lets the system pick a free one, so port() and baseUrl() are meaningful only after
    // this succeeds.
    return m_server.listen(QHostAddress::LocalHost, port);
}

QString UpdateSiteStandIn::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

bool UpdateSiteStandIn::lookUp(const QString& path, QByteArray& data) const
{
    if (m_files.contains(path)) {
        data = m_files.value(path);
        return true;
    }
    // This refuses ".." anywhere in the path, even inside a name such as "a..b".
    if (m_folder.isEmpty() || path.contains(QStringLiteral("..")))
        return false;
    // The leading slash has to go: QDir::filePath returns an absolute path unchanged, which would
    // ignore the folder.
    QFile file(QDir(m_folder).filePath(path.mid(1)));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return true;
}

void UpdateSiteStandIn::answer(QTcpSocket* socket, const QString& path)
{
    m_requests << path;
    if (m_redirects.contains(path)) {
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + m_redirects.value(path)
                      + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    if (m_endless.contains(path)) {
        // No length and no end: data until the client goes away.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
        // As a child of the socket, the timer stops when the socket is deleted on disconnect.
        auto* timer = new QTimer(socket);
        const QByteArray chunk(64 * 1024, 'x');
        connect(timer, &QTimer::timeout, socket, [socket, chunk] {
            // Topping up only below 1 MiB keeps memory bounded when the client reads slowly.
            if (socket->bytesToWrite() < 1 << 20)
                socket->write(chunk);
        });
        timer->start(1);
        return;
    }
    QByteArray data;
    if (!lookUp(path, data)) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                  + QByteArray::number(data.size()) + "\r\nConnection: close\r\n\r\n");
    // The header above already promised the full size, so the client goes on waiting: with 1000
    // bytes and a stall at 400, 600 stay outstanding.
    if (m_stalls.contains(path)) {
        // Part of the body, then silence with the connection left open.
        socket->write(data.left(m_stalls.value(path)));
        return;
    }
    socket->write(data);
    socket->disconnectFromHost();
}
