/*
 * Presents albums as one level of folders and puts a file into them in up to three asynchronous
 * steps: find or create the album, send the bytes through GoogleResumable for an upload token,
 * then turn the token into a media item. Albums are looked up by title, by reading the whole list
 * page by page. Callbacks capture this object, so it must outlive the calls it starts.
 */
#include "PhotosApi.h"

#include "GoogleResumable.h"
#include "SocialCodes.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace {
const QString Base = QStringLiteral("https://photoslibrary.googleapis.com/v1");
}

// Asks for a single album because success alone proves the grant; the name given back is empty.
void PhotosApi::account(SNAccessJob* job, std::function<void(int, QString)> then)
{
    WebCall call;
    call.url = endpoint(Base + QStringLiteral("/albums"));
    call.url.setQuery(QStringLiteral("pageSize=1&excludeNonAppCreatedData=true"));
    jsonCall(job, call, [then](int code, const QJsonObject&, const WebAnswer&) { then(code, QString()); });
}

// Collects pages into the shared list by calling itself with each nextPageToken, and answers once,
// after the last page or at the first failure; a partial list is not handed out.
void PhotosApi::albums(SNAccessJob* job, const QString& pageToken, std::shared_ptr<Entries> found,
                       std::function<void(int, Entries)> then)
{
    WebCall call;
    call.url = endpoint(Base + QStringLiteral("/albums"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("50"));
    q.addQueryItem(QStringLiteral("excludeNonAppCreatedData"), QStringLiteral("true"));
    if (!pageToken.isEmpty())
        q.addQueryItem(QStringLiteral("pageToken"), pageToken);
    call.url.setQuery(q);
    jsonCall(job, call, [this, job, found, then](int code, const QJsonObject& answer, const WebAnswer&) {
        if (code != SocialCode::Ok) {
            then(code, {});
            return;
        }
        for (const QJsonValue& v : answer.value(QStringLiteral("albums")).toArray()) {
            const QJsonObject o = v.toObject();
            SocialRemoteObject e;
            e.name = o.value(QStringLiteral("title")).toString();
            e.path = QLatin1Char('/') + e.name;
            e.id = o.value(QStringLiteral("id")).toString();
            e.isFolder = 1;
            if (acceptable(e))
                found->append(e);
        }
        const QString next = answer.value(QStringLiteral("nextPageToken")).toString();
        // Checked before the next page is asked for, so paging stops once the list passes the
        // limit: 20000 entries pass, 20001 fail.
        if (found->size() > MaxEntries) {
            then(SocialCode::ProtocolError, {});
            return;
        }
        if (!next.isEmpty())
            albums(job, next, found, then);
        else
            then(SocialCode::Ok, *found);
    });
}

void PhotosApi::list(SNAccessJob* job, const QString& folder, bool, bool, std::function<void(int, Entries)> then)
{
    if (folder != QLatin1String("/")) {
        job->later([then] { then(SocialCode::Ok, {}); }); // albums hold no albums
        return;
    }
    albums(job, QString(), std::make_shared<Entries>(), std::move(then));
}

// Reads the full list before it creates, since albums can only be found by title here. The match
// is exact and case-sensitive, and the first of several equal titles wins.
void PhotosApi::album(SNAccessJob* job, const QString& title, std::function<void(int, QString)> then)
{
    albums(job, QString(), std::make_shared<Entries>(), [this, job, title, then](int code, const Entries& found) {
        if (code != SocialCode::Ok) {
            then(code, QString());
            return;
        }
        for (const SocialRemoteObject& e : found) {
            if (e.name == title) {
                then(SocialCode::Ok, e.id);
                return;
            }
        }
        WebCall make;
        make.verb = "POST";
        make.url = endpoint(Base + QStringLiteral("/albums"));
        // A repeated creation could leave two albums of the same title.
        make.retry = false;
        make.header({"Content-Type", "application/json"});
        make.body = compact({{QStringLiteral("album"), QJsonObject{{QStringLiteral("title"), title}}}});
        jsonCall(job, make, [then](int status, const QJsonObject& made, const WebAnswer&) {
            const QString id = made.value(QStringLiteral("id")).toString();
            // An Ok without an id must fail here: upload() leaves an empty id out of its request,
            // and the item would land outside the album.
            then(status == SocialCode::Ok && id.isEmpty() ? SocialCode::ProtocolError : status, id);
        });
    });
}

// An album that exists already counts as success. "/a/b" becomes the single album "a b", not two
// levels.
void PhotosApi::makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then)
{
    album(job, albumTitleOf(path), [then](int code, const QString&) { then(code); });
}

void PhotosApi::upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then)
{
    const QString title = albumTitleOf(upload.folder);
    // Captures copies because the references passed to upload() may be gone when the album's
    // answer arrives.
    auto withAlbum = [this, job, upload, then, title](int code, const QString& albumId) {
        if (code != SocialCode::Ok) {
            then(code, {});
            return;
        }
        // The bytes go first, in a resumable session the queue keeps.
        WebCall open;
        open.verb = "POST";
        open.url = endpoint(Base + QStringLiteral("/uploads"));
        open.header({"X-Goog-Upload-Command", "start"});
        open.header({"X-Goog-Upload-Content-Type", mediaTypeOf(upload)});
        // Encoded because a header cannot carry arbitrary text: "ä.jpg" goes as "%C3%A4.jpg".
        open.header({"X-Goog-Upload-File-Name", QUrl::toPercentEncoding(upload.name)});
        open.header({"X-Goog-Upload-Protocol", "resumable"});
        open.header({"X-Goog-Upload-Raw-Size", QByteArray::number(upload.size)});
        // Runs when the byte upload has ended; the bytes are no item until batchCreate uses the
        // token.
        auto created = [this, job, upload, then, albumId, title](int status, const QJsonObject& sent) {
            const QString token = sent.value(QStringLiteral("uploadToken")).toString();
            if (status != SocialCode::Ok) {
                then(status, {});
                return;
            }
            WebCall create;
            create.verb = "POST";
            create.url = endpoint(Base + QStringLiteral("/mediaItems:batchCreate"));
            create.retry = false; // a second call would make a second item
            create.header({"Content-Type", "application/json"});
            QString description = upload.description.isEmpty() ? upload.title : upload.description;
            QJsonObject item{{QStringLiteral("description"), description.left(1000)},
                             {QStringLiteral("simpleMediaItem"),
                              QJsonObject{{QStringLiteral("uploadToken"), token},
                                          {QStringLiteral("fileName"), upload.name}}}};
            QJsonObject body{{QStringLiteral("newMediaItems"), QJsonArray{item}}};
            if (!albumId.isEmpty())
                body.insert(QStringLiteral("albumId"), albumId);
            create.body = compact(body);
            jsonCall(job, create, [then, upload, title](int code, const QJsonObject& answer, const WebAnswer&) {
                // One item was sent, so the first result is its own. A missing or empty array
                // yields an empty id, which turns an Ok answer into ProtocolError below.
                const QJsonObject result = answer.value(QStringLiteral("newMediaItemResults")).toArray().first().toObject();
                const QJsonObject media = result.value(QStringLiteral("mediaItem")).toObject();
                if (code == SocialCode::Ok && media.value(QStringLiteral("id")).toString().isEmpty())
                    code = SocialCode::ProtocolError;
                Uploaded done;
                done.id = media.value(QStringLiteral("id")).toString();
                done.link = media.value(QStringLiteral("productUrl")).toString();
                // "a.jpg" in album "Trip" becomes "/Trip/a.jpg", without an album "/a.jpg".
                done.path = (title.isEmpty() ? QString() : QLatin1Char('/') + title) + QLatin1Char('/') + upload.name;
                then(code, done);
            });
        };
        GoogleResumable::run(m_client, job, open, upload, created, GoogleResumable::Dialect::UploadCommands);
    };
    // The root folder gives an empty title: no album is searched for or made.
    if (title.isEmpty())
        job->later([withAlbum] { withAlbum(SocialCode::Ok, QString()); });
    else
        album(job, title, withAlbum);
}
