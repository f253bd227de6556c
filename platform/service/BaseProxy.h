#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

namespace KiruTrellis {

class LocalConnector;

// The client end of one service: sends its requests through the connector
// it was added to and receives the service's events. Subclasses name their
// protocol versions and decode their events.
class BaseProxy : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultReplyTimeoutMs = 3000;

    explicit BaseProxy(quint16 serviceId, QObject* parent = nullptr);
    ~BaseProxy() override;

    quint16 serviceId() const { return service; }
    LocalConnector* connector() const { return owner; }

    // The protocol versions this proxy speaks, best first.
    virtual QList<quint16> getSupportedProtocolVersionList() const = 0;
    // An event of this service arrived. Unknown ids are for the subclass to
    // drop. Called from the connector's event loop, never inside a request.
    virtual void dispatchServiceMessage(quint16 id, QByteArray payload);

    // Sends request `id` and waits up to `timeoutMs` for its reply in the
    // calling thread. Answers the reply's result (Result::Ok on success) or
    // a local one (Result::NotConnected, TimedOut, ConnectionLost); `reply`
    // receives the payload of a reply.
    quint32 sendRequest(quint16 id, const QByteArray& payload, QByteArray* reply = nullptr,
                        int timeoutMs = DefaultReplyTimeoutMs);

private:
    friend class LocalConnector;
    quint16 service;
    LocalConnector* owner = nullptr;
};

}
