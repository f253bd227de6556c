#pragma once
// The FTP module: the code that drives libcurl is built into
// lib/kiru/libkiru_ftp.so and loaded at the first FTP operation
// (SuiteModules.h), so that libcurl and its tree (SSH, LDAP, Kerberos) stay
// out of the programs' start. The module hands the program this table;
// FtpTransfer and FtpHandlePool (FtpTransfer.h) call it.

#include "FtpTransfer.h"

#include <functional>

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

struct FtpModuleOperations
{
    // Changes whenever the table does; a module of another build is refused.
    static constexpr int CurrentVersion = 1;
    int version = CurrentVersion;
    void* (*newHandle)() = nullptr;
    void (*freeHandle)(void* handle) = nullptr;
    // Runs the request on `handle` (closing the task's file descriptor).
    FtpModuleResult (*perform)(void* handle, const FtpModuleRequest& request) = nullptr;
    int (*codeFor)(int curlCode, long replyCode) = nullptr;
};

namespace FtpModule {
inline constexpr char Name[] = "ftp";
inline constexpr char Entry[] = "kiru_ftp_operations";
using EntryFunction = const FtpModuleOperations* (*)();

// The module's table, loaded at the first call; null (and `error` set) when
// the module cannot be loaded.
const FtpModuleOperations* operations(QString* error = nullptr);
}
