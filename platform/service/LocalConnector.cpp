/*
 * Keeps one session with a server over a local socket: it connects, starts the program if allowed
 * and needed, says hello, then carries requests and events. `currentState` steers it, from
 * Launching through Helloing to Connected, and back to NotConnected when the session is lost.
 * Incoming bytes pass through `reader` to handle(), which keeps the reply that request() waits for
 * and queues events for dispatchDeferred(). Proxies have to be added before the connection is
 * made, since the hello is built from their list.
 */
#include "LocalConnector.h"

#include "BaseProxy.h"
#include "LocalConnectorEventListener.h"
#include "PeerCredentials.h"
#include "ProgramLauncher.h"
#include "ServiceAddress.h"
#include "ServiceLog.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMutexLocker>

namespace KiruTrellis {

LocalConnector::LocalConnector(const QString& programPath, const QString& serverName, bool launch, QObject* parent)
    : QObject(parent)
    , program(programPath)
    , name(serverName)
    , path(socketPathFor(serverName))
    , launchWhenAbsent(launch)
    , socket(new QLocalSocket(this))
{
    // Fires once per start. A failed attempt starts it again while the state is Launching, so the
    // next attempt follows the end of the last.
    retryTimer.setInterval(ConnectRetryMs);
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &LocalConnector::attemptConnect);
    connect(socket, &QLocalSocket::connected, this, &LocalConnector::onConnected);
    connect(socket, &QLocalSocket::readyRead, this, &LocalConnector::onReadyRead);
    connect(socket, &QLocalSocket::disconnected, this, &LocalConnector::onDisconnected);
    // A connection attempt that failed while launching is tried again.
    connect(socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError) {
        if (state() == Launching)
            retryTimer.start();
    });
}

LocalConnector::~LocalConnector()
{
    shutdown();
    // Proxies may outlive the connector; with a null owner their requests answer NotConnected.
    for (const QPointer<BaseProxy>& proxy : std::as_const(proxies)) {
        if (proxy)
            proxy->owner = nullptr;
    }
}

int LocalConnector::state() const
{
    // The lock covers the state alone, so that it can be read from another thread. The socket, the
    // proxies and the buffers are used without it and belong to the connector's own thread.
    QMutexLocker lock(&stateMutex);
    return currentState;
}

void LocalConnector::setState(int newState)
{
    QMutexLocker lock(&stateMutex);
    currentState = newState;
}

void LocalConnector::addProxy(BaseProxy* proxy)
{
    if (!proxy || proxies.contains(proxy))
        return;
    proxy->owner = this;
    proxies.append(proxy);
}

void LocalConnector::removeProxy(BaseProxy* proxy)
{
    // ~BaseProxy() calls this while the QPointers to the proxy still hold, as they are cleared
    // later, in ~QObject(); so the entry is still found.
    proxies.removeAll(proxy);
    if (proxy && proxy->owner == this)
        proxy->owner = nullptr;
}

void LocalConnector::setEventListener(LocalConnectorEventListener* newListener)
{
    listener = newListener;
}

int LocalConnector::startLaunchAndConnect()
{
    // After LaunchFailed this refuses too: shutdown() has to bring the state back to NotConnected
    // first.
    if (state() != NotConnected)
        return NotIdle;
    if (path.isEmpty()) {
        setState(LaunchFailed);
        return NoSocketPath;
    }
    setState(Launching);
    programStarted = false;
    // A server that runs already (another program of the suite started it)
    // is taken as it is.
    socket->connectToServer(path);
    // Looks whether the connection stood at once, without waiting for it.
    if (socket->waitForConnected(0) || socket->state() == QLocalSocket::ConnectedState)
        return LaunchStarted;
    socket->abort();
    // When launching is not allowed, the retries give another program time to start the server, up
    // to the same time limit.
    if (!launchWhenAbsent) {
        launchClock.start();
        retryTimer.start();
        return LaunchStarted;
    }
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        setState(LaunchFailed);
        return ProgramMissing;
    }
    if (!ProgramLauncher::instance()->startDetached(info.absoluteFilePath(), {})) {
        setState(LaunchFailed);
        return ProgramNotStarted;
    }
    programStarted = true;
    launchClock.start();
    retryTimer.start();
    return LaunchStarted;
}

void LocalConnector::attemptConnect()
{
    // A shot left over from before the state changed does nothing, for instance when the first
    // error started the timer and the program then proved missing.
    if (state() != Launching)
        return;
    // The limit is looked at when the timer fires, not in between, so the timeout is told somewhat
    // after it has passed.
    if (launchClock.isValid() && launchClock.elapsed() > launchTimeoutMs) {
        setState(LaunchFailed);
        _ServiceLog::log(3, "no server \"%s\" answered after the launch", qPrintable(name));
        if (listener)
            listener->launchAndConnectTimeout(this);
        return;
    }
    // connectToServer() needs an unconnected socket, so the rest of the last attempt is dropped
    // first.
    socket->abort();
    socket->connectToServer(path);
}

void LocalConnector::onConnected()
{
    retryTimer.stop();
    // Asked before the hello is sent: the socket's name does not tell which user listens behind
    // it.
    if (!isSameUserPeer(socket->socketDescriptor())) {
        _ServiceLog::log(2, "server \"%s\" runs as another user; refused", qPrintable(name));
        failHello(int(Result::PeerRefused));
        return;
    }
    setState(Helloing);
    sendHello();
}

void LocalConnector::sendHello()
{
    // The payload is the number of proxies, then for each its service, its number of versions and
    // the versions, all 16 bits wide. One proxy of service 7 with versions 2 and 1 gives 1, 7, 2,
    // 2, 1, which is ten bytes.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << quint16(proxies.size());
    for (const QPointer<BaseProxy>& proxy : std::as_const(proxies)) {
        // A slot whose proxy is gone is still written, as service 0 without versions, so that the
        // count ahead of the list stays true.
        const QList<quint16> versions = proxy ? proxy->getSupportedProtocolVersionList() : QList<quint16>();
        out << quint16(proxy ? proxy->serviceId() : 0) << quint16(versions.size());
        for (quint16 v : versions)
            out << v;
    }
    Packet hello;
    hello.kind = Kind::Hello;
    hello.payload = payload;
    write(hello);
}

void LocalConnector::failHello(int code)
{
    // No "closed" report follows: the owner would only start it all again.
    setState(LaunchFailed);
    // onDisconnected() finds LaunchFailed here, so it neither retries nor reports.
    socket->abort();
    if (listener)
        listener->sessionHelloFailed(this, code);
}

bool LocalConnector::write(const Packet& packet)
{
    const QByteArray bytes = encode(packet);
    if (bytes.isEmpty() || socket->state() != QLocalSocket::ConnectedState)
        return false;
    socket->write(bytes);
    socket->flush();
    return true;
}

void LocalConnector::onReadyRead()
{
    // Runs from the socket's signal and from request() while it waits. One read may bring several
    // packets or a part of one: the loop handles the whole ones, and the rest stays in `reader`
    // until more bytes come.
    reader.feed(socket->readAll());
    Packet packet;
    for (;;) {
        const PacketReader::Status status = reader.next(&packet);
        if (status == PacketReader::Status::NeedMore)
            return;
        if (status == PacketReader::Status::Malformed) {
            _ServiceLog::log(2, "malformed data from server \"%s\"; session ended", qPrintable(name));
            socket->abort();
            return;
        }
        handle(packet);
    }
}

void LocalConnector::handle(const Packet& packet)
{
    switch (packet.kind) {
    case Kind::HelloReply:
        // A hello reply at another time, such as a second one, is ignored.
        if (state() != Helloing)
            return;
        if (packet.result != Result::Ok) {
            failHello(int(packet.result));
            return;
        }
        // Set before the listener is told, so that it may send requests from its callback.
        setState(Connected);
        if (listener)
            listener->sessionHelloedAndReady(this);
        return;
    case Kind::Reply:
        // Matched by number: if request 5 timed out and 6 is waiting, a late reply to 5 does not
        // pass for the answer to 6.
        if (awaited != 0 && packet.sequence == awaited) {
            awaitedReply = packet;
            replied = true;
        }
        return; // a late reply of a request that timed out is dropped
    case Kind::Event:
        deferredEvents.append(packet);
        // One queued call delivers all events gathered until it runs.
        if (!dispatchScheduled) {
            dispatchScheduled = true;
            QMetaObject::invokeMethod(this, &LocalConnector::dispatchDeferred, Qt::QueuedConnection);
        }
        return;
    default:
        return; // hellos and requests are for servers
    }
}

void LocalConnector::dispatchDeferred()
{
    dispatchScheduled = false;
    if (awaited != 0) {
        // Still inside a request: the events wait for its end.
        dispatchScheduled = true;
        QMetaObject::invokeMethod(this, &LocalConnector::dispatchDeferred, Qt::QueuedConnection);
        return;
    }
    // Taken out as a whole before delivery: a handler that sends a request may bring in new
    // events, which go to the emptied list and get a queued call of their own.
    const QList<Packet> events = std::exchange(deferredEvents, {});
    for (const Packet& event : events) {
        for (const QPointer<BaseProxy>& proxy : std::as_const(proxies)) {
            if (proxy && proxy->serviceId() == event.service)
                proxy->dispatchServiceMessage(event.message, event.payload);
        }
    }
}

quint32 LocalConnector::request(quint16 service, quint16 message, const QByteArray& payload, QByteArray* reply,
                                int timeoutMs)
{
    // Blocks the calling thread without running its event loop: the loop below reads the socket
    // itself, and handle() sets `replied` from inside onReadyRead().
    if (state() != Connected)
        return Result::NotConnected;
    // A nested request would overwrite `awaited`, and the outer one would miss its reply.
    if (awaited != 0)
        return Result::NotConnected; // one request at a time
    Packet out;
    out.kind = Kind::Request;
    out.service = service;
    out.message = message;
    out.sequence = nextSequence++;
    // 0 in `awaited` means that no request waits, so the counter skips it when it wraps around.
    if (nextSequence == 0)
        nextSequence = 1;
    out.payload = payload;
    // write() answers false for more than one cause; the payload's size tells a packet too large
    // from a missing connection.
    if (!write(out))
        return payload.size() > MaxPayload ? Result::BadPayload : Result::NotConnected;
    // Set after the write has succeeded, so that a failed send does not block later requests.
    awaited = out.sequence;
    replied = false;
    QDeadlineTimer deadline(timeoutMs);
    while (!replied && socket->state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        // Bytes already buffered are handled first, since waitForReadyRead() waits for new ones.
        // Each wait gets the time that is left: 400 ms into a limit of 3000, that is 2600.
        if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(int(deadline.remainingTime())))
            break;
        onReadyRead();
    }
    awaited = 0;
    // Looked at before the socket's state, so a reply that came just before the connection ended
    // still counts.
    if (replied) {
        if (reply)
            *reply = awaitedReply.payload;
        return awaitedReply.result;
    }
    if (socket->state() != QLocalSocket::ConnectedState)
        return Result::ConnectionLost;
    _ServiceLog::log(3, "no reply to message 0x%04X of service 0x%04X from \"%s\" in %d ms", message, service,
                     qPrintable(name), timeoutMs);
    return Result::TimedOut;
}

void LocalConnector::onDisconnected()
{
    // The state tells what the end means: another try while launching, a report for a session, and
    // silence after shutdown() or failHello(), which change the state first.
    const int was = state();
    if (was == Launching) {
        retryTimer.start();
        return;
    }
    if (was == Connected || was == Helloing) {
        setState(NotConnected);
        // Half a packet of the old session must not be joined to the first bytes of the next.
        reader = PacketReader();
        // Reported from the event loop: the owner may connect again at once,
        // which must not happen inside a request that is waiting.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (listener)
                    listener->sessionClosed(this);
            },
            Qt::QueuedConnection);
    }
}

// Unlike shutdown(), this leaves the state alone, so onDisconnected() still finds the session and
// the listener is told.
void LocalConnector::dropSession()
{
    // A connected socket reports its end through onDisconnected().
    if (socket->state() != QLocalSocket::UnconnectedState)
        socket->abort();
}

void LocalConnector::shutdown()
{
    retryTimer.stop();
    // Not connected first, so that the socket's end reports nothing.
    setState(NotConnected);
    socket->abort();
    // Events not yet delivered are dropped; a dispatch already queued then finds an empty list.
    deferredEvents.clear();
    reader = PacketReader();
}

}
