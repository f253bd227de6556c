#pragma once
// The Graph API's resumable video upload to a Page's /videos edge, in three
// phases: "start" with the file's size opens an upload session and names the
// first chunk the service wants (start_offset, end_offset); each "transfer"
// sends that chunk (video_file_chunk) and is answered with the next one;
// "finish" with the title and description publishes the video. The session
// and the next chunk are handed back after every acknowledged chunk, so a
// later run goes on from there; a chunk cut off is sent again whole (the
// service keeps only whole chunks), and a service that says the offset is
// wrong (error 1363037) is followed to the offsets it names.

#include "WebApi.h"

namespace FacebookVideoUpload {

// `videos` is the Page's /videos address on the video host, `pageToken` the
// Page's own token. `then` gets the code and the video's id.
void run(WebClient& client, SNAccessJob* job, const QUrl& videos, const QString& pageToken,
         const WebApi::Upload& upload, std::function<void(int, QString)> then);

}
