#pragma once
// YouTube Data API v3: videos.insert as a resumable upload with the
// snippet (title, description, tags) and status (privacy) from the upload
// window. The upload scope reads nothing back, so proving the grant is a
// token refresh.

#include "WebApi.h"

class YouTubeApi : public WebApi
{
public:
    YouTubeApi(WebClient& client, Endpoint endpoint, std::function<void(SNAccessJob*, std::function<void(int)>)> prove)
        : WebApi(client, std::move(endpoint)), m_prove(std::move(prove))
    {
    }
    void account(SNAccessJob* job, std::function<void(int, QString)> then) override;
    void upload(SNAccessJob* job, const Upload& upload, std::function<void(int, Uploaded)> then) override;

    // The snippet and status of a video (the body that opens its session).
    static QJsonObject videoResource(const Upload& upload);

private:
    std::function<void(SNAccessJob*, std::function<void(int)>)> m_prove;
};
