#pragma once
// Google Drive API v3: about?fields=user, files.list with q and paging,
// folders as application/vnd.google-apps.folder, resumable uploads,
// files.get?alt=media, files.delete. Paths are made from the parents of
// what the listing shows (with the drive.file scope: what this program
// made).

#include "WebApi.h"

class DriveApi : public WebApi
{
public:
    using WebApi::WebApi;
    void account(SNAccessJob* job, std::function<void(int, QString)> then) override;
    void list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
              std::function<void(int, Entries)> then) override;
    void makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then) override;
    void upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then) override;
    void download(SNAccessJob* job, const QString& id, QIODevice* sink, std::function<void(qint64, qint64)> progress,
                  std::function<void(int)> then) override;
    void remove(SNAccessJob* job, const QString& id, std::function<void(int)> then) override;

    // A name as a quoted string of the files.list query language.
    static QString quoted(const QString& text);

private:
    // The id of folder `path`, with every missing level made when `create`.
    void folderId(SNAccessJob* job, const QString& path, bool create, std::function<void(int, QString)> then);
    void walk(SNAccessJob* job, QStringList segments, const QString& parent, bool create,
              std::function<void(int, QString)> then);
    void childFolder(SNAccessJob* job, const QString& parent, const QString& name, bool create,
                     std::function<void(int, QString)> then);
    struct Node
    {
        QString name;
        QString parent;
        bool folder = false;
        qint64 size = 0;
        QDateTime modified;
    };
    void listAll(SNAccessJob* job, const QString& query, QString pageToken, std::shared_ptr<QHash<QString, Node>> nodes,
                 std::function<void(int)> then);
};
