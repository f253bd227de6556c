/*
 * Drives the portal through a chain of asynchronous steps, where the answer of one starts the
 * next: open() makes the session, askCursorModes() reads a property, selectSources() and start()
 * follow, and openRemote() fetches the descriptor that `opened` hands out. Three steps go through
 * a PortalRequest from newRequest(), whose failure ends in fail(); the other two are plain D-Bus
 * calls with watchers. The steps share `session`, the object path that later calls name, and
 * `finished`, which lets one outcome through per open(). `isOpen` decides whether an end from the
 * portal's side is told as `closed` or as a failure.
 */
#include "PortalScreenCast.h"

#include "PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr const char* ScreenCastInterface = "org.freedesktop.portal.ScreenCast";
constexpr const char* SessionInterface = "org.freedesktop.portal.Session";
// These constants are uint because the type held in the QVariant becomes the D-Bus type: an int
// would go out as a signed number where the portal expects an unsigned one.
constexpr uint SourceMonitor = 1;
constexpr uint CursorHidden = 1;
constexpr uint CursorEmbedded = 2;
constexpr uint PersistUntilRevoked = 2;

// Takes the path as a D-Bus object path or as a plain string. A missing value gives an empty
// string, which open() reads as no session.
QString pathOf(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// The first stream of Start's answer: a(ua{sv}), the node and its size.
bool firstStream(const QVariant& streams, quint32* node, QSize* size)
{
    // Qt hands over a nested type like this one as an unread QDBusArgument. An absent value or one
    // of another type stops here, with `node` and `size` untouched.
    if (streams.userType() != qMetaTypeId<QDBusArgument>())
        return false;
    const QDBusArgument argument = streams.value<QDBusArgument>();
    bool found = false;
    argument.beginArray();
    while (!argument.atEnd()) {
        quint32 id = 0;
        QVariantMap properties;
        argument.beginStructure();
        argument >> id >> properties;
        argument.endStructure();
        // Later streams are still read, since the array can only be left at its end: with nodes 41
        // and 57, 41 is kept and 57 is read and skipped.
        if (found)
            continue;
        found = true;
        *node = id;
        // The size is optional: without it `*size` keeps the caller's value, which is an empty
        // QSize in start().
        const QVariant sizeValue = properties.value(QStringLiteral("size"));
        if (sizeValue.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument pair = sizeValue.value<QDBusArgument>();
            int width = 0, height = 0;
            pair.beginStructure();
            pair >> width >> height;
            pair.endStructure();
            *size = QSize(width, height);
        }
    }
    argument.endArray();
    return found;
}
}

PortalScreenCast::PortalScreenCast(const QDBusConnection& connection, QObject* parent)
    : QObject(parent)
    , bus(connection)
    , answerMs(PortalRequest::DefaultAnswerMs)
{
}

PortalRequest* PortalScreenCast::newRequest()
{
    auto* request = new PortalRequest(bus, this);
    request->setAnswerTime(answerMs);
    connect(request, &PortalRequest::failed, this, &PortalScreenCast::fail);
    return request;
}

PortalScreenCast::~PortalScreenCast()
{
    close();
}

void PortalScreenCast::askCursorModes()
{
    // A property read answers directly and not through a Request object, so it needs a watcher and
    // no PortalRequest.
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(PortalRequest::Service),
                                                      QLatin1String(PortalRequest::ObjectPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QLatin1String(ScreenCastInterface) << QStringLiteral("AvailableCursorModes");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        // The session may have ended while the property was on its way; no further step may start
        // then.
        if (finished)
            return;
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // A portal without the property offers no cursor choice.
        selectSources(reply.isError() ? 0 : reply.value().variant().toUInt());
    });
}

void PortalScreenCast::open(const QString& token)
{
    restoreToken = token;
    finished = false;
    auto* request = newRequest();
    connect(request, &PortalRequest::answered, this, [this, request](const QVariantMap& results) {
        // Deleted later, since this runs inside the request's own signal.
        request->deleteLater();
        session = pathOf(results.value(QStringLiteral("session_handle")));
        if (session.isEmpty()) {
            fail(ScreenError::Failed, QStringLiteral("the portal made no session"));
            return;
        }
        // Watched as soon as the path is known, so that an end during the later steps is noticed
        // too. The disconnects in close() and sessionClosed() have to name the same path,
        // interface and slot.
        bus.connect(QLatin1String(PortalRequest::Service), session, QLatin1String(SessionInterface),
                    QStringLiteral("Closed"), this, SLOT(sessionClosed(QVariantMap)));
        askCursorModes();
    });
    // Sent last, with the handlers in place. The session's token is separate from the handle_token
    // that PortalRequest adds to the same options.
    request->call(QLatin1String(ScreenCastInterface), QStringLiteral("CreateSession"), {},
                  {{QStringLiteral("session_handle_token"), PortalRequest::newToken()}});
}

// `cursorModes` is a bit mask: 3 has both bits and picks embedded, 1 picks hidden, and 0 sends no
// cursor_mode, which leaves the cursor to the portal's default.
void PortalScreenCast::selectSources(uint cursorModes)
{
    QVariantMap options{{QStringLiteral("types"), SourceMonitor},
                        {QStringLiteral("multiple"), false},
                        {QStringLiteral("persist_mode"), PersistUntilRevoked}};
    // The cursor drawn into the picture, as the X11 recording shows it;
    // hidden when the portal cannot draw it.
    if (cursorModes & CursorEmbedded)
        options.insert(QStringLiteral("cursor_mode"), CursorEmbedded);
    else if (cursorModes & CursorHidden)
        options.insert(QStringLiteral("cursor_mode"), CursorHidden);
    if (!restoreToken.isEmpty())
        options.insert(QStringLiteral("restore_token"), restoreToken);
    auto* request = newRequest();
    connect(request, &PortalRequest::answered, this, [this, request](const QVariantMap&) {
        request->deleteLater();
        start();
    });
    request->call(QLatin1String(ScreenCastInterface), QStringLiteral("SelectSources"),
                  {QVariant::fromValue(QDBusObjectPath(session))}, options);
}

void PortalScreenCast::start()
{
    auto* request = newRequest();
    connect(request, &PortalRequest::answered, this, [this, request](const QVariantMap& results) {
        request->deleteLater();
        quint32 node = 0;
        QSize size;
        if (!firstStream(results.value(QStringLiteral("streams")), &node, &size)) {
            fail(ScreenError::Failed, QStringLiteral("the portal started no stream"));
            return;
        }
        // Told before the remote is opened, so the caller has the token even if openRemote()
        // fails.
        const QString token = results.value(QStringLiteral("restore_token")).toString();
        if (!token.isEmpty())
            emit restoreTokenGiven(token);
        openRemote(node, size);
    });
    // The empty string is the parent window: none is named for the dialog.
    request->call(QLatin1String(ScreenCastInterface), QStringLiteral("Start"),
                  {QVariant::fromValue(QDBusObjectPath(session)), QString()}, {});
}

// The node and the size travel through the lambda to `opened`, because this call's answer holds
// nothing but the descriptor.
void PortalScreenCast::openRemote(quint32 node, QSize size)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(PortalRequest::Service),
                                                          QLatin1String(PortalRequest::ObjectPath),
                                                          QLatin1String(ScreenCastInterface),
                                                          QStringLiteral("OpenPipeWireRemote"));
    message << QVariant::fromValue(QDBusObjectPath(session)) << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, node, size](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
                if (finished)
                    return;
                if (reply.isError() || !reply.value().isValid()) {
                    fail(ScreenError::NoPipeWire, reply.isError()
                             ? reply.error().name() + QLatin1String(": ") + reply.error().message()
                             : QStringLiteral("the portal gave no PipeWire remote"));
                    return;
                }
                // The descriptor in the reply is closed with it: a copy of our own.
                const int fd = fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 3);
                // The copy takes the lowest free number from 3 up, clear of the standard streams,
                // and is closed on exec. A negative value means no copy was made, for example at
                // the descriptor limit.
                if (fd < 0) {
                    fail(ScreenError::NoPipeWire, QStringLiteral("the PipeWire remote could not be kept"));
                    return;
                }
                // Both flags are set before the signal, so a Closed that comes after it is told as
                // `closed` and not as a failure.
                finished = true;
                isOpen = true;
                emit opened(fd, node, size);
            });
}

// The first outcome wins and later ones are dropped. The signal comes last, when the session is
// already closed, so a receiver may call open() again from its slot.
void PortalScreenCast::fail(ScreenError error, const QString& detail)
{
    if (finished)
        return;
    finished = true;
    close();
    emit failed(error, detail);
}

void PortalScreenCast::sessionClosed(const QVariantMap&)
{
    // Remembered before `isOpen` is cleared. With `session` cleared as well, the close() inside
    // fail() sends nothing to a session that is already gone.
    const bool wasOpen = isOpen;
    bus.disconnect(QLatin1String(PortalRequest::Service), session, QLatin1String(SessionInterface),
                   QStringLiteral("Closed"), this, SLOT(sessionClosed(QVariantMap)));
    session.clear();
    isOpen = false;
    if (wasOpen)
        emit closed();
    else
        fail(ScreenError::StreamEnded, QStringLiteral("the portal closed the session"));
}

void PortalScreenCast::close()
{
    if (session.isEmpty())
        return;
    // Disconnected before Close is sent, so an end asked for here does not come back as
    // sessionClosed(). The call does not wait for a reply, and the cleared path makes a second
    // close() do nothing.
    bus.disconnect(QLatin1String(PortalRequest::Service), session, QLatin1String(SessionInterface),
                   QStringLiteral("Closed"), this, SLOT(sessionClosed(QVariantMap)));
    bus.call(QDBusMessage::createMethodCall(QLatin1String(PortalRequest::Service), session,
                                            QLatin1String(SessionInterface), QStringLiteral("Close")),
             QDBus::NoBlock);
    session.clear();
    isOpen = false;
}
