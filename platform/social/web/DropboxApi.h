#pragma once
// Dropbox API v2: users/get_current_account, files/list_folder (+continue),
// files/create_folder_v2, files/upload below 150 MB, upload sessions
// (start, append_v2, finish) above, files/get_metadata when the answer of a
// finish was lost, files/download, files/delete_v2. The content host takes
// the bytes with the arguments in Dropbox-API-Arg. Errors are unions whose
// tags nest ("lookup_failed/incorrect_offset/..", "path/conflict/file/..").

#include "WebApi.h"

class DropboxApi : public WebApi
{
public:
    using WebApi::WebApi;
    // files/upload takes at most this much; larger files go in a session.
    static constexpr qint64 SingleUploadLimit = qint64(150) * 1024 * 1024;
    // Parts of a session: a multiple of 4 MiB, as Dropbox asks.
    static constexpr qint64 DefaultPartBytes = qint64(32) * 1024 * 1024;

    void setPartBytes(qint64 bytes) { m_partBytes = bytes > 0 ? bytes : DefaultPartBytes; }
    // Files from this size on go in a session; at most the API's limit.
    // Lower, smaller files become resumable too (a flaky network).
    void setSessionFrom(qint64 bytes)
    {
        m_sessionFrom = bytes > 0 ? qMin(bytes, SingleUploadLimit) : SingleUploadLimit;
    }
    QList<std::pair<QString, QString>> consentParameters() const override;
    void account(SNAccessJob* job, std::function<void(int, QString)> then) override;
    void list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
              std::function<void(int, Entries)> then) override;
    void makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then) override;
    void upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then) override;
    void download(SNAccessJob* job, const QString& id, QIODevice* sink, std::function<void(qint64, qint64)> progress,
                  std::function<void(int)> then) override;
    void remove(SNAccessJob* job, const QString& id, std::function<void(int)> then) override;

    // JSON for an HTTP header: everything past 0x7E as \uXXXX.
    static QByteArray headerSafe(const QJsonObject& object);
    // The error tag path of a 409 answer ("path/not_found").
    static QString errorSummary(const QByteArray& body);
    // Dropbox's content hash: the SHA-256 of the SHA-256s of each 4 MiB
    // block of the first `size` bytes of `file`, in lower-case hex; empty
    // when the file cannot be read.
    static QString contentHash(QIODevice* file, qint64 size);

private:
    struct Session;
    // One page: the first (no cursor, `first` its arguments) or a
    // continuation.
    void listPage(SNAccessJob* job, const QString& cursor, const QByteArray& first, bool foldersOnly,
                  std::shared_ptr<Entries> entries, std::function<void(int, Entries)> then);
    void openSession(SNAccessJob* job, const std::shared_ptr<Session>& s);
    void appendFrom(SNAccessJob* job, const std::shared_ptr<Session>& s);
    void finishSession(SNAccessJob* job, const std::shared_ptr<Session>& s);
    // After a finish whose answer was lost: the file at its place is ours
    // (size and content hash) and the upload is done, or it is not and the
    // finish goes again.
    void checkFinished(SNAccessJob* job, const std::shared_ptr<Session>& s);
    QString pathOf(const Upload& upload) const;
    void sessionFailed(SNAccessJob* job, const std::shared_ptr<Session>& s, const WebAnswer& answer,
                       std::function<void()> again);
    static Uploaded uploadedOf(const QJsonObject& metadata);

    qint64 m_partBytes = DefaultPartBytes;
    qint64 m_sessionFrom = SingleUploadLimit;
};
