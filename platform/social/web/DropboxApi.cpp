/*
 * Speaks Dropbox's HTTP API: small requests carry their arguments as JSON in the body, file
 * transfers carry them in the Dropbox-API-Arg header. A 409 answer names its reason in
 * error_summary, which codeOf409 turns into a SocialCode. Small files go up in one call. Larger
 * ones use a Session that runs through openSession, appendFrom once per part and finishSession,
 * with sessionFailed choosing how to go on after an error and checkFinished finding out whether a
 * commit arrived after all. The steps share the Session through a shared_ptr held by their
 * callbacks, so it lives as long as one is pending.
 */
#include "DropboxApi.h"

#include "FileSlice.h"
#include "SocialCodes.h"
#include "SocialLog.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Requests with JSON bodies go to the first host; those that move file bytes or work on upload
// sessions go to the second.
const QString Api = QStringLiteral("https://api.dropboxapi.com/2");
const QString Content = QStringLiteral("https://content.dropboxapi.com/2");

// The tags of an error, outermost first ("path/conflict/file/.." ->
// path, conflict, file).
QStringList tagsOf(const QString& summary)
{
    QStringList tags = summary.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Dropbox ends the summary with dots that are no tag: "path/not_found/.." gives path,
    // not_found.
    while (!tags.isEmpty() && tags.last().startsWith(QLatin1Char('.')))
        tags.removeLast();
    return tags;
}

// The tags count at any depth, so "path/not_found" and "lookup_failed/not_found" both give
// NotFound. "path/conflict/file" gives NotPermitted, and an unknown or empty summary gives
// ProtocolError.
int codeOf409(const QString& summary)
{
    const QStringList tags = tagsOf(summary);
    if (tags.contains(QLatin1String("not_found")) || tags.contains(QLatin1String("not_file"))
        || tags.contains(QLatin1String("not_folder")))
        return SocialCode::NotFound;
    if (tags.contains(QLatin1String("insufficient_space")) || tags.contains(QLatin1String("no_write_permission"))
        || tags.contains(QLatin1String("conflict")) || tags.contains(QLatin1String("disallowed_name")))
        return SocialCode::NotPermitted;
    return SocialCode::ProtocolError;
}

// The root is "" for Dropbox, every other path begins with "/".
QString dropboxPath(const QString& path)
{
    return path == QLatin1String("/") ? QString() : path;
}
}

// The state of one upload in parts. The file behind upload.file is not owned and must stay open
// until `then` has been called.
struct DropboxApi::Session
{
    Upload upload;
    std::function<void(int, Uploaded)> then;
    QString id;
    // Bytes Dropbox is believed to hold; the next part starts here. Dropbox may correct it through
    // incorrect_offset.
    qint64 offset = 0;
    // Failures in a row; an accepted part sets it back to 0.
    int failures = 0;
    bool sessionGone = false; // a finish was told the session is not there
    // Set once a lost session has been replaced. There is no second replacement, so an upload
    // cannot start over without end.
    bool reopened = false;

    QString record() const
    {
        // The text upload() reads back from resumeSession, so the key names must match there. The
        // offset travels as a double, which is exact up to 2^53 bytes.
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("dropboxSession"), id}, {QStringLiteral("offset"), double(offset)}})
                .toJson(QJsonDocument::Compact));
    }
};

QByteArray DropboxApi::headerSafe(const QJsonObject& object)
{
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x7F)
            out.append(char(c.unicode()));
        else
            out.append("\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0'));
    }
    return out;
}

QString DropboxApi::errorSummary(const QByteArray& body)
{
    // A body that is not JSON gives an empty text, which codeOf409 maps to ProtocolError.
    return QJsonDocument::fromJson(body).object().value(QStringLiteral("error_summary")).toString();
}

QString DropboxApi::contentHash(QIODevice* file, qint64 size)
{
    // Dropbox defines content_hash over 4 MiB blocks: each block is hashed and the joined digests
    // are hashed again. A 10 MiB file has blocks of 4, 4 and 2 MiB. Another block size would give
    // a hash that never matches.
    constexpr qint64 Block = 4 * 1024 * 1024;
    QCryptographicHash whole(QCryptographicHash::Sha256);
    if (!file->seek(0))
        return {};
    for (qint64 done = 0; done < size;) {
        const QByteArray block = file->read(qMin(Block, size - done));
        // A read error or a file shorter than `size` gives an empty result instead of the hash of
        // a part.
        if (block.isEmpty())
            return {};
        whole.addData(QCryptographicHash::hash(block, QCryptographicHash::Sha256));
        done += block.size();
    }
    return QString::fromLatin1(whole.result().toHex());
}

QString DropboxApi::pathOf(const Upload& upload) const
{
    // The root adds nothing, so "/" and "a.mp4" give "/a.mp4", not "//a.mp4".
    return (upload.folder == QLatin1String("/") ? QString() : upload.folder) + QLatin1Char('/') + upload.name;
}

QList<std::pair<QString, QString>> DropboxApi::consentParameters() const
{
    // Without it Dropbox gives short-lived tokens and no refresh token.
    return {{QStringLiteral("token_access_type"), QStringLiteral("offline")}};
}

void DropboxApi::account(SNAccessJob* job, std::function<void(int, QString)> then)
{
    WebCall call;
    call.verb = "POST";
    // This request takes no arguments, so neither a body nor a Content-Type is set here.
    call.url = endpoint(Api + QStringLiteral("/users/get_current_account"));
    jsonCall(job, call, [then](int code, const QJsonObject& answer, const WebAnswer&) {
        QString name = answer.value(QStringLiteral("name")).toObject().value(QStringLiteral("display_name")).toString();
        if (name.isEmpty())
            name = answer.value(QStringLiteral("email")).toString();
        then(code, name);
    });
}

// Fetches one page and calls itself with the cursor until has_more is false. `first` matters only
// while the cursor is empty; after that the cursor stands for the folder and the options. The
// entries gather in one shared list and are handed over only when complete.
void DropboxApi::listPage(SNAccessJob* job, const QString& cursor, const QByteArray& first, bool foldersOnly,
                          std::shared_ptr<Entries> entries, std::function<void(int, Entries)> then)
{
    WebCall call;
    call.verb = "POST";
    call.header({"Content-Type", "application/json"});
    if (cursor.isEmpty()) {
        call.url = endpoint(Api + QStringLiteral("/files/list_folder"));
        call.body = first;
    } else {
        call.url = endpoint(Api + QStringLiteral("/files/list_folder/continue"));
        call.body = compact({{QStringLiteral("cursor"), cursor}});
    }
    jsonCall(job, call, [this, job, foldersOnly, entries, then](int code, const QJsonObject& answer,
                                                                const WebAnswer& raw) {
        if (code != SocialCode::Ok) {
            // For a 409 the summary tells more than the general code, so a folder that does not
            // exist arrives as NotFound.
            then(raw.http == 409 ? codeOf409(errorSummary(raw.body)) : code, {});
            return;
        }
        if (!answer.value(QStringLiteral("entries")).isArray()) {
            then(SocialCode::ProtocolError, {});
            return;
        }
        for (const QJsonValue& v : answer.value(QStringLiteral("entries")).toArray()) {
            const QJsonObject o = v.toObject();
            const QString tag = o.value(QStringLiteral(".tag")).toString();
            if (tag != QLatin1String("file") && tag != QLatin1String("folder"))
                continue; // deleted entries
            SocialRemoteObject e;
            e.name = o.value(QStringLiteral("name")).toString();
            e.path = o.value(QStringLiteral("path_display")).toString();
            e.id = o.value(QStringLiteral("id")).toString();
            e.isFolder = tag == QLatin1String("folder") ? 1 : 0;
            e.size = qint64(o.value(QStringLiteral("size")).toDouble());
            e.modified = QDateTime::fromString(o.value(QStringLiteral("server_modified")).toString(), Qt::ISODate);
            // Dropbox has no option for folders only, so files are dropped here; MaxEntries
            // therefore counts only what was kept.
            if ((!foldersOnly || e.isFolder) && acceptable(e))
                entries->append(e);
        }
        const QString next = answer.value(QStringLiteral("cursor")).toString();
        // has_more with an empty cursor has to stop here: the next call would take it for a first
        // page and send an empty body.
        if (entries->size() > MaxEntries || (answer.value(QStringLiteral("has_more")).toBool() && next.isEmpty())) {
            then(SocialCode::ProtocolError, {});
            return;
        }
        if (answer.value(QStringLiteral("has_more")).toBool()) {
            listPage(job, next, QByteArray(), foldersOnly, entries, then);
            return;
        }
        std::sort(entries->begin(), entries->end(),
                  [](const SocialRemoteObject& a, const SocialRemoteObject& b) { return a.path < b.path; });
        then(SocialCode::Ok, *entries);
    });
}

void DropboxApi::list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
                      std::function<void(int, Entries)> then)
{
    // The limit bounds one page, not the listing. Unlike Drive, Dropbox handles `recursive` itself
    // and reports full paths.
    const QByteArray first = compact({{QStringLiteral("path"), dropboxPath(folder)},
                                      {QStringLiteral("recursive"), recursive},
                                      {QStringLiteral("include_deleted"), false},
                                      {QStringLiteral("limit"), 2000}});
    listPage(job, QString(), first, foldersOnly, std::make_shared<Entries>(), std::move(then));
}

void DropboxApi::makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then)
{
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Api + QStringLiteral("/files/create_folder_v2"));
    call.header({"Content-Type", "application/json"});
    // Without autorename a taken name is answered with a conflict instead of a renamed folder. If
    // a file has the name, the tags are path/conflict/file and the caller gets NotPermitted.
    call.body = compact({{QStringLiteral("path"), path}, {QStringLiteral("autorename"), false}});
    m_client.call(job, call, [then](const WebAnswer& answer) {
        // Missing levels are made by Dropbox itself; a folder already there
        // is what was asked for.
        if (answer.http == 409 && errorSummary(answer.body).startsWith(QLatin1String("path/conflict/folder")))
            then(SocialCode::Ok);
        else if (answer.http == 409)
            then(codeOf409(errorSummary(answer.body)));
        else
            then(answer.code);
    });
}

// The path comes from Dropbox's answer, not from the request. No link is set.
DropboxApi::Uploaded DropboxApi::uploadedOf(const QJsonObject& metadata)
{
    Uploaded done;
    done.path = metadata.value(QStringLiteral("path_display")).toString();
    done.id = metadata.value(QStringLiteral("id")).toString();
    return done;
}

// Picks one of three ways: a usable session record is continued, a file of at least m_sessionFrom
// bytes opens a new session, and a smaller one goes up in a single call.
void DropboxApi::upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then)
{
    const QString path = pathOf(upload);
    auto s = std::make_shared<Session>();
    s->upload = upload;
    s->then = then;
    // An empty or unreadable record parses to an empty object, and the upload starts from the
    // beginning.
    const QJsonObject kept = QJsonDocument::fromJson(upload.resumeSession.toUtf8()).object();
    if (!kept.value(QStringLiteral("dropboxSession")).toString().isEmpty()) {
        s->id = kept.value(QStringLiteral("dropboxSession")).toString();
        // A kept offset outside the file is clamped: for a file of 100 bytes, 150 becomes 100,
        // which leads straight to the finish. Dropbox itself checks whether the offset fits the
        // session.
        s->offset = qBound<qint64>(0, qint64(kept.value(QStringLiteral("offset")).toDouble()), upload.size);
        appendFrom(job, s);
        return;
    }
    if (upload.size >= m_sessionFrom) {
        openSession(job, s);
        return;
    }
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Content + QStringLiteral("/files/upload"));
    call.header({"Content-Type", "application/octet-stream"});
    // "overwrite": sending the same file to the same place again replaces it,
    // so a retried upload never leaves a second copy.
    call.header({"Dropbox-API-Arg", headerSafe({{QStringLiteral("path"), path},
                                                        {QStringLiteral("mode"), QStringLiteral("overwrite")},
                                                        {QStringLiteral("autorename"), false},
                                                        {QStringLiteral("mute"), false}})});
    QFile* file = upload.file;
    const qint64 size = upload.size;
    // A factory rather than one device, so that another attempt can get a new slice starting at
    // byte 0.
    call.bodyDevice = [file, size] { return new FileSlice(file, 0, size); };
    auto progress = upload.progress;
    call.uploadProgress = [progress](qint64 sent, qint64 total) {
        if (progress)
            progress(sent, total);
    };
    jsonCall(job, call, [then](int code, const QJsonObject& metadata, const WebAnswer& raw) {
        if (raw.http == 409) {
            then(codeOf409(errorSummary(raw.body)), {});
            return;
        }
        then(code, uploadedOf(metadata));
    });
}

// Starts a session without sending any bytes; `close` is false so that parts can follow. It also
// serves as the restart after a lost session, which is why the offset goes back to 0.
void DropboxApi::openSession(SNAccessJob* job, const std::shared_ptr<Session>& s)
{
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Content + QStringLiteral("/files/upload_session/start"));
    call.header({"Content-Type", "application/octet-stream"});
    call.header({"Dropbox-API-Arg", headerSafe({{QStringLiteral("close"), false}})});
    jsonCall(job, call, [this, job, s](int code, const QJsonObject& answer, const WebAnswer&) {
        s->id = answer.value(QStringLiteral("session_id")).toString();
        if (code != SocialCode::Ok || s->id.isEmpty()) {
            s->then(code != SocialCode::Ok ? code : SocialCode::ProtocolError, {});
            return;
        }
        s->offset = 0;
        // Reported before the first part, so an upload cut off early can already be continued.
        if (s->upload.sessionChanged)
            s->upload.sessionChanged(s->record());
        appendFrom(job, s);
    });
}

// Decides what follows a failed session request. A wrong offset is corrected and `again` runs at
// once, a forgotten session is replaced once, a final error ends the upload, and a passing one
// runs `again` later.
void DropboxApi::sessionFailed(SNAccessJob* job, const std::shared_ptr<Session>& s, const WebAnswer& answer,
                               std::function<void()> again)
{
    // append_v2 names the session's trouble at the top; finish wraps it in
    // lookup_failed.
    QJsonObject error = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("error")).toObject();
    // Taking off the wrapper from both the tags and the error object lets one piece of code serve
    // both forms: "lookup_failed/incorrect_offset" becomes "incorrect_offset", with correct_offset
    // on the same level as for an append.
    QStringList tags = tagsOf(errorSummary(answer.body));
    if (tags.value(0) == QLatin1String("lookup_failed")) {
        tags.removeFirst();
        error = error.value(QStringLiteral("lookup_failed")).toObject();
    }
    const QString tag = tags.value(0);
    if (answer.http == 409 && tag == QLatin1String("incorrect_offset")) {
        // The session holds more (or less) than we thought: go on from what
        // it holds.
        const qint64 correct = qint64(error.value(QStringLiteral("correct_offset")).toDouble(-1));
        // An answer without correct_offset reads as -1 and ends here, as does an offset beyond the
        // end of the file.
        if (correct < 0 || correct > s->upload.size) {
            s->then(SocialCode::ProtocolError, {});
            return;
        }
        // If a part arrived but its answer was lost, Dropbox names the offset after that part, and
        // appending goes on from there instead of sending it twice.
        s->offset = correct;
        ++s->failures;
        // Corrections count as failures, so two sides that never agree stop in the end: with
        // maxAttempts 3, the third correction in a row gives up.
        if (s->failures >= m_client.options().maxAttempts) {
            s->then(SocialCode::ProtocolError, {});
            return;
        }
        again();
        return;
    }
    // This is the append case; finishSession sends the same answer to checkFinished before it gets
    // here.
    if (answer.http == 409 && tag == QLatin1String("not_found") && !s->reopened) {
        SocialLog::log(4, "Dropbox forgot an upload session; a new one is opened");
        s->reopened = true;
        openSession(job, s);
        return;
    }
    // Canceled and TimedOut end the upload whatever isTransient would say about the answer.
    if (answer.code == SocialCode::Canceled || answer.code == SocialCode::TimedOut || !WebClient::isTransient(answer)) {
        s->then(answer.http == 409 ? codeOf409(errorSummary(answer.body)) : answer.code, {});
        return;
    }
    // Any code but Ok means that `again` will not run, so the result has to be reported here.
    const int code = m_client.retryLater(job, answer, &s->failures, again);
    if (code != SocialCode::Ok)
        s->then(code, {});
}

// Sends one part and calls itself from the answer. With parts of 8 MB, a 20 MB file goes up as 8,
// 8 and 4 MB; then the offset equals the size and the session is finished. An empty file goes
// straight to the finish.
void DropboxApi::appendFrom(SNAccessJob* job, const std::shared_ptr<Session>& s)
{
    if (s->offset >= s->upload.size) {
        finishSession(job, s);
        return;
    }
    const qint64 offset = s->offset;
    const qint64 length = qMin(m_partBytes, s->upload.size - offset);
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Content + QStringLiteral("/files/upload_session/append_v2"));
    // The client must not repeat a part by itself: if the first try did arrive, the offset in the
    // header is out of date. sessionFailed handles this instead.
    call.retry = false;
    call.header({"Content-Type", "application/octet-stream"});
    call.headers.append(
        {"Dropbox-API-Arg",
         headerSafe({{QStringLiteral("cursor"),
                      QJsonObject{{QStringLiteral("session_id"), s->id}, {QStringLiteral("offset"), double(offset)}}},
                     {QStringLiteral("close"), false}})});
    QFile* file = s->upload.file;
    call.bodyDevice = [file, offset, length] { return new FileSlice(file, offset, length); };
    auto progress = s->upload.progress;
    const qint64 size = s->upload.size;
    // The client counts within the part, so the part's start is added and the size of the whole
    // file is given as the total.
    call.uploadProgress = [progress, offset, size](qint64 sent, qint64) {
        if (progress)
            progress(offset + sent, size);
    };
    m_client.call(job, call, [this, job, s, offset, length](const WebAnswer& answer) {
        if (answer.code != SocialCode::Ok) {
            sessionFailed(job, s, answer, [this, job, s] { appendFrom(job, s); });
            return;
        }
        // Moved on only after Dropbox has accepted the part, so the kept record does not run ahead
        // of it.
        s->offset = offset + length;
        s->failures = 0;
        if (s->upload.sessionChanged)
            s->upload.sessionChanged(s->record());
        appendFrom(job, s);
    });
}

// Commits the collected bytes under the target path. The cursor's offset has to equal what the
// session holds, or Dropbox refuses.
void DropboxApi::finishSession(SNAccessJob* job, const std::shared_ptr<Session>& s)
{
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Content + QStringLiteral("/files/upload_session/finish"));
    // A repeated finish could meet a session that the first one has already used up, so the code
    // below checks the target before sending another.
    call.retry = false;
    call.header({"Content-Type", "application/octet-stream"});
    call.headers.append(
        {"Dropbox-API-Arg",
         headerSafe({{QStringLiteral("cursor"),
                      QJsonObject{{QStringLiteral("session_id"), s->id}, {QStringLiteral("offset"), double(s->offset)}}},
                     {QStringLiteral("commit"), QJsonObject{{QStringLiteral("path"), pathOf(s->upload)},
                                                            {QStringLiteral("mode"), QStringLiteral("overwrite")},
                                                            {QStringLiteral("autorename"), false},
                                                            {QStringLiteral("mute"), false}}}})});
    jsonCall(job, call, [this, job, s](int code, const QJsonObject& metadata, const WebAnswer& answer) {
        if (code == SocialCode::Ok) {
            s->then(SocialCode::Ok, uploadedOf(metadata));
            return;
        }
        const QStringList tags = tagsOf(errorSummary(answer.body));
        // value() gives an empty string for an index past the end, so a short tag list is simply
        // no match.
        const bool gone = answer.http == 409 && tags.value(0) == QLatin1String("lookup_failed")
            && tags.value(1) == QLatin1String("not_found");
        if (gone) {
            // An earlier finish may have committed, taking the session along
            // (also one that Qt sent again by itself after a cut).
            s->sessionGone = true;
            checkFinished(job, s);
            return;
        }
        // A finish whose answer may have been lost is checked before it is
        // sent again.
        sessionFailed(job, s, answer, [this, job, s] { checkFinished(job, s); });
    });
}

// Asks Dropbox what lies at the target path and compares it with the local file. On a match the
// upload is done. Otherwise the finish is sent again while the session may still exist, or the
// bytes go into a new session if it is gone.
void DropboxApi::checkFinished(SNAccessJob* job, const std::shared_ptr<Session>& s)
{
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Api + QStringLiteral("/files/get_metadata"));
    call.header({"Content-Type", "application/json"});
    call.body = compact({{QStringLiteral("path"), pathOf(s->upload)}});
    jsonCall(job, call, [this, job, s](int code, const QJsonObject& metadata, const WebAnswer& answer) {
        // The size is compared first, so the local file is read and hashed only when it matches.
        // The hash is needed because an older file of the same size may already lie at that path.
        if (code == SocialCode::Ok && metadata.value(QStringLiteral(".tag")).toString() == QLatin1String("file")
            && qint64(metadata.value(QStringLiteral("size")).toDouble(-1)) == s->upload.size
            && metadata.value(QStringLiteral("content_hash")).toString()
                == contentHash(s->upload.file, s->upload.size)) {
            SocialLog::log(5, "Dropbox holds the finished upload although its answer was lost");
            s->then(SocialCode::Ok, uploadedOf(metadata));
            return;
        }
        // NotFound is a valid result here, meaning that nothing was committed. Other errors say
        // nothing about the file, so the check itself is repeated.
        if (code != SocialCode::Ok && !(answer.http == 409 && codeOf409(errorSummary(answer.body)) == SocialCode::NotFound)) {
            sessionFailed(job, s, answer, [this, job, s] { checkFinished(job, s); });
            return;
        }
        if (!s->sessionGone) {
            finishSession(job, s); // it did not arrive: the session still waits
            return;
        }
        // Not there, and the session is gone: the bytes go again, once.
        if (s->reopened) {
            s->then(SocialCode::NotFound, {});
            return;
        }
        s->reopened = true;
        // The flag described the old session; left set, a later check would not send the finish to
        // the new one.
        s->sessionGone = false;
        openSession(job, s);
    });
}

void DropboxApi::download(SNAccessJob* job, const QString& id, QIODevice* sink,
                          std::function<void(qint64, qint64)> progress, std::function<void(int)> then)
{
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Content + QStringLiteral("/files/download"));
    // Dropbox accepts an id wherever it expects a path, so the id from a listing can be used
    // directly.
    call.header({"Dropbox-API-Arg", headerSafe({{QStringLiteral("path"), id}})});
    call.sink = sink;
    call.downloadProgress = progress;
    m_client.call(job, call, [then](const WebAnswer& answer) {
        then(answer.http == 409 ? codeOf409(errorSummary(answer.body)) : answer.code);
    });
}

void DropboxApi::remove(SNAccessJob* job, const QString& id, std::function<void(int)> then)
{
    WebCall call;
    call.verb = "POST";
    call.url = endpoint(Api + QStringLiteral("/files/delete_v2"));
    call.header({"Content-Type", "application/json"});
    call.body = compact({{QStringLiteral("path"), id}});
    m_client.call(job, call, [then](const WebAnswer& answer) {
        // Something already deleted is reported as NotFound, not as success.
        then(answer.http == 409 ? codeOf409(errorSummary(answer.body)) : answer.code);
    });
}
