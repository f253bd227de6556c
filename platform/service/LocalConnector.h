#pragma once
// The client end of a session with a server program of the suite (the
// recorder program): connects to the server's local socket, starts the
// program first when no server answers, checks that the server runs as this
// user, says hello with the versions of its proxies, and then carries the
// proxies' requests and the server's events.
//
// States (read under mutex()): NotConnected 0; Launching 1 and LaunchFailed
// 3, in which nothing is started again; Connected 2 and Helloing 4 count as
// connected. Everything runs in the connector's thread; a request blocks that
// thread until its reply or its time-out, and events that arrive meanwhile
// are handed to the proxies afterwards, from the event loop.

#include "ServiceWire.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLocalSocket;

namespace KiruTrellis {

class BaseProxy;
class LocalConnectorEventListener;

class LocalConnector : public QObject
{
    Q_OBJECT
public:
    enum State : int {
        NotConnected = 0,
        Launching = 1,
        Connected = 2,
        LaunchFailed = 3,
        Helloing = 4,
    };
    // Results of startLaunchAndConnect().
    enum LaunchResult : int {
        LaunchStarted = 0,
        NoSocketPath = -1,   // the server name cannot name a socket
        ProgramMissing = -2, // no server answers and the program is not an executable file
        ProgramNotStarted = -3,
        NotIdle = -4,        // the state was not NotConnected
    };
    // How long the program may take to answer after it was started.
    static constexpr int LaunchConnectTimeoutMs = 10000;
    static constexpr int ConnectRetryMs = 100;

    // `launchWhenAbsent`: start `programPath` when no server answers.
    LocalConnector(const QString& programPath, const QString& serverName, bool launchWhenAbsent,
                   QObject* parent = nullptr);
    ~LocalConnector() override;

    QString serverName() const { return name; }
    QString programPath() const { return program; }
    QString socketPath() const { return path; }

    // Tests shorten the time the program may take to answer.
    void setLaunchTimeout(int ms) { launchTimeoutMs = ms; }

    QMutex* mutex() const { return &stateMutex; }
    int state() const;
    void setState(int state);

    // Proxies are not owned; they must stay until removed or destroyed.
    void addProxy(BaseProxy* proxy);
    void removeProxy(BaseProxy* proxy);
    void setEventListener(LocalConnectorEventListener* listener);

    // From NotConnected: connect, starting the program first when no server
    // answers. The outcome arrives later through the listener.
    int startLaunchAndConnect();
    // Ends the session and any launch under way; nothing is reported.
    void shutdown();
    // Ends a session whose server stopped answering; reported as closed.
    void dropSession();

    // Used by BaseProxy::sendRequest.
    quint32 request(quint16 service, quint16 message, const QByteArray& payload, QByteArray* reply, int timeoutMs);

private:
    void attemptConnect();
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void handle(const Packet& packet);
    void sendHello();
    void failHello(int code);
    void dispatchDeferred();
    bool write(const Packet& packet);

    QString program;
    QString name;
    QString path;
    bool launchWhenAbsent;
    mutable QMutex stateMutex;
    int currentState = NotConnected;
    QLocalSocket* socket;
    PacketReader reader;
    QTimer retryTimer;
    QElapsedTimer launchClock;
    bool programStarted = false;
    int launchTimeoutMs = LaunchConnectTimeoutMs;
    QList<QPointer<BaseProxy>> proxies;
    LocalConnectorEventListener* listener = nullptr;
    quint32 nextSequence = 1;
    // The request waiting for its reply (0: none) and what came back.
    quint32 awaited = 0;
    bool replied = false;
    Packet awaitedReply;
    QList<Packet> deferredEvents;
    bool dispatchScheduled = false;
};

}
