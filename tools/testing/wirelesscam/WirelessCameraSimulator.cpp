/*
 * Imitates wireless cameras on loopback, with a line protocol for control and a separate HTTP
 * connection for the pictures. A client is greeted with HELLO, may win the camera with STREAM, and
 * receives a token that its request to the stream port must carry; a timer then pushes JPEG frames
 * to the accepted streams. The holder, the token and the open streams belong together, so code
 * that ends a holding drops the streams and then tells the connected clients the new owner. Text
 * commands change the same state from outside, to play another presenter, a pressed button, a
 * moved address or a broken camera. Everything runs from Qt signals and needs an event loop.
 */
#include "WirelessCameraSimulator.h"

#include <QBuffer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

using namespace WirelessProtocol;

// One control connection. The socket belongs to the simulator object as its QObject parent, while
// this struct is freed by removeClient() or the destructor.
struct WirelessCameraSimulator::Client
{
    QTcpSocket* socket = nullptr;
    // Sent in the greeting and mixed into the password proof, so a proof made for one connection
    // does not fit another.
    QByteArray nonce;
};

// All state of one simulated camera. A holder and heldByOther exclude each other: STREAM is
// refused while heldByOther is set, and "steal" clears the holder when it sets it.
struct WirelessCameraSimulator::Camera
{
    CameraPlan plan;
    // Replaced by "readdress", so code that must keep to one particular server captures that
    // pointer instead of reading this field later.
    QTcpServer* control = nullptr;
    QTcpServer* stream = nullptr;
    QList<Client*> clients;
    Client* holder = nullptr;   // the client streaming, or null
    bool heldByOther = false;   // another presenter (not a client of ours)
    bool takeOverAsked = false; // a client asked for the camera; "press" hands it over
    QByteArray token;           // the holder's stream grant
    QList<QTcpSocket*> streams;
    QTimer frameTimer;
    std::unique_ptr<SyntheticPage> page;
    quint64 frameNumber = 0;
    // Misbehaviour scripted by command(): see its header comment.
    bool halfReplies = false;
    bool flooding = false;
    bool stalled = false;
    bool chattering = false;
    QTimer floodTimer;
};

WirelessCameraSimulator::WirelessCameraSimulator(QObject* parent)
    : QObject(parent)
{
}

WirelessCameraSimulator::~WirelessCameraSimulator()
{
    // Sockets and servers (our children, or the servers') signal lambdas that
    // hold cameras and clients, and deleting a connected socket signals
    // disconnected(). Cut every connection first, so that nothing runs on a
    // camera freed below.
    const auto objects = findChildren<QObject*>();
    for (QObject* object : objects)
        object->disconnect();
    // Direct children only: a server deletes the sockets it still owns, so deleting the recursive
    // list above would free those twice.
    qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
    // With the signals cut, removeClient() no longer runs for these connections, so their Client
    // structs are freed here.
    for (Camera* camera : std::as_const(m_cameras)) {
        for (Client* client : std::as_const(camera->clients))
            delete client;
        delete camera;
    }
}

// Reads "key=value" parts separated by commas into the plan. Keys left out keep what the plan
// already held, an unknown key fails, and a failure can leave the plan partly changed.
bool WirelessCameraSimulator::parsePlan(const QString& text, CameraPlan* plan)
{
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first "=", so "password=a=b" gives the password "a=b". A
        // comma cannot be part of a value, as the text is split there first.
        const QString value = part.section(QLatin1Char('='), 1);
        if (key == QLatin1String("id"))
            plan->id = value.toUpper();
        else if (key == QLatin1String("name"))
            plan->name = value;
        else if (key == QLatin1String("password"))
            plan->password = value;
        else if (key == QLatin1String("owner"))
            plan->heldByOther = value == QLatin1String("other");
        else if (key == QLatin1String("holder")) {
            if (!isValidHolder(value))
                return false;
            plan->holder = value;
        }
        else if (key == QLatin1String("size")) {
            // "640x480" gives a width of 640 and a height of 480; a text without exactly one "x"
            // is refused.
            const QStringList wh = value.split(QLatin1Char('x'));
            if (wh.size() != 2)
                return false;
            plan->size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (key == QLatin1String("fps"))
            plan->fps = value.toInt();
        else if (key == QLatin1String("host")) {
            // Loopback only: the simulator never listens on a real network.
            if (!QHostAddress(value).isLoopback())
                return false;
            plan->host = value;
        } else if (key == QLatin1String("control"))
            plan->controlPort = quint16(value.toUInt());
        else if (key == QLatin1String("discover"))
            plan->discoverable = value != QLatin1String("no");
        else if (key == QLatin1String("firmware") || key == QLatin1String("update")) {
            if (!isValidFirmwareVersion(value))
                return false;
            (key == QLatin1String("firmware") ? plan->firmware : plan->update) = value;
        } else
            return false;
    }
    // Checked at the end because the keys come in any order. A rate that is not a number became 0
    // and fails here, which also protects the division by the rate in addCamera().
    return isValidCameraId(plan->id) && !plan->name.isEmpty() && plan->size.isValid() && plan->fps > 0;
}

// Port 0 lets the system choose one; discoveryPort() then tells which.
bool WirelessCameraSimulator::listenDiscovery(quint16 port)
{
    m_discovery = new QUdpSocket(this);
    if (!m_discovery->bind(QHostAddress::LocalHost, port))
        return false;
    connect(m_discovery, &QUdpSocket::readyRead, this, &WirelessCameraSimulator::readDiscovery);
    return true;
}

quint16 WirelessCameraSimulator::discoveryPort() const
{
    return m_discovery ? m_discovery->localPort() : 0;
}

void WirelessCameraSimulator::readDiscovery()
{
    while (m_discovery->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_discovery->receiveDatagram();
        // The datagram must equal the request byte for byte; anything else gets no answer.
        if (d.data() != QByteArray(DiscoverRequest))
            continue;
        // One answer goes out per discoverable camera. The port is read from the current control
        // server, so a search after "readdress" finds the new one.
        for (Camera* camera : std::as_const(m_cameras))
            if (camera->plan.discoverable)
                m_discovery->writeDatagram(format(DiscoverAnswerVerb, {"1"}, {{"port", QString::number(camera->control->serverPort())}}),
                                       d.senderAddress(), quint16(d.senderPort()));
    }
}

// Opens both servers and starts the camera's clock. The camera joins the list at the end, once
// both ports are open, so commands and discovery never meet a half-made one.
bool WirelessCameraSimulator::addCamera(const CameraPlan& plan)
{
    auto* camera = new Camera;
    camera->plan = plan;
    camera->heldByOther = plan.heldByOther;
    camera->page = std::make_unique<SyntheticPage>(false);
    camera->control = new QTcpServer(this);
    camera->stream = new QTcpServer(this);
    const QHostAddress host(plan.host);
    // The loopback check is repeated here because a plan can be filled in without parsePlan(). The
    // stream port is always the system's choice, and clients learn it from the greeting.
    if (!host.isLoopback() || !camera->control->listen(host, plan.controlPort) || !camera->stream->listen(host, 0)) {
        delete camera;
        return false;
    }
    // The lambda keeps this server, not the field, so a connection signalled by an old server is
    // fetched from that one even after "readdress" has put another in its place.
    QTcpServer* control = camera->control;
    connect(control, &QTcpServer::newConnection, this, [this, camera, control] { acceptControl(camera, control); });
    connect(camera->stream, &QTcpServer::newConnection, this, [this, camera] { acceptStream(camera); });
    // Whole milliseconds: 25 frames a second gives 40 ms, and 30 gives 33 ms. The timer runs from
    // now on, but sendFrame() does nothing until someone watches.
    camera->frameTimer.setInterval(1000 / plan.fps);
    connect(&camera->frameTimer, &QTimer::timeout, this, [this, camera] { sendFrame(camera); });
    camera->frameTimer.start();
    // Prepared here but started by "flood": 20 lines every 2 ms, up to 10,000 a second for each
    // client.
    camera->floodTimer.setInterval(2);
    connect(&camera->floodTimer, &QTimer::timeout, this, [camera] {
        for (Client* client : std::as_const(camera->clients))
            for (int i = 0; i < 20; ++i)
                client->socket->write(format("EVENT", {"NAME"}, {{"value", camera->plan.name}}));
    });
    m_cameras.append(camera);
    return true;
}

WirelessCameraSimulator::Camera* WirelessCameraSimulator::find(const QString& id) const
{
    // The asked id is put in capitals and the stored one is not, so a plan's id must already be in
    // capitals, as parsePlan() makes it.
    for (Camera* camera : m_cameras)
        if (camera->plan.id == id.toUpper())
            return camera;
    return nullptr;
}

quint16 WirelessCameraSimulator::controlPort(const QString& id) const
{
    const Camera* camera = find(id);
    return camera ? camera->control->serverPort() : 0;
}

quint16 WirelessCameraSimulator::streamPort(const QString& id) const
{
    const Camera* camera = find(id);
    return camera ? camera->stream->serverPort() : 0;
}

QStringList WirelessCameraSimulator::cameraIds() const
{
    QStringList ids;
    for (const Camera* camera : m_cameras)
        ids << camera->plan.id;
    return ids;
}

// The owner word as one client should read it. While A streams, A reads You and B reads Other;
// after a "steal" both read Other; with nobody holding, both read Free. The client must not be
// null, or a free camera would count as its own.
static QString ownerFor(bool heldByOther, const void* holder, const void* client)
{
    if (heldByOther || (holder && holder != client))
        return ownerWord(Owner::Other);
    return holder == client ? ownerWord(Owner::You) : ownerWord(Owner::Free);
}

// Builds the fields of an OWNER event: the word under "value", and, when it is Other, a second
// field naming the holder. acceptControl() relies on that order.
QList<QPair<QByteArray, QString>> WirelessCameraSimulator::ownerFields(const Camera* camera, const Client* client) const
{
    const QString word = ownerFor(camera->heldByOther, camera->holder, client);
    QList<QPair<QByteArray, QString>> fields{{"value", word}};
    if (word == ownerWord(Owner::Other)) {
        // The holder's computer as the camera sees it: the other presenter
        // of the plan, or the address of the client that streams.
        QString holder = camera->plan.holder;
        if (!camera->heldByOther && camera->holder)
            holder = QHostAddress(camera->holder->socket->peerAddress().toIPv4Address()).toString();
        fields.append({"holder", holder});
    }
    return fields;
}

// Versions that are not set are left out rather than sent empty, so the result can be an empty
// list.
QList<QPair<QByteArray, QString>> WirelessCameraSimulator::firmwareFields(const Camera* camera)
{
    QList<QPair<QByteArray, QString>> fields;
    if (!camera->plan.firmware.isEmpty())
        fields.append({"firmware", camera->plan.firmware});
    if (!camera->plan.update.isEmpty())
        fields.append({"update", camera->plan.update});
    return fields;
}

// Greets new control connections and wires up their lines and their end. The server is passed in
// because it need not be the camera's current one.
void WirelessCameraSimulator::acceptControl(Camera* camera, QTcpServer* server)
{
    while (QTcpSocket* socket = server->nextPendingConnection()) {
        socket->setParent(this); // outlives its server when the address changes
        auto* client = new Client{socket, newNonce()};
        camera->clients.append(client);
        QList<QPair<QByteArray, QString>> hello{{"version", QString::number(Version)},
                                                {"id", camera->plan.id},
                                                {"name", camera->plan.name}};
        const auto owner = ownerFields(camera, client);
        // The greeting already has its own fields, so the owner word goes under "owner" here
        // instead of the event's "value"; the holder field, when present, is taken over unchanged.
        hello.append({"owner", owner.first().second});
        if (owner.size() > 1)
            hello.append(owner.at(1));
        hello.append({"stream", QString::number(camera->stream->serverPort())});
        hello.append({"nonce", QString::fromLatin1(client->nonce)});
        hello.append(firmwareFields(camera));
        socket->write(format("HELLO", {}, hello));
        if (camera->chattering)
            socket->write("\x02 chatter after the greeting\n");
        connect(socket, &QTcpSocket::readyRead, this, [this, camera, client] {
            // One signal can bring several lines or part of one. Complete lines are handled in
            // turn, and an unfinished one stays in the socket until its newline arrives.
            while (client->socket && client->socket->canReadLine()) {
                QByteArray line = client->socket->readLine();
                line.chop(1);
                handleLine(camera, client, line);
            }
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, camera, client] { removeClient(camera, client); });
    }
}

// Ends a control connection. A client that held the camera frees it by leaving, and its streams go
// with it.
void WirelessCameraSimulator::removeClient(Camera* camera, Client* client)
{
    // The client leaves the list before anything else, so the announcement below does not write to
    // the closed socket, and a client already removed is not handled twice.
    if (!camera->clients.removeAll(client))
        return;
    if (camera->holder == client) {
        camera->holder = nullptr;
        dropStreams(camera);
        announceOwner(camera);
    }
    // Deleted later because this runs inside the socket's own disconnected() signal.
    client->socket->deleteLater();
    delete client;
}

namespace {
// A socket stand-in that writes a camera's replies, or only the first half
// of each when the camera is told to break its replies.
struct ReplyWriter
{
    QTcpSocket* socket;
    bool half;
    // Half of "OK PING\n" (8 bytes) is "OK P": the newline is lost too, so the reader sees no
    // complete line until later output supplies one. Events do not pass through here and stay
    // whole.
    void write(const QByteArray& line) const { socket->write(half ? line.left(line.size() / 2) : line); }
};
}

// Answers one line, given without its newline. Replies go to the asking client through the writer,
// while ownership changes are also announced to all clients.
void WirelessCameraSimulator::handleLine(Camera* camera, Client* client, const QByteArray& line)
{
    if (camera->flooding)
        return; // too busy talking to answer
    const ReplyWriter writer{client->socket, camera->halfReplies};
    const ReplyWriter* s = &writer;
    const std::optional<Message> m = parse(line);
    if (!m) {
        s->write("ERR SYNTAX UNKNOWN\n");
        return;
    }
    if (m->verb == "STREAM") {
        // Busy is tested before the password, so a client learns that the camera is taken even
        // with a wrong proof. The holder itself may ask again.
        if (camera->heldByOther || (camera->holder && camera->holder != client)) {
            s->write("ERR BUSY STREAM\n");
        } else if (!camera->plan.password.isEmpty()
                   && m->field("proof").toLatin1() != passwordProof(camera->plan.password, client->nonce)) {
            s->write("ERR PASSWORD STREAM\n");
        } else {
            camera->holder = client;
            // A repeated STREAM makes a new token: streams already open go on, but a new stream
            // connection needs the new one.
            camera->token = newNonce();
            s->write(format("OK", {"STREAM"}, {{"token", QString::fromLatin1(camera->token)}}));
            announceOwner(camera);
        }
    } else if (m->verb == "TAKEOVER") {
        if (!camera->plan.password.isEmpty()
            && m->field("proof").toLatin1() != passwordProof(camera->plan.password, client->nonce)) {
            s->write("ERR PASSWORD TAKEOVER\n");
        } else {
            // Held by someone else: the camera waits for its power button.
            camera->takeOverAsked = camera->heldByOther || (camera->holder && camera->holder != client);
            s->write("OK TAKEOVER\n");
        }
    } else if (m->verb == "RELEASE") {
        // A client that does not hold the camera also gets OK, but changes nothing. For the
        // holder, the OWNER event goes out before the OK.
        if (camera->holder == client) {
            camera->holder = nullptr;
            camera->token.clear();
            dropStreams(camera);
            announceOwner(camera);
        }
        s->write("OK RELEASE\n");
    } else if (m->verb == "BITRATE" || m->verb == "NOISE" || m->verb == "PING") {
        // Accepted from any client, holder or not. Settings are reported to the simulator's user
        // by signal, but do not alter the pictures.
        s->write("OK " + m->verb + "\n");
        if (m->verb != "PING")
            emit controlReceived(camera->plan.id, QString::fromLatin1(m->verb), m->field("value"));
    } else {
        s->write("ERR UNKNOWN " + m->verb + "\n");
    }
}

void WirelessCameraSimulator::announceOwner(Camera* camera)
{
    // The line is built anew for each client, since the same state reads You for one and Other for
    // the next.
    for (Client* client : std::as_const(camera->clients))
        client->socket->write(format("EVENT", {"OWNER"}, ownerFields(camera, client)));
}

void WirelessCameraSimulator::dropStreams(Camera* camera)
{
    // abort() signals disconnected() at once, and that handler removes the socket from the
    // camera's list. Looping over a copy of an emptied list keeps the loop's own list unchanged.
    const QList<QTcpSocket*> streams = camera->streams;
    camera->streams.clear();
    for (QTcpSocket* s : streams) {
        s->abort();
        s->deleteLater();
    }
}

void WirelessCameraSimulator::acceptStream(Camera* camera)
{
    while (QTcpSocket* socket = camera->stream->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [camera, socket] {
            // Peeking leaves the bytes in place until the blank line that ends the headers has
            // come, so a request arriving in pieces is judged whole. A socket already streaming is
            // left alone.
            if (camera->streams.contains(socket) || !socket->peek(4096).contains("\r\n\r\n"))
                return;
            const QByteArray request = socket->readAll();
            const QByteArray first = request.left(request.indexOf("\r\n"));
            // The text after the token is part of the comparison, so a longer token that merely
            // begins with the right one is refused.
            const QByteArray expected = "GET /stream.mjpg?token=" + camera->token + " HTTP/1.";
            // An empty token would match a request with nothing after "token=", hence the first
            // test. The holder is tested as well because the token is still set after a holder
            // disconnects.
            if (camera->token.isEmpty() || !camera->holder || !first.startsWith(expected)) {
                socket->write("HTTP/1.0 403 Forbidden\r\n\r\n");
                socket->disconnectFromHost();
                return;
            }
            socket->write(QByteArray("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=") + Boundary
                          + "\r\n\r\n");
            camera->streams.append(socket);
        });
        connect(socket, &QTcpSocket::disconnected, socket, [camera, socket] {
            camera->streams.removeAll(socket);
            socket->deleteLater();
        });
    }
}

// Draws and encodes a frame once and sends the same bytes to all streams. While stalled, the
// connections stay open and silent, and the frame number stands still.
void WirelessCameraSimulator::sendFrame(Camera* camera)
{
    if (camera->streams.isEmpty() || camera->stalled)
        return;
    const QImage frame = camera->page->render(camera->plan.size, camera->frameNumber++);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "JPEG", 75);
    const QByteArray part = QByteArray("--") + Boundary + "\r\nContent-Type: image/jpeg\r\nContent-Length: "
        + QByteArray::number(jpeg.size()) + "\r\n\r\n" + jpeg + "\r\n";
    for (QTcpSocket* s : std::as_const(camera->streams))
        s->write(part);
}

// Runs "verb id rest" and returns an empty string on success, otherwise the reason. The camera is
// looked up first, so a wrong id is reported even when the verb is unknown too.
QString WirelessCameraSimulator::command(const QString& line)
{
    const QString verb = line.section(QLatin1Char(' '), 0, 0);
    Camera* camera = find(line.section(QLatin1Char(' '), 1, 1));
    if (!camera)
        return QStringLiteral("no such camera");
    if (verb == QLatin1String("steal")) {
        // The holder gets STOLEN while it is still known; afterwards the new state is complete
        // before the announcement, so all clients read Other.
        if (camera->holder)
            camera->holder->socket->write("EVENT STOLEN\n");
        camera->holder = nullptr;
        camera->token.clear();
        camera->heldByOther = true;
        dropStreams(camera);
        announceOwner(camera);
    } else if (verb == QLatin1String("free")) {
        camera->heldByOther = false;
        announceOwner(camera);
    } else if (verb == QLatin1String("press")) {
        if (!camera->takeOverAsked)
            return QStringLiteral("no take-over asked");
        // The request is used up, so a second "press" needs a new TAKEOVER. The camera is left
        // free, not given to the asker, who must still send STREAM.
        camera->takeOverAsked = false;
        if (camera->holder)
            camera->holder->socket->write("EVENT STOLEN\n");
        camera->holder = nullptr;
        camera->token.clear();
        camera->heldByOther = false;
        dropStreams(camera);
        announceOwner(camera);
    } else if (verb == QLatin1String("offer")) {
        const QString version = line.section(QLatin1Char(' '), 2);
        if (!isValidFirmwareVersion(version))
            return QStringLiteral("no firmware version");
        // An offered update always goes with an installed version, so a plan without one gets 1.0.
        if (camera->plan.firmware.isEmpty())
            camera->plan.firmware = QStringLiteral("1.0");
        camera->plan.update = version;
        for (Client* client : std::as_const(camera->clients))
            client->socket->write(format("EVENT", {"FIRMWARE"}, firmwareFields(camera)));
    } else if (verb == QLatin1String("rename")) {
        // The rest of the line is the name, spaces included: "rename ID Room 4" gives "Room 4".
        camera->plan.name = line.section(QLatin1Char(' '), 2);
        for (Client* client : std::as_const(camera->clients))
            client->socket->write(format("EVENT", {"NAME"}, {{"value", camera->plan.name}}));
    } else if (verb == QLatin1String("readdress")) {
        // The new server listens before anyone is told of it, so a client can reconnect at once.
        // The host and the stream port stay the same; the control port changes.
        auto* server = new QTcpServer(this);
        if (!server->listen(QHostAddress(camera->plan.host), 0))
            return QStringLiteral("cannot listen");
        connect(server, &QTcpServer::newConnection, this, [this, camera, server] { acceptControl(camera, server); });
        // A copy, because disconnecting can run removeClient() during the loop, which changes the
        // camera's list and frees the client.
        const QList<Client*> clients = camera->clients;
        for (Client* client : clients) {
            client->socket->write(format("EVENT", {"ADDRESS"},
                                         {{"host", camera->plan.host}, {"port", QString::number(server->serverPort())}}));
            // Pushes the event out before the connection starts to close.
            client->socket->flush();
            client->socket->disconnectFromHost();
        }
        camera->control->close();
        camera->control->deleteLater();
        camera->control = server;
        // Sent after the swap, so a slot that asks controlPort() gets the new port.
        emit addressChanged(camera->plan.id);
    } else if (verb == QLatin1String("abort")) {
        dropStreams(camera);
    } else if (verb == QLatin1String("halfreply")) {
        // Like "flood", "stall" and "chatter", this stays on for the rest of the camera's life.
        camera->halfReplies = true;
    } else if (verb == QLatin1String("flood")) {
        camera->flooding = true;
        camera->floodTimer.start();
    } else if (verb == QLatin1String("stall")) {
        camera->stalled = true;
    } else if (verb == QLatin1String("chatter")) {
        // The flag makes later connections get the same line right after their greeting; the loop
        // covers those already open.
        camera->chattering = true;
        for (Client* client : std::as_const(camera->clients))
            client->socket->write("\x02 chatter after the greeting\n");
    } else if (verb == QLatin1String("garbage")) {
        for (Client* client : std::as_const(camera->clients))
            client->socket->write("\x01 this is not a line of the protocol\n");
    } else {
        return QStringLiteral("unknown command");
    }
    return {};
}
