#pragma once

#include "ServiceWire.h"

#include <QHash>
#include <QObject>

class QLocalSocket;

namespace KiruTrellis {

class ServiceHandler;

// One client's connection to a LocalServer. The client must say hello first;
// a malformed, oversized or unexpected packet, or a request the services do
// not know, ends this connection only.
class ServerSession : public QObject
{
    Q_OBJECT
public:
    ServerSession(QLocalSocket* socket, const QHash<quint16, ServiceHandler*>& services, QObject* parent);
    ~ServerSession() override;

    bool isReady() const { return ready; }
    // Versions agreed at hello, by service.
    QHash<quint16, quint16> agreedVersions() const { return agreed; }
    void sendEvent(quint16 service, quint16 message, const QByteArray& payload);
    // Ends the connection; ended() follows.
    void close();

signals:
    void ended(KiruTrellis::ServerSession* session);

private:
    void onReadyRead();
    void handle(const Packet& packet);
    void answerHello(const Packet& hello);
    void send(const Packet& packet);
    void finish();

    QLocalSocket* socket;
    QHash<quint16, ServiceHandler*> services;
    PacketReader reader;
    QHash<quint16, quint16> agreed;
    bool ready = false;
    bool finished = false;
};

}
