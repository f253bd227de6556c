/*
 * Turns an upload into the JSON resource and headers that open a resumable session, leaves the
 * transfer to GoogleResumable::run and reduces its answer to an id, a watch link and one result
 * code. videoResource() is static, so the body can be built without a client. account() sends
 * nothing itself: it runs the callable given to the constructor and passes on its code with an
 * empty name.
 */
#include "YouTubeApi.h"

#include "GoogleResumable.h"
#include "SocialCodes.h"
#include "YouTubeLimits.h"

#include <QJsonArray>

namespace {
// "Education" in YouTube's video categories.
const QString EducationCategory = QStringLiteral("27");
}

void YouTubeApi::account(SNAccessJob* job, std::function<void(int, QString)> then)
{
    m_prove(job, [then](int code) { then(code, QString()); });
}

QJsonObject YouTubeApi::videoResource(const Upload& upload)
{
    const YouTubeText text = YouTubeLimits::fit(upload.title, upload.description, upload.keywords, upload.name);
    QJsonObject snippet{{QStringLiteral("title"), text.title},
                        {QStringLiteral("description"), text.description},
                        {QStringLiteral("categoryId"), EducationCategory}};
    // The tags key is left out when the fitted text has none, rather than sent as an empty array.
    if (!text.tags.isEmpty())
        snippet.insert(QStringLiteral("tags"), QJsonArray::fromStringList(text.tags));
    const QJsonObject status{
        {QStringLiteral("privacyStatus"), upload.isPrivate ? QStringLiteral("private") : QStringLiteral("public")},
        {QStringLiteral("selfDeclaredMadeForKids"), false}};
    return {{QStringLiteral("snippet"), snippet}, {QStringLiteral("status"), status}};
}

void YouTubeApi::upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then)
{
    WebCall open;
    open.verb = "POST";
    open.url = endpoint(QStringLiteral("https://www.googleapis.com/upload/youtube/v3/videos"));
    open.url.setQuery(QStringLiteral("uploadType=resumable&part=snippet,status"));
    open.header({"Content-Type", "application/json; charset=UTF-8"});
    open.header({"X-Upload-Content-Type", mediaTypeOf(upload)});
    open.header({"X-Upload-Content-Length", QByteArray::number(upload.size)});
    open.body = compact(videoResource(upload));
    const QString path = QLatin1Char('/') + upload.name;
    GoogleResumable::run(m_client, job, open, upload, [then, path](int code, const QJsonObject& video) {
        Uploaded done;
        done.path = path;
        done.id = video.value(QStringLiteral("id")).toString();
        if (!done.id.isEmpty())
            done.link = QStringLiteral("https://www.youtube.com/watch?v=") + done.id;
        // Ok without an id would leave the caller with no video to link to, so it becomes
        // ProtocolError; a failing code passes through unchanged.
        then(code == SocialCode::Ok && done.id.isEmpty() ? SocialCode::ProtocolError : code, done);
    });
}
