/*
 * Runs a private dbus-daemon and answers portal calls on it. The adaptors pass a call's sender and
 * options to PortalStandIn, which exports a request object, returns its path as the method's reply
 * and sends the Response signal from a later turn of the event loop; OpenPipeWireRemote is instead
 * answered directly with a socket. Screenshot follows `mode` and the cast follows `castMode`, both
 * read when the call comes in, so they may change between calls. The constructor must have got a
 * bus address before serve() can export anything, and the later steps look up objects by path on
 * the connection that serve() names.
 */
#include "PortalStandIn.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QTimer>
#include <QUrl>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr const char* PortalName = "org.freedesktop.portal.Desktop";
// Also the prefix of the request and session paths built below.
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";

// The object at the portal's path; its adaptors hand the calls to the
// stand-in with the caller's bus name, which the request path is made from.
class PortalObject : public QObject
{
public:
    explicit PortalObject(PortalStandIn* owner)
        : QObject(owner)
        , standIn(owner)
    {
    }
    PortalStandIn* standIn;
};

class ScreenshotAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    explicit ScreenshotAdaptor(PortalObject* parent)
        : QDBusAbstractAdaptor(parent)
        , object(parent)
    {
    }
    uint version() const { return 2; }

public slots:
    // Qt fills the trailing QDBusMessage itself; it is not an argument on the bus. It is needed
    // here for call.service(), the caller's unique name.
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& call)
    {
        return QDBusObjectPath(object->standIn->screenshot(call.service(), options));
    }

private:
    PortalObject* object;
};

// One stream of Start's answer: a(ua{sv}).
struct CastStream
{
    uint node = 0;
    QVariantMap properties;
};

// Written as one structure, a number and a map, which gives the (ua{sv}) that the list of streams
// is made of. The reading operator must take the fields in the same order, and
// qDBusRegisterMetaType needs both operators.
QDBusArgument& operator<<(QDBusArgument& argument, const CastStream& stream)
{
    argument.beginStructure();
    argument << stream.node << stream.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, CastStream& stream)
{
    argument.beginStructure();
    argument >> stream.node >> stream.properties;
    argument.endStructure();
    return argument;
}

// The stream's "size" property, which goes over the bus as the structure (ii).
struct CastSize
{
    int width = 0;
    int height = 0;
};

QDBusArgument& operator<<(QDBusArgument& argument, const CastSize& size)
{
    argument.beginStructure();
    argument << size.width << size.height;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, CastSize& size)
{
    argument.beginStructure();
    argument >> size.width >> size.height;
    argument.endStructure();
    return argument;
}

}

// The macro specialises a Qt template and so must stand at global scope; that is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(CastStream)
Q_DECLARE_METATYPE(CastSize)

namespace {

class ScreenCastAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
    Q_PROPERTY(uint AvailableSourceTypes READ sourceTypes)
    Q_PROPERTY(uint AvailableCursorModes READ cursorModes)
    Q_PROPERTY(uint version READ version)
public:
    explicit ScreenCastAdaptor(PortalObject* parent)
        : QDBusAbstractAdaptor(parent)
        , object(parent)
    {
    }
    // The same value that startCast gives as the stream's source_type, so the offer and the answer
    // agree.
    uint sourceTypes() const { return 1; }
    uint cursorModes() const { return object->standIn->cursorModes; }
    uint version() const { return 4; }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options, const QDBusMessage& call)
    {
        return QDBusObjectPath(object->standIn->createSession(call.service(), options));
    }
    QDBusObjectPath SelectSources(const QDBusObjectPath&, const QVariantMap& options, const QDBusMessage& call)
    {
        return QDBusObjectPath(object->standIn->selectSources(call.service(), options));
    }
    QDBusObjectPath Start(const QDBusObjectPath&, const QString&, const QVariantMap& options, const QDBusMessage& call)
    {
        return QDBusObjectPath(object->standIn->startCast(call.service(), options));
    }
    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath&, const QVariantMap&, const QDBusMessage& call)
    {
        // With a delayed reply Qt discards this slot's return value, so the empty descriptor below
        // never reaches the client. openRemote sends the real reply, or an error, which a plain
        // return value could not express.
        call.setDelayedReply(true);
        object->standIn->openRemote(call);
        return {};
    }

private:
    PortalObject* object;
};

// A cast's session object; the client closes it when done.
class SessionObject : public QObject
{
public:
    SessionObject(PortalStandIn* owner, const QString& path)
        : QObject(owner)
        , standIn(owner)
        , sessionPath(path)
    {
    }
    PortalStandIn* standIn;
    QString sessionPath;
};

// A request under way: the client may close it, and then gets no Response.
class RequestObject : public QObject
{
public:
    RequestObject(PortalStandIn* owner, const QString& path)
        : QObject(owner)
        , standIn(owner)
        , requestPath(path)
    {
    }
    PortalStandIn* standIn;
    // The key by which closeRequest finds this object again, as Close itself carries no argument.
    QString requestPath;
};

class RequestAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    explicit RequestAdaptor(RequestObject* parent)
        : QDBusAbstractAdaptor(parent)
        , object(parent)
    {
    }

public slots:
    void Close() { object->standIn->closeRequest(object->requestPath); }

private:
    RequestObject* object;
};

class SessionAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    explicit SessionAdaptor(SessionObject* parent)
        : QDBusAbstractAdaptor(parent)
        , object(parent)
    {
    }

public slots:
    // Close names no session in its arguments; the path kept by the object tells which one is
    // meant.
    void Close() { object->standIn->closeSession(object->sessionPath); }

private:
    SessionObject* object;
};

}

PortalStandIn::PortalStandIn()
{
    const QString config = folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        // A bare session bus: no service directories, so no real portal (nor
        // anything else) is started on it. Its socket is in /tmp, as the
        // tests' own folders make too long a socket name.
        file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                                  "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                  "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                                  "<auth>EXTERNAL</auth><policy context=\"default\">"
                                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                  "<allow own=\"*\"/></policy></busconfig>\n")
                       .toUtf8());
        file.close();
    }
    // With --nofork the daemon stays this QProcess's own child, so the destructor can end it. With
    // --print-address=1 it writes its address to standard output, where it is read below.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    if (!daemon.waitForStarted(5000)) {
        startError = QStringLiteral("dbus-daemon did not start (Debian package dbus-daemon): %1").arg(daemon.errorString());
        return;
    }
    // Waits for a whole line, since output may arrive in pieces. If the daemon exits without
    // printing one, the loop ends too, the address stays empty and startError takes what it wrote
    // to standard error.
    while (!daemon.canReadLine() && daemon.state() == QProcess::Running)
        daemon.waitForReadyRead(5000);
    busAddress = QString::fromUtf8(daemon.readLine()).trimmed();
    if (busAddress.isEmpty())
        startError = QStringLiteral("dbus-daemon named no address: %1").arg(QString::fromUtf8(daemon.readAllStandardError()));
}

PortalStandIn::~PortalStandIn()
{
    // Qt keeps a named connection open until it is disconnected by that name, so the names
    // gathered in clientBus are gone through here, before the daemon they lead to is stopped.
    for (const QString& name : std::as_const(clientNames))
        QDBusConnection::disconnectFromBus(name);
    if (!serviceConnection.isEmpty())
        QDBusConnection::disconnectFromBus(serviceConnection);
    if (heldSocket >= 0)
        ::close(heldSocket);
    daemon.terminate();
    daemon.waitForFinished(5000);
}

QDBusConnection PortalStandIn::clientBus(const QString& name)
{
    // Remembered for the destructor, which closes the connection; callers need not do so.
    clientNames << name;
    return QDBusConnection::connectToBus(busAddress, name);
}

// Gives up only the name. The connection and the exported objects stay, so a later serve() merely
// has to claim the name again.
void PortalStandIn::withdraw()
{
    if (!serviceConnection.isEmpty())
        QDBusConnection(serviceConnection).unregisterService(QLatin1String(PortalName));
}

bool PortalStandIn::serve()
{
    if (!serviceConnection.isEmpty())
        return QDBusConnection(serviceConnection).registerService(QLatin1String(PortalName));
    serviceConnection = QStringLiteral("portal-stand-in-%1").arg(quintptr(this));
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, serviceConnection);
    // QtDBus can only marshal a custom type inside a QVariant once it is registered. The list is a
    // type of its own and needs its own registration beside CastStream.
    qDBusRegisterMetaType<CastStream>();
    qDBusRegisterMetaType<QList<CastStream>>();
    qDBusRegisterMetaType<CastSize>();
    auto* object = new PortalObject(this);
    new ScreenshotAdaptor(object);
    new ScreenCastAdaptor(object);
    // The object is exported before the name is claimed, so a client that sees the name appear
    // already finds the interfaces. The adaptors are children of the object, which is how
    // ExportAdaptors finds them.
    return bus.isConnected() && bus.registerObject(QLatin1String(PortalPath), object, QDBusConnection::ExportAdaptors)
        && bus.registerService(QLatin1String(PortalName));
}

// The path can be worked out by the client too, so it can listen for the Response before it makes
// the call. The leading colon is dropped and dots become underscores, as neither may stand in an
// object path: sender ":1.7" with handle_token "t1" gives
// "/org/freedesktop/portal/desktop/request/1_7/t1".
QString PortalStandIn::requestPath(const QString& sender, const QVariantMap& options) const
{
    QString caller = sender.mid(1);
    caller.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3")
        .arg(QLatin1String(PortalPath), caller, options.value(QStringLiteral("handle_token")).toString());
}

QString PortalStandIn::openRequest(const QString& sender, const QVariantMap& options)
{
    const QString path = requestPath(sender, options);
    auto* request = new RequestObject(this, path);
    new RequestAdaptor(request);
    QDBusConnection(serviceConnection).registerObject(path, request, QDBusConnection::ExportAdaptors);
    return path;
}

void PortalStandIn::closeRequest(const QString& path)
{
    requestsClosed << path;
    QDBusConnection bus(serviceConnection);
    // Unregistering at once is what cancels an answer still waiting in respond(), which looks the
    // path up again and finds nothing. The object is deleted later because Close arrives through
    // its own adaptor, which is still running at this point.
    if (QObject* request = bus.objectRegisteredAt(path)) {
        bus.unregisterObject(path);
        request->deleteLater();
    }
}

QString PortalStandIn::createSession(const QString& sender, const QVariantMap& options)
{
    const QString path = openRequest(sender, options);
    QString caller = sender.mid(1);
    caller.replace(QLatin1Char('.'), QLatin1Char('_'));
    // Built like a request path, but from session_handle_token: ":1.7" with "s1" ends in
    // "/session/1_7/s1". Only the newest session is remembered here, and that is the one
    // closeSessionNow() and the CloseSession mode act on.
    sessionPath = QStringLiteral("%1/session/%2/%3")
                      .arg(QLatin1String(PortalPath), caller,
                           options.value(QStringLiteral("session_handle_token")).toString());
    auto* session = new SessionObject(this, sessionPath);
    new SessionAdaptor(session);
    QDBusConnection(serviceConnection).registerObject(sessionPath, session, QDBusConnection::ExportAdaptors);
    // The session is exported before this answer names it, so the client can use the handle as
    // soon as it gets it.
    respond(path, 0, {{QStringLiteral("session_handle"), sessionPath}});
    return path;
}

QString PortalStandIn::selectSources(const QString& sender, const QVariantMap& options)
{
    // Kept before answering, so a test that has seen the Response also finds the options. The
    // answer is success with no results, whatever castMode is.
    selectOptions << options;
    const QString path = openRequest(sender, options);
    respond(path, 0, {});
    return path;
}

QString PortalStandIn::startCast(const QString& sender, const QVariantMap& options)
{
    const QString path = openRequest(sender, options);
    // No respond() here: the request stays open, and a client that gives up and closes it shows in
    // requestsClosed.
    if (castMode == CastMode::SilentStart)
        return path;
    if (castMode == CastMode::Cancel) {
        respond(path, 1, {});
        return path;
    }
    CastStream stream;
    stream.node = castNode;
    stream.properties.insert(QStringLiteral("size"), QVariant::fromValue(CastSize{1920, 1080}));
    // The suffix makes the variant unsigned, so it travels as D-Bus type u; a plain 1 would travel
    // as i.
    stream.properties.insert(QStringLiteral("source_type"), 1u);
    QVariantMap results{{QStringLiteral("streams"), QVariant::fromValue(QList<CastStream>{stream})}};
    // An empty token leaves the key out altogether, so a test can play a portal that grants no
    // restoring.
    if (!restoreTokenToGive.isEmpty())
        results.insert(QStringLiteral("restore_token"), restoreTokenToGive);
    respond(path, 0, results);
    return path;
}

// This call has no request object: its answer is the method's own reply. As the adaptor marked
// that reply as delayed, each way out of this function must send exactly one reply or error, or
// the client waits until its call times out.
void PortalStandIn::openRemote(const QDBusMessage& call)
{
    QDBusConnection bus(serviceConnection);
    if (castMode == CastMode::NoRemote) {
        bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                       QStringLiteral("no PipeWire here")));
        return;
    }
    if (castMode == CastMode::PipeWire) {
        const QByteArray socketPath = qgetenv("XDG_RUNTIME_DIR") + "/pipewire-0";
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copies no more than the field holds and always ends it with a zero byte.
        qstrncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path);
        // When socket() fails, connect() is not tried, and the branch below has nothing to close.
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (fd >= 0)
                ::close(fd);
            bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                           QStringLiteral("no PipeWire at ") + QString::fromUtf8(socketPath)));
            return;
        }
        // QDBusUnixFileDescriptor duplicates the descriptor it is given, so the message has its
        // own copy and the local one must be closed here, or one would leak per call. The same
        // holds for pair[0] below.
        bus.send(call.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(fd))));
        ::close(fd);
        return;
    }
    // A socket whose other end is closed at once: PipeWire finds nobody.
    // For CloseSession the other end is held, silent.
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        bus.send(call.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                       QStringLiteral("socketpair failed")));
        return;
    }
    // While this end is open the client's reads simply wait; closing it would show them an end of
    // stream. The destructor closes it.
    if (castMode == CastMode::CloseSession)
        heldSocket = pair[1];
    else
        ::close(pair[1]);
    bus.send(call.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(pair[0]))));
    ::close(pair[0]);
    if (castMode == CastMode::CloseSession) {
        // Copied now, so the signal goes to this session even if another one is created before the
        // timer fires.
        const QString session = sessionPath;
        QTimer::singleShot(0, this, [this, session] {
            QDBusMessage closed = QDBusMessage::createSignal(session, QStringLiteral("org.freedesktop.portal.Session"),
                                                             QStringLiteral("Closed"));
            closed << QVariantMap();
            QDBusConnection(serviceConnection).send(closed);
        });
    }
}

// Sends only the signal: the session object stays exported, and sessionsClosed does not change, as
// it counts the client's own Close calls. Without a session so far it does nothing.
void PortalStandIn::closeSessionNow()
{
    if (sessionPath.isEmpty())
        return;
    QDBusMessage closed =
        QDBusMessage::createSignal(sessionPath, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Closed"));
    closed << QVariantMap();
    QDBusConnection(serviceConnection).send(closed);
}

void PortalStandIn::closeSession(const QString& path)
{
    ++sessionsClosed;
    QDBusConnection(serviceConnection).unregisterObject(path);
}

QString PortalStandIn::screenshot(const QString& sender, const QVariantMap& options)
{
    // Added first, so that size() below is the number of this call: the first one writes
    // Screenshot-1.png, the second Screenshot-2.png, and no call overwrites an earlier file.
    screenshotOptions << options;
    const QString path = openRequest(sender, options);
    QString file;
    switch (mode) {
    case Mode::Answer:
        file = folder.filePath(QStringLiteral("Screenshot-%1.png").arg(screenshotOptions.size()));
        picture.save(file, "PNG");
        written << file;
        respond(path, 0, {{QStringLiteral("uri"), QUrl::fromLocalFile(file).toString()}});
        break;
    // Name, response code and uri look just as in Answer, so the client can notice the trouble
    // only when it reads the file.
    case Mode::BadFile: {
        file = folder.filePath(QStringLiteral("Screenshot-%1.png").arg(screenshotOptions.size()));
        QFile bad(file);
        if (bad.open(QIODevice::WriteOnly))
            bad.write("not a picture");
        written << file;
        respond(path, 0, {{QStringLiteral("uri"), QUrl::fromLocalFile(file).toString()}});
        break;
    }
    case Mode::IntoPictures: {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        // A missing folder is not created: the client gets response 1, the same as for Cancel, and
        // nothing is added to `written`.
        if (!QFileInfo(pictures).isDir()) {
            respond(path, 1, {});
            break;
        }
        file = QDir(pictures).filePath(QStringLiteral("Screenshot_%1.png").arg(screenshotOptions.size()));
        picture.save(file, "PNG");
        written << file;
        respond(path, 0, {{QStringLiteral("uri"), QUrl::fromLocalFile(file).toString()}});
        break;
    }
    case Mode::Cancel:
        respond(path, 1, {});
        break;
    case Mode::Fail:
        respond(path, 2, {});
        break;
    case Mode::Silent:
        break;
    }
    return path;
}

void PortalStandIn::respond(const QString& path, uint code, const QVariantMap& results)
{
    // After the call's reply, as a portal answers; the request is then gone.
    QTimer::singleShot(0, this, [this, path, code, results] {
        QDBusConnection bus(serviceConnection);
        QObject* request = bus.objectRegisteredAt(path);
        if (!request)
            return; // closed by the client meanwhile
        // Removed before the signal goes out, so a request gets at most one Response and a Close
        // arriving afterwards no longer reaches it.
        bus.unregisterObject(path);
        request->deleteLater();
        QDBusMessage signal =
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << code << results;
        QDBusConnection(serviceConnection).send(signal);
    });
}

#include "PortalStandIn.moc"
