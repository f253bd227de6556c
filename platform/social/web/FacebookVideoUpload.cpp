/*
 * Sends one video through the service's start, transfer and finish phases, one chunk at a time.
 * run() either picks up a kept session or calls start(); from then on the service leads, as its
 * answers name the next byte range and an empty range leads to finish(). A shared Session carries
 * offsets, ids and the failure count from callback to callback, and lives as long as one of them
 * holds it.
 */
#include "FacebookVideoUpload.h"

#include "FileSlice.h"
#include "SocialCodes.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace {

// The service's error for a transfer at an offset it did not ask for.
constexpr int WrongOffsetError = 1363037;

// The client and the file within `upload` are plain pointers, so both must outlive the last
// callback.
struct Session
{
    WebClient* client = nullptr;
    QUrl videos;
    QString pageToken;
    WebApi::Upload upload;
    std::function<void(int, QString)> then;
    QString id;      // upload_session_id
    QString videoId;
    qint64 start = 0; // the chunk the service asked for next
    // Exclusive: start 0 and end 4 mean bytes 0 to 3, and start equal to end means none are left.
    qint64 end = 0;
    int failures = 0; // in a row, without a chunk acknowledged
};
using SessionPtr = std::shared_ptr<Session>;

void transfer(SNAccessJob* job, const SessionPtr& s);

// The kept form of a session: what a later run needs to go on.
QString keptForm(const Session& s)
{
    // The page token and address are left out, as run() receives them again. Session 5 for video 9
    // at its first four bytes reads
    // graph-video:upload_session_id=5&video_id=9&start_offset=0&end_offset=4.
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("upload_session_id"), s.id);
    q.addQueryItem(QStringLiteral("video_id"), s.videoId);
    q.addQueryItem(QStringLiteral("start_offset"), QString::number(s.start));
    q.addQueryItem(QStringLiteral("end_offset"), QString::number(s.end));
    return QStringLiteral("graph-video:") + q.query(QUrl::FullyEncoded);
}

// False for an empty or foreign text, offsets that are not numbers, or a missing session id. Some
// fields may already be filled by then; start() sets them anew.
bool fromKeptForm(const QString& kept, Session* s)
{
    if (!kept.startsWith(QLatin1String("graph-video:")))
        return false;
    // 12 is the length of the prefix tested above; the two must change together.
    const QUrlQuery q(kept.mid(12));
    bool okStart = false, okEnd = false;
    s->id = q.queryItemValue(QStringLiteral("upload_session_id"), QUrl::FullyDecoded);
    s->videoId = q.queryItemValue(QStringLiteral("video_id"), QUrl::FullyDecoded);
    s->start = q.queryItemValue(QStringLiteral("start_offset")).toLongLong(&okStart);
    s->end = q.queryItemValue(QStringLiteral("end_offset")).toLongLong(&okEnd);
    return okStart && okEnd && !s->id.isEmpty();
}

QHttpPart field(const QByteArray& name, const QString& value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
    part.setBody(value.toUtf8());
    return part;
}

WebCall formCall(const Session& s, const QUrlQuery& form)
{
    WebCall call;
    call.verb = "POST";
    call.url = s.videos;
    call.bearer = s.pageToken;
    call.retry = false; // each phase answers its own failures
    call.header({"Content-Type", "application/x-www-form-urlencoded"});
    call.body = form.query(QUrl::FullyEncoded).toLatin1();
    return call;
}

// The next chunk an answer names; false when it names none that fits.
bool takeOffsets(const QJsonObject& answer, Session* s)
{
    // Going through QVariant accepts offsets sent as text or as numbers, and a missing one clears
    // its flag. The session is touched only after the range passes: with a size of 100, 40 to 100
    // is taken and 40 to 120 refused.
    bool okStart = false, okEnd = false;
    const qint64 start = answer.value(QStringLiteral("start_offset")).toVariant().toLongLong(&okStart);
    const qint64 end = answer.value(QStringLiteral("end_offset")).toVariant().toLongLong(&okEnd);
    if (!okStart || !okEnd || start < 0 || end < start || end > s->upload.size)
        return false;
    s->start = start;
    s->end = end;
    return true;
}

// A failure that may pass: the same chunk again after the back-off.
void retryLater(SNAccessJob* job, const SessionPtr& s, const WebAnswer& answer, std::function<void()> again)
{
    // The client is given the session's own counter, which transfer() and finish() share. Any code
    // but Ok ends the upload here.
    const int code = s->client->retryLater(job, answer, &s->failures, std::move(again));
    if (code != SocialCode::Ok)
        s->then(code, {});
}

void finish(SNAccessJob* job, const SessionPtr& s)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("upload_phase"), QStringLiteral("finish"));
    form.addQueryItem(QStringLiteral("upload_session_id"), s->id);
    form.addQueryItem(QStringLiteral("title"), QString::fromLatin1(QUrl::toPercentEncoding(s->upload.title)));
    form.addQueryItem(QStringLiteral("description"),
                      QString::fromLatin1(QUrl::toPercentEncoding(s->upload.description)));
    s->client->call(job, formCall(*s, form), [job, s](const WebAnswer& answer) {
        const QJsonObject body = QJsonDocument::fromJson(answer.body).object();
        // This answer is read only for its success flag; the id passed on comes from the start
        // phase or the kept form.
        if (answer.code == SocialCode::Ok && body.value(QStringLiteral("success")).toBool()) {
            s->then(SocialCode::Ok, s->videoId);
            return;
        }
        // Cancellation is ruled out first, so a cancelled job is not tried again.
        if (answer.code != SocialCode::Canceled && WebClient::isTransient(answer)) {
            retryLater(job, s, answer, [job, s] { finish(job, s); });
            return;
        }
        s->then(answer.code == SocialCode::Ok ? SocialCode::ProtocolError : answer.code, {});
    });
}

void transfer(SNAccessJob* job, const SessionPtr& s)
{
    if (s->start >= s->end) {
        finish(job, s); // the service wants no more bytes
        return;
    }
    WebCall call;
    call.verb = "POST";
    call.url = s->videos;
    call.bearer = s->pageToken;
    call.retry = false;
    QFile* file = s->upload.file;
    const QString id = s->id;
    const qint64 start = s->start, length = s->end - s->start;
    call.multipart = [file, id, start, length] {
        auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        multi->append(field("upload_phase", QStringLiteral("transfer")));
        multi->append(field("upload_session_id", id));
        multi->append(field("start_offset", QString::number(start)));
        QHttpPart chunk;
        chunk.setHeader(QNetworkRequest::ContentDispositionHeader,
                        "form-data; name=\"video_file_chunk\"; filename=\"chunk\"");
        chunk.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        chunk.setBodyDevice(new FileSlice(file, start, length, multi));
        multi->append(chunk);
        return multi;
    };
    auto progress = s->upload.progress;
    const qint64 size = s->upload.size;
    // The counts include the multipart framing, so they are scaled to the chunk: start 1000,
    // length 500 and 260 of 520 sent give 1250. A total of zero would break the division and is
    // skipped.
    call.uploadProgress = [progress, start, length, size](qint64 sent, qint64 total) {
        if (progress && total > 0)
            progress(start + qMin(length, sent * length / total), size);
    };
    s->client->call(job, call, [job, s](const WebAnswer& answer) {
        const QJsonObject body = QJsonDocument::fromJson(answer.body).object();
        if (answer.code == SocialCode::Ok) {
            // The start must grow, or the same bytes could go round for ever: after 0 to 4 an
            // answer of 4 to 8 goes on, while 0 to 4 again ends as ProtocolError. Once start
            // equals end, transfer() turns to finish().
            const qint64 before = s->start;
            // The answer names the next chunk, past the one just sent.
            if (!takeOffsets(body, s.get()) || s->start <= before) {
                s->then(SocialCode::ProtocolError, {});
                return;
            }
            s->failures = 0;
            if (s->upload.sessionChanged)
                s->upload.sessionChanged(keptForm(*s));
            transfer(job, s);
            return;
        }
        const QJsonObject error = body.value(QStringLiteral("error")).toObject();
        // Here the start may also move back, as the service says what it still wants. The code is
        // tested first because takeOffsets() changes the session.
        if (error.value(QStringLiteral("code")).toInt() == WrongOffsetError
            && takeOffsets(error.value(QStringLiteral("error_data")).toObject(), s.get())) {
            ++s->failures; // bounded: a service that keeps moving the offset ends it
            // With maxAttempts 5 and no other failures, the sixth in a row ends it.
            if (s->failures >= s->client->options().maxAttempts + 1) {
                s->then(SocialCode::ProtocolError, {});
                return;
            }
            transfer(job, s);
            return;
        }
        if (answer.code == SocialCode::Canceled || answer.code == SocialCode::TimedOut
            || !WebClient::isTransient(answer)) {
            s->then(answer.code, {});
            return;
        }
        retryLater(job, s, answer, [job, s] { transfer(job, s); });
    });
}

void start(SNAccessJob* job, const SessionPtr& s)
{
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("upload_phase"), QStringLiteral("start"));
    form.addQueryItem(QStringLiteral("file_size"), QString::number(s->upload.size));
    WebCall call = formCall(*s, form);
    call.retry = true; // a session opened twice costs nothing
    s->client->call(job, call, [job, s](const WebAnswer& answer) {
        const QJsonObject body = QJsonDocument::fromJson(answer.body).object();
        if (answer.code != SocialCode::Ok) {
            s->then(answer.code, {});
            return;
        }
        s->id = body.value(QStringLiteral("upload_session_id")).toVariant().toString();
        s->videoId = body.value(QStringLiteral("video_id")).toVariant().toString();
        if (s->id.isEmpty() || !takeOffsets(body, s.get())) {
            s->then(SocialCode::ProtocolError, {});
            return;
        }
        // Reported before the first byte goes out, so a run that breaks off in the first chunk can
        // be resumed too.
        if (s->upload.sessionChanged)
            s->upload.sessionChanged(keptForm(*s));
        transfer(job, s);
    });
}

}

namespace FacebookVideoUpload {

void run(WebClient& client, SNAccessJob* job, const QUrl& videos, const QString& pageToken,
         const WebApi::Upload& upload, std::function<void(int, QString)> then)
{
    auto s = std::make_shared<Session>();
    s->client = &client;
    s->videos = videos;
    s->pageToken = pageToken;
    s->upload = upload;
    s->then = std::move(then);
    // A kept range past the end of the file cannot belong to it: end 80 with a size of 60 starts
    // afresh. Otherwise the kept offsets are used without asking, and a wrong-offset answer
    // corrects them if the service has moved on.
    if (fromKeptForm(upload.resumeSession, s.get()) && s->end <= upload.size) {
        transfer(job, s);
        return;
    }
    start(job, s);
}

}
