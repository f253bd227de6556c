// The FTP module's side (FtpModule.h): every call into libcurl.
#include "FtpModule.h"

#include "FtpListing.h"
#include "SocialCodes.h"

#include <QSaveFile>

#include <curl/curl.h>
#include <mutex>
#include <unistd.h>

HttpBulkResult performHttpBulk(const HttpBulkRequest& request); // HttpBulkEntry.cpp

// A new libcurl handle, libcurl set up at the first (FTP and HTTP alike).
void* newHandle()
{
    // Workers can ask for handles at the same moment; call_once makes the later ones wait until
    // the global set-up has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl_easy_init();
}

namespace {

// What the callbacks need during one perform call. Both attempts at a listing share it, so
// overflow and lastPercent carry over from the first to the second.
struct Context
{
    const std::atomic_bool* cancel = nullptr;
    const std::function<void(quint64, quint64)>* progress = nullptr;
    int lastPercent = -1;
    QByteArray* buffer = nullptr;
    bool overflow = false;
    QSaveFile* download = nullptr;
    int fd = -1;
};

// libcurl calls this on the worker thread, also while no data moves, which is how a cancel is
// noticed in a stalled transfer.
int progressCallback(void* data, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto* ctx = static_cast<Context*>(data);
    if (ctx->cancel->load())
        return 1; // ends the transfer with CURLE_ABORTED_BY_CALLBACK
    const curl_off_t total = ultotal > 0 ? ultotal : dltotal;
    const curl_off_t now = ultotal > 0 ? ulnow : dlnow;
    if (total > 0 && *ctx->progress) {
        // Reports only when the whole percentage changes: 512 of 2048 bytes gives 25, and 520
        // still gives 25, so that call is silent.
        const int percent = static_cast<int>(now * 100 / total);
        if (percent != ctx->lastPercent) {
            ctx->lastPercent = percent;
            (*ctx->progress)(static_cast<quint64>(now), static_cast<quint64>(total));
        }
    }
    return 0;
}

size_t listingWrite(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t bytes = size * count;
    // Taking fewer bytes than offered makes libcurl stop with a write error. The flag tells
    // perform that size was the reason, so it reports a protocol error and does not try the plain
    // listing.
    if (ctx->buffer->size() + qint64(bytes) > FtpListing::MaxBytes) {
        ctx->overflow = true;
        return 0;
    }
    ctx->buffer->append(data, qsizetype(bytes));
    return bytes;
}

size_t downloadWrite(char* data, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    const size_t bytes = size * count;
    return ctx->download->write(data, qint64(bytes)) == qint64(bytes) ? bytes : 0;
}

size_t uploadRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* ctx = static_cast<Context*>(user);
    if (ctx->cancel->load())
        return CURL_READFUNC_ABORT;
    // A result of 0 is the end of the file and ends the upload normally. A read error must become
    // the abort value, since -1 cast to size_t would be a huge count.
    const ssize_t got = ::read(ctx->fd, buffer, size * count);
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
}

void common(CURL* h, const FtpTask& task, Context* ctx, char* errors)
{
    // Keeps libcurl from using signals for its timeouts, which do not work well with several
    // worker threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
    // Credentials through their own options, never in a URL.
    if (!task.user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, task.user.toUtf8().constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, task.password.toUtf8().constData());
    }
    // TRY goes on unencrypted when the server offers no TLS; ALL fails instead, with an error that
    // codeFor maps to AuthorizationFailed.
    curl_easy_setopt(h, CURLOPT_USE_SSL, task.tlsRequired ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!task.caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, task.caFile.toUtf8().constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 20L);
    // A transfer in which nothing moves for the stall time has timed out:
    // on the data channel (the low-speed limit) and on the control channel,
    // where a server that never answers a command moves no byte either.
    const long stall = task.stallSeconds > 0 ? task.stallSeconds : 60;
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, stall);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, stall);
    if (task.jobSeconds > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT, long(task.jobSeconds));
    // Progress is off by default; without it progressCallback would not run, and a cancel would go
    // unseen outside uploads.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, ctx);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errors);
}

CURLcode performOnce(CURL* h, const FtpModuleRequest& request, Context& ctx, char* errors, bool mlsd)
{
    const FtpTask& task = *request.task;
    // Drops the options of the previous use, among them pointers to a Context and an error buffer
    // that may be gone, but keeps the open connection for reuse. The call to common has to come
    // after it.
    curl_easy_reset(h);
    common(h, task, &ctx, errors);
    switch (task.op) {
    case FtpTask::Validate:
        curl_easy_setopt(h, CURLOPT_URL, request.folderUrl.constData());
        // Without a body libcurl logs in and enters the folder but asks for no listing.
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        break;
    case FtpTask::List:
        curl_easy_setopt(h, CURLOPT_URL, request.folderUrl.constData());
        if (mlsd)
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, listingWrite);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &ctx);
        break;
    case FtpTask::MakeDirs:
        curl_easy_setopt(h, CURLOPT_URL, request.folderUrl.constData());
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        // Each missing level is created on the way. RETRY enters the folder again even if creating
        // it failed, as happens when a parallel transfer made it first.
        curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
        break;
    case FtpTask::Upload:
        curl_easy_setopt(h, CURLOPT_URL, request.fileUrl.constData());
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(task.size));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, uploadRead);
        curl_easy_setopt(h, CURLOPT_READDATA, &ctx);
        curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
        break;
    case FtpTask::Download:
        curl_easy_setopt(h, CURLOPT_URL, request.fileUrl.constData());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, downloadWrite);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &ctx);
        break;
    }
    return curl_easy_perform(h);
}

// Maps a libcurl result, refined by the server's last reply. CURLE_UPLOAD_FAILED, for example,
// gives LoginRefused with 530, TooManyAttempts with 421 and NotPermitted with 550. A result
// without a case of its own gives NetworkError, unless the reply is 421.
int codeFor(int curlCode, long reply)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK:
        return SocialCode::Ok;
    case CURLE_ABORTED_BY_CALLBACK:
        return SocialCode::Canceled;
    case CURLE_COULDNT_RESOLVE_HOST:
        return SocialCode::ServiceUnreachable;
    case CURLE_COULDNT_CONNECT:
        return SocialCode::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return SocialCode::TimedOut;
    case CURLE_LOGIN_DENIED:
        return SocialCode::LoginRefused;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_DISK_FULL:
        if (reply == 530)
            return SocialCode::LoginRefused;
        if (reply == 421)
            return SocialCode::TooManyAttempts;
        return SocialCode::NotPermitted;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return SocialCode::NotFound;
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        return SocialCode::AuthorizationFailed;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_WRITE_ERROR:
        return SocialCode::ProtocolError;
    default:
        return reply == 421 ? SocialCode::TooManyAttempts : SocialCode::NetworkError;
    }
}

void freeHandle(void* handle)
{
    curl_easy_cleanup(static_cast<CURL*>(handle));
}

FtpModuleResult perform(void* handle, const FtpModuleRequest& request)
{
    const FtpTask& task = *request.task;
    FtpModuleResult result;
    FtpOutcome& outcome = result.outcome;
    auto* h = static_cast<CURL*>(handle);
    Context ctx;
    ctx.cancel = request.cancel;
    ctx.progress = &request.progress;
    ctx.buffer = &outcome.listing;
    ctx.fd = task.fd;
    char errors[CURL_ERROR_SIZE] = {};

    // QSaveFile writes to a temporary file, so a file already at localPath stays as it is until
    // the commit.
    QSaveFile target(task.localPath);
    if (task.op == FtpTask::Download) {
        if (!target.open(QIODevice::WriteOnly)) {
            // The handle has not been used yet, so it can serve the next operation.
            result.keepHandle = true;
            outcome.code = SocialCode::InvalidArgument;
            return result;
        }
        ctx.download = &target;
    }

    CURLcode rc = performOnce(h, request, ctx, errors, true);
    long reply = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply);
    // These replies say that the server does not know or accept the command. The listing is
    // cleared before the second attempt so that bytes of the two formats can't mix.
    if (task.op == FtpTask::List && rc != CURLE_OK && !ctx.overflow && (reply == 500 || reply == 501 || reply == 502)) {
        // A server without MLSD: a plain listing instead.
        outcome.listing.clear();
        // FtpNetwork::browse chooses its parser by this flag.
        outcome.listingIsMlsd = false;
        rc = performOnce(h, request, ctx, errors, false);
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &reply);
    }
    // Closed only after the last attempt, since uploadRead reads from it.
    if (task.fd >= 0)
        ::close(task.fd);
    outcome.replyCode = reply;
    outcome.code = ctx.overflow ? SocialCode::ProtocolError : codeFor(rc, reply);
    // A cancel that arrives after the last byte still counts. Setting the code before the commit
    // below keeps a canceled download from replacing the local file.
    if (request.cancel->load())
        outcome.code = SocialCode::Canceled;
    if (task.op == FtpTask::Download) {
        if (outcome.code == SocialCode::Ok && !target.commit())
            outcome.code = SocialCode::InvalidArgument;
        else if (outcome.code != SocialCode::Ok)
            target.cancelWriting();
    }
    if (rc != CURLE_OK && outcome.code != SocialCode::Canceled)
        result.failure = errors[0] ? QByteArray(errors) : QByteArray(curl_easy_strerror(rc));
    // Goes by the transfer and not by outcome.code: after a failed commit or a late cancel the
    // connection is still usable.
    result.keepHandle = rc == CURLE_OK;
    return result;
}

}

// C linkage keeps the symbol equal to FtpModule::Entry, and default visibility exports it from the
// library. The table is built once, at the first call, and its version keeps the header's default.
extern "C" __attribute__((visibility("default"))) const FtpModuleOperations* kiru_ftp_operations()
{
    static const FtpModuleOperations table = [] {
        FtpModuleOperations t;
        t.newHandle = &newHandle;
        t.freeHandle = &freeHandle;
        t.perform = &perform;
        t.codeFor = &codeFor;
        t.performHttp = &performHttpBulk;
        return t;
    }();
    return &table;
}
