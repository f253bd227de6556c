/*
 * Turns the WebApi operations into Graph API calls on one Page, whose albums stand in for folders.
 * Page work starts in page(), which asks for the Page's id and token afresh, as neither is kept
 * between operations. The pair then travels by value through the nested callbacks to albums() and
 * on to the request that needs it. Photos are posted here as one multipart body, while videos are
 * handed to FacebookVideoUpload.
 */
#include "FacebookApi.h"

#include "FacebookVideoUpload.h"
#include "SocialCodes.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace {
const QString Graph = QStringLiteral("https://graph.facebook.com/v19.0");
const QString GraphVideo = QStringLiteral("https://graph-video.facebook.com/v19.0");

QHttpPart textPart(const QByteArray& name, const QString& value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
    part.setBody(value.toUtf8());
    return part;
}
}

void FacebookApi::account(SNAccessJob* job, std::function<void(int, QString)> then)
{
    WebCall call;
    call.url = endpoint(Graph + QStringLiteral("/me"));
    call.url.setQuery(QStringLiteral("fields=name"));
    jsonCall(job, call, [then](int code, const QJsonObject& answer, const WebAnswer&) {
        then(code, answer.value(QStringLiteral("name")).toString());
    });
}

void FacebookApi::page(SNAccessJob* job, std::function<void(int, Page)> then)
{
    WebCall call;
    call.url = endpoint(Graph + QStringLiteral("/me/accounts"));
    call.url.setQuery(QStringLiteral("fields=id,name,access_token"));
    // Read before the request goes out, so a setting changed meanwhile does not affect this call.
    const QString wanted = m_pageId();
    jsonCall(job, call, [then, wanted](int code, const QJsonObject& answer, const WebAnswer&) {
        if (code != SocialCode::Ok) {
            then(code, {});
            return;
        }
        for (const QJsonValue& v : answer.value(QStringLiteral("data")).toArray()) {
            const QJsonObject o = v.toObject();
            Page p{o.value(QStringLiteral("id")).toString(), o.value(QStringLiteral("access_token")).toString()};
            // A Page without a token cannot sign a post and is passed over. With no Page wanted, A
            // without a token and B with one give B; with A wanted the loop runs out and the
            // answer is NotPermitted.
            if (!p.id.isEmpty() && !p.token.isEmpty() && (wanted.isEmpty() || wanted == p.id)) {
                then(SocialCode::Ok, p);
                return;
            }
        }
        then(SocialCode::NotPermitted, {}); // no Page this account manages
    });
}

void FacebookApi::albums(SNAccessJob* job, const Page& page, std::function<void(int, Entries)> then)
{
    WebCall call;
    call.url = endpoint(Graph + QLatin1Char('/') + page.id + QStringLiteral("/albums"));
    call.url.setQuery(QStringLiteral("fields=id,name&limit=100"));
    call.bearer = page.token;
    jsonCall(job, call, [then](int code, const QJsonObject& answer, const WebAnswer&) {
        Entries entries;
        for (const QJsonValue& v : answer.value(QStringLiteral("data")).toArray()) {
            const QJsonObject o = v.toObject();
            SocialRemoteObject e;
            e.name = o.value(QStringLiteral("name")).toString();
            e.path = QLatin1Char('/') + e.name;
            e.id = o.value(QStringLiteral("id")).toString();
            e.isFolder = 1;
            if (acceptable(e))
                entries.append(e);
        }
        then(code, entries);
    });
}

void FacebookApi::list(SNAccessJob* job, const QString& folder, bool, bool, std::function<void(int, Entries)> then)
{
    // Albums sit directly under the root and the photos in them are not listed, so another folder
    // answers Ok and empty without a request. The two unnamed flags change nothing.
    if (folder != QLatin1String("/")) {
        job->later([then] { then(SocialCode::Ok, {}); });
        return;
    }
    page(job, [this, job, then](int code, const Page& p) {
        if (code != SocialCode::Ok)
            then(code, {});
        else
            albums(job, p, then);
    });
}

// Succeeds without a new album when one of that title exists: the Page's albums are read first and
// the POST goes out only if no name matches. The match is exact and case-sensitive, so Trip does
// not stand in for trip.
void FacebookApi::makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then)
{
    const QString name = albumTitleOf(path);
    page(job, [this, job, name, then](int code, const Page& p) {
        if (code != SocialCode::Ok) {
            then(code);
            return;
        }
        albums(job, p, [this, job, name, then, p](int status, const Entries& found) {
            if (status != SocialCode::Ok) {
                then(status);
                return;
            }
            for (const SocialRemoteObject& e : found) {
                if (e.name == name) {
                    then(SocialCode::Ok);
                    return;
                }
            }
            WebCall make;
            make.verb = "POST";
            make.url = endpoint(Graph + QLatin1Char('/') + p.id + QStringLiteral("/albums"));
            make.bearer = p.token;
            // A repeat after a lost answer could create a second album with the same name.
            make.retry = false;
            make.header({"Content-Type", "application/x-www-form-urlencoded"});
            QUrlQuery form;
            // QUrlQuery leaves a plus sign as it is, and a form body reads plus as a space.
            // Encoded first, A+B & C goes out as A%2BB%20%26%20C and arrives whole.
            form.addQueryItem(QStringLiteral("name"), QString::fromLatin1(QUrl::toPercentEncoding(name)));
            make.body = form.query(QUrl::FullyEncoded).toLatin1();
            m_client.call(job, make, [then](const WebAnswer& answer) { then(answer.code); });
        });
    });
}

// A video goes to the Page's videos whatever the folder, a photo without an album title to the
// Page itself, and other photos to the album found by title. The file is held by plain pointer, so
// it must stay open until `then` is called.
void FacebookApi::upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then)
{
    const QString name = albumTitleOf(upload.folder);
    page(job, [this, job, upload, name, then](int code, const Page& p) {
        if (code != SocialCode::Ok) {
            then(code, {});
            return;
        }
        auto post = [this, job, upload, then, p](const QString& target) {
            WebCall call;
            call.verb = "POST";
            call.bearer = p.token;
            call.retry = false; // a second post would be a second photo
            call.url = endpoint(Graph + QLatin1Char('/') + target + QStringLiteral("/photos"));
            QFile* file = upload.file;
            const QString fileName = upload.name;
            const QString title = upload.title;
            const QString description = upload.description;
            // A function rather than a finished body, so each call of it builds a new one from the
            // start of the file. It captures copies because it may run after this scope has ended.
            call.multipart = [file, fileName, title, description] {
                auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
                multi->append(textPart("message", description.isEmpty() ? title : description));
                QHttpPart source;
                QString quotedName = fileName;
                // A quote inside the name would end the filename parameter early; a"b.jpg is sent
                // as ab.jpg.
                quotedName.remove(QLatin1Char('"'));
                source.setHeader(QNetworkRequest::ContentDispositionHeader,
                                 "form-data; name=\"source\"; filename=\"" + quotedName.toUtf8() + '"');
                source.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
                file->seek(0);
                source.setBodyDevice(file);
                multi->append(source);
                return multi;
            };
            call.uploadProgress = upload.progress;
            jsonCall(job, call, [then, upload, p](int status, const QJsonObject& answer, const WebAnswer&) {
                Uploaded done;
                done.id = answer.value(QStringLiteral("id")).toString();
                done.path = QLatin1Char('/') + upload.name;
                // The link prefers the post id when there is one: id 10 with post_id 7_20 links to
                // 7_20, without it to 10. With no id the link stays empty.
                const QString post = answer.value(QStringLiteral("post_id")).toString();
                if (!done.id.isEmpty())
                    done.link = QStringLiteral("https://www.facebook.com/") + (post.isEmpty() ? done.id : post);
                then(status, done);
            });
        };
        if (upload.video) {
            const QString path = QLatin1Char('/') + upload.name;
            FacebookVideoUpload::run(m_client, job,
                                     endpoint(GraphVideo + QLatin1Char('/') + p.id + QStringLiteral("/videos")),
                                     p.token, upload, [then, path](int status, const QString& id) {
                                         Uploaded done;
                                         done.id = id;
                                         done.path = path;
                                         if (!id.isEmpty())
                                             done.link = QStringLiteral("https://www.facebook.com/") + id;
                                         then(status, done);
                                     });
            return;
        }
        if (name.isEmpty()) {
            post(p.id);
            return;
        }
        albums(job, p, [post, name, p](int status, const Entries& found) {
            // The Page itself is the fallback: if the lookup fails or no title matches, the photo
            // is still posted, just outside an album, as none is created here. Should two albums
            // share the title, the last one listed is taken.
            QString target = p.id;
            if (status == SocialCode::Ok) {
                for (const SocialRemoteObject& e : found) {
                    if (e.name == name)
                        target = e.id;
                }
            }
            post(target);
        });
    });
}
