#pragma once
// Facebook Graph API, what it still lets an application do: post photos
// and videos to a Facebook Page the teacher manages (pages_manage_posts),
// into one of the Page's albums or its timeline. Posting to a person's own
// timeline or albums was withdrawn from applications in 2018. The Page is
// the one named by the "pageId" setting, else the first one /me/accounts
// lists; its own access token signs the posts. Videos go in the resumable
// upload (FacebookVideoUpload.h).

#include "WebApi.h"

class FacebookApi : public WebApi
{
public:
    FacebookApi(WebClient& client, Endpoint endpoint, std::function<QString()> pageId)
        : WebApi(client, std::move(endpoint)), m_pageId(std::move(pageId))
    {
    }
    void account(SNAccessJob* job, std::function<void(int, QString)> then) override;
    void list(SNAccessJob* job, const QString& folder, bool recursive, bool foldersOnly,
              std::function<void(int, Entries)> then) override;
    void makeFolder(SNAccessJob* job, const QString& path, std::function<void(int)> then) override;
    void upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then) override;

private:
    struct Page
    {
        QString id;
        QString token;
    };
    void page(SNAccessJob* job, std::function<void(int, Page)> then);
    void albums(SNAccessJob* job, const Page& page, std::function<void(int, Entries)> then);

    std::function<QString()> m_pageId;
};
