// The FTP module's HTTP side (FtpModule.h, HttpBulkRequest): one request
// with a large body through libcurl, on the calling worker thread. The body
// is read and the answer written right here, in large blocks, so a gigabyte
// costs what curl itself costs and memory holds only libcurl's buffers.
#include "FtpModule.h"

#include <QElapsedTimer>
#include <QFileDevice>

#include <curl/curl.h>
#include <fcntl.h>
#include <mutex>
#include <vector>

HttpBulkResult performHttpBulk(const HttpBulkRequest& request);
void* newHandle(); // FtpModuleEntry.cpp

namespace {

// Few idle handles are kept: their connections are reused by the next
// request to the same site (the parts of one upload session).
constexpr size_t MaxIdleHandles = 4;
// libcurl's read and receive blocks, the curl tool's: each piece is sent or
// written while it is still in the processor's cache (blocks of megabytes
// cost more processor time than they save in calls).
constexpr long UploadBufferBytes = 64 * 1024;
constexpr long ReceiveBufferBytes = 100 * 1024;
constexpr qint64 ProgressEveryMs = 100;
// A file sink's bytes are handed to the disk as they come, every this many
// bytes, so the final sync of the file (QSaveFile::commit) finds little left
// to write and the page cache never holds a gigabyte waiting for it.
constexpr qint64 WriteBehindBytes = 8 * 1024 * 1024;

std::mutex g_idleMutex;
std::vector<CURL*> g_idle;

CURL* takeHandle()
{
    {
        std::lock_guard lock(g_idleMutex);
        if (!g_idle.empty()) {
            CURL* h = g_idle.back();
            g_idle.pop_back();
            return h;
        }
    }
    return static_cast<CURL*>(newHandle());
}

void giveHandle(CURL* h, bool clean)
{
    if (clean) {
        std::lock_guard lock(g_idleMutex);
        if (g_idle.size() < MaxIdleHandles) {
            g_idle.push_back(h);
            return;
        }
    }
    curl_easy_cleanup(h);
}

struct Context
{
    const HttpBulkRequest* request = nullptr;
    HttpBulkResult* result = nullptr;
    CURL* handle = nullptr;
    bool oversized = false;
    bool writeFailed = false;
    bool readFailed = false;
    QElapsedTimer sinceProgress;
    QFileDevice* file = nullptr; // the sink, when it is a file
    qint64 handedToDisk = 0;

    void writeBehind()
    {
        const qint64 end = file->pos();
        if (end - handedToDisk < WriteBehindBytes || !file->flush())
            return;
        ::sync_file_range(file->handle(), handedToDisk, end - handedToDisk, SYNC_FILE_RANGE_WRITE);
        handedToDisk = end;
    }
};

bool isSuccess(CURL* h)
{
    long http = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &http);
    return http >= 200 && http < 300;
}

size_t readBody(char* buffer, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    if (ctx->request->cancel->load())
        return CURL_READFUNC_ABORT;
    const qint64 got = ctx->request->body->read(buffer, qint64(size * count));
    if (got < 0) {
        ctx->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(got);
}

// libcurl rewinds a body to send it again on a fresh connection. Only a body
// of which nothing was read yet may start over (FileSlice::reset): bytes a
// resumable upload already sent are never sent twice; the request fails and
// the upload asks the service where it stands.
int seekBody(void* user, curl_off_t offset, int origin)
{
    auto* ctx = static_cast<Context*>(user);
    if (origin == SEEK_SET && offset == 0 && ctx->request->body->reset())
        return CURL_SEEKFUNC_OK;
    return CURL_SEEKFUNC_CANTSEEK;
}

size_t headerLine(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t bytes = size * count;
    const QByteArray line = QByteArray(data, qsizetype(bytes)).trimmed();
    if (line.startsWith("HTTP/")) {
        ctx->result->headers.clear(); // an interim answer's (100) or a new one's
        return bytes;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon > 0)
        ctx->result->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return bytes;
}

size_t writeAnswer(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t bytes = size * count;
    const HttpBulkRequest& request = *ctx->request;
    if (request.sink && isSuccess(ctx->handle)) {
        if (request.sink->write(data, qint64(bytes)) != qint64(bytes)) {
            ctx->writeFailed = true;
            return 0;
        }
        if (ctx->file)
            ctx->writeBehind();
        return bytes;
    }
    if (ctx->result->body.size() + qint64(bytes) > request.maxAnswerBytes) {
        ctx->oversized = true;
        return 0;
    }
    ctx->result->body.append(data, qsizetype(bytes));
    return bytes;
}

int progressOf(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* ctx = static_cast<Context*>(user);
    const HttpBulkRequest& request = *ctx->request;
    if (request.cancel->load())
        return 1; // CURLE_ABORTED_BY_CALLBACK
    if (!request.progress || ctx->sinceProgress.elapsed() < ProgressEveryMs)
        return 0;
    ctx->sinceProgress.restart();
    if (request.body && ulnow > 0)
        request.progress(ulnow, ultotal, true);
    if (dlnow > 0)
        request.progress(dlnow, dltotal > 0 ? dltotal : -1, false);
    return 0;
}

HttpBulkResult::Failure failureOf(CURLcode rc)
{
    switch (rc) {
    case CURLE_OK:
        return HttpBulkResult::None;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpBulkResult::Canceled;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpBulkResult::Stalled;
    case CURLE_COULDNT_CONNECT:
        return HttpBulkResult::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpBulkResult::Unreachable;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return HttpBulkResult::Cut;
    case CURLE_SEND_FAIL_REWIND:
        return HttpBulkResult::Rewind;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return HttpBulkResult::Tls;
    default:
        return HttpBulkResult::Other;
    }
}

void setUp(CURL* h, const HttpBulkRequest& request, Context* ctx, struct curl_slist* headers, char* errors)
{
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_URL, request.url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https,http");
    // Redirects come back to the client, which checks them (same origin).
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_2TLS));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caPath.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAPATH, request.caPath.constData());
    if (!request.caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, request.caFile.constData());
    // The client's proxy, never one from the environment on its own.
    curl_easy_setopt(h, CURLOPT_PROXY, request.proxy.constData());
    if (!request.proxyUser.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, request.proxyUser.constData());
        curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, request.proxyPassword.constData());
    }
    const long stall = request.stallSeconds > 0 ? request.stallSeconds : 60;
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, stall);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, stall);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, headerLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, ctx);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeAnswer);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, ctx);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progressOf);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, ctx);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errors);
    if (request.body) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(request.body->size()));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, readBody);
        curl_easy_setopt(h, CURLOPT_READDATA, ctx);
        curl_easy_setopt(h, CURLOPT_SEEKFUNCTION, seekBody);
        curl_easy_setopt(h, CURLOPT_SEEKDATA, ctx);
        curl_easy_setopt(h, CURLOPT_UPLOAD_BUFFERSIZE, UploadBufferBytes);
    } else if (request.sendBytes) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.bytes.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.bytes.constData());
    }
    if (request.verb != (request.body ? "PUT" : request.sendBytes ? "POST" : "GET"))
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.verb.constData());
}

}

HttpBulkResult performHttpBulk(const HttpBulkRequest& request)
{
    HttpBulkResult result;
    CURL* h = takeHandle();
    if (!h) {
        result.failure = HttpBulkResult::Other;
        result.detail = "no libcurl handle";
        return result;
    }
    curl_easy_reset(h);
    Context ctx;
    ctx.request = &request;
    ctx.result = &result;
    ctx.handle = h;
    ctx.sinceProgress.start();
    ctx.file = qobject_cast<QFileDevice*>(request.sink);
    if (ctx.file)
        ctx.handedToDisk = ctx.file->pos();
    struct curl_slist* headers = nullptr;
    bool hasType = false;
    for (const QByteArray& header : request.headers) {
        hasType = hasType || header.startsWith("Content-Type:") || header.startsWith("content-type:");
        headers = curl_slist_append(headers, header.constData());
    }
    // Nothing of libcurl's own: no "Expect: 100-continue" pause before a body,
    // no form type on a body the caller did not type.
    headers = curl_slist_append(headers, "Expect:");
    if (!hasType)
        headers = curl_slist_append(headers, "Content-Type:");
    char errors[CURL_ERROR_SIZE] = {};
    setUp(h, request, &ctx, headers, errors);
    const CURLcode rc = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.http);
    curl_slist_free_all(headers);

    result.failure = ctx.oversized     ? HttpBulkResult::Oversized
                   : ctx.writeFailed   ? HttpBulkResult::WriteFailed
                   : ctx.readFailed    ? HttpBulkResult::ReadFailed
                   : request.cancel->load() ? HttpBulkResult::Canceled
                                       : failureOf(rc);
    if (result.failure == HttpBulkResult::None && request.progress) {
        curl_off_t sent = 0;
        curl_off_t received = 0;
        curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &received);
        if (request.body)
            request.progress(sent, request.body->size(), true);
        if (received > 0)
            request.progress(received, received, false);
    }
    if (rc != CURLE_OK)
        result.detail = errors[0] ? QByteArray(errors) : QByteArray(curl_easy_strerror(rc));
    giveHandle(h, rc == CURLE_OK);
    return result;
}
