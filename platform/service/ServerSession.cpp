/*
 * Carries one client from its hello to its end. Bytes that arrive go through the PacketReader to
 * handle(), which at first accepts only a hello and afterwards passes requests for agreed services
 * to their handlers and sends back the answers. A lost connection and a deliberate close both lead
 * to finish(), which tells the handlers and then the owner.
 */
#include "ServerSession.h"

#include "ServiceHandler.h"
#include "ServiceLog.h"

#include <QDataStream>
#include <QLocalSocket>

namespace KiruTrellis {

ServerSession::ServerSession(QLocalSocket* clientSocket, const QHash<quint16, ServiceHandler*>& handlers,
                             QObject* parent)
    : QObject(parent)
    , socket(clientSocket)
    , services(handlers)
{
    // The session owns the socket from here, so deleting the session deletes it too.
    socket->setParent(this);
    connect(socket, &QLocalSocket::readyRead, this, &ServerSession::onReadyRead);
    connect(socket, &QLocalSocket::disconnected, this, &ServerSession::finish);
}

ServerSession::~ServerSession() = default;

void ServerSession::send(const Packet& packet)
{
    const QByteArray bytes = encode(packet);
    // encode() gives nothing for a payload over MaxPayload; such a packet is not sent.
    if (bytes.isEmpty() || socket->state() != QLocalSocket::ConnectedState)
        return;
    socket->write(bytes);
    socket->flush();
}

void ServerSession::sendEvent(quint16 service, quint16 message, const QByteArray& payload)
{
    if (!ready || !agreed.contains(service))
        return;
    Packet event;
    event.kind = Kind::Event;
    event.service = service;
    event.message = message;
    event.payload = payload;
    send(event);
}

void ServerSession::close()
{
    // abort() can emit disconnected and so run finish() already; the call below then does nothing.
    // It is still needed when the socket was unconnected before.
    if (socket->state() != QLocalSocket::UnconnectedState)
        socket->abort();
    finish();
}

void ServerSession::finish()
{
    if (finished)
        return;
    finished = true;
    ready = false;
    // Every handler is told, also those of services this client never agreed on, and before
    // ended() lets the owner drop the session.
    for (ServiceHandler* handler : std::as_const(services))
        handler->sessionEnded(this);
    emit ended(this);
}

void ServerSession::onReadyRead()
{
    reader.feed(socket->readAll());
    Packet packet;
    // handle() may end the session, and packets still buffered must then not be carried out.
    while (!finished) {
        const PacketReader::Status status = reader.next(&packet);
        if (status == PacketReader::Status::NeedMore)
            return;
        if (status == PacketReader::Status::Malformed) {
            _ServiceLog::log(2, "malformed or oversized data from a client; connection ended");
            close();
            return;
        }
        handle(packet);
    }
}

void ServerSession::answerHello(const Packet& hello)
{
    // Payload: a count, then for each service its id, a number of versions and the versions, all
    // 16 bits wide. One service with one version takes 8 bytes.
    QDataStream in(hello.payload);
    quint16 count = 0;
    in >> count;
    QHash<quint16, quint16> chosen;
    bool refused = false;
    for (quint16 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint16 service = 0;
        quint16 versions = 0;
        in >> service >> versions;
        quint16 best = 0;
        ServiceHandler* handler = services.value(service);
        for (quint16 v = 0; v < versions && in.status() == QDataStream::Ok; ++v) {
            quint16 version = 0;
            in >> version;
            // The highest common version wins: 1, 2 and 3 offered to a handler that speaks 1 and 2
            // gives 2. Zero means none was found.
            if (handler && handler->versions().contains(version) && version > best)
                best = version;
        }
        // A single service without a common version refuses the whole hello.
        if (!handler || best == 0)
            refused = true;
        else
            chosen.insert(service, best);
    }
    Packet reply;
    reply.kind = Kind::HelloReply;
    // Tested before `refused`, since reads past the end yield zeros that can look like an unknown
    // service. Leftover bytes count as malformed too, and neither case gets a reply.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        close();
        return;
    }
    if (refused || chosen.isEmpty()) {
        reply.result = Result::HelloRefused;
        send(reply);
        close();
        return;
    }
    QDataStream out(&reply.payload, QIODevice::WriteOnly);
    out << quint16(chosen.size());
    for (auto it = chosen.cbegin(); it != chosen.cend(); ++it)
        out << it.key() << it.value();
    reply.result = Result::Ok;
    agreed = chosen;
    ready = true;
    send(reply);
}

void ServerSession::handle(const Packet& packet)
{
    if (!ready) {
        if (packet.kind == Kind::Hello)
            answerHello(packet);
        else
            close(); // nothing before the hello
        return;
    }
    // A second hello ends the session here as well.
    if (packet.kind != Kind::Request || !agreed.contains(packet.service)) {
        close();
        return;
    }
    ServiceHandler* handler = services.value(packet.service);
    Packet reply;
    reply.kind = Kind::Reply;
    reply.service = packet.service;
    reply.message = packet.message;
    reply.sequence = packet.sequence;
    quint32 result = Result::Ok;
    QByteArray payload;
    if (!handler || !handler->handleRequest(this, packet.message, packet.payload, &result, &payload)) {
        _ServiceLog::log(2, "unknown message 0x%04X of service 0x%04X; connection ended", packet.message,
                         packet.service);
        close();
        return;
    }
    // The handler may have closed the session while it ran.
    if (finished)
        return;
    reply.result = result;
    reply.payload = payload;
    send(reply);
}

}
