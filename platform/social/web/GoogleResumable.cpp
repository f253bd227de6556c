/*
 * Runs one upload as a chain of asynchronous calls that share a Session: open a session, or ask a
 * kept one for its state, send the remaining bytes, and hand the result to the caller. After a
 * passing failure the chain does not send blindly; it waits, asks the session how many bytes it
 * holds and sends from there. The chain ends by calling the Session's callback, so each branch
 * must either start the next step or call it.
 */
#include "GoogleResumable.h"

#include "FileSlice.h"
#include "SocialCodes.h"
#include "SocialLog.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

using GoogleResumable::Dialect;

// State of one upload, shared by its steps. Each pending callback holds a SessionPtr, so it lives
// until the last of them is gone; the client and the file are borrowed and must outlive it.
struct Session
{
    Dialect dialect = Dialect::Ranges;
    WebClient* client = nullptr;
    WebCall open;
    WebApi::Upload upload;
    std::function<void(int, const QJsonObject&)> then;
    QUrl address;
    int failures = 0; // in a row, without the acknowledged offset moving
    qint64 acknowledged = 0;
    // Set at the first loss and not cleared, so an upload opens at most one replacement session.
    bool reopened = false;
};
using SessionPtr = std::shared_ptr<Session>;

void openSession(SNAccessJob* job, const SessionPtr& s);
void sendFrom(SNAccessJob* job, const SessionPtr& s, qint64 offset);
void askStatus(SNAccessJob* job, const SessionPtr& s);

// Wraps a bare token in a JSON object so both dialects answer through the same callback. An empty
// token or a body that is no JSON object is a ProtocolError, although the bytes arrived.
void finish(const SessionPtr& s, int code, const QByteArray& body)
{
    if (code != SocialCode::Ok) {
        s->then(code, {});
        return;
    }
    if (s->dialect == Dialect::UploadCommands) {
        const QString token = QString::fromUtf8(body).trimmed();
        if (token.isEmpty())
            s->then(SocialCode::ProtocolError, {});
        else
            s->then(SocialCode::Ok, QJsonObject{{QStringLiteral("uploadToken"), token}});
        return;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    s->then(doc.isObject() ? SocialCode::Ok : SocialCode::ProtocolError, doc.object());
}

// After a failure that may pass: wait, then ask the session where it stands.
void retryLater(SNAccessJob* job, const SessionPtr& s, const WebAnswer& answer)
{
    const int code = s->client->retryLater(job, answer, &s->failures, [job, s] { askStatus(job, s); });
    if (code != SocialCode::Ok)
        s->then(code, {});
}

void sessionLost(SNAccessJob* job, const SessionPtr& s)
{
    // The service forgot the session (it lasts about a week): the file is
    // not there, so a new session is the only way on.
    if (s->reopened) {
        s->then(SocialCode::NotFound, {});
        return;
    }
    SocialLog::log(4, "An upload session was forgotten by the service; a new one is opened");
    s->reopened = true;
    s->address.clear();
    openSession(job, s);
}

void openSession(SNAccessJob* job, const SessionPtr& s)
{
    s->client->call(job, s->open, [job, s](const WebAnswer& answer) {
        if (answer.code != SocialCode::Ok) {
            s->then(answer.code, {});
            return;
        }
        const QUrl address(QString::fromUtf8(
            answer.header(s->dialect == Dialect::Ranges ? QByteArray("Location") : QByteArray("X-Goog-Upload-URL"))));
        // A missing header leaves an invalid URL, and an address on another origin would take the
        // file elsewhere; both end the upload.
        if (!address.isValid() || !WebClient::sameOrigin(address, s->open.url)) {
            s->then(SocialCode::ProtocolError, {});
            return;
        }
        s->address = address;
        // Handed out before any byte is sent, so a run cut off early can still resume this
        // session.
        if (s->upload.sessionChanged)
            s->upload.sessionChanged(address.toString(QUrl::FullyEncoded));
        sendFrom(job, s, 0);
    });
}

void sendFrom(SNAccessJob* job, const SessionPtr& s, qint64 offset)
{
    const qint64 size = s->upload.size;
    WebCall put;
    put.url = s->address;
    put.signedIn = false; // the session address is the authorisation
    put.retry = false;
    if (s->dialect == Dialect::Ranges) {
        put.verb = "PUT";
        const QByteArray range = size == 0 ? QByteArray("bytes */0")
                                           : "bytes " + QByteArray::number(offset) + '-'
                + QByteArray::number(size - 1) + '/' + QByteArray::number(size);
        put.header({"Content-Range", range});
    } else {
        put.verb = "POST";
        put.header({"X-Goog-Upload-Command", "upload, finalize"});
        put.header({"X-Goog-Upload-Offset", QByteArray::number(offset)});
    }
    QFile* file = s->upload.file;
    // A factory rather than a device, so each send gets a new slice at position 0, holding bytes
    // offset to size - 1.
    put.bodyDevice = [file, offset, size] { return new FileSlice(file, offset, size - offset); };
    auto progress = s->upload.progress;
    // The call counts from the slice's start; adding the offset gives progress over the whole
    // file: 100 sent after 400 is 500.
    put.uploadProgress = [progress, offset, size](qint64 sent, qint64) {
        if (progress)
            progress(offset + sent, size);
    };
    s->client->call(job, put, [job, s](const WebAnswer& answer) {
        const bool active = s->dialect == Dialect::UploadCommands && answer.http == 200
            && answer.header("X-Goog-Upload-Status") == "active";
        if ((answer.http == 200 || answer.http == 201) && !active) {
            finish(s, SocialCode::Ok, answer.body);
            return;
        }
        if (active) {
            askStatus(job, s); // not all of it arrived
            return;
        }
        if (answer.http == 404 || answer.http == 410) {
            sessionLost(job, s);
            return;
        }
        // A 308 means the session is still incomplete and is handled like a passing failure;
        // cancellation and a timeout end the upload here.
        if (answer.code == SocialCode::Canceled || answer.code == SocialCode::TimedOut
            || !(WebClient::isTransient(answer) || answer.http == 308)) {
            s->then(answer.code == SocialCode::Ok ? SocialCode::ProtocolError : answer.code, {});
            return;
        }
        retryLater(job, s, answer);
    });
}

void askStatus(SNAccessJob* job, const SessionPtr& s)
{
    WebCall status;
    status.url = s->address;
    status.signedIn = false;
    status.retry = false;
    if (s->dialect == Dialect::Ranges) {
        status.verb = "PUT";
        status.header({"Content-Range", "bytes */" + QByteArray::number(s->upload.size)});
    } else {
        status.verb = "POST";
        status.header({"X-Goog-Upload-Command", "query"});
    }
    s->client->call(job, status, [job, s](const WebAnswer& answer) {
        const bool commands = s->dialect == Dialect::UploadCommands;
        if ((answer.http == 200 || answer.http == 201)
            && (!commands || answer.header("X-Goog-Upload-Status") == "final")) {
            finish(s, SocialCode::Ok, answer.body); // it had all arrived
            return;
        }
        if (answer.http == 404 || answer.http == 410) {
            sessionLost(job, s);
            return;
        }
        if (answer.http != (commands ? 200 : 308)) {
            if (answer.code == SocialCode::Canceled || !WebClient::isTransient(answer)) {
                s->then(answer.code, {});
                return;
            }
            retryLater(job, s, answer);
            return;
        }
        // "Range: bytes=0-<last>"; none when no byte was kept.
        qint64 next = 0;
        static const QRegularExpression rangePattern(QStringLiteral("^bytes=0-(\\d+)$"));
        if (commands) {
            bool ok = false;
            next = answer.header("X-Goog-Upload-Size-Received").trimmed().toLongLong(&ok);
            // -1 makes the range check below refuse an unreadable count or a state that is neither
            // active nor final.
            if (!ok || answer.header("X-Goog-Upload-Status") != "active")
                next = -1;
        } else {
            // A last byte of 499 gives next 500; without the header next stays 0 and the whole
            // file is sent.
            const QRegularExpressionMatch m = rangePattern.match(QString::fromLatin1(answer.header("Range")).trimmed());
            if (m.hasMatch())
                next = m.captured(1).toLongLong() + 1;
        }
        // Beyond the size, the slice's length would be negative.
        if (next < 0 || next > s->upload.size) {
            s->then(SocialCode::ProtocolError, {});
            return;
        }
        // Only progress past the highest offset so far clears the failure count. If 500 bytes were
        // held and still are, the count stands, so failures without progress keep adding up.
        if (next > s->acknowledged) {
            s->acknowledged = next;
            s->failures = 0;
        }
        sendFrom(job, s, next);
    });
}

}

namespace GoogleResumable {

void run(WebClient& client, SNAccessJob* job, const WebCall& open, const WebApi::Upload& upload,
         std::function<void(int, const QJsonObject&)> then, Dialect dialect)
{
    auto s = std::make_shared<Session>();
    s->dialect = dialect;
    s->client = &client;
    s->open = open;
    s->upload = upload;
    s->then = std::move(then);
    // A kept address is used only on the origin the service has now; otherwise a new session is
    // opened. No offset is stored with it, so the session is asked first.
    const QUrl kept(upload.resumeSession);
    if (kept.isValid() && WebClient::sameOrigin(kept, open.url)) {
        s->address = kept;
        askStatus(job, s);
        return;
    }
    openSession(job, s);
}

}
