/*
 * Keeps one wireless camera usable across dropped control connections and turns stream grants into
 * frames. A greeted channel enters through adopt(), which copies its address, nonce, owner and
 * firmware and routes later lines to handleEvent() and handleClosed(). openStream() proves the
 * password, and takeStreamReply() starts the MJPEG thread with the granted token. m_owner decides
 * whether closing the stream has to give the camera back. When the channel closes, a timer leads
 * to tryReconnect(), which ends in adopt() again or, with the attempts used up, in gone().
 */
#include "WirelessCamera.h"

#include "CameraConstants.h"
#include "CameraLog.h"
#include "MjpegStreamThread.h"
#include "WirelessControlChannel.h"

#include <QUrl>

using namespace KiruCamera;
using namespace WirelessProtocol;

namespace {
// One value for all cameras of the process, read at the moment a STREAM request is made.
int g_streamReplyWaitMs = WirelessCamera::StreamReplyWaitMs;
}

void WirelessCamera::setStreamReplyWait(int ms)
{
    g_streamReplyWaitMs = ms;
}

// The channel must have greeted already, since id and name come from its hello. Signals that
// adopt() emits from here have no listeners yet, so the creator has to read the state itself, as
// the backend does with offeredFirmware().
WirelessCamera::WirelessCamera(WirelessControlChannel* channel, QObject* parent)
    : KiruCameraObject(KindWirelessCamera, channel->hello().field("id"), channel->hello().field("name"), parent)
{
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(ReconnectDelayMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &WirelessCamera::tryReconnect);
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(SettledAfterMs);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] {
        m_unsettledGreetings = 0;
        m_reconnectsLeft = ReconnectAttempts;
    });
    m_reconnectsLeft = ReconnectAttempts;
    adopt(channel);
}

// Ends the stream while the members still exist: the stream's callbacks hold a bare `this`. A
// virtual call in a destructor runs this class's own version.
WirelessCamera::~WirelessCamera()
{
    closeStream();
}

QString WirelessCamera::host() const { return m_host; }
quint16 WirelessCamera::controlPort() const { return m_port; }

// Makes `channel` the control connection, at construction and after a reconnection. The nonce
// belongs to this greeting, so a STREAM request or answer from the previous connection is
// forgotten.
void WirelessCamera::adopt(WirelessControlChannel* channel)
{
    if (m_channel && m_channel != channel)
        m_channel->deleteLater();
    m_channel = channel;
    channel->setParent(this);
    m_host = channel->host();
    m_port = channel->port();
    const Message& hello = channel->hello();
    m_streamPort = quint16(hello.field("stream").toUInt());
    m_nonce = hello.field("nonce").toLatin1();
    // A greeting alone renews nothing: the attempts come back once this
    // connection has stayed open (m_settleTimer).
    ++m_unsettledGreetings;
    m_settleTimer.start();
    forgetStreamRequest();
    connect(channel, &WirelessControlChannel::eventReceived, this, &WirelessCamera::handleEvent);
    // Catches a STREAM answer that came after openStream() stopped waiting. Replies to other
    // commands, such as BITRATE or NOISE, are ignored here, refusals included.
    connect(channel, &WirelessControlChannel::replyReceived, this, [this](const QByteArray& verb, const Message& reply) {
        if (verb == "STREAM" && m_streamAsked) {
            m_streamAsked = false;
            m_lateStreamReply = reply;
        }
    });
    connect(channel, &WirelessControlChannel::closed, this, &WirelessCamera::handleClosed);
    if (hello.field("name") != getCameraName()) {
        setCameraName(hello.field("name"));
        emit padlensNameChange(getCameraId());
    }
    // parseOwner() can be dereferenced untested because the channel refuses a greeting whose owner
    // does not parse.
    setOwner(*parseOwner(hello.field("owner")), hello.field("holder"));
    setFirmware(hello.field("firmware"), hello.field("update"));
}

// Versions are compared for equality alone: an offer equal to the running version counts as none,
// a different one as an offer. The signal follows a change of the offer, so the same greeting
// after a reconnection stays silent.
void WirelessCamera::setFirmware(const QString& running, const QString& offered)
{
    m_firmware = running;
    const QString newer = offered == running ? QString() : offered;
    if (newer == m_offeredFirmware)
        return;
    m_offeredFirmware = newer;
    if (!newer.isEmpty())
        emit firmwareOffered(getCameraId(), newer);
}

int WirelessCamera::ownStatus() const
{
    return m_owner == Owner::Other ? OwnHeldByOther : OwnMayStream;
}

// Another computer's hold comes before our own streaming state.
int WirelessCamera::connectStatus() const
{
    if (m_owner == Owner::Other)
        return ConnectOccupied;
    return isOccupied() ? ConnectConnected : ConnectFree;
}

// A holder is kept just for Owner::Other. Both members are set before the signal, so that its
// slots read the new state.
void WirelessCamera::setOwner(Owner owner, const QString& holder)
{
    const QHostAddress holderAddress = owner == Owner::Other && !holder.isEmpty() ? QHostAddress(holder) : QHostAddress();
    if (owner == m_owner && holderAddress == m_holder)
        return;
    m_owner = owner;
    m_holder = holderAddress;
    // The callers follow ownership changes through this signal.
    emit padlensIPChange(getCameraId());
}

// Waits briefly for the camera's answer. Example: with a wait of 30 ms and an answer after 80 ms,
// this call returns StartTryLater, the answer is stored through replyReceived, and the next call
// uses it without sending a second STREAM.
int WirelessCamera::openStream()
{
    if (m_lateStreamReply) {
        const Message reply = *m_lateStreamReply;
        m_lateStreamReply.reset();
        return takeStreamReply(reply);
    }
    if (!m_channel || !m_channel->isOpen())
        return StartTryLater;
    if (m_streamAsked)
        return StartTryLater; // still waiting for the camera's answer
    const std::optional<Message> reply = m_channel->request(
        "STREAM", {{"proof", QString::fromLatin1(passwordProof(passcode(), m_nonce))}}, g_streamReplyWaitMs);
    // The connection may have closed during the wait, and handleClosed() then cleared m_channel;
    // no answer can come in that case, so none is expected.
    if (!reply) {
        // The answer may still come; it is kept for the next start.
        m_streamAsked = m_channel && m_channel->isOpen();
        return StartTryLater;
    }
    return takeStreamReply(*reply);
}

// StartOk means that the camera took the request, not that it is free: m_owner stays as it is
// until an OWNER event reports the change.
int WirelessCamera::requestTakeOver()
{
    if (!m_channel || !m_channel->isOpen())
        return StartTryLater;
    const std::optional<Message> reply = m_channel->request(
        "TAKEOVER", {{"proof", QString::fromLatin1(passwordProof(passcode(), m_nonce))}});
    if (!reply)
        return StartFailed;
    if (reply->verb == "OK")
        return StartOk;
    const QByteArray reason = reply->words.first();
    _CameraLog::log(4, "wireless camera %s refused the take-over: %s", qUtf8Printable(getCameraId()),
                    reason.constData());
    return reason == "PASSWORD" ? StartPasswordFailed : StartFailed;
}

// Turns the camera's answer, fresh or late, into a start result. words.first() exists because the
// channel passes on replies with at least one word.
int WirelessCamera::takeStreamReply(const Message& reply)
{
    if (reply.verb == "ERR") {
        const QByteArray reason = reply.words.first();
        _CameraLog::log(4, "wireless camera %s refused the stream: %s", qUtf8Printable(getCameraId()),
                        reason.constData());
        if (reason == "PASSWORD") {
            emit wirelessCameraPasswordFailed(getCameraId());
            return StartPasswordFailed;
        }
        if (reason == "LATER")
            return StartTryLater;
        if (reason == "BUSY")
            setOwner(Owner::Other);
        return StartFailed;
    }
    // The grant and the end of the connection can be read in one go, so m_channel may be null
    // although the answer was OK.
    if (!m_channel || !m_channel->isOpen())
        return StartTryLater;
    const QString token = reply.field("token");
    if (token.isEmpty() || token.size() > 64) {
        m_channel->close(QStringLiteral("stream grant without token"));
        return StartFailed;
    }
    m_owner = Owner::You; // our own grant: not an ownership change to report
    const QByteArray path = "/stream.mjpg?token=" + QUrl::toPercentEncoding(token);
    m_stream = std::make_unique<MjpegStreamThread>(
        m_host, m_streamPort, path, [this](const QImage& frame) { publishFrame(frame); },
        [this](const QString& why) {
            _CameraLog::log(3, "wireless camera %s stream ended: %s", qUtf8Printable(getCameraId()),
                            qUtf8Printable(why));
            notifyStreamLost();
        });
    m_stream->start();
    return StartOk;
}

void WirelessCamera::forgetStreamRequest()
{
    m_streamAsked = false;
    m_lateStreamReply.reset();
}

// Ends the picture alone; giving the camera back is the part of closeStream().
void WirelessCamera::endStream()
{
    if (m_stream) {
        m_stream->stop();
        m_stream.reset();
    }
}

// RELEASE goes out just while the camera is ours, so a stream lost to another computer releases
// nothing. The late answer has to be looked at before forgetStreamRequest() drops it.
void WirelessCamera::closeStream()
{
    endStream();
    if (m_lateStreamReply && m_lateStreamReply->verb == "OK")
        m_owner = Owner::You; // granted meanwhile: give it back below
    forgetStreamRequest();
    if (m_channel && m_channel->isOpen() && m_owner == Owner::You) {
        m_channel->send("RELEASE");
        m_owner = Owner::Free;
    }
}

// True means that the command was sent, not that the camera accepted it. Noise reduction is a
// switch: a value of 7 is sent as 1.
bool WirelessCamera::applyControl(Control control, int value)
{
    if (!m_channel || !m_channel->isOpen())
        return false;
    if (control == Control::Bitrate) {
        m_channel->send("BITRATE", {{"value", QString::number(value)}});
        return true;
    }
    if (control == Control::NoiseReduction) {
        m_channel->send("NOISE", {{"value", QString::number(value ? 1 : 0)}});
        return true;
    }
    return false;
}

// The channel's checkEvent() has passed the event, which is why words.first(), the owner and the
// port are used untested.
void WirelessCamera::handleEvent(const Message& event)
{
    const QByteArray what = event.words.first();
    if (what == "OWNER") {
        setOwner(*parseOwner(event.field("value")), event.field("holder"));
    } else if (what == "STOLEN") {
        // The owner changes before streaming stops, because closeStream() would send RELEASE for
        // Owner::You.
        const bool wasStreaming = isOccupied();
        m_owner = Owner::Other;
        m_holder = QHostAddress();
        if (wasStreaming)
            stopStreaming();
        emit wifiCameraIsStealed(getCameraId());
        emit padlensIPChange(getCameraId());
    } else if (what == "FIRMWARE") {
        setFirmware(event.field("firmware"), event.field("update"));
    } else if (what == "NAME") {
        setCameraName(event.field("value"));
        emit padlensNameChange(getCameraId());
    } else if (what == "ADDRESS") {
        QString host;
        parseAddress(event.field("host"), &host, nullptr, 1);
        m_host = host;
        // Disconnecting first keeps the old connection's end from reaching handleClosed(), which
        // would start a second reconnection. deleteLater() is needed as this event is being
        // delivered by that very channel.
        m_port = quint16(event.field("port").toUInt());
        // The camera closes the old connection; reach it at the new address.
        if (m_channel)
            m_channel->disconnect(this);
        if (m_channel)
            m_channel->deleteLater();
        m_channel = nullptr;
        if (isOccupied())
            stopStreaming();
        m_reconnectsLeft = ReconnectAttempts;
        tryReconnect();
        emit padlensIPChange(getCameraId());
    }
}

// Stopping the settle timer keeps a short connection from renewing the attempts. A running picture
// stream is left alone. The channel may still be inside request() further up the stack, hence
// deleteLater().
void WirelessCamera::handleClosed()
{
    m_settleTimer.stop();
    forgetStreamRequest();
    if (m_channel)
        m_channel->deleteLater();
    m_channel = nullptr;
    if (m_reconnectsLeft > 0)
        m_reconnectTimer.start();
    else
        emit gone(this);
}

// Spends one attempt. Example: a settled camera that is switched off fails with 2, 1 and 0
// attempts left, then gone() is emitted. One that greets and hangs up each time reaches gone()
// with several unsettled greetings, which makes misbehaving() true.
void WirelessCamera::tryReconnect()
{
    if (isRemoved())
        return;
    --m_reconnectsLeft;
    auto* channel = new WirelessControlChannel(this);
    connect(channel, &WirelessControlChannel::helloReceived, this, [this, channel] {
        // A different camera at this address counts as a failed attempt: close() emits closed, and
        // the handler below retries or gives up.
        if (channel->hello().field("id") != getCameraId()) {
            channel->close(QStringLiteral("another camera answers at this address"));
            return;
        }
        // Removes the two handlers of the attempt, so that adopt()'s own connections are the ones
        // left.
        channel->disconnect(this);
        adopt(channel);
    });
    connect(channel, &WirelessControlChannel::closed, this, [this, channel] {
        if (channel == m_channel)
            return; // adopted; handled by handleClosed
        channel->deleteLater();
        if (m_reconnectsLeft > 0)
            m_reconnectTimer.start();
        else
            emit gone(this);
    });
    channel->connectTo(m_host, m_port);
}
