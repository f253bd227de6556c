#include "YouTubeApi.h"

#include "GoogleResumable.h"
#include "SocialCodes.h"

#include <QJsonArray>

namespace {
// "Education" in YouTube's video categories.
const QString EducationCategory = QStringLiteral("27");
// YouTube's limits: titles of 100 characters, descriptions of 5000 bytes,
// no angle brackets in either.
constexpr int MaxTitle = 100;
constexpr int MaxDescription = 5000;

QString plain(QString text, int limit)
{
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    while (text.toUtf8().size() > limit)
        text.chop(1);
    return text;
}
}

void YouTubeApi::account(SNAccessJob* job, std::function<void(int, QString)> then)
{
    m_prove(job, [then](int code) { then(code, QString()); });
}

QJsonObject YouTubeApi::videoResource(const Upload& upload)
{
    QJsonArray tags;
    for (const QString& keyword : upload.keywords) {
        for (const QString& tag : keyword.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!tag.trimmed().isEmpty())
                tags.append(tag.trimmed());
        }
    }
    QString title = plain(upload.title.isEmpty() ? upload.name : upload.title, MaxTitle);
    QJsonObject snippet{{QStringLiteral("title"), title},
                        {QStringLiteral("description"), plain(upload.description, MaxDescription)},
                        {QStringLiteral("categoryId"), EducationCategory}};
    if (!tags.isEmpty())
        snippet.insert(QStringLiteral("tags"), tags);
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
    open.header({"X-Upload-Content-Type", "video/*"});
    open.header({"X-Upload-Content-Length", QByteArray::number(upload.size)});
    open.body = compact(videoResource(upload));
    const QString path = QLatin1Char('/') + upload.name;
    GoogleResumable::run(m_client, job, open, upload, [then, path](int code, const QJsonObject& video) {
        Uploaded done;
        done.path = path;
        done.id = video.value(QStringLiteral("id")).toString();
        if (!done.id.isEmpty())
            done.link = QStringLiteral("https://www.youtube.com/watch?v=") + done.id;
        then(code == SocialCode::Ok && done.id.isEmpty() ? SocialCode::ProtocolError : code, done);
    });
}
