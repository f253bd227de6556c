#pragma once
// Instance lock and program launch shared by the four programs.

#include "InstanceLock.h"

#include <QString>
#include <QStringList>

class QLockFile;

// Handle of a held instance lock; null means the lock was not obtained.
using OsalIpcHandle = QLockFile*;

// Takes the per-user lock `name`. Answers null when another live process holds
// it or locking failed; `result` (optional) tells which, `error` (optional)
// says why a lock failed. A lock left behind by a process that died, and an
// empty or unreadable lock file (a kill while it was written), are taken over.
OsalIpcHandle osalIpcLock(const QString& name, OsalLockResult* result = nullptr, QString* error = nullptr);

// Gives a lock obtained with osalIpcLock back; a null handle is ignored.
void osalIpcUnlock(OsalIpcHandle handle);

// Starts `program` detached with `arguments` (no shell is involved). A bare
// program name is looked up beside the running executable first, then in PATH.
// Answers 0 on success and a negative number when the program could not start.
int osalLunchProgram(const QString& program, const QStringList& arguments = {});
