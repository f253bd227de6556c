#pragma once
// Google Photos Library API, the photo-album site's successor: albums the
// program made (albums.list with excludeNonAppCreatedData, albums.create),
// uploads in two steps (the bytes to /v1/uploads for an upload token, then
// mediaItems:batchCreate into the album). Since 2025 an application sees
// only what it made, and nothing can be downloaded or removed through the
// API.

#include "WebApi.h"

class PhotosApi : public WebApi
{
public:
    using WebApi::WebApi;
    void account(SNAccessJob* job, std::function<void(int, QString)> then) override;
    void list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
              std::function<void(int, Entries)> then) override;
    void makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then) override;
    void upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then) override;

private:
    void albums(SNAccessJob* job, const QString& pageToken, std::shared_ptr<Entries> found,
                std::function<void(int, Entries)> then);
    // The album titled `title`, made when missing.
    void album(SNAccessJob* job, const QString& title, std::function<void(int, QString id)> then);
};
