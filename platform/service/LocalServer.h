#pragma once
// The server end of the suite's local messaging (the recorder program):
// listens on the socket of its server name, accepts only clients of this
// user, answers hellos and requests through its service handlers (the
// diagnose ping is built in) and sends events to every ready session.

#include <QHash>
#include <QList>
#include <QObject>

class QLocalServer;

namespace KiruTrellis {

class ServerSession;
class ServiceHandler;

class LocalServer : public QObject
{
    Q_OBJECT
public:
    explicit LocalServer(const QString& serverName, QObject* parent = nullptr);
    ~LocalServer() override;

    // Handlers are not owned. Add them before listen().
    void addService(ServiceHandler* handler);
    // False when the name cannot name a socket or another server of this
    // user answers on it (a dead one's socket file is taken over).
    bool listen();
    QString socketPath() const { return path; }

    void broadcastEvent(quint16 service, quint16 message, const QByteArray& payload);
    int sessionCount() const { return int(sessions.size()); }
    QList<ServerSession*> activeSessions() const { return sessions; }

signals:
    void sessionCountChanged(int count);

private:
    void onNewConnection();

    QString name;
    QString path;
    QLocalServer* server;
    QHash<quint16, ServiceHandler*> services;
    QList<ServerSession*> sessions;
    ServiceHandler* diagnose;
};

}
