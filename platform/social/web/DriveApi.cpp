/*
 * Turns slash-separated paths into Drive's world of ids and back, and runs the account, listing,
 * upload, download and delete requests. Each request continues in the callback of the one before
 * it, and the result goes to `then` with a SocialCode. A listing fetches the root's id, then every
 * page of nodes, and only then builds paths from the parent ids. Writing goes the other way:
 * folderId walks down from the root, one childFolder search per level, and makeFolder and upload
 * create the levels that do not exist yet.
 */
#include "DriveApi.h"

#include "GoogleResumable.h"
#include "SocialCodes.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace {
const QString Files = QStringLiteral("https://www.googleapis.com/drive/v3/files");
const QString UploadFiles = QStringLiteral("https://www.googleapis.com/upload/drive/v3/files");
const QString FolderType = QStringLiteral("application/vnd.google-apps.folder");
// Drive v3 sends only a few default fields unless asked. Without parents no path could be built,
// and without nextPageToken the listing would end after its first page.
const QString ListFields = QStringLiteral("nextPageToken,files(id,name,mimeType,parents,size,modifiedTime)");

QStringList segmentsOf(const QString& path)
{
    // Empty parts are dropped, so "/A//B/" gives A, B and "/" gives an empty list.
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}
}

QString DriveApi::quoted(const QString& text)
{
    // Backslashes must be doubled first; done second, that step would also double the ones added
    // before the quotes. O'Neil becomes 'O\'Neil'.
    QString out = text;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

void DriveApi::account(SNAccessJob* job, std::function<void(int, QString)> then)
{
    WebCall call;
    call.url = endpoint(QStringLiteral("https://www.googleapis.com/drive/v3/about"));
    // The about request of Drive v3 is refused without a fields parameter.
    call.url.setQuery(QStringLiteral("fields=user"));
    jsonCall(job, call, [then](int code, const QJsonObject& answer, const WebAnswer&) {
        const QJsonObject user = answer.value(QStringLiteral("user")).toObject();
        QString name = user.value(QStringLiteral("displayName")).toString();
        if (name.isEmpty())
            name = user.value(QStringLiteral("emailAddress")).toString();
        then(code, name);
    });
}

// Fetches one page into `nodes` and calls itself with the next token until there is none. `then`
// gets Ok once, after the last page, or the first error. The map is shared because it has to
// outlive each callback.
void DriveApi::listAll(SNAccessJob* job, const QString& query, QString pageToken,
                       std::shared_ptr<QHash<QString, Node>> nodes, std::function<void(int)> then)
{
    WebCall call;
    call.url = endpoint(Files);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("q"), query);
    q.addQueryItem(QStringLiteral("fields"), ListFields);
    q.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
    q.addQueryItem(QStringLiteral("spaces"), QStringLiteral("drive"));
    if (!pageToken.isEmpty())
        q.addQueryItem(QStringLiteral("pageToken"), pageToken);
    // QUrlQuery leaves a plus sign as it is, and a server reads it as a blank, so it is encoded by
    // hand. StrictMode then takes the text as already encoded.
    call.url.setQuery(q.query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QStringLiteral("%2B")), QUrl::StrictMode);
    jsonCall(job, call, [this, job, query, nodes, then](int code, const QJsonObject& answer, const WebAnswer&) {
        if (code != SocialCode::Ok) {
            then(code);
            return;
        }
        const QJsonValue files = answer.value(QStringLiteral("files"));
        // An empty Drive still answers with an empty array; an answer without the array is an
        // error, not an empty listing.
        if (!files.isArray()) {
            then(SocialCode::ProtocolError);
            return;
        }
        for (const QJsonValue& v : files.toArray()) {
            const QJsonObject o = v.toObject();
            Node n;
            n.name = o.value(QStringLiteral("name")).toString();
            // An entry without parents gets an empty parent id. That is never a key of the map, so
            // list() finds no path for it and leaves it out.
            n.parent = o.value(QStringLiteral("parents")).toArray().first().toString();
            n.folder = o.value(QStringLiteral("mimeType")).toString() == FolderType;
            n.size = o.value(QStringLiteral("size")).toString().toLongLong(); // int64 comes as a string
            n.modified = QDateTime::fromString(o.value(QStringLiteral("modifiedTime")).toString(), Qt::ISODateWithMs);
            const QString id = o.value(QStringLiteral("id")).toString();
            if (!id.isEmpty())
                nodes->insert(id, n);
        }
        // Tested after a page has been added, so the map can pass the limit by part of a page
        // before the listing stops.
        if (nodes->size() > MaxEntries) {
            then(SocialCode::ProtocolError);
            return;
        }
        // The token only continues the same search, so the query is passed on unchanged.
        const QString next = answer.value(QStringLiteral("nextPageToken")).toString();
        if (next.isEmpty())
            then(SocialCode::Ok);
        else
            listAll(job, query, next, nodes, then);
    });
}

void DriveApi::list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
                    std::function<void(int, Entries)> then)
{
    // The root's id first: the parents of the listing name it by id.
    WebCall root;
    // "root" is an alias that works in requests, but the parents in a listing carry the real id,
    // which pathOf must be able to recognise.
    root.url = endpoint(Files + QStringLiteral("/root"));
    root.url.setQuery(QStringLiteral("fields=id"));
    jsonCall(job, root, [this, job, folder, recursive, foldersOnly, then](int code, const QJsonObject& answer,
                                                                          const WebAnswer&) {
        const QString rootId = answer.value(QStringLiteral("id")).toString();
        if (code != SocialCode::Ok || rootId.isEmpty()) {
            then(code != SocialCode::Ok ? code : SocialCode::ProtocolError, {});
            return;
        }
        // The query covers the whole drive even for one folder, since the paths come from the
        // parent chain. With foldersOnly the chains stay whole, because parents are folders
        // themselves.
        QString query = QStringLiteral("trashed = false");
        if (foldersOnly)
            query += QStringLiteral(" and mimeType = ") + quoted(FolderType);
        auto nodes = std::make_shared<QHash<QString, Node>>();
        listAll(job, query, QString(), nodes, [nodes, rootId, folder, recursive, then](int status) {
            if (status != SocialCode::Ok) {
                then(status, {});
                return;
            }
            // Full paths from the parents; entries whose chain does not
            // reach the root (or loops) are left out.
            QHash<QString, QString> paths;
            // Null means "not below the root", while the root itself is empty but not null, so the
            // two must not be mixed up. With file b in folder a ("Docs") below the root, pathOf(b)
            // asks for a, gets "/Docs" and returns "/Docs/x.txt". The lambda captures locals by
            // reference and must not outlive this callback.
            std::function<QString(const QString&, int)> pathOf = [&](const QString& id, int depth) -> QString {
                if (id == rootId)
                    return QStringLiteral("");
                // A loop among the parents ends here once depth reaches 65.
                if (depth > 64 || !nodes->contains(id))
                    return QString();
                if (paths.contains(id))
                    return paths.value(id);
                const Node& n = nodes->value(id);
                const QString parent = pathOf(n.parent, depth + 1);
                const QString path = parent.isNull() ? QString() : parent + QLatin1Char('/') + n.name;
                paths.insert(id, path);
                return path;
            };
            const QString base = folder == QLatin1String("/") ? QString() : folder;
            Entries entries;
            for (auto it = nodes->cbegin(); it != nodes->cend(); ++it) {
                const QString path = pathOf(it.key(), 0);
                // The slash after the base keeps neighbours out: for "/Docs", "/Docs/x" passes,
                // but "/Docs2/x" and "/Docs" itself do not. For the root the base is empty and the
                // prefix is "/".
                if (path.isEmpty() || !path.startsWith(base + QLatin1Char('/')))
                    continue;
                // What follows the base decides: for "/Docs", "x.txt" is a direct child,
                // "Sub/x.txt" lies deeper and is skipped.
                if (!recursive && path.mid(base.size() + 1).contains(QLatin1Char('/')))
                    continue;
                SocialRemoteObject e;
                e.name = it.value().name;
                e.path = path;
                e.id = it.key();
                e.isFolder = it.value().folder ? 1 : 0;
                e.size = it.value().size;
                e.modified = it.value().modified;
                if (acceptable(e))
                    entries.append(e);
            }
            // QHash has no fixed order. Sorting by path makes the result repeatable and puts a
            // folder before its contents.
            std::sort(entries.begin(), entries.end(),
                      [](const SocialRemoteObject& a, const SocialRemoteObject& b) { return a.path < b.path; });
            then(SocialCode::Ok, entries);
        });
    });
}

// Looks for the folder by name below `parent` and makes it only when none is found and `create` is
// set; otherwise the answer is NotFound.
void DriveApi::childFolder(SNAccessJob* job, const QString& parent, const QString& name, bool create,
                           std::function<void(int, QString)> then)
{
    WebCall find;
    find.url = endpoint(Files);
    QUrlQuery q;
    // The three-argument arg() replaces all places in one pass, so a folder named "%2" is not
    // filled in by mistake.
    q.addQueryItem(QStringLiteral("q"), QStringLiteral("name = %1 and %2 in parents and mimeType = %3 and trashed = false")
                                            .arg(quoted(name), quoted(parent), quoted(FolderType)));
    q.addQueryItem(QStringLiteral("fields"), QStringLiteral("files(id)"));
    q.addQueryItem(QStringLiteral("spaces"), QStringLiteral("drive"));
    find.url.setQuery(q.query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QStringLiteral("%2B")), QUrl::StrictMode);
    jsonCall(job, find, [this, job, parent, name, create, then](int code, const QJsonObject& answer, const WebAnswer&) {
        if (code != SocialCode::Ok) {
            then(code, QString());
            return;
        }
        const QJsonArray found = answer.value(QStringLiteral("files")).toArray();
        if (!found.isEmpty()) {
            // Drive allows several folders of one name in the same parent; the first one listed is
            // used.
            then(SocialCode::Ok, found.first().toObject().value(QStringLiteral("id")).toString());
            return;
        }
        if (!create) {
            then(SocialCode::NotFound, QString());
            return;
        }
        WebCall make;
        make.verb = "POST";
        make.url = endpoint(Files);
        make.url.setQuery(QStringLiteral("fields=id"));
        make.retry = false; // a second folder of the same name is worse than a failure
        make.header({"Content-Type", "application/json; charset=UTF-8"});
        make.body = compact({{QStringLiteral("name"), name},
                             {QStringLiteral("mimeType"), FolderType},
                             {QStringLiteral("parents"), QJsonArray{parent}}});
        jsonCall(job, make, [then](int status, const QJsonObject& made, const WebAnswer&) {
            const QString id = made.value(QStringLiteral("id")).toString();
            // A success without an id is turned into an error, as the next level could not be
            // addressed.
            then(status == SocialCode::Ok && id.isEmpty() ? SocialCode::ProtocolError : status, id);
        });
    });
}

void DriveApi::folderId(SNAccessJob* job, const QString& path, bool create, std::function<void(int, QString)> then)
{
    // An empty path or "/" has no segments, so it yields "root" without any request.
    walk(job, segmentsOf(path), QStringLiteral("root"), create, std::move(then));
}

// The levels must go one after the other, because each search needs the id of the level above. For
// "/A/B", A is looked up in root and then B in A's id. When a level fails, those already made
// stay.
void DriveApi::walk(SNAccessJob* job, QStringList segments, const QString& parent, bool create,
                    std::function<void(int, QString)> then)
{
    if (segments.isEmpty()) {
        then(SocialCode::Ok, parent);
        return;
    }
    const QString name = segments.takeFirst();
    childFolder(job, parent, name, create, [this, job, segments, create, then](int code, const QString& id) {
        if (code != SocialCode::Ok)
            then(code, QString());
        else
            walk(job, segments, id, create, then);
    });
}

void DriveApi::makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then)
{
    folderId(job, path, true, [then](int code, const QString&) { then(code); });
}

void DriveApi::upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then)
{
    // The callback holds its own copy of the upload, but the copy still points to the caller's
    // file, which must live until `then` runs.
    folderId(job, upload.folder, true, [this, job, upload, then](int code, const QString& parent) {
        if (code != SocialCode::Ok) {
            then(code, {});
            return;
        }
        WebCall open;
        open.verb = "POST";
        open.url = endpoint(UploadFiles);
        open.url.setQuery(QStringLiteral("uploadType=resumable&fields=id,name,webViewLink"));
        open.header({"Content-Type", "application/json; charset=UTF-8"});
        // The real type, or Drive keeps the file as an unknown binary (no
        // preview, no thumbnail).
        const QByteArray type = mediaTypeOf(upload);
        open.header({"X-Upload-Content-Type", type});
        open.header({"X-Upload-Content-Length", QByteArray::number(upload.size)});
        QJsonObject metadata{{QStringLiteral("name"), upload.name},
                             {QStringLiteral("parents"), QJsonArray{parent}},
                             {QStringLiteral("mimeType"), QString::fromLatin1(type)}};
        if (!upload.description.isEmpty())
            metadata.insert(QStringLiteral("description"), upload.description);
        open.body = compact(metadata);
        // Drive reports no path, so it is put together from the request: "/" and "a.mp4" give
        // "/a.mp4", "/Docs" gives "/Docs/a.mp4".
        const QString path = (upload.folder == QLatin1String("/") ? QString() : upload.folder) + QLatin1Char('/')
            + upload.name;
        GoogleResumable::run(m_client, job, open, upload, [then, path](int status, const QJsonObject& file) {
            // The path is filled in even when the upload failed, so callers must go by the status.
            Uploaded done;
            done.path = path;
            done.id = file.value(QStringLiteral("id")).toString();
            done.link = file.value(QStringLiteral("webViewLink")).toString();
            then(status, done);
        });
    });
}

void DriveApi::download(SNAccessJob* job, const QString& id, QIODevice* sink,
                        std::function<void(qint64, qint64)> progress, std::function<void(int)> then)
{
    WebCall call;
    // Percent-encoding keeps the id a single path segment, whatever characters it holds.
    call.url = endpoint(Files + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(id)));
    call.url.setQuery(QStringLiteral("alt=media"));
    call.sink = sink;
    call.downloadProgress = progress;
    // The body is the file and goes to the sink, so this uses the plain call rather than jsonCall.
    m_client.call(job, call, [then](const WebAnswer& answer) { then(answer.code); });
}

void DriveApi::remove(SNAccessJob* job, const QString& id, std::function<void(int)> then)
{
    WebCall call;
    call.verb = "DELETE";
    call.url = endpoint(Files + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(id)));
    // Drive deletes for good here, past the trash, and a success has no JSON body to parse.
    m_client.call(job, call, [then](const WebAnswer& answer) { then(answer.code); });
}
