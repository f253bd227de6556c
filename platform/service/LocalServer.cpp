/*
 * Turns incoming local connections into ServerSession objects and keeps the list of those still
 * running. Services are registered first, then listen() claims the socket path. Each accepted
 * client gets a session that works on its own from then on and comes back here through ended(),
 * which takes it off the list.
 */
#include "LocalServer.h"

#include "PeerCredentials.h"
#include "ServerSession.h"
#include "ServiceAddress.h"
#include "ServiceHandler.h"
#include "ServiceLog.h"
#include "ServiceWire.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace KiruTrellis {

namespace {
class DiagnoseHandler : public ServiceHandler
{
public:
    quint16 serviceId() const override { return DiagnoseService; }
    QList<quint16> versions() const override { return {1}; }
    bool handleRequest(ServerSession*, quint16 message, const QByteArray&, quint32* result, QByteArray*) override
    {
        // False makes the session close; a ping is answered with Ok and an empty payload.
        if (message != DiagnosePing)
            return false;
        *result = Result::Ok;
        return true;
    }
};
}

LocalServer::LocalServer(const QString& serverName, QObject* parent)
    : QObject(parent)
    , name(serverName)
    , path(socketPathFor(serverName))
    , server(new QLocalServer(this))
    , diagnose(new DiagnoseHandler)
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    services.insert(DiagnoseService, diagnose);
    connect(server, &QLocalServer::newConnection, this, &LocalServer::onNewConnection);
}

LocalServer::~LocalServer()
{
    server->close();
    // Cut the ended() connection first, so that nothing edits the list while qDeleteAll() walks
    // it.
    for (ServerSession* session : std::as_const(sessions))
        disconnect(session, nullptr, this, nullptr);
    qDeleteAll(sessions);
    sessions.clear();
    // Sessions hold this pointer in their tables, so it goes after them.
    delete diagnose;
}

void LocalServer::addService(ServiceHandler* handler)
{
    // A handler with the same id replaces the earlier one. Sessions copy the table when they are
    // created, so a later addition reaches new clients only.
    if (handler)
        services.insert(handler->serviceId(), handler);
}

bool LocalServer::listen()
{
    if (path.isEmpty())
        return false;
    // A file may remain from a server that died, so a probe of up to 200 ms tells a live server
    // from a leftover.
    if (QFileInfo::exists(path)) {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(200)) {
            probe.abort();
            return false; // a live server has the name
        }
        // Only our own socket file is taken over.
        if (QFileInfo(path).isSymLink() || QFileInfo(path).ownerId() != uint(getuid()))
            return false;
        QLocalServer::removeServer(path);
    }
    if (!server->listen(path)) {
        _ServiceLog::log(1, "cannot listen as \"%s\": %s", qPrintable(name), qPrintable(server->errorString()));
        return false;
    }
    return true;
}

void LocalServer::onNewConnection()
{
    // Several clients may be waiting by now, so take them until none is left.
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        if (!isSameUserPeer(socket->socketDescriptor())) {
            _ServiceLog::log(2, "a client of another user was refused");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto* session = new ServerSession(socket, services, this);
        sessions.append(session);
        connect(session, &ServerSession::ended, this, [this](ServerSession* gone) {
            sessions.removeAll(gone);
            // ended() is emitted from inside the session's own methods, so deletion waits for the
            // event loop.
            gone->deleteLater();
            emit sessionCountChanged(int(sessions.size()));
        });
        emit sessionCountChanged(int(sessions.size()));
    }
}

void LocalServer::broadcastEvent(quint16 service, quint16 message, const QByteArray& payload)
{
    for (ServerSession* session : std::as_const(sessions))
        session->sendEvent(service, message, payload);
}

}
