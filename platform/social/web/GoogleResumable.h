#pragma once
// Google's resumable uploads, in their two dialects. Drive v3 and the
// YouTube Data API v3 (Ranges): a POST with the metadata opens a session
// whose address comes back in Location; the bytes go in one PUT from the
// last acknowledged byte; after a cut or a 5xx the session is asked where it
// stands (PUT with "Content-Range: bytes */<size>": 308 with Range, or
// 200/201 when the file is already whole). The Photos Library API
// (UploadCommands): "X-Goog-Upload-Command: start" opens the session, whose
// address comes back in X-Goog-Upload-URL; "upload, finalize" with
// X-Goog-Upload-Offset sends the bytes; "query" answers
// X-Goog-Upload-Status (active or final) and X-Goog-Upload-Size-Received.
// Either way the upload goes on from where the service stands, so no byte is
// sent twice once acknowledged and a finished file is never sent again. A
// session the service has forgotten (404/410) is opened afresh.

#include "WebApi.h"

namespace GoogleResumable {

enum class Dialect { Ranges, UploadCommands };

// `open` is the session-opening request (POST). `then` gets the code and
// the finished resource's JSON object (Ranges) or {"uploadToken": <the
// answer's text>} (UploadCommands).
void run(WebClient& client, SNAccessJob* job, const WebCall& open, const WebApi::Upload& upload,
         std::function<void(int, const QJsonObject&)> then, Dialect dialect = Dialect::Ranges);

}
