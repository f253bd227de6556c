// The service endpoints of the web stand-in: Google Drive v3 and the
// resumable uploads of Drive and YouTube, Dropbox API v2, the Google Photos
// Library API and the Facebook Graph API Page endpoints.
#include "WebServiceStandIn.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// In the Drive part this type alone separates folders from files: driveFile reports it for folder
// nodes, the list query compares against it, and a plain POST to /files accepts nothing else.
const QString FolderType = QStringLiteral("application/vnd.google-apps.folder");

// Compact output has no line breaks, which matters because the result also goes into the
// Dropbox-API-Result header and into the base64 list cursor, not just into bodies.
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A malformed body, or one that is not an object, gives an empty object instead of an error.
// Handlers then see missing fields as empty strings or defaults and answer through their own
// checks for those.
QJsonObject parse(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// The status is used twice, as the HTTP status and as error.code in the body, so the two cannot
// differ.
StandInAnswer googleError(int status, const QString& message)
{
    return {status, json({{QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), status},
                                                                 {QStringLiteral("message"), message}}}})};
}

// A Dropbox union value: {".tag": tag} with the inner value under the tag.
QJsonObject tagged(const char* tag, const QJsonObject& inner = {})
{
    // Calls nest: tagged("conflict", tagged("folder")) gives
    // {".tag":"conflict","conflict":{".tag":"folder"}}.
    QJsonObject o{{QStringLiteral(".tag"), QLatin1String(tag)}};
    // A bare tag such as tagged("not_found") gets no second key, so the value stays
    // {".tag":"not_found"}.
    if (!inner.isEmpty())
        o.insert(QLatin1String(tag), inner);
    return o;
}

// Dropbox sends errors that belong to an endpoint with status 409. Calls that are malformed in
// themselves get 400 and a plain text message, which dropbox() builds without this helper.
StandInAnswer dropboxError(const QString& summary, const QJsonObject& error)
{
    return {409, json({{QStringLiteral("error_summary"), summary}, {QStringLiteral("error"), error}})};
}

// videos.insert's refusals of a snippet (400, youtube.video domain).
StandInAnswer youtubeError(const char* reason, const char* location, const QString& message)
{
    return {400, json({{QStringLiteral("error"),
                        QJsonObject{{QStringLiteral("code"), 400},
                                    {QStringLiteral("message"), message},
                                    {QStringLiteral("errors"),
                                     QJsonArray{QJsonObject{{QStringLiteral("message"), message},
                                                            {QStringLiteral("domain"), QStringLiteral("youtube.video")},
                                                            {QStringLiteral("reason"), QLatin1String(reason)},
                                                            {QStringLiteral("location"), QLatin1String(location)},
                                                            {QStringLiteral("locationType"), QStringLiteral("other")}}}}}}})};
}

// YouTube's limits: a title of 1..100 characters and a description of at
// most 5000 bytes, neither with < or >; at most 500 characters of tags,
// counting the commas between them and the quotes around a tag with a
// blank.
StandInAnswer youtubeRefusal(const QJsonObject& snippet)
{
    // The length is counted in code points, so a character outside the basic plane counts once,
    // where QString::size() would count its two surrogates. Trimming serves only the test for an
    // empty title; blanks at the ends still count towards the 100.
    const QString title = snippet.value(QStringLiteral("title")).toString();
    if (title.trimmed().isEmpty() || title.toUcs4().size() > 100 || title.contains(QLatin1Char('<'))
        || title.contains(QLatin1Char('>')))
        return youtubeError("invalidTitle", "body.snippet.title",
                            QStringLiteral("The request metadata specifies an invalid or empty video title."));
    // A missing description reads as empty and passes. The limit is in UTF-8 bytes: 2500 times "ä"
    // is exactly 5000 bytes and passes, one more is refused.
    const QString description = snippet.value(QStringLiteral("description")).toString();
    if (description.toUtf8().size() > 5000 || description.contains(QLatin1Char('<'))
        || description.contains(QLatin1Char('>')))
        return youtubeError("invalidDescription", "body.snippet.description",
                            QStringLiteral("The request metadata specifies an invalid video description."));
    // For the tags "math" and "year one" the sum is 4, plus 8 and 2 for the quotes, plus 1 for the
    // comma, which makes 15.
    qsizetype tags = 0;
    const QJsonArray list = snippet.value(QStringLiteral("tags")).toArray();
    for (const QJsonValue& tag : list)
        tags += tag.toString().toUcs4().size() + (tag.toString().contains(QLatin1Char(' ')) ? 2 : 0);
    // An empty list has no commas; without this test it would count as -1.
    if (!list.isEmpty())
        tags += list.size() - 1;
    if (tags > 500)
        return youtubeError("invalidTags", "body.snippet.tags",
                            QStringLiteral("The request metadata specifies invalid video keywords."));
    // Status 200 with an empty body means that nothing was refused. googleUpload compares the
    // status and never sends this answer itself.
    return {200, QByteArray()};
}

// Turns a quoted value of Drive's query language into plain text: 'It\'s' becomes It's. The outer
// quotes go first, then \' and last the doubled backslashes. Text without quotes only has its
// escapes undone.
QString unquote(QString text)
{
    text = text.trimmed();
    // The size test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        text = text.mid(1, text.size() - 2);
    text.replace(QStringLiteral("\\'"), QStringLiteral("'"));
    text.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}

// A page of `items` from the offset `token` names.
template <typename T> QList<T> page(const QList<T>& items, const QString& token, int size, QString* next)
{
    // An empty token reads as 0, the first page. With 5 items and a size of 2 the tokens are "",
    // "2" and "4"; at 4 the sum 6 is not below 5, so next stays empty and the listing ends.
    const int from = token.toInt();
    // mid() cuts off at the end of the list, so the last page may be shorter and an offset past
    // the end gives an empty page.
    const QList<T> out = items.mid(from, size);
    *next = from + size < items.size() ? QString::number(from + size) : QString();
    return out;
}

// One part of a multipart/form-data body. A plain form field has an empty fileName, and body holds
// the raw bytes, so binary data survives.
struct Part
{
    QByteArray name;
    QByteArray fileName;
    QByteArray body;
};

// Splits a form body that is held in memory. Without a boundary in the content type the list is
// empty, and callers then fail on the fields they miss instead of on the format.
QList<Part> multipartOf(const StandInRequest& request)
{
    const QByteArray type = request.header("content-type");
    const int at = type.indexOf("boundary=");
    QList<Part> parts;
    if (at < 0)
        return parts;
    QByteArray boundary = type.mid(at + 9);
    // A quoted boundary ends at its closing quote. An unquoted one is taken to the end of the
    // header, so it has to be the last parameter there.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    // In the body each delimiter is the boundary with two dashes in front.
    const QByteArray marker = "--" + boundary;
    // Each part lies between one marker and the next. The closing marker has no successor, so the
    // loop ends there and makes no part of it.
    const QList<QByteArray> chunks = [&] {
        QList<QByteArray> out;
        qsizetype from = request.body.indexOf(marker);
        while (from >= 0) {
            const qsizetype next = request.body.indexOf(marker, from + marker.size());
            if (next < 0)
                break;
            // Skips the line break after the marker and leaves out the one before the next. With a
            // marker of 5 bytes at 0 and the next at 20, the part starts at 7 and is 11 bytes
            // long, so bytes 18 and 19, the final line break, are not in it.
            out.append(request.body.mid(from + marker.size() + 2, next - from - marker.size() - 4));
            from = next;
        }
        return out;
    }();
    // The first match counts, and name= also occurs inside filename=, so this relies on the name
    // standing before the file name, as form-data headers usually write it.
    static const QRegularExpression nameRe(QStringLiteral("name=\"([^\"]*)\""));
    static const QRegularExpression fileRe(QStringLiteral("filename=\"([^\"]*)\""));
    for (const QByteArray& chunk : chunks) {
        // The first blank line separates the part's headers from its content. A chunk without one
        // is skipped, not treated as a field.
        const qsizetype end = chunk.indexOf("\r\n\r\n");
        if (end < 0)
            continue;
        const QString head = QString::fromUtf8(chunk.left(end));
        Part p;
        p.name = nameRe.match(head).captured(1).toUtf8();
        p.fileName = fileRe.match(head).captured(1).toUtf8();
        // Only the headers were decoded as text; the content is cut from the original bytes,
        // behind the four bytes of the blank line.
        p.body = chunk.mid(end + 4);
        parts.append(p);
    }
    return parts;
}
}

// The file resource that listing, metadata, folder creation and a finished upload all answer with.
// An unknown id would give a default node's values, so the callers check the id first or have just
// made it.
QJsonObject WebServiceStandIn::driveFile(const QString& id) const
{
    const Node n = m_nodes.value(id);
    QJsonObject o{{QStringLiteral("kind"), QStringLiteral("drive#file")},
                  {QStringLiteral("id"), id},
                  {QStringLiteral("name"), n.name},
                  {QStringLiteral("mimeType"), n.folder ? FolderType
                                                        : n.details.value(QStringLiteral("mimeType"),
                                                                          QStringLiteral("application/octet-stream")).toString()},
                  {QStringLiteral("parents"), QJsonArray{n.parent == m_rootId ? QStringLiteral("root-id") : n.parent}},
                  {QStringLiteral("modifiedTime"), n.modified.toString(Qt::ISODateWithMs)},
                  {QStringLiteral("webViewLink"), QStringLiteral("https://drive.google.com/file/d/%1/view").arg(id)}};
    if (!n.folder)
        o.insert(QStringLiteral("size"), QString::number(n.size)); // int64 as a string, as Drive sends it
    return o;
}

// Builds the metadata from the node as it is now, with its path worked out by pathOf, so the node
// must still exist when this is called. The same object is used in bodies and in the download's
// result header.
QJsonObject WebServiceStandIn::dropboxMetadata(const QString& id) const
{
    const Node n = m_nodes.value(id);
    const QString path = pathOf(id);
    QJsonObject o{{QStringLiteral(".tag"), n.folder ? QStringLiteral("folder") : QStringLiteral("file")},
                  {QStringLiteral("name"), n.name},
                  {QStringLiteral("path_lower"), path.toLower()},
                  {QStringLiteral("path_display"), path},
                  {QStringLiteral("id"), id}};
    // Folders carry none of these four fields; a client tells the two kinds apart by .tag.
    if (!n.folder) {
        // Sent as a JSON number, unlike Drive's string. A double holds whole numbers exactly up to
        // 2^53, far above the sizes handled here.
        o.insert(QStringLiteral("size"), double(n.size));
        o.insert(QStringLiteral("server_modified"), n.modified.toString(Qt::ISODate));
        // The same revision for each file, also after a replacement, so a change shows in
        // content_hash and not here.
        o.insert(QStringLiteral("rev"), QStringLiteral("015f0000000001"));
        // The first call for a data file reads all of it; later calls take the hash from the
        // cache.
        o.insert(QStringLiteral("content_hash"), hashOfData(n));
    }
    return o;
}

// Results are cached by the data file's path, not by node, so a data file must not change once it
// has been hashed or the old value would still be returned. The cache is filled from a const
// method.
QString WebServiceStandIn::hashOfData(const Node& n) const
{
    // Dropbox's content hash: SHA-256 over the SHA-256s of 4 MiB blocks.
    const auto known = m_contentHashes.constFind(n.data);
    if (known != m_contentHashes.cend())
        return *known;
    QCryptographicHash whole(QCryptographicHash::Sha256);
    QFile data(n.data);
    if (data.open(QIODevice::ReadOnly)) {
        // A file of 5 MiB is read as blocks of 4 MiB and 1 MiB; the outer hash then covers their
        // two 32-byte digests. An empty file has no blocks, so its hash is the SHA-256 of no
        // input.
        while (!data.atEnd())
            whole.addData(QCryptographicHash::hash(data.read(4 * 1024 * 1024), QCryptographicHash::Sha256));
    }
    const QString hash = QString::fromLatin1(whole.result().toHex());
    m_contentHashes.insert(n.data, hash);
    return hash;
}

// An unknown path gives a null string. An empty file still has a hash, so the two cases can be
// told apart.
QString WebServiceStandIn::contentHash(const QString& path) const
{
    const QString id = idOfPath(path);
    return id.isEmpty() ? QString() : hashOfData(m_nodes[id]);
}

// Names the data file and its length in the answer instead of loading the content into the body.
// Drive's alt=media and Dropbox's download both come through here, after they have made sure that
// the id is a file or at least exists.
StandInAnswer WebServiceStandIn::fileAnswer(const QString& id, const StandInRequest&) const
{
    const Node n = m_nodes.value(id);
    StandInAnswer answer;
    answer.contentType = "application/octet-stream";
    answer.file = n.data;
    answer.fileLength = n.size;
    return answer;
}

// --- Google Drive v3 ------------------------------------------------------------

StandInAnswer WebServiceStandIn::drive(StandInRequest& request, const QString& rest)
{
    if (rest == QLatin1String("/about") && request.method == "GET" && request.query.value(QStringLiteral("fields")).isEmpty())
        // about has no default fields: Drive refuses it without a field mask.
        return {400, json({{QStringLiteral("error"),
                            QJsonObject{{QStringLiteral("code"), 400},
                                        {QStringLiteral("message"),
                                         QStringLiteral("The 'fields' parameter is required for this method.")},
                                        {QStringLiteral("errors"),
                                         QJsonArray{QJsonObject{
                                             {QStringLiteral("domain"), QStringLiteral("global")},
                                             {QStringLiteral("reason"), QStringLiteral("required")},
                                             {QStringLiteral("message"),
                                              QStringLiteral("The 'fields' parameter is required for this method.")},
                                             {QStringLiteral("locationType"), QStringLiteral("parameter")},
                                             {QStringLiteral("location"), QStringLiteral("fields")}}}}}}})};
    // Reached only with a field mask. The mask's content is not looked at: the answer holds the
    // user object whatever it names.
    if (rest == QLatin1String("/about") && request.method == "GET")
        return {200, json({{QStringLiteral("user"), QJsonObject{{QStringLiteral("displayName"), m_browserAccount},
                                                                 {QStringLiteral("emailAddress"),
                                                                  QStringLiteral("teacher@school.example")}}}})};
    // This has to come before the branch for /files/, which answers 404 for the root.
    if (rest == QLatin1String("/files/root") && request.method == "GET")
        return {200, json({{QStringLiteral("id"), QStringLiteral("root-id")}})};
    // Clients may write the root as "root" or "root-id"; both become the internal id. Other ids
    // pass through unchanged, known or not, so existence is checked separately.
    auto realId = [this](const QString& id) { return id == QLatin1String("root-id") || id == QLatin1String("root") ? m_rootId : id; };
    if (rest == QLatin1String("/files") && request.method == "GET") {
        // The query language, as far as the layer uses it.
        QString parent;
        QString name;
        QString mime;
        // Keeps a clause asking for an empty name apart from a query without a name clause; the
        // first must match only nameless nodes, the second all names.
        bool hasName = false;
        const QString q = request.query.value(QStringLiteral("q"));
        static const QRegularExpression clause(QStringLiteral("\\s+and\\s+"));
        for (const QString& c : q.split(clause, Qt::SkipEmptyParts)) {
            // This clause needs no filter, because DELETE takes a node out with removeNode instead
            // of marking it as trashed.
            if (c.trimmed() == QLatin1String("trashed = false"))
                continue;
            if (c.contains(QLatin1String(" in parents"))) {
                // The value stands before the operator here: 'root' in parents leaves 'root' in
                // quotes, which becomes the root's internal id.
                parent = realId(unquote(c.left(c.indexOf(QLatin1String(" in parents")))));
            } else if (c.trimmed().startsWith(QLatin1String("name = "))) {
                // 7 is the length of "name = ", and 11 below is that of "mimeType = ". The blanks
                // around the equals sign are therefore required.
                name = unquote(c.trimmed().mid(7));
                hasName = true;
            } else if (c.trimmed().startsWith(QLatin1String("mimeType = "))) {
                mime = unquote(c.trimmed().mid(11));
            } else {
                // A clause that is not understood is refused. Ignoring it would return more files
                // than the client asked for.
                return googleError(400, QStringLiteral("Invalid Value"));
            }
        }
        QList<QString> ids;
        for (const Node& n : m_nodes) {
            // The root itself is never listed. An empty parent means no restriction, so the search
            // then runs over all folders.
            if (n.id == m_rootId || (!parent.isEmpty() && n.parent != parent) || (hasName && n.name != name))
                continue;
            // The type only separates folders from files. For the folder type files are skipped;
            // for another type, such as image/png, folders are skipped and files of all types stay
            // in.
            if (!mime.isEmpty() && (mime == FolderType) != n.folder)
                continue;
            ids.append(n.id);
        }
        QString next;
        QJsonArray files;
        // The smaller of the client's page size and m_pageSize wins, so a small m_pageSize forces
        // paging even on a client that asks for 100. The token is an offset into the nodes in the
        // container's order, so pages fit together only while the nodes do not change in between.
        for (const QString& id : page(ids, request.query.value(QStringLiteral("pageToken")),
                                      qMin(m_pageSize, request.query.value(QStringLiteral("pageSize"), QStringLiteral("100")).toInt()), &next))
            files.append(driveFile(id));
        QJsonObject answer{{QStringLiteral("kind"), QStringLiteral("drive#fileList")}, {QStringLiteral("files"), files}};
        // A missing nextPageToken is how the client learns that the list is complete.
        if (!next.isEmpty())
            answer.insert(QStringLiteral("nextPageToken"), next);
        return {200, json(answer)};
    }
    if (rest == QLatin1String("/files") && request.method == "POST") {
        const QJsonObject meta = parse(request.body);
        if (meta.value(QStringLiteral("mimeType")).toString() != FolderType)
            return googleError(400, QStringLiteral("Only folders are made without an upload"));
        // Only the first parent counts. Without one the folder goes into the root, by way of the
        // "root" default.
        const QString parent = realId(meta.value(QStringLiteral("parents")).toArray().first().toString(QStringLiteral("root")));
        const QString path = pathOf(parent) + QLatin1Char('/') + meta.value(QStringLiteral("name")).toString();
        // A refusal covers the folder and all below it. The added slash keeps "/A" from also
        // refusing "/AB".
        for (const QString& refused : std::as_const(m_refusedFolders)) {
            if (path == refused || path.startsWith(refused + QLatin1Char('/')))
                return googleError(403, QStringLiteral("The user does not have sufficient permissions"));
        }
        if (!m_nodes.contains(parent))
            return googleError(404, QStringLiteral("File not found"));
        const QString id = newId();
        // A folder has no data file and size 0. Existing names are not looked up, so a second
        // folder of the same name under the same parent gets its own id, as Drive permits.
        m_nodes.insert(id, Node{id, meta.value(QStringLiteral("name")).toString(), parent, true, QString(), 0,
                                QDateTime::currentDateTimeUtc(), {}});
        return {200, json(driveFile(id))};
    }
    if (rest.startsWith(QLatin1String("/files/"))) {
        const QString id = realId(rest.mid(7));
        // The root counts as not found here, which also keeps a DELETE from removing it and with
        // it the start of all paths.
        if (!m_nodes.contains(id) || id == m_rootId)
            return googleError(404, QStringLiteral("File not found: ") + id);
        if (request.method == "DELETE") {
            removeNode(id);
            return {204, QByteArray()};
        }
        // The content request has to be tested before the plain GET, which would otherwise answer
        // it with metadata.
        if (request.method == "GET" && request.query.value(QStringLiteral("alt")) == QLatin1String("media"))
            return fileAnswer(id, request);
        if (request.method == "GET")
            return {200, json(driveFile(id))};
    }
    return googleError(404, QStringLiteral("Not Found"));
}

// --- Google's resumable uploads (Drive, YouTube) --------------------------------

StandInAnswer WebServiceStandIn::googleUpload(StandInRequest& request, const QString& kind)
{
    // Two stages share this handler. A POST checks the metadata, opens a session and returns its
    // address; other requests bring bytes or ask for the state, with upload_id naming the session.
    // The kind decides how the metadata is checked and where the finished file goes.
    const QString uploadId = request.query.value(QStringLiteral("upload_id"));
    if (request.method == "POST") {
        if (request.query.value(QStringLiteral("uploadType")) != QLatin1String("resumable"))
            return googleError(400, QStringLiteral("Only resumable uploads are offered"));
        const qint64 size = request.header("x-upload-content-length").toLongLong();
        // A missing header also parses as 0, and 0 is a valid size for an empty file, so the
        // header's presence is tested on its own.
        if (request.header("x-upload-content-length").isEmpty() || size < 0)
            return googleError(400, QStringLiteral("X-Upload-Content-Length missing"));
        const QJsonObject meta = parse(request.body);
        if (kind == QLatin1String("youtube")) {
            if (request.query.value(QStringLiteral("part")) != QLatin1String("snippet,status"))
                return googleError(400, QStringLiteral("part is required"));
            // Checked before the session is made, so a refused snippet leaves no session and no
            // data file behind.
            const StandInAnswer refused = youtubeRefusal(meta.value(QStringLiteral("snippet")).toObject());
            if (refused.status != 200)
                return refused;
        }
        Session s;
        s.kind = kind;
        s.data = newDataFile();
        // Creates the file empty. The session's progress is later measured by this file's size, so
        // it has to exist before the first byte comes.
        QFile(s.data).open(QIODevice::WriteOnly);
        s.size = size;
        s.metadata = meta;
        // The header comes only with the opening request, so it is kept with the metadata until
        // the file is stored.
        s.metadata.insert(QStringLiteral("uploadContentType"),
                          QString::fromLatin1(request.header("x-upload-content-type")));
        // The counter is shared with the upload tokens and the other session ids, so a number is
        // not used twice among them.
        const QString id = QStringLiteral("up%1").arg(m_nextId++);
        m_sessions.insert(id, s);
        StandInAnswer answer(200, QByteArray());
        // The address repeats the path of the opening request, so the following requests reach
        // this handler with the same kind.
        answer.header({"Location", (baseUrl() + request.path + QStringLiteral("?uploadType=resumable&upload_id=")
                                            + id).toUtf8()});
        return answer;
    }
    Session& s = m_sessions[uploadId];
    const QByteArray range = request.header("content-range");
    static const QRegularExpression part(QStringLiteral("^bytes (\\d+)-(\\d+)/(\\d+)$"));
    static const QRegularExpression status(QStringLiteral("^bytes \\*/(\\d+)$"));
    const QRegularExpressionMatch p = part.match(QString::fromLatin1(range));
    // The Range header names the last byte held, not the count: 262144 bytes received give
    // "bytes=0-262143". With none received the header is left out, as no such range can stand for
    // zero bytes.
    auto incomplete = [&s] {
        StandInAnswer answer(308, QByteArray());
        answer.contentType.clear();
        if (s.received > 0)
            answer.header({"Range", "bytes=0-" + QByteArray::number(s.received - 1)});
        return answer;
    };
    // Stores the file on the first call only. Later calls rebuild the answer from resultId, so a
    // client that repeats its last request gets the same file and no second one.
    auto whole = [this, &s] {
        if (!s.done) {
            s.done = true;
            QVariantMap details;
            if (s.kind == QLatin1String("youtube")) {
                const QJsonObject snippet = s.metadata.value(QStringLiteral("snippet")).toObject();
                details.insert(QStringLiteral("title"), snippet.value(QStringLiteral("title")).toString());
                details.insert(QStringLiteral("description"), snippet.value(QStringLiteral("description")).toString());
                details.insert(QStringLiteral("tags"), snippet.value(QStringLiteral("tags")).toVariant());
                details.insert(QStringLiteral("privacyStatus"), s.metadata.value(QStringLiteral("status")).toObject()
                                                                    .value(QStringLiteral("privacyStatus")).toString());
                details.insert(QStringLiteral("uploadContentType"),
                               s.metadata.value(QStringLiteral("uploadContentType")).toString());
                // Videos are stored as files in one folder, under their title, with the snippet's
                // fields in the node's details.
                const QString folder = ensureFolder(QStringLiteral("/YouTube"));
                s.resultId = storeFile(folder, snippet.value(QStringLiteral("title")).toString(), s.data, s.size, details);
            } else {
                QString parent = s.metadata.value(QStringLiteral("parents")).toArray().first().toString(m_rootId);
                // Both aliases and a missing parent lead to the root, the same mapping as realId
                // makes in drive().
                if (parent == QLatin1String("root") || parent == QLatin1String("root-id"))
                    parent = m_rootId;
                details.insert(QStringLiteral("description"), s.metadata.value(QStringLiteral("description")).toString());
                // Drive keeps the metadata's mimeType; without one it guesses
                // nothing better than a binary file.
                const QString type = s.metadata.value(QStringLiteral("mimeType")).toString();
                details.insert(QStringLiteral("mimeType"), type.isEmpty() ? QStringLiteral("application/octet-stream") : type);
                // The content type of the opening request is kept under its own key and has no
                // effect on the mimeType that driveFile reports.
                details.insert(QStringLiteral("uploadContentType"),
                               s.metadata.value(QStringLiteral("uploadContentType")).toString());
                s.resultId = storeFile(parent, s.metadata.value(QStringLiteral("name")).toString(), s.data, s.size, details);
            }
        }
        if (s.kind == QLatin1String("youtube")) {
            // The video id is the node's id without its first three characters, so it is not
            // itself a key of m_nodes.
            const QJsonObject video{{QStringLiteral("kind"), QStringLiteral("youtube#video")},
                                    {QStringLiteral("id"), s.resultId.mid(3)},
                                    {QStringLiteral("snippet"), s.metadata.value(QStringLiteral("snippet"))},
                                    {QStringLiteral("status"),
                                     QJsonObject{{QStringLiteral("uploadStatus"), QStringLiteral("uploaded")},
                                                 {QStringLiteral("privacyStatus"),
                                                  s.metadata.value(QStringLiteral("status")).toObject().value(
                                                      QStringLiteral("privacyStatus"))}}}};
            return StandInAnswer(200, json(video));
        }
        return StandInAnswer(200, json(driveFile(s.resultId)));
    };
    // Comes before the range checks, so a finished session answers any further request with its
    // result, whatever range that carries.
    if (s.done)
        return whole();
    if (request.bodySize == 0 && status.match(QString::fromLatin1(range)).hasMatch())
        return s.received == s.size ? whole() : incomplete();
    if (!p.hasMatch() && !(s.size == 0 && range == "bytes */0"))
        return googleError(400, QStringLiteral("Content-Range missing or malformed"));
    const qint64 from = p.hasMatch() ? p.captured(1).toLongLong() : 0;
    if (!takeSessionBytes(s, from, request))
        return googleError(400, QStringLiteral("The upload does not go on from byte %1").arg(s.received));
    // The bytes were counted just above, so a cut request still moves the session on. The client
    // learns how far from a status query and resumes there.
    if (request.cut)
        return {};
    return s.received >= s.size ? whole() : incomplete();
}

// The request's bytes are already at the end of s.data when this runs; it decides whether they
// stay. With 100 bytes received and the file grown to 150, an offset of 100 makes received 150,
// while 80 or 120 cuts the file back to 100 and returns false.
bool WebServiceStandIn::takeSessionBytes(Session& s, qint64 from, const StandInRequest& request)
{
    if (from != s.received) {
        // Bytes the session already holds, or a gap: the stand-in refuses
        // both (dropping what this request appended), so a client sending
        // anything twice is caught.
        QFile::resize(s.data, s.received);
        return false;
    }
    // Only accepted requests are recorded, in the order they came; a refused one leaves offsets
    // and byte count alone.
    m_sessionOffsets.append(from);
    // Taken from the file and not from the announced range, so after a cut it is exactly what
    // arrived.
    s.received = QFileInfo(s.data).size();
    m_sessionBytes += request.bodySize;
    return true;
}

// --- Dropbox API v2 ------------------------------------------------------------

StandInAnswer WebServiceStandIn::dropbox(StandInRequest& request, const QString& rest)
{
    if (request.method != "POST")
        return {405, QByteArray()};
    // The request path starts with the host's name. On the content host the body is the file
    // itself, so the arguments travel in the Dropbox-API-Arg header; on the other host the body is
    // the arguments.
    const bool content = request.path.startsWith(QLatin1String("/content.dropboxapi.com/"));
    const QByteArray type = request.header("content-type");
    // A download sends no file, so it is exempt. In the message mid(3) drops "/2/", so
    // "/2/files/upload" is named as "files/upload".
    if (content && rest != QLatin1String("/2/files/download") && type != "application/octet-stream"
        && type != "text/plain; charset=dropbox-cors-hack")
        return {400, "Error in call to API function \"" + rest.mid(3).toUtf8() + "\": Bad HTTP \"Content-Type\" header: \""
                         + type + "\".  Expecting one of \"application/octet-stream\", \"text/plain; charset=dropbox-cors-hack\"."};
    const QJsonObject arg = content ? parse(request.header("dropbox-api-arg")) : parse(request.body);
    // Accepts an id or a path, as Dropbox does in its path arguments, and gives an empty string
    // when nothing is there. Callers must test for that before they use the result.
    auto byPath = [this](const QString& path) {
        if (path.startsWith(QLatin1String("id:")))
            return m_nodes.contains(path) ? path : QString();
        return idOfPath(path, true);
    };
    auto notFound = [] {
        return dropboxError(QStringLiteral("path/not_found/.."),
                            QJsonObject{{QStringLiteral(".tag"), QStringLiteral("path")},
                                        {QStringLiteral("path"), QJsonObject{{QStringLiteral(".tag"), QStringLiteral("not_found")}}}});
    };
    if (rest == QLatin1String("/2/users/get_current_account"))
        return {200, json({{QStringLiteral("account_id"), QStringLiteral("dbid:standin")},
                           {QStringLiteral("name"), QJsonObject{{QStringLiteral("display_name"), m_browserAccount}}},
                           {QStringLiteral("email"), QStringLiteral("teacher@school.example")}})};
    // The cursor holds the whole state of the listing, as JSON in base64: folder, recursion,
    // offset and limit. Nothing is kept between the calls, and the continuing call needs nothing
    // but the cursor.
    if (rest == QLatin1String("/2/files/list_folder") || rest == QLatin1String("/2/files/list_folder/continue")) {
        QString folder;
        bool recursive = false;
        QString from;
        int limit = 2000;
        if (rest.endsWith(QLatin1String("/continue"))) {
            const QJsonObject cursor = QJsonDocument::fromJson(QByteArray::fromBase64(arg.value(QStringLiteral("cursor")).toString().toLatin1())).object();
            folder = cursor.value(QStringLiteral("path")).toString();
            recursive = cursor.value(QStringLiteral("recursive")).toBool();
            from = cursor.value(QStringLiteral("from")).toString();
            limit = cursor.value(QStringLiteral("limit")).toInt(limit);
        } else {
            folder = arg.value(QStringLiteral("path")).toString();
            recursive = arg.value(QStringLiteral("recursive")).toBool();
            limit = arg.value(QStringLiteral("limit")).toInt(limit);
        }
        // Dropbox writes the root as an empty path, which is mapped here without a lookup.
        const QString folderId = folder.isEmpty() ? m_rootId : byPath(folder);
        // A path that leads to a file is answered as not found too, since only folders can be
        // listed.
        if (folderId.isEmpty() || !m_nodes.value(folderId).folder)
            return notFound();
        QStringList ids;
        // With an empty base the prefix below is "/", which fits all paths. For "/A" it is "/A/",
        // so neither "/A" itself nor "/AB/x" is listed.
        const QString base = folderId == m_rootId ? QString() : pathOf(folderId);
        for (const Node& n : m_nodes) {
            if (n.id == m_rootId)
                continue;
            const QString p = pathOf(n.id);
            if (!p.startsWith(base + QLatin1Char('/')))
                continue;
            if (!recursive && n.parent != folderId)
                continue;
            ids.append(n.id);
        }
        // Offsets only mean the same on the next call if the order is fixed. Sorting by path gives
        // that, and it puts a folder before what it contains.
        std::sort(ids.begin(), ids.end(), [this](const QString& a, const QString& b) { return pathOf(a) < pathOf(b); });
        QString next;
        QJsonArray entries;
        for (const QString& id : page(ids, from, qMin(limit, m_pageSize), &next))
            entries.append(dropboxMetadata(id));
        // A cursor is sent with the last page as well, with an empty offset, so it is has_more and
        // not the cursor that tells the client to stop.
        const QJsonObject cursor{{QStringLiteral("path"), folder}, {QStringLiteral("recursive"), recursive},
                                 {QStringLiteral("from"), next}, {QStringLiteral("limit"), limit}};
        return {200, json({{QStringLiteral("entries"), entries},
                           {QStringLiteral("cursor"), QString::fromLatin1(json(cursor).toBase64())},
                           {QStringLiteral("has_more"), !next.isEmpty()}})};
    }
    if (rest == QLatin1String("/2/files/create_folder_v2")) {
        const QString path = arg.value(QStringLiteral("path")).toString();
        if (!path.startsWith(QLatin1Char('/')))
            return {400, "Error in call to API function \"files/create_folder_v2\": bad path"};
        // The same rule as for Drive folders: the refused folder and all below it, but not a
        // sibling whose name merely starts the same.
        for (const QString& refused : std::as_const(m_refusedFolders)) {
            if (path == refused || path.startsWith(refused + QLatin1Char('/')))
                return dropboxError(QStringLiteral("path/no_write_permission/.."),
                                    QJsonObject{{QStringLiteral(".tag"), QStringLiteral("path")}});
        }
        // An existing folder is an error here, whereas the uploads below call ensureFolder
        // directly and accept a parent that exists.
        if (!byPath(path).isEmpty() && m_nodes.value(byPath(path)).folder)
            return dropboxError(QStringLiteral("path/conflict/folder/.."),
                                QJsonObject{{QStringLiteral(".tag"), QStringLiteral("path")},
                                            {QStringLiteral("path"), tagged("conflict", tagged("folder"))}});
        return {200, json({{QStringLiteral("metadata"), dropboxMetadata(ensureFolder(path, true))}})};
    }
    if (rest == QLatin1String("/2/files/get_metadata")) {
        const QString path = arg.value(QStringLiteral("path")).toString();
        if (path.isEmpty())
            return {400, "Error in call to API function \"files/get_metadata\": request body: path: "
                         "The root folder is unsupported."};
        const QString id = byPath(path);
        if (id.isEmpty())
            return notFound();
        return {200, json(dropboxMetadata(id))};
    }
    if (rest == QLatin1String("/2/files/delete_v2")) {
        const QString id = byPath(arg.value(QStringLiteral("path")).toString());
        // The root is kept from deletion; it is answered like a path that does not exist.
        if (id.isEmpty() || id == m_rootId)
            return notFound();
        // Has to be read before removeNode, because both the node's values and its path are gone
        // afterwards.
        const QJsonObject meta = dropboxMetadata(id);
        removeNode(id);
        return {200, json({{QStringLiteral("metadata"), meta}})};
    }
    if (rest == QLatin1String("/2/files/download")) {
        const QString id = byPath(arg.value(QStringLiteral("path")).toString());
        if (id.isEmpty() || m_nodes.value(id).folder)
            return notFound();
        StandInAnswer answer = fileAnswer(id, request);
        // The body carries the file, so the metadata goes into a header.
        answer.header({"Dropbox-API-Result", json(dropboxMetadata(id))});
        return answer;
    }
    // Uploads: the body is in the file the plan gave the request.
    auto commit = [this](const QString& path, const QString& dataFile, qint64 size) -> StandInAnswer {
        // "/a/b.txt" splits into the parent "/a" and the name "b.txt"; "/b.txt" leaves an empty
        // parent, the root. A path without a slash, or ending in one, has no usable name and gets
        // 400. The single upload and the end of a session both finish here.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || path.mid(slash + 1).isEmpty())
            return {400, "Error in call to API function: bad path"};
        const QString parent = ensureFolder(path.left(slash), true);
        const QString id = storeFile(parent, path.mid(slash + 1), dataFile, size, {{QStringLiteral("replace"), true}});
        return {200, json(dropboxMetadata(id))};
    };
    if (rest == QLatin1String("/2/files/upload")) {
        // The limit is 157286400 bytes: a body of exactly that size passes. Anything larger has to
        // go through an upload session.
        if (request.bodySize > qint64(150) * 1024 * 1024)
            return {400, "Error in call to API function \"files/upload\": the body is over 150 MB"};
        // In mode "add" an existing entry must not be touched, so this is tested before commit,
        // which stores with the replace flag.
        if (arg.value(QStringLiteral("mode")).toString() == QLatin1String("add") && !byPath(arg.value(QStringLiteral("path")).toString()).isEmpty())
            return dropboxError(QStringLiteral("path/conflict/file/.."),
                                QJsonObject{{QStringLiteral(".tag"), QStringLiteral("path")},
                                            {QStringLiteral("reason"), tagged("conflict", tagged("file"))},
                                            {QStringLiteral("upload_session_id"), QStringLiteral("")}});
        return commit(arg.value(QStringLiteral("path")).toString(), request.bodyFile, request.bodySize);
    }
    if (rest == QLatin1String("/2/files/upload_session/start")) {
        Session s;
        s.kind = QStringLiteral("dropbox");
        // The file of the first request becomes the session's own file, and later parts are
        // appended to it. It must therefore outlive this request.
        s.data = request.bodyFile;
        s.received = request.bodySize;
        m_sessionBytes += request.bodySize;
        const QString id = QStringLiteral("AAAA%1").arg(m_nextId++);
        // The prefix keeps these sessions apart from Google's and Facebook's in the shared map.
        // The client sees the id without it, so each later call has to put it back.
        m_sessions.insert(QStringLiteral("dbx-") + id, s);
        return {200, json({{QStringLiteral("session_id"), id}})};
    }
    const QJsonObject cursor = arg.value(QStringLiteral("cursor")).toObject();
    const QString key = QStringLiteral("dbx-") + cursor.value(QStringLiteral("session_id")).toString();
    // append_v2 answers the session's lookup error as it is; finish wraps it
    // in lookup_failed.
    const bool finishing = rest == QLatin1String("/2/files/upload_session/finish");
    // For a wrong offset append_v2 gives the summary "incorrect_offset/..", and finish gives
    // "lookup_failed/incorrect_offset/.." with the same error one level deeper.
    auto lookupError = [finishing](const QString& summary, const QJsonObject& error) {
        if (!finishing)
            return dropboxError(summary, error);
        return dropboxError(QStringLiteral("lookup_failed/") + summary,
                            QJsonObject{{QStringLiteral(".tag"), QStringLiteral("lookup_failed")},
                                        {QStringLiteral("lookup_failed"), error}});
    };
    if (!m_sessions.contains(key))
        return lookupError(QStringLiteral("not_found/.."), tagged("not_found"));
    Session& s = m_sessions[key];
    // A missing offset becomes -1, which no session can have received, so it is refused like a
    // wrong one.
    const qint64 offset = qint64(cursor.value(QStringLiteral("offset")).toDouble(-1));
    // correct_offset tells the client where to go on, so it can recover without starting again.
    // Nothing has been written at this point.
    if (offset != s.received)
        return lookupError(QStringLiteral("incorrect_offset/.."),
                           QJsonObject{{QStringLiteral(".tag"), QStringLiteral("incorrect_offset")},
                                       {QStringLiteral("correct_offset"), double(s.received)}});
    if (request.cut)
        return {}; // an append that did not arrive whole is not kept
    m_sessionOffsets.append(offset);
    {
        // The body came in a file of its own and is copied over in pieces of 1 MiB, so a large
        // part is not held in memory. The block closes the session's file, which writes out its
        // buffer before commit passes the file on.
        QFile into(s.data);
        QFile part(request.bodyFile);
        if (into.open(QIODevice::Append) && part.open(QIODevice::ReadOnly)) {
            while (!part.atEnd())
                into.write(part.read(1024 * 1024));
        }
        part.remove();
    }
    // The finishing call may bring the last bytes too, so it is counted like an append before it
    // is committed.
    s.received += request.bodySize;
    m_sessionBytes += request.bodySize;
    if (rest == QLatin1String("/2/files/upload_session/append_v2"))
        return {200, "null"};
    if (rest == QLatin1String("/2/files/upload_session/finish")) {
        const QJsonObject commitArg = arg.value(QStringLiteral("commit")).toObject();
        const StandInAnswer answer = commit(commitArg.value(QStringLiteral("path")).toString(), s.data, s.received);
        // s refers into m_sessions, so the entry may go only after commit has used its data and
        // size.
        m_sessions.remove(key);
        return answer;
    }
    return {404, QByteArray()};
}

// --- Google Photos Library API --------------------------------------------------

StandInAnswer WebServiceStandIn::photos(StandInRequest& request, const QString& rest)
{
    // An album is a folder node under the root, marked in its details. The same marker decides
    // what is listed and where media items may be added.
    auto album = [this](const QString& id) {
        const Node n = m_nodes.value(id);
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("title"), n.name},
                           {QStringLiteral("productUrl"), QStringLiteral("https://photos.google.com/lr/album/") + id},
                           {QStringLiteral("isWriteable"), true}};
    };
    if (rest == QLatin1String("/v1/albums") && request.method == "GET") {
        QStringList ids;
        for (const Node& n : m_nodes) {
            // Folders made through Drive or Dropbox lack the marker and stay out of the list.
            if (n.folder && n.details.value(QStringLiteral("album")).toBool())
                ids.append(n.id);
        }
        QString next;
        QJsonArray albums;
        for (const QString& id : page(ids, request.query.value(QStringLiteral("pageToken")),
                                      qMin(m_pageSize, request.query.value(QStringLiteral("pageSize"), QStringLiteral("20")).toInt()), &next))
            albums.append(album(id));
        QJsonObject answer;
        // An empty list is left out, not sent as an empty array, so without albums the answer is
        // {}.
        if (!albums.isEmpty())
            answer.insert(QStringLiteral("albums"), albums);
        if (!next.isEmpty())
            answer.insert(QStringLiteral("nextPageToken"), next);
        return {200, json(answer)};
    }
    if (rest == QLatin1String("/v1/albums") && request.method == "POST") {
        const QString title = parse(request.body).value(QStringLiteral("album")).toObject().value(QStringLiteral("title")).toString();
        if (title.isEmpty())
            return googleError(400, QStringLiteral("album.title is required"));
        const QString id = newId();
        m_nodes.insert(id, Node{id, title, m_rootId, true, QString(), 0, QDateTime::currentDateTimeUtc(),
                                {{QStringLiteral("album"), true}}});
        return {200, json(album(id))};
    }
    // Has to come before the raw branch below, which takes the same path and method and would
    // refuse this protocol.
    if (rest == QLatin1String("/v1/uploads") && request.method == "POST"
        && request.header("x-goog-upload-protocol") == "resumable") {
        // A missing size would parse as 0 and pass for an empty file, so emptiness is tested on
        // its own.
        const QByteArray size = request.header("x-goog-upload-raw-size");
        if (request.header("x-goog-upload-command") != "start" || size.isEmpty() || size.toLongLong() < 0
            || request.header("x-goog-upload-content-type").isEmpty())
            return googleError(400, QStringLiteral("A resumable upload starts with X-Goog-Upload-Command start, "
                                                   "X-Goog-Upload-Raw-Size and X-Goog-Upload-Content-Type"));
        Session s;
        s.kind = QStringLiteral("photos");
        s.data = newDataFile();
        QFile(s.data).open(QIODevice::WriteOnly);
        s.size = size.toLongLong();
        const QString id = QStringLiteral("up%1").arg(m_nextId++);
        m_sessions.insert(id, s);
        StandInAnswer answer(200, QByteArray());
        answer.contentType = "text/plain";
        answer.header({"X-Goog-Upload-Status", "active"});
        // The address carries the id under which the session was just stored.
        answer.header({"X-Goog-Upload-URL", (baseUrl() + request.path + QStringLiteral("?upload_id=") + id
                                             + QStringLiteral("&upload_protocol=resumable")).toUtf8()});
        // The granularity of 256 KiB is only announced; photosSession takes pieces of other sizes
        // as well.
        answer.header({"X-Goog-Upload-Chunk-Granularity", "262144"});
        return answer;
    }
    if (rest == QLatin1String("/v1/uploads") && request.method == "POST") {
        if (request.header("x-goog-upload-protocol") != "raw" || request.header("x-goog-upload-content-type").isEmpty())
            return googleError(400, QStringLiteral("X-Goog-Upload-Protocol raw and X-Goog-Upload-Content-Type are required"));
        const QString token = QStringLiteral("upload-token-%1").arg(m_nextId++);
        // The bytes are not a library item yet. The token stands for the data file until
        // batchCreate exchanges it.
        m_uploadTokens.insert(token, request.bodyFile);
        StandInAnswer answer(200, token.toLatin1());
        answer.contentType = "text/plain";
        return answer;
    }
    if (rest == QLatin1String("/v1/mediaItems:batchCreate") && request.method == "POST") {
        const QJsonObject body = parse(request.body);
        const QString albumId = body.value(QStringLiteral("albumId")).toString();
        // Without an album id the items go to the root. An unknown id gives a default node, which
        // lacks the marker, so it is refused together with folders that are not albums.
        if (!albumId.isEmpty() && !m_nodes.value(albumId).details.value(QStringLiteral("album")).toBool())
            return googleError(400, QStringLiteral("Invalid album id"));
        QJsonArray results;
        for (const QJsonValue& v : body.value(QStringLiteral("newMediaItems")).toArray()) {
            const QJsonObject item = v.toObject();
            const QJsonObject simple = item.value(QStringLiteral("simpleMediaItem")).toObject();
            const QString token = simple.value(QStringLiteral("uploadToken")).toString();
            // A bad token fails only its own item. The loop goes on and the call as a whole
            // answers 200, so a client has to look at each result's status.
            if (!m_uploadTokens.contains(token)) {
                results.append(QJsonObject{{QStringLiteral("uploadToken"), token},
                                           {QStringLiteral("status"), QJsonObject{{QStringLiteral("code"), 3},
                                                                                  {QStringLiteral("message"), QStringLiteral("Invalid upload token")}}}});
                continue;
            }
            // take() removes the token, so it can be used once. If it appears twice in a request,
            // the second item gets the invalid token result.
            const QString data = m_uploadTokens.take(token);
            const QString id = storeFile(albumId.isEmpty() ? m_rootId : albumId, simple.value(QStringLiteral("fileName")).toString(),
                                         data, QFileInfo(data).size(),
                                         {{QStringLiteral("description"), item.value(QStringLiteral("description")).toString()}});
            results.append(QJsonObject{{QStringLiteral("uploadToken"), token},
                                       {QStringLiteral("status"), QJsonObject{{QStringLiteral("message"), QStringLiteral("Success")}}},
                                       {QStringLiteral("mediaItem"), QJsonObject{{QStringLiteral("id"), id},
                                                                                 {QStringLiteral("productUrl"), QStringLiteral("https://photos.google.com/lr/photo/") + id},
                                                                                 {QStringLiteral("filename"), m_nodes.value(id).name}}}});
        }
        return {200, json({{QStringLiteral("newMediaItemResults"), results}})};
    }
    return googleError(404, QStringLiteral("Not Found"));
}

// The Photos Library API's resumable session: "upload[, finalize]" at an
// offset, "query" for where it stands. Like Google's other sessions it
// keeps what arrived before a cut, and refuses bytes it already holds.
StandInAnswer WebServiceStandIn::photosSession(StandInRequest& request, Session& s)
{
    const QByteArray command = request.header("x-goog-upload-command");
    // Once the session is done, each answer built here carries the token in its body, so a client
    // that lost the answer to its finalize can get it with a query.
    auto state = [&s](const QByteArray& status) {
        StandInAnswer answer(200, QByteArray());
        answer.contentType = "text/plain";
        answer.header({"X-Goog-Upload-Status", status});
        answer.header({"X-Goog-Upload-Size-Received", QByteArray::number(s.received)});
        if (s.done)
            answer.body = s.resultId.toLatin1(); // the upload token
        return answer;
    };
    // Answered before the test for a finished session, since a query is the one command that such
    // a session still accepts.
    if (command == "query")
        return state(s.done ? "final" : "active");
    if (s.done || !command.startsWith("upload")) {
        // The body of the refused request is already in the file; cutting back to the counted size
        // removes it.
        QFile::resize(s.data, s.received);
        return googleError(400, QStringLiteral("The session is finalized, or the command is unknown"));
    }
    const QByteArray offset = request.header("x-goog-upload-offset");
    // A missing offset becomes -1 and never matches, so an upload that does not say where it
    // starts is refused.
    if (!takeSessionBytes(s, offset.isEmpty() ? -1 : offset.toLongLong(), request))
        return googleError(400, QStringLiteral("The upload does not go on from byte %1").arg(s.received));
    // Stands before the finalize step, so a cut "upload, finalize" keeps its bytes but leaves the
    // session open.
    if (request.cut)
        return {};
    if (command.contains("finalize")) {
        // The bytes of this request stay counted although finalizing fails, so the client can send
        // the rest and finalize again.
        if (s.received != s.size)
            return googleError(400, QStringLiteral("Finalized with %1 of %2 bytes").arg(s.received).arg(s.size));
        s.done = true;
        s.resultId = QStringLiteral("upload-token-%1").arg(m_nextId++);
        // The token goes into the same map as those of raw uploads, so batchCreate treats both
        // kinds alike.
        m_uploadTokens.insert(s.resultId, s.data);
        return state("final");
    }
    return state("active");
}

// --- Facebook Graph API: Pages ----------------------------------------------------

StandInAnswer WebServiceStandIn::facebook(StandInRequest& request, const QString& rest, bool videoHost)
{
    const QString pageId = QStringLiteral("1020304050");
    // The Page token is made on first use, and made anew once it is no longer among the accepted
    // tokens. The client then has to fetch it again from me/accounts.
    if (m_pageToken.isEmpty() || !m_tokens.contains(m_pageToken)) {
        m_pageToken = QStringLiteral("page-token-%1").arg(m_nextId++);
        m_tokens.insert(m_pageToken);
    }
    const bool pageSigned = request.header("authorization") == "Bearer " + m_pageToken.toLatin1();
    auto graphError = [](int code, const QString& message) {
        return StandInAnswer(400, json({{QStringLiteral("error"), QJsonObject{{QStringLiteral("message"), message},
                                                                             {QStringLiteral("type"), QStringLiteral("OAuthException")},
                                                                             {QStringLiteral("code"), code}}}}));
    };
    // These two calls are answered before the check for the Page token, since me/accounts is where
    // a client gets that token.
    if (rest == QLatin1String("/v19.0/me") && request.method == "GET")
        return {200, json({{QStringLiteral("id"), QStringLiteral("7777")}, {QStringLiteral("name"), m_browserAccount}})};
    if (rest == QLatin1String("/v19.0/me/accounts") && request.method == "GET")
        return {200, json({{QStringLiteral("data"), QJsonArray{QJsonObject{{QStringLiteral("id"), pageId},
                                                                            {QStringLiteral("name"), QStringLiteral("Class Page")},
                                                                            {QStringLiteral("access_token"), m_pageToken}}}}})};
    const QString prefix = QStringLiteral("/v19.0/");
    if (!rest.startsWith(prefix))
        return graphError(100, QStringLiteral("Unknown path"));
    // What is left must be a target and an edge: "/v19.0/1020304050/photos" gives the Page's id
    // and "photos". Longer or shorter paths are refused.
    const QStringList parts = rest.mid(prefix.size()).split(QLatin1Char('/'));
    if (parts.size() != 2)
        return graphError(100, QStringLiteral("Unknown path"));
    if (!pageSigned)
        return graphError(200, QStringLiteral("A Page access token is required"));
    const QString target = parts[0];
    const QString edge = parts[1];
    // Albums and photos are served only on the ordinary host and videos only on the video host; on
    // the wrong one a call ends as unsupported.
    if (edge == QLatin1String("albums") && target == pageId && !videoHost) {
        if (request.method == "GET") {
            QJsonArray data;
            for (const Node& n : m_nodes) {
                if (n.folder && n.details.value(QStringLiteral("facebookAlbum")).toBool())
                    data.append(QJsonObject{{QStringLiteral("id"), n.id}, {QStringLiteral("name"), n.name}});
            }
            return {200, json({{QStringLiteral("data"), data}})};
        }
        const QString name = QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
        const QString id = newId();
        // The marker differs from that of Google Photos albums, so neither service lists the
        // other's albums, although both are folders under the root.
        m_nodes.insert(id, Node{id, name, m_rootId, true, QString(), 0, QDateTime::currentDateTimeUtc(),
                                {{QStringLiteral("facebookAlbum"), true}}});
        return {200, json({{QStringLiteral("id"), id}})};
    }
    if (edge == QLatin1String("videos") && videoHost && target == pageId)
        return facebookVideo(request);
    if (edge == QLatin1String("photos") && !videoHost) {
        // Posting to the Page puts the photo into the root; otherwise the target is the album's
        // id, which must be a known node.
        const QString folder = target == pageId ? m_rootId : target;
        if (!m_nodes.contains(folder))
            return graphError(100, QStringLiteral("Unknown album"));
        QVariantMap details;
        QByteArray bytes;
        QString fileName;
        for (const Part& p : multipartOf(request)) {
            // Only the part named "source" is the file. The other fields are kept in the node's
            // details under the names they were sent with.
            if (p.name == "source") {
                bytes = p.body;
                fileName = QString::fromUtf8(p.fileName);
            } else {
                details.insert(QString::fromUtf8(p.name), QString::fromUtf8(p.body));
            }
        }
        // The file name shows whether a file was sent, so an empty file that has a name is
        // accepted.
        if (fileName.isEmpty())
            return graphError(324, QStringLiteral("Requires upload file"));
        const QString data = newDataFile();
        QFile f(data);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        const QString id = storeFile(folder, fileName, data, bytes.size(), details);
        return {200, json({{QStringLiteral("id"), id}, {QStringLiteral("post_id"), pageId + QLatin1Char('_') + id}})};
    }
    return graphError(100, QStringLiteral("Unsupported request"));
}

// The Page's resumable video upload: start, transfer (whole chunks of the
// size the stand-in names; a chunk cut off is dropped), finish.
StandInAnswer WebServiceStandIn::facebookVideo(StandInRequest& request)
{
    constexpr qint64 FacebookChunk = 1024 * 1024;
    auto graphError = [](int code, const QString& message, const QJsonObject& data = {}) {
        QJsonObject error{{QStringLiteral("message"), message},
                          {QStringLiteral("type"), QStringLiteral("OAuthException")},
                          {QStringLiteral("code"), code}};
        if (!data.isEmpty())
            error.insert(QStringLiteral("error_data"), data);
        return StandInAnswer(400, json({{QStringLiteral("error"), error}}));
    };
    QHash<QString, QString> fields;
    QByteArray chunk;
    bool hasChunk = false;
    // A chunk can only come as multipart, while the other phases may also send a URL-encoded form.
    // Both end up in fields, so the phases below need not know which it was.
    if (request.header("content-type").startsWith("multipart/")) {
        for (const Part& p : multipartOf(request)) {
            if (p.name == "video_file_chunk") {
                chunk = p.body;
                hasChunk = true;
            } else {
                fields.insert(QString::fromUtf8(p.name), QString::fromUtf8(p.body));
            }
        }
    } else {
        const QUrlQuery form(QString::fromUtf8(request.body));
        for (const auto& [key, value] : form.queryItems(QUrl::FullyDecoded))
            fields.insert(key, value);
    }
    // Tells the client which range to send next. For 2621440 bytes that is 0 to 1048576, then
    // 1048576 to 2097152, then 2097152 to 2621440. After that both offsets are 2621440, which
    // means nothing is left to transfer.
    auto offsets = [](const Session& s) {
        return QJsonObject{{QStringLiteral("start_offset"), QString::number(s.received)},
                           {QStringLiteral("end_offset"), QString::number(qMin(s.size, s.received + FacebookChunk))}};
    };
    const QString phase = fields.value(QStringLiteral("upload_phase"));
    if (phase == QLatin1String("start")) {
        bool ok = false;
        const qint64 size = fields.value(QStringLiteral("file_size")).toLongLong(&ok);
        // An empty video is refused, unlike an empty file in the other services' sessions.
        if (!ok || size <= 0)
            return graphError(100, QStringLiteral("file_size is required"));
        Session s;
        s.kind = QStringLiteral("facebook");
        s.data = newDataFile();
        QFile(s.data).open(QIODevice::WriteOnly);
        s.size = size;
        // The video's id is fixed at the start and returned with the session id. It also serves as
        // the file's name if finish brings no title.
        s.resultId = QString::number(880000 + m_nextId++); // the video's id
        const QString id = QString::number(990000 + m_nextId++);
        m_sessions.insert(QStringLiteral("fb-") + id, s);
        QJsonObject answer = offsets(s);
        answer.insert(QStringLiteral("upload_session_id"), id);
        answer.insert(QStringLiteral("video_id"), s.resultId);
        return {200, json(answer)};
    }
    const QString key = QStringLiteral("fb-") + fields.value(QStringLiteral("upload_session_id"));
    if (!m_sessions.contains(key))
        return graphError(100, QStringLiteral("Unknown upload session"));
    Session& s = m_sessions[key];
    if (phase == QLatin1String("transfer")) {
        // A missing offset becomes -1 and fails the comparison below instead of passing for the
        // start of the file.
        const qint64 from = fields.value(QStringLiteral("start_offset"), QStringLiteral("-1")).toLongLong();
        if (!hasChunk || s.done)
            return graphError(100, QStringLiteral("video_file_chunk is required"));
        // The error carries the expected offsets, so the client can go on from there. This covers
        // a chunk sent twice as well as a gap.
        if (from != s.received)
            return graphError(1363037, QStringLiteral("The start offset is wrong"), offsets(s));
        // The second test keeps received from passing the announced size, on which the equality
        // test in finish depends.
        if (chunk.size() > FacebookChunk || from + chunk.size() > s.size)
            return graphError(1363019, QStringLiteral("The chunk is larger than asked for"));
        // All checks come before this, so a refused chunk leaves the file unchanged. The chunk was
        // parsed from the body in memory and is not in the file yet, so no cutting back is needed.
        QFile into(s.data);
        if (into.open(QIODevice::Append))
            into.write(chunk);
        m_sessionOffsets.append(from);
        m_sessionBytes += chunk.size();
        s.received += chunk.size();
        return {200, json(offsets(s))};
    }
    if (phase == QLatin1String("finish")) {
        // Finishing early is an error, but it does not end the session: the missing chunks can
        // still be sent.
        if (s.received != s.size)
            return graphError(1363030, QStringLiteral("The video is not whole"));
        // A repeated finish answers success again without storing the video a second time.
        if (!s.done) {
            s.done = true;
            const QString title = fields.value(QStringLiteral("title"));
            storeFile(ensureFolder(QStringLiteral("/Page videos")), title.isEmpty() ? s.resultId : title, s.data,
                      s.size, {{QStringLiteral("title"), title},
                               {QStringLiteral("description"), fields.value(QStringLiteral("description"))}});
        }
        return {200, json({{QStringLiteral("success"), true}})};
    }
    return graphError(100, QStringLiteral("upload_phase is required"));
}
