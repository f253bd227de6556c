/*
 * Speaks the line protocol with one camera over TCP. Bytes become lines in readLines() and
 * messages in handleLine(), which demands a valid greeting first and then sorts events from
 * replies. Commands are queued in m_pending as they are sent, and replies must come back in that
 * order. request() waits for its reply in place, while other replies go out through replyReceived.
 * A breach of the protocol ends in close(), after which the channel stays closed; a new connection
 * needs a new channel.
 */
#include "WirelessControlChannel.h"

#include "CameraLog.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

using namespace WirelessProtocol;

// The greeting timer is started in connectTo(), so it covers connecting as well as the wait for
// HELLO.
WirelessControlChannel::WirelessControlChannel(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    m_helloTimer.setSingleShot(true);
    m_helloTimer.setInterval(HelloTimeoutMs);
    connect(&m_helloTimer, &QTimer::timeout, this, [this] { close(QStringLiteral("no greeting")); });
    connect(m_socket, &QTcpSocket::readyRead, this, &WirelessControlChannel::readLines);
    // Lines that arrived with the end of the connection still count (a new
    // address is announced just before the camera hangs up).
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        readLines();
        close(QStringLiteral("connection closed"));
    });
    // An error and the disconnection may both be signalled; the first one closes the channel and
    // the second finds m_closed set.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        readLines();
        close(m_socket->errorString());
    });
}

// abort() can signal a disconnection, so the handlers are cut first; otherwise closed() would be
// emitted from a channel being destroyed.
WirelessControlChannel::~WirelessControlChannel()
{
    m_closed = true;
    m_socket->disconnect(this);
    m_socket->abort();
}

void WirelessControlChannel::connectTo(const QString& host, quint16 port)
{
    m_host = host;
    m_port = port;
    m_helloTimer.start();
    m_socket->connectToHost(host, port);
}

bool WirelessControlChannel::isOpen() const
{
    return !m_closed && m_gotHello && m_socket->state() == QAbstractSocket::ConnectedState;
}

// The verb is queued even if nobody waits for its reply, because handleLine() matches each reply
// with the oldest entry. Without an open connection the command is dropped silently.
void WirelessControlChannel::send(const QByteArray& verb, const QList<QPair<QByteArray, QString>>& fields)
{
    if (!isOpen())
        return;
    m_pending.append(verb);
    m_socket->write(format(verb, {}, fields));
}

// Returns nothing when the channel is not open, on a timeout, and when called from a slot while
// another request is waiting.
std::optional<Message> WirelessControlChannel::request(const QByteArray& verb,
                                                       const QList<QPair<QByteArray, QString>>& fields,
                                                       int timeoutMs)
{
    if (!isOpen() || !m_waitVerb.isEmpty())
        return std::nullopt;
    m_waited.reset();
    send(verb, fields);
    m_waitVerb = verb;
    m_socket->flush();
    // A negative time would make a QDeadlineTimer that does not expire, hence the lower bound.
    // With 0 the loop is skipped and the reply comes later through replyReceived.
    QDeadlineTimer deadline(std::max(0, timeoutMs));
    // One deadline for the whole wait, whatever arrives: half a line waits
    // for its rest only until then, and a stream of events is read only until
    // then (a camera that never stops talking cannot hold the caller).
    while (!m_waited && !m_closed && !deadline.hasExpired()) {
        // Lines are read here explicitly because Qt does not emit readyRead again when this runs
        // inside a slot of that signal. More than MaxLineLength bytes without a line end also go
        // to readLines(), which closes the channel.
        if (m_socket->canReadLine() || m_socket->bytesAvailable() > MaxLineLength)
            readLines();
        else if (!m_socket->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
    }
    // With the wait over, a late reply goes to replyReceived. Its verb stays in m_pending, so the
    // order of the replies still holds.
    m_waitVerb.clear();
    std::optional<Message> result = m_waited;
    m_waited.reset();
    return result;
}

// m_closed is set before abort(), whose disconnected signal leads back into readLines() and
// close(); both then return at once. So closed() is emitted once, after the state is final.
void WirelessControlChannel::close(const QString& reason)
{
    if (m_closed)
        return;
    m_closed = true;
    m_helloTimer.stop();
    m_socket->abort();
    _CameraLog::log(4, "wireless camera %s:%u: %s", qUtf8Printable(m_host), unsigned(m_port), qUtf8Printable(reason));
    emit closed(reason);
}

void WirelessControlChannel::readLines()
{
    // m_closed is tested again for each line, as handling one may close the channel.
    while (!m_closed && m_socket->canReadLine()) {
        QByteArray line = m_socket->readLine(MaxLineLength + 2);
        // A piece without its line end did not fit the limit.
        if (!line.endsWith('\n')) {
            close(QStringLiteral("line too long"));
            return;
        }
        line.chop(1);
        handleLine(line);
    }
    // Limits what a camera can pile up by sending no line end.
    if (!m_closed && m_socket->bytesAvailable() > MaxLineLength)
        close(QStringLiteral("line too long"));
}

// WirelessCamera relies on these checks: it dereferences the parsed owner and narrows the stream
// port to 16 bits without testing. Holder and firmware fields may be missing, but must be valid
// when present.
bool WirelessControlChannel::checkHello(const Message& m) const
{
    bool portOk = false;
    const uint stream = m.field("stream").toUInt(&portOk);
    return m.verb == "HELLO" && m.field("version") == QString::number(Version) && isValidCameraId(m.field("id"))
        && !m.field("name").isEmpty() && m.field("name").size() <= 64 && parseOwner(m.field("owner"))
        && portOk && stream > 0 && stream < 65536 && m.field("nonce").size() >= 16
        && (!m.has("holder") || isValidHolder(m.field("holder"))) && firmwareFieldsValid(m);
}

bool WirelessControlChannel::firmwareFieldsValid(const Message& m)
{
    return (!m.has("firmware") || isValidFirmwareVersion(m.field("firmware")))
        && (!m.has("update") || isValidFirmwareVersion(m.field("update")));
}

// An event not listed here counts as a breach of the protocol, and the caller closes the
// connection. One word per event is what lets handlers use words.first().
bool WirelessControlChannel::checkEvent(const Message& m) const
{
    if (m.words.size() != 1)
        return false;
    const QByteArray& what = m.words.first();
    if (what == "OWNER")
        return parseOwner(m.field("value")).has_value() && (!m.has("holder") || isValidHolder(m.field("holder")));
    if (what == "STOLEN")
        return true;
    if (what == "NAME")
        return !m.field("value").isEmpty() && m.field("value").size() <= 64;
    if (what == "FIRMWARE")
        return m.has("firmware") && firmwareFieldsValid(m);
    if (what == "ADDRESS") {
        bool ok = false;
        const uint port = m.field("port").toUInt(&ok);
        return ok && port > 0 && port < 65536 && parseAddress(m.field("host"), nullptr, nullptr, 1);
    }
    return false;
}

void WirelessControlChannel::handleLine(const QByteArray& line)
{
    const std::optional<Message> parsed = parse(line);
    if (!parsed) {
        close(QStringLiteral("malformed line"));
        return;
    }
    const Message& m = *parsed;
    if (!m_gotHello) {
        if (!checkHello(m)) {
            close(QStringLiteral("bad greeting"));
            return;
        }
        // The state is complete before the signal, since its slots read hello() and may already
        // send.
        m_gotHello = true;
        m_hello = m;
        m_helloTimer.stop();
        emit helloReceived();
        return;
    }
    if (m.verb == "EVENT") {
        if (!checkEvent(m)) {
            close(QStringLiteral("unknown event"));
            return;
        }
        emit eventReceived(m);
        return;
    }
    // Example: with BITRATE and then STREAM pending, "OK BITRATE" takes the first entry and "ERR
    // LATER STREAM" the second. Had STREAM been answered first, the channel would close.
    if ((m.verb == "OK" || m.verb == "ERR") && !m.words.isEmpty() && !m_pending.isEmpty()) {
        const QByteArray expected = m_pending.takeFirst();
        // ERR carries the reason first and the command second.
        const QByteArray answered = m.verb == "OK" ? m.words.first() : m.words.value(1);
        if (answered != expected) {
            close(QStringLiteral("reply out of order"));
            return;
        }
        // The reply goes either to the waiting request() or to the signal, not to both.
        if (!m_waitVerb.isEmpty() && expected == m_waitVerb && !m_waited)
            m_waited = m;
        else
            emit replyReceived(expected, m);
        return;
    }
    close(QStringLiteral("unexpected line"));
}
