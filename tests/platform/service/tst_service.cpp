// The local messaging layer: packets split and joined at any boundary and
// refused when malformed or oversized; a connector and an in-process server
// saying hello, requests and replies, events handed on after a request, a
// silent server's time-out, the server ending one bad connection and keeping
// the others, the program started when no server answers (and refused when
// it is missing), and a client of another user refused.
#include "BaseDiagnoseProxy.h"
#include "LocalConnector.h"
#include "LocalConnectorEventListener.h"
#include "LocalServer.h"
#include "Prerequisite.h"
#include "RecordingLauncher.h"
#include "ServerSession.h"
#include "ServiceAddress.h"
#include "ServiceHandler.h"
#include "ServiceWire.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <memory>

using namespace KiruTrellis;

namespace {
// EchoHandler and EchoProxy share these ids and both list version 100, so the two ends agree when
// they say hello.
constexpr quint16 EchoService = 0x4242;
constexpr quint16 EchoMessage = 0x0010;

// Doubles the payload of an EchoMessage, so "ab" comes back as "abab" and a reply cannot be
// mistaken for the request handed back. Returning false for another message makes the server end
// that session, which several tests rely on.
class EchoHandler : public ServiceHandler
{
public:
    quint16 serviceId() const override { return EchoService; }
    QList<quint16> versions() const override { return {100}; }
    bool handleRequest(ServerSession*, quint16 message, const QByteArray& payload, quint32* result,
                       QByteArray* reply) override
    {
        if (message != EchoMessage)
            return false;
        *result = Result::Ok;
        *reply = payload + payload;
        return true;
    }
};

// Keeps events as pairs of id and payload in the order they arrive, so that a test can check the
// order as well as the content. Requests go out through the inherited sendRequest().
class EchoProxy : public BaseProxy
{
public:
    EchoProxy()
        : BaseProxy(EchoService)
    {
    }
    QList<quint16> getSupportedProtocolVersionList() const override { return {100}; }
    void dispatchServiceMessage(quint16 id, QByteArray payload) override { events.append({id, payload}); }
    QList<QPair<quint16, QByteArray>> events;
};

// Turns the connector's callbacks into words, so that one list comparison covers both what was
// told and in which order. A list equal to {"ready"} means that nothing came before it.
class Listener : public LocalConnectorEventListener
{
public:
    QStringList seen;
    void launchAndConnectTimeout(LocalConnector*) override { seen << QStringLiteral("timeout"); }
    void sessionHelloedAndReady(LocalConnector*) override { seen << QStringLiteral("ready"); }
    void sessionHelloFailed(LocalConnector*, int code) override
    {
        seen << QStringLiteral("failed %1").arg(code, 0, 16);
    }
    void sessionClosed(LocalConnector*) override { seen << QStringLiteral("closed"); }
};

// An echo server on a thread of its own: a client's request blocks its own
// thread until the reply comes, as it does against the recorder program.
class ServerThread : public QThread
{
public:
    explicit ServerThread(QString name)
        : serverName(std::move(name))
    {
    }
    // The members are destroyed after this body, so waiting here keeps the mutex, the condition
    // and the counter alive until run() has returned. Destroying a QThread that is still running
    // would abort the program.
    ~ServerThread() override
    {
        quit();
        wait();
    }
    // Returns only after run() has tried to listen, so the result is final and socketPath() may be
    // read from then on. The wait ends on decided and not on listening, because listening stays
    // false after a failure and the wait would never end. The loop also absorbs spurious wake-ups.
    bool startListening()
    {
        start();
        QMutexLocker guard(&mutex);
        while (!decided)
            condition.wait(&mutex);
        return listening;
    }
    // The count is written on the server's thread and read on the test's. Relaxed access is enough
    // because no other data is read on the strength of it; tests poll it with QTRY_COMPARE.
    int sessions() const { return count.loadRelaxed(); }
    QString socketPath() const { return path; }
    void broadcast(quint16 service, quint16 message, const QByteArray& payload)
    {
        // The server belongs to the other thread, so the call is queued to that thread's loop and
        // not made from here. The arguments are captured by value because this function returns
        // before the call runs. Queued calls keep their order, on which the check of the event
        // order depends. Call this only after startListening() has succeeded.
        QMetaObject::invokeMethod(server, [=, this] { server->broadcastEvent(service, message, payload); },
                                  Qt::QueuedConnection);
    }

protected:
    void run() override
    {
        // Created inside run() so that the server belongs to this thread and its event loop. The
        // handler is declared before the server that is given its address, so it is destroyed
        // after it.
        EchoHandler echo;
        LocalServer local(serverName);
        local.addService(&echo);
        // With no receiver object given, the lambda runs directly on the thread that emits the
        // signal, which is why count is atomic.
        QObject::connect(&local, &LocalServer::sessionCountChanged, [this](int n) { count.storeRelaxed(n); });
        {
            // The lock must be released before exec(): startListening() needs the mutex again to
            // leave its wait, and would otherwise stay blocked for as long as the loop runs.
            QMutexLocker guard(&mutex);
            server = &local;
            listening = local.listen();
            path = local.socketPath();
            decided = true;
            condition.wakeAll();
        }
        exec();
        server = nullptr;
    }

private:
    QString serverName;
    QMutex mutex;
    QWaitCondition condition;
    bool decided = false;
    bool listening = false;
    QString path;
    LocalServer* server = nullptr;
    QAtomicInt count;
};

// A client of the raw format, to send what a proper client never would.
QByteArray helloFor(quint16 service, quint16 version)
{
    // Four 16-bit numbers, high byte first as QDataStream writes them by default. For EchoService
    // and version 100 the payload is 00 01 42 42 00 01 00 64.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << quint16(1) << service << quint16(1) << version;
    Packet hello;
    hello.kind = Kind::Hello;
    hello.payload = payload;
    return encode(hello);
}
}

// Several tests run a LocalServer on a ServerThread and drive it from the test's own thread
// through a LocalConnector, since a request blocks its caller until the reply comes. Others feed
// bytes straight to PacketReader, or put a bare socket on one side to break the protocol on
// purpose. Proxies and the listener are attached to a connector before startLaunchAndConnect(), so
// that they take part in the hello and miss no callback.
class ServiceTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void packetsSplitAnywhere();
    void malformedStreams_data();
    void malformedStreams();

    void helloRequestReplyAndEvents();
    void silentServerTimesOut();
    void badClientEndsOnlyItsConnection_data();
    void badClientEndsOnlyItsConnection();
    void programIsStartedWhenNoServerAnswers();
    void missingProgramIsAFailedLaunch();
    void clientOfAnotherUserIsRefused();

private:
    std::unique_ptr<QTemporaryDir> scratch;
    QString serverName;
};

void ServiceTest::init()
{
    // QTest runs this before each test and each data row, so each gets an empty folder and a
    // random server name. That makes it unlikely to meet a socket left by another run.
    scratch = std::make_unique<QTemporaryDir>();
    serverName = QStringLiteral("Test%1").arg(QRandomGenerator::global()->bounded(1000000));
}

void ServiceTest::cleanup()
{
    scratch.reset();
}

void ServiceTest::packetsSplitAnywhere()
{
    Packet a;
    a.kind = Kind::Request;
    a.service = 0x8003;
    a.message = 0x6007;
    a.sequence = 7;
    a.payload = QByteArray("payload");
    Packet b;
    b.kind = Kind::Event;
    b.service = 0x8003;
    b.message = 0x7081;
    const QByteArray bytes = encode(a) + encode(b);
    QCOMPARE(bytes.left(4), QByteArray("KTRL"));
    // The first packet carries the 7 bytes of "payload" and the second carries none, which leaves
    // two headers plus 7.
    QCOMPARE(bytes.size(), 2 * HeaderSize + 7);
    // Each cut, including both ends, gets a new reader. At 0 the first feed is empty; at
    // HeaderSize + 3 it stops after "pay"; at HeaderSize + 7 it falls exactly between the packets.
    for (int cut = 0; cut <= bytes.size(); ++cut) {
        PacketReader reader;
        reader.feed(bytes.left(cut));
        reader.feed(bytes.mid(cut));
        Packet first;
        Packet second;
        QCOMPARE(reader.next(&first), PacketReader::Status::Ready);
        QCOMPARE(reader.next(&second), PacketReader::Status::Ready);
        // A stream used up exactly is a normal state, not an error. The same packet is passed
        // again and its kind is checked below, so NeedMore must leave that untouched.
        QCOMPARE(reader.next(&second), PacketReader::Status::NeedMore);
        QCOMPARE(first.message, quint16(0x6007));
        QCOMPARE(first.sequence, 7u);
        QCOMPARE(first.payload, QByteArray("payload"));
        QCOMPARE(second.kind, Kind::Event);
    }
}

void ServiceTest::malformedStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    Packet ok;
    ok.kind = Kind::Event;
    QByteArray badMagic = encode(ok);
    badMagic[0] = 'X';
    QByteArray badKind = encode(ok);
    // Byte 8 comes after the four letters of the magic and the four bytes of the length.
    badKind[8] = 9;
    QByteArray oversized = encode(ok);
    // The length stands in bytes 4 to 7, highest first: 00 10 00 01 is 1,048,577. No payload
    // follows, so the reader has to refuse on the header alone and not report NeedMore while it
    // waits for a megabyte.
    oversized[4] = char(0x00);
    oversized[5] = char(0x10);
    oversized[6] = char(0x00);
    oversized[7] = char(0x01); // MaxPayload + 1
    QTest::newRow("bad magic") << badMagic;
    QTest::newRow("unknown kind") << badKind;
    QTest::newRow("payload over the limit") << oversized;
    // The sending side keeps the same limit: encode() returns an empty array when the payload is
    // one byte too long, and not a packet the receiver would refuse.
    QVERIFY(encode(Packet{Kind::Event, 0, 0, 0, 0, QByteArray(MaxPayload + 1, 'x')}).isEmpty());
}

void ServiceTest::malformedStreams()
{
    QFETCH(QByteArray, bytes);
    PacketReader reader;
    reader.feed(bytes);
    Packet packet;
    QCOMPARE(reader.next(&packet), PacketReader::Status::Malformed);
    // Malformed is final for a reader. After a broken header nothing tells where the next packet
    // starts, so even a good packet fed later must not bring it back.
    reader.feed(encode(Packet{}));
    QCOMPARE(reader.next(&packet), PacketReader::Status::Malformed);
}

void ServiceTest::helloRequestReplyAndEvents()
{
    ServerThread server(serverName);
    QVERIFY(server.startListening());
    QCOMPARE(QFileInfo(server.socketPath()).fileName(), QStringLiteral("kiru-") + serverName);

    // An empty program path and false, because the server is already listening and there is
    // nothing to start. The tests that expect a launch pass true.
    LocalConnector connector(QString(), serverName, false);
    BaseDiagnoseProxy diagnose;
    EchoProxy proxy;
    Listener listener;
    connector.addProxy(&diagnose);
    connector.addProxy(&proxy);
    connector.setEventListener(&listener);
    QCOMPARE(connector.state(), int(LocalConnector::NotConnected));
    QCOMPARE(connector.startLaunchAndConnect(), int(LocalConnector::LaunchStarted));
    // The first attempt is still under way, since the event loop has not run in between, so a
    // second start is turned down.
    QCOMPARE(connector.startLaunchAndConnect(), int(LocalConnector::NotIdle));
    QTRY_COMPARE(listener.seen, QStringList{QStringLiteral("ready")});
    QCOMPARE(connector.state(), int(LocalConnector::Connected));
    // The server counts its sessions on its own thread and may lag behind the client's state, so
    // the count is polled.
    QTRY_COMPARE(server.sessions(), 1);

    QByteArray reply;
    QCOMPARE(proxy.sendRequest(EchoMessage, QByteArray("ab"), &reply), Result::Ok);
    QCOMPARE(reply, QByteArray("abab"));
    // ServerThread adds the echo service alone, so this has to succeed without a handler of its
    // own.
    QVERIFY(diagnose.activate());

    // Events reach the proxy from the event loop, in order.
    server.broadcast(EchoService, 0x7081, QByteArray("1"));
    server.broadcast(EchoService, 0x7085, QByteArray("2"));
    QTRY_COMPARE(proxy.events.size(), 2);
    QCOMPARE(proxy.events.at(0).first, quint16(0x7081));
    QCOMPARE(proxy.events.at(1).second, QByteArray("2"));

    // An unknown request ends the session; the client hears it closed.
    QCOMPARE(proxy.sendRequest(0x0999, QByteArray()), Result::ConnectionLost);
    QTRY_COMPARE(listener.seen.last(), QStringLiteral("closed"));
    QCOMPARE(connector.state(), int(LocalConnector::NotConnected));
    // The request that was waiting when the server hung up gave ConnectionLost; one made
    // afterwards gives NotConnected. Callers can tell the two cases apart.
    QCOMPARE(proxy.sendRequest(EchoMessage, QByteArray()), Result::NotConnected);
}

void ServiceTest::silentServerTimesOut()
{
    // A server that says hello and then answers nothing.
    QLocalServer silent;
    const QString path = socketPathFor(serverName);
    // A socket file left behind by a run that crashed would make listen() fail. The path comes
    // from the same serverName that the connector is given, so the connector finds this server.
    QLocalServer::removeServer(path);
    QVERIFY(silent.listen(path));
    QLocalSocket* accepted = nullptr;
    connect(&silent, &QLocalServer::newConnection, this, [&] {
        accepted = silent.nextPendingConnection();
        connect(accepted, &QLocalSocket::readyRead, accepted, [accepted] {
            PacketReader reader;
            reader.feed(accepted->readAll());
            Packet packet;
            while (reader.next(&packet) == PacketReader::Status::Ready) {
                // A request is read and dropped without a word, which leaves sendRequest() to its
                // own time limit.
                if (packet.kind == Kind::Hello) {
                    Packet reply;
                    reply.kind = Kind::HelloReply;
                    reply.result = Result::Ok;
                    accepted->write(encode(reply));
                }
            }
        });
    });
    LocalConnector connector(QString(), serverName, false);
    EchoProxy proxy;
    Listener listener;
    connector.addProxy(&proxy);
    connector.setEventListener(&listener);
    connector.startLaunchAndConnect();
    // This server lives on the test's own thread, so the event loop has to turn for the hello to
    // be answered, and the QTRY wait does that. The blocking request further down needs nothing
    // more from the server.
    QTRY_COMPARE(connector.state(), int(LocalConnector::Connected));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(proxy.sendRequest(EchoMessage, QByteArray(), nullptr, 300), Result::TimedOut);
    // The request was given 300; the bound of 2000 ms leaves room for a slow machine and still
    // shows that the wait ended near that limit.
    QVERIFY(clock.elapsed() < 2000);
}

void ServiceTest::badClientEndsOnlyItsConnection_data()
{
    QTest::addColumn<QByteArray>("sent");
    Packet request;
    request.kind = Kind::Request;
    request.service = EchoService;
    request.message = EchoMessage;
    QByteArray garbage("this is not a packet at all, but long enough to be read");
    QByteArray oversized = encode(Packet{});
    // Byte 4 is the highest byte of the length, so an empty packet now claims 0x7f000000, or
    // 2,130,706,432 bytes.
    oversized[4] = char(0x7f);
    QTest::newRow("request before hello") << encode(request);
    QTest::newRow("garbage") << garbage;
    QTest::newRow("oversized") << oversized;
    // Both packets go out in one write. The hello is accepted, and then EchoHandler returns false
    // for 0x0777.
    QTest::newRow("unknown message after hello") << helloFor(EchoService, 100)
                                                  + encode(Packet{Kind::Request, EchoService, 0x0777, 1, 0, {}});
    QTest::newRow("hello for an unknown service") << helloFor(0x9999, 1);
}

void ServiceTest::badClientEndsOnlyItsConnection()
{
    QFETCH(QByteArray, sent);
    ServerThread server(serverName);
    QVERIFY(server.startListening());
    // A proper client stays connected through it all.
    LocalConnector good(QString(), serverName, false);
    EchoProxy proxy;
    good.addProxy(&proxy);
    good.startLaunchAndConnect();
    QTRY_COMPARE(good.state(), int(LocalConnector::Connected));

    QLocalSocket bad;
    bad.connectToServer(server.socketPath());
    QVERIFY(bad.waitForConnected(1000));
    // The bad client must be counted before it sends anything. Otherwise the later count of 1
    // could be the good client alone, with the bad one not yet noticed.
    QTRY_COMPARE(server.sessions(), 2);
    bad.write(sent);
    bad.flush();
    QTRY_COMPARE(bad.state(), QLocalSocket::UnconnectedState);
    QTRY_COMPARE(server.sessions(), 1);
    QByteArray reply;
    QCOMPARE(proxy.sendRequest(EchoMessage, QByteArray("x"), &reply), Result::Ok);
    QCOMPARE(reply, QByteArray("xx"));
}

void ServiceTest::programIsStartedWhenNoServerAnswers()
{
    // The launch is observed through launcher.calls. The server that answers later is the
    // ServerThread started further down, standing in for the program.
    RecordingLauncher launcher;
    const QString program = scratch->filePath(QStringLiteral("recorder"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    LocalConnector connector(program, serverName, true);
    EchoProxy proxy;
    Listener listener;
    connector.addProxy(&proxy);
    connector.setEventListener(&listener);
    QCOMPARE(connector.startLaunchAndConnect(), int(LocalConnector::LaunchStarted));
    QCOMPARE(launcher.calls.size(), 1);
    QCOMPARE(launcher.calls.first().first, program);
    QCOMPARE(connector.state(), int(LocalConnector::Launching));
    // The started program takes a moment to listen.
    QTest::qWait(250);
    // By now the connector has been without a server for about 250 ms, so "ready" shows that it
    // keeps trying after a launch and does not give up at the first failure.
    ServerThread server(serverName);
    QVERIFY(server.startListening());
    QTRY_COMPARE(listener.seen, QStringList{QStringLiteral("ready")});

    // No server at all after a launch: the time-out is told, once.
    const QString otherName = serverName + QStringLiteral("b");
    // It needs a name of its own: the ServerThread above still listens under serverName and would
    // answer.
    LocalConnector lonely(program, otherName, true);
    Listener lonelyListener;
    lonely.setEventListener(&lonelyListener);
    lonely.setLaunchTimeout(300);
    QCOMPARE(lonely.startLaunchAndConnect(), int(LocalConnector::LaunchStarted));
    QTRY_COMPARE(lonelyListener.seen, QStringList{QStringLiteral("timeout")});
    QCOMPARE(lonely.state(), int(LocalConnector::LaunchFailed));
    // A failed connector does not count as idle, so starting it again is turned down instead of
    // launching the program a second time.
    QCOMPARE(lonely.startLaunchAndConnect(), int(LocalConnector::NotIdle));
}

void ServiceTest::missingProgramIsAFailedLaunch()
{
    RecordingLauncher launcher;
    LocalConnector connector(scratch->filePath(QStringLiteral("absent")), serverName, true);
    // The missing file is reported by the call itself, with no launch tried and no time-out to
    // wait for.
    QCOMPARE(connector.startLaunchAndConnect(), int(LocalConnector::ProgramMissing));
    QCOMPARE(connector.state(), int(LocalConnector::LaunchFailed));
    QVERIFY(launcher.calls.isEmpty());
}

void ServiceTest::clientOfAnotherUserIsRefused()
{
    // Debian's own Python: one installed for a user may not be reachable by another.
    const QString python = QStringLiteral("/usr/bin/python3");
    if (geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()
        || !QFileInfo(python).isExecutable())
        SUITE_SKIP_MISSING("needs root and setpriv to run a client as another user");
    // A socket that other users can reach, as a careless set-up would leave it.
    const QString open = QStringLiteral("/tmp/kiru-service-test-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(open);
    // The folder stays closed to others while the server starts and is opened only once it
    // listens. With the socket opened as well, a refusal has to come from the server and not from
    // file permissions.
    QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto removeOpen = qScopeGuard([&] { QDir(open).removeRecursively(); });
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Needed only while the server picks its socket path. The client gets that path as an
    // argument, so the variable is put back before it starts.
    qputenv("XDG_RUNTIME_DIR", open.toUtf8());
    ServerThread server(serverName);
    QVERIFY(server.startListening());
    qputenv("XDG_RUNTIME_DIR", runtime);
    // Qt's flags use one hexadecimal digit each for owner, user, group and others, and 7 is read,
    // write and execute. This is not an octal mode.
    const QFileDevice::Permissions everyone(0x7777);
    QVERIFY(QFile::setPermissions(open, everyone));
    QVERIFY(QFile::setPermissions(server.socketPath(), everyone));

    // The other user's client says hello and waits for an answer. The server
    // may close the connection before the hello is written: refused all the same.
    const QString script = QStringLiteral(
        "import socket,sys\n"
        "s=socket.socket(socket.AF_UNIX)\n"
        "s.connect(sys.argv[1])\n"
        "s.settimeout(3)\n"
        "try:\n"
        "    s.sendall(bytes.fromhex(sys.argv[2]))\n"
        "    print('answered' if s.recv(64) else 'closed')\n"
        "except (BrokenPipeError, ConnectionResetError):\n"
        "    print('closed')\n");
    QProcess other;
    // The client runs with user and group 65534, and --clear-groups drops the supplementary groups
    // it would otherwise inherit from root.
    other.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups", python, "-c",
                                            script, server.socketPath(),
                                            QString::fromLatin1(helloFor(EchoService, 100).toHex())});
    QVERIFY(other.waitForStarted());
    while (other.state() != QProcess::NotRunning)
        QTest::qWait(20);
    // Standard error is joined to the output because an uncaught Python error, such as the 3 s
    // socket time-out, prints its traceback there. The comparison then fails and shows the cause.
    QCOMPARE(QString::fromLatin1(other.readAllStandardOutput()).trimmed()
                 + QString::fromLatin1(other.readAllStandardError()),
             QStringLiteral("closed"));
    QCOMPARE(server.sessions(), 0);
}

QTEST_MAIN(ServiceTest)
#include "tst_service.moc"
