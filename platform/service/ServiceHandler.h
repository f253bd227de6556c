#pragma once

#include <QByteArray>
#include <QList>

namespace KiruTrellis {

class ServerSession;

// The server end of one service: answers its requests. Called in the
// server's thread, one request at a time per session.
class ServiceHandler
{
public:
    virtual ~ServiceHandler() = default;
    virtual quint16 serviceId() const = 0;
    // The protocol versions this end speaks.
    virtual QList<quint16> versions() const = 0;
    // Answers request `message`: sets `result` (Result::Ok with `reply`, or
    // Result::BadPayload) and answers true. False: the message is unknown
    // to the service, and the session is ended.
    virtual bool handleRequest(ServerSession* session, quint16 message, const QByteArray& payload, quint32* result,
                               QByteArray* reply) = 0;
    // The session ended (its client went or was refused).
    virtual void sessionEnded(ServerSession*) {}
};

}
