#pragma once
// Google's resumable upload protocol (Drive v3 and the YouTube Data API v3):
// a POST with the metadata opens a session whose address comes back in
// Location; the bytes go in one PUT from the last acknowledged byte. After a
// cut or a 5xx the session is asked where it stands (PUT with
// "Content-Range: bytes */<size>": 308 with Range, or 200/201 when the file
// is already whole) and the upload goes on from there, so no byte is sent
// twice once acknowledged and a finished file is never sent again. A session
// the service has forgotten (404/410) is opened afresh.

#include "WebApi.h"

namespace GoogleResumable {

// `open` is the session-opening request (POST, metadata as JSON).
// `then` gets the code and the finished resource's JSON object.
void run(WebClient& client, SNAccessJob* job, const WebCall& open, const WebApi::Upload& upload,
         std::function<void(int, const QJsonObject&)> then);

}
