/*
 * Runs one HTTP/1.1 connection as a small state machine. readable() gathers the head, asks the
 * planner what to do, and feeds body bytes to a sink file or memory; once Content-Length is
 * reached, respond() calls the handler and sendAnswer() writes the result. Streamed answers go out
 * through pump(), driven by the socket's written signals, and reset() then readies the connection
 * for its next request. The flags m_haveHead, m_answering and m_stalled decide which step may run.
 */
#include "StandInHttp.h"

#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int MaxHead = 64 * 1024;
constexpr qint64 MaxMemoryBody = 64 * 1024 * 1024;
constexpr qint64 Chunk = 256 * 1024;

QMap<QString, QString> parseQuery(const QByteArray& text)
{
    QMap<QString, QString> out;
    // Plus signs become spaces before percent decoding, so an encoded plus survives: "q=a+b%2Bc"
    // gives "a b+c". A pair without "=" gets an empty value, and the last of repeated keys wins.
    for (const QByteArray& pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        QByteArray key = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        key.replace('+', ' ');
        value.replace('+', ' ');
        out.insert(QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value));
    }
    return out;
}

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 308: return "Resume Incomplete";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 429: return "Too Many Requests";
    // Codes not listed get a general text: 503 gives "Server Error", 418 gives "Status".
    default: return status >= 500 ? "Server Error" : "Status";
    }
}
}

StandInConnection::StandInConnection(QTcpSocket* socket, Planner planner, QObject* parent)
    : QObject(parent), m_socket(socket), m_planner(std::move(planner))
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &StandInConnection::readable);
    connect(socket, &QTcpSocket::bytesWritten, this, &StandInConnection::pump);
    // On TLS, pump() also counts encrypted bytes still waiting, so it must be woken when those
    // drain too.
    if (auto* tls = qobject_cast<QSslSocket*>(socket))
        connect(tls, &QSslSocket::encryptedBytesWritten, this, &StandInConnection::pump);
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        reportCut();
        deleteLater();
    });
}

void StandInConnection::reportCut()
{
    // The body stopped before its end (the client went, or a fault cut it):
    // the handler keeps what arrived, as a resumable session does.
    if (!m_haveHead || m_answering || m_request.bodySize >= m_expected || m_cutReported)
        return;
    m_cutReported = true;
    m_request.cut = true;
    // The flush comes first so the handler finds the received bytes in the file. Its answer is
    // discarded, as there is no one left to send it to.
    if (m_plan.sink)
        m_plan.sink->flush();
    if (m_plan.answer)
        m_plan.answer(m_request);
}

bool StandInConnection::parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2)
        return false;
    m_request = StandInRequest();
    m_request.method = first[0];
    const QByteArray target = first[1];
    const int mark = target.indexOf('?');
    m_request.path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
    m_request.rawQuery = QString::fromLatin1(mark < 0 ? QByteArray() : target.mid(mark + 1));
    m_request.query = parseQuery(m_request.rawQuery.toLatin1());
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        // Names are stored in lower case, as header() is called with lower-case names; when one
        // repeats, the last value wins.
        if (colon > 0)
            m_request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // A missing or non-numeric length reads as 0, meaning no body. A negative one makes parsing
    // fail, and the caller aborts.
    m_expected = m_request.header("content-length").toLongLong();
    m_closeAfter = m_request.header("connection").toLower() == "close";
    return m_expected >= 0;
}

void StandInConnection::readable()
{
    if (m_stalled || m_answering)
        return;
    if (!m_haveHead) {
        m_buffer += m_socket->readAll();
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_buffer.size() > MaxHead)
                m_socket->abort();
            return;
        }
        if (!parseHead(m_buffer.left(end))) {
            m_socket->abort();
            return;
        }
        // The read may have run past the blank line; those bytes already belong to the body.
        const QByteArray rest = m_buffer.mid(end + 4);
        m_buffer.clear();
        m_haveHead = true;
        // The planner runs before the body is consumed, so its sink can take the data from the
        // first byte.
        m_plan = m_planner(m_request);
        // The declared length is checked, so an oversized body is refused before it is collected
        // in memory.
        if (!m_plan.sink && m_expected > MaxMemoryBody) {
            m_socket->abort();
            return;
        }
        if (!rest.isEmpty())
            bodyBytes(rest);
    } else {
        bodyBytes(m_socket->read(Chunk * 4));
        // readyRead is not repeated for data already buffered, so the rest, beyond 1 MiB per turn,
        // is fetched through the event loop.
        if (m_socket->bytesAvailable() > 0)
            QTimer::singleShot(0, this, &StandInConnection::readable);
    }
    // A request without a body passes at once, since 0 >= 0.
    if (m_haveHead && !m_answering && !m_stalled && m_request.bodySize >= m_expected)
        respond();
}

void StandInConnection::bodyBytes(const QByteArray& data)
{
    QByteArray part = data.left(m_expected - m_request.bodySize);
    // The part is trimmed to end exactly at the limit: with 900 bytes received, a drop at 1000 and
    // 300 arriving, 100 are kept and the connection is cut. A limit at or above the expected
    // length has no effect, and if both faults are set the smaller limit acts.
    if (m_plan.dropAfterBytes >= 0 && m_request.bodySize + part.size() >= m_plan.dropAfterBytes)
        part.truncate(int(m_plan.dropAfterBytes - m_request.bodySize));
    if (m_plan.stallAfterBytes >= 0 && m_request.bodySize + part.size() >= m_plan.stallAfterBytes)
        part.truncate(int(qMax<qint64>(0, m_plan.stallAfterBytes - m_request.bodySize)));
    if (m_plan.sink)
        m_plan.sink->write(part);
    else
        m_request.body += part;
    m_request.bodySize += part.size();
    if (m_plan.dropAfterBytes >= 0 && m_request.bodySize >= m_plan.dropAfterBytes && m_request.bodySize < m_expected) {
        reportCut();
        m_socket->abort();
        return;
    }
    if (m_plan.stallAfterBytes >= 0 && m_request.bodySize >= m_plan.stallAfterBytes && m_request.bodySize < m_expected)
        m_stalled = true; // reads no more: the client's window fills
}

void StandInConnection::respond()
{
    // Set before the handler runs: from here readable() leaves new bytes in the socket, and a
    // disconnect no longer counts as a cut body.
    m_answering = true;
    if (m_plan.sink)
        m_plan.sink->flush();
    StandInAnswer answer = m_plan.answer ? m_plan.answer(m_request) : StandInAnswer(404, "{}");
    if (m_plan.dropAnswer) {
        m_socket->abort(); // done at the service, but the answer is lost on the way
        return;
    }
    if (m_plan.delayMs > 0) {
        QPointer<StandInConnection> guard(this);
        // The wait goes through the event loop, so other connections keep moving; if this one is
        // deleted meanwhile, nothing is sent.
        QTimer::singleShot(m_plan.delayMs, this, [guard, answer] {
            if (guard)
                guard->sendAnswer(answer);
        });
        return;
    }
    sendAnswer(answer);
}

void StandInConnection::sendAnswer(const StandInAnswer& answer)
{
    qint64 length = answer.body.size();
    // A generated answer takes precedence over a file, and a file over the in-memory body.
    m_generating = answer.generatedLength >= 0;
    if (m_generating) {
        length = answer.generatedLength;
        m_outLeft = length;
        m_outSent = 0;
    } else if (!answer.file.isEmpty()) {
        m_out = std::make_unique<QFile>(answer.file);
        // The file is opened before the head is written, so a failure cuts the connection without
        // promising a status or length.
        if (!m_out->open(QIODevice::ReadOnly) || !m_out->seek(answer.fileOffset)) {
            m_socket->abort();
            return;
        }
        length = answer.fileLength;
        m_outLeft = length;
        m_outSent = 0;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (!answer.contentType.isEmpty() && (length > 0 || !answer.file.isEmpty()))
        head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    if (m_closeAfter)
        head += "Connection: close\r\n";
    head += "\r\n";
    m_socket->write(head);
    // An in-memory answer is queued whole, so stallAfterBytes does not affect its sending; that
    // limit acts on answers streamed by pump().
    if (answer.file.isEmpty() && !m_generating) {
        m_socket->write(answer.body);
        reset();
        return;
    }
    pump();
}

void StandInConnection::pump()
{
    if (!m_out && !m_generating)
        return;
    // A TLS socket moves what it encrypted to a buffer of its own: both
    // count, or the whole file would wait in memory for the client.
    auto* tls = qobject_cast<QSslSocket*>(m_socket);
    auto pending = [this, tls] { return m_socket->bytesToWrite() + (tls ? tls->encryptedBytesToWrite() : 0); };
    // Refilling stops at 1 MiB pending; the next written signal resumes it.
    while (m_outLeft > 0 && pending() < 4 * Chunk) {
        qint64 want = qMin(Chunk, m_outLeft);
        // With a stall at 300 KiB, the first pass sends 256 KiB, the second 44 KiB, and the third
        // wants 0 and returns, leaving the connection open and the answer unfinished.
        if (m_plan.stallAfterBytes >= 0)
            want = qMin(want, m_plan.stallAfterBytes - m_outSent);
        if (want <= 0)
            return; // stalled on purpose: the answer stops here
        QByteArray data;
        if (m_generating) {
            data = QByteArray(int(want), 'A');
            // The opening text is 17 bytes and overwrites the first filler bytes; cutting it to
            // the data's size keeps the total equal to Content-Length.
            if (m_outSent == 0)
                data.replace(0, qMin<int>(data.size(), 17), QByteArray("{\"access_token\":\"").left(data.size()));
        } else {
            data = m_out->read(want);
        }
        // The file ended before fileLength, so the promised length cannot be met; cutting the
        // connection shows the client the answer is incomplete.
        if (data.isEmpty()) {
            m_socket->abort();
            return;
        }
        m_socket->write(data);
        m_outLeft -= data.size();
        m_outSent += data.size();
    }
    if (m_outLeft == 0) {
        m_out.reset();
        m_generating = false;
        reset();
    }
}

void StandInConnection::reset()
{
    if (m_closeAfter) {
        // Queued data is still sent before the close. m_answering stays set, so the disconnect is
        // not reported as a cut body.
        m_socket->disconnectFromHost();
        return;
    }
    m_haveHead = false;
    m_answering = false;
    m_stalled = false;
    m_cutReported = false;
    // Replacing the plan also releases its shared hold on the sink file.
    m_plan = StandInPlan();
    m_request = StandInRequest();
    m_expected = 0;
    // Bytes that came in while answering were left unread and will not signal again, so the next
    // request is picked up here.
    if (m_socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &StandInConnection::readable);
}
