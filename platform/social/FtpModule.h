#pragma once
// The FTP module: the code that drives libcurl is built into
// lib/kiru/libkiru_ftp.so and loaded at the first FTP operation
// (SuiteModules.h), so that libcurl and its tree (SSH, LDAP, Kerberos) stay
// out of the programs' start. The module hands the program this table;
// FtpTransfer and FtpHandlePool (FtpTransfer.h) call it, and so does the web
// sites' client for its large bodies (HttpBulkRequest).

#include "FtpTransfer.h"

#include <QIODevice>
#include <QList>

#include <functional>
#include <utility>

// One operation for the module: the task, its URLs (made by the layer), the
// cancel flag and where progress goes.
struct FtpModuleRequest
{
    const FtpTask* task = nullptr;
    QByteArray folderUrl;
    QByteArray fileUrl;
    const std::atomic_bool* cancel = nullptr;
    std::function<void(quint64 done, quint64 total)> progress;
};

struct FtpModuleResult
{
    FtpOutcome outcome;
    // A handle whose transfer broke off may sit on a dead connection; only a
    // clean one is kept for the next operation.
    bool keepHandle = false;
    // libcurl's account of a failure, for the layer's log; empty without one.
    QByteArray failure;
};

// One HTTP request with a large body for the module (WebClient's bulk
// path): libcurl moves the bytes on the calling worker thread, reading `body`
// and writing a 2xx answer into `sink` there, so no byte crosses threads.
struct HttpBulkRequest
{
    QByteArray verb;
    QByteArray url;                // fully encoded
    QList<QByteArray> headers;     // "Name: value", sent as given
    QIODevice* body = nullptr;     // read on the worker; its size is sent as Content-Length
    QByteArray bytes;              // the body when there is no device (may be empty)
    bool sendBytes = false;        // `bytes` is sent (a POST without a body still says "Content-Length: 0")
    QIODevice* sink = nullptr;     // a 2xx answer's bytes; otherwise they go to the result
    qint64 maxAnswerBytes = 0;     // of an answer kept in memory
    int stallSeconds = 60;         // no byte moving this long fails the transfer
    QByteArray caFile;             // extra trusted authorities besides the system's
    QByteArray caPath;             // the system's authorities
    QByteArray proxy;              // empty: none (the environment's proxy variables are not read)
    QByteArray proxyUser;
    QByteArray proxyPassword;
    const std::atomic_bool* cancel = nullptr;
    // On the worker thread, at most a few times a second and at the end.
    std::function<void(qint64 done, qint64 total, bool upload)> progress;
};

struct HttpBulkResult
{
    enum Failure { None, Canceled, Stalled, Refused, Unreachable, Cut, Rewind, Tls, Oversized, WriteFailed,
                   ReadFailed, Other };
    Failure failure = None;
    long http = 0;
    QList<std::pair<QByteArray, QByteArray>> headers; // of the final answer
    QByteArray body;                                  // a non-2xx answer's, or any answer without a sink
    QByteArray detail;                                // libcurl's account of a failure, for the log
};

struct FtpModuleOperations
{
    // Changes whenever the table does; a module of another build is refused.
    static constexpr int CurrentVersion = 2;
    int version = CurrentVersion;
    void* (*newHandle)() = nullptr;
    void (*freeHandle)(void* handle) = nullptr;
    // Runs the request on `handle` (closing the task's file descriptor).
    FtpModuleResult (*perform)(void* handle, const FtpModuleRequest& request) = nullptr;
    int (*codeFor)(int curlCode, long replyCode) = nullptr;
    HttpBulkResult (*performHttp)(const HttpBulkRequest& request) = nullptr;
};

namespace FtpModule {
inline constexpr char Name[] = "ftp";
inline constexpr char Entry[] = "kiru_ftp_operations";
using EntryFunction = const FtpModuleOperations* (*)();

// The module's table, loaded at the first call; null (and `error` set) when
// the module cannot be loaded.
const FtpModuleOperations* operations(QString* error = nullptr);
}
