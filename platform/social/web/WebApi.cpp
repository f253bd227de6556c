/*
 * Supplies default answers for operations a site does not offer and the helpers its subclasses
 * share: JSON calls, media types and a check on listed entries. Like a real answer, each refusal
 * reaches the caller through the callback, by way of the job.
 */
#include "WebApi.h"

#include "FtpAddress.h"
#include "SocialCodes.h"

#include <QJsonDocument>
#include <QMimeDatabase>

void WebApi::list(SNAccessJob* job, const QString&, bool, bool, std::function<void(int, Entries)> then)
{
    job->later([then] { then(SocialCode::InvalidArgument, {}); });
}

void WebApi::makeFolder(SNAccessJob* job, const QString&, std::function<void(int)> then)
{
    job->later([then] { then(SocialCode::InvalidArgument); });
}

void WebApi::download(SNAccessJob* job, const QString&, QIODevice*, std::function<void(qint64, qint64)>,
                      std::function<void(int)> then)
{
    job->later([then] { then(SocialCode::InvalidArgument); });
}

void WebApi::remove(SNAccessJob* job, const QString&, std::function<void(int)> then)
{
    job->later([then] { then(SocialCode::InvalidArgument); });
}

void WebApi::jsonCall(SNAccessJob* job, WebCall call,
                      std::function<void(int, const QJsonObject&, const WebAnswer&)> then)
{
    m_client.call(job, call, [then](const WebAnswer& answer) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &error);
        // A failed call still passes on its parsed body, so the caller can read the service's
        // error object; a body that is not JSON gives an empty one. Only a successful call is held
        // to JSON.
        if (answer.code != SocialCode::Ok) {
            then(answer.code, doc.object(), answer);
            return;
        }
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            then(SocialCode::ProtocolError, {}, answer);
            return;
        }
        then(SocialCode::Ok, doc.object(), answer);
    });
}

QByteArray WebApi::mediaTypeOf(const Upload& upload)
{
    const QMimeDatabase types;
    // Content is looked at only when the file is open; otherwise the extension alone decides.
    const QMimeType type = upload.file && upload.file->isOpen()
        ? types.mimeTypeForFileNameAndData(upload.name, upload.file)
        : types.mimeTypeForFile(upload.name, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name().toLatin1() : QByteArray("application/octet-stream");
}

QByteArray WebApi::compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool WebApi::acceptable(const SocialRemoteObject& entry)
{
    if (!FtpPath::isAcceptableName(entry.name) || !entry.path.startsWith(QLatin1Char('/')))
        return false;
    QStringList segments;
    // The last level must be the name itself: "b" fits "/a/b" but not "/a/c". A path without
    // levels is refused.
    return FtpPath::split(entry.path, &segments) && !segments.isEmpty() && segments.last() == entry.name;
}
