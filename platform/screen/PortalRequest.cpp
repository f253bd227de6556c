/*
 * Makes one portal call over D-Bus and turns its outcome into one signal, answered() or failed().
 * The answer is not the call's reply but a Response signal on a request object, so call() works
 * out that object's path and listens there before sending. The Response, an error reply and the
 * timer compete to end the request; whichever comes first sets `done`, and the others then do
 * nothing.
 */
#include "PortalRequest.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <atomic>

namespace {
constexpr const char* RequestInterface = "org.freedesktop.portal.Request";
constexpr uint ResponseDone = 0;
constexpr uint ResponseCancelled = 1;
}

PortalRequest::PortalRequest(const QDBusConnection& connection, QObject* parent)
    : QObject(parent)
    , bus(connection)
{
    answerTimer.setSingleShot(true);
    connect(&answerTimer, &QTimer::timeout, this, &PortalRequest::giveUp);
}

PortalRequest::~PortalRequest()
{
    unlisten();
}

// The process id and a counter keep tokens apart: process 4321 gets kiru_4321_1, then kiru_4321_2.
// The token becomes part of an object path, so it holds only letters, digits and underscores.
QString PortalRequest::newToken()
{
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("kiru_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

void PortalRequest::listen(const QString& path)
{
    requestPath = path;
    bus.connect(QLatin1String(Service), requestPath, QLatin1String(RequestInterface), QStringLiteral("Response"),
                this, SLOT(response(uint, QVariantMap)));
}

// An empty path means that nothing is listened to, so this may be called repeatedly.
void PortalRequest::unlisten()
{
    if (requestPath.isEmpty())
        return;
    bus.disconnect(QLatin1String(Service), requestPath, QLatin1String(RequestInterface), QStringLiteral("Response"),
                   this, SLOT(response(uint, QVariantMap)));
    requestPath.clear();
}

void PortalRequest::call(const QString& interface, const QString& method, const QVariantList& arguments,
                         QVariantMap options)
{
    // This failure is emitted before call() returns, so receivers must be connected beforehand.
    if (!bus.isConnected()) {
        done = true;
        emit failed(ScreenError::NoPortal, QStringLiteral("no session bus"));
        return;
    }
    const QString token = newToken();
    options.insert(QStringLiteral("handle_token"), token);
    // ":1.42" answers at ".../request/1_42/<token>".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // Listening starts before the call is sent; a quick Response could otherwise pass unheard.
    listen(QStringLiteral("%1/request/%2/%3").arg(QLatin1String(ObjectPath), sender, token));

    QDBusMessage message =
        QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(ObjectPath), interface, method);
    message.setArguments(QVariantList(arguments) << options);
    // The call's own reply may take as long as the answer (the timer ends both).
    answerTimer.start(answerMs);
    // The extra second lets the timer fire before D-Bus gives up on the reply: with answerMs at
    // 5000 the call would time out at 6000, so silence is told as NoAnswer and not as Failed.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, answerMs + 1000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *call;
        // The Response or the timer may have ended the request before this reply was handled.
        if (done)
            return;
        if (reply.isError()) {
            const QDBusError error = reply.error();
            // These errors mean that the portal, or this interface or method of it, is not there;
            // other errors count as a failed request.
            const bool absent = error.type() == QDBusError::ServiceUnknown
                || error.type() == QDBusError::UnknownInterface || error.type() == QDBusError::UnknownMethod
                || error.type() == QDBusError::UnknownObject;
            done = true;
            answerTimer.stop();
            unlisten();
            emit failed(absent ? ScreenError::NoPortal : ScreenError::Failed,
                        error.name() + QLatin1String(": ") + error.message());
            return;
        }
        // Portals older than the handle_token option chose their own path.
        const QString path = reply.value().path();
        if (path != requestPath) {
            unlisten();
            listen(path);
        }
    });
}

void PortalRequest::response(uint code, const QVariantMap& results)
{
    if (done)
        return;
    // Set before the signal goes out, so that a late reply or timeout finds the request already
    // ended.
    done = true;
    answerTimer.stop();
    unlisten();
    if (code == ResponseDone)
        emit answered(results);
    else if (code == ResponseCancelled)
        emit failed(ScreenError::Cancelled, QStringLiteral("the request was cancelled"));
    else
        emit failed(ScreenError::Failed, QStringLiteral("the portal answered %1").arg(code));
}

void PortalRequest::giveUp()
{
    if (done)
        return;
    done = true;
    // The portal drops a closed request without answering it; a portal
    // stuck on its own dialog then takes the next request afresh.
    const QString path = requestPath;
    // This clears requestPath, which is why the path was copied first for the Close call. That
    // call does not wait for a reply.
    unlisten();
    if (!path.isEmpty())
        bus.call(QDBusMessage::createMethodCall(QLatin1String(Service), path, QLatin1String(RequestInterface),
                                                QStringLiteral("Close")),
                 QDBus::NoBlock);
    emit failed(ScreenError::NoAnswer,
                QStringLiteral("the portal did not answer within %1 ms; the request was closed").arg(answerMs));
}
