#pragma once
// The save-target check asked before files are written: may the folder be
// written, and does it have room. It answers only; messages to the user are
// the caller's.

#include <QString>

class VelorCheck4ProjectIntf
{
public:
    enum Result {
        Ok = 0,
        Refused = 1,
    };

    // Drops the caller's hold.
    virtual void release() = 0;
    // 0 when files may be created in `folder` (which is made when missing),
    // 1 when not. `*result` receives the same code when not null. `interactive`
    // tells single pictures (true) from unattended series (false).
    virtual int checkFolderAccess(const QString& folder, bool interactive, int* result) = 0;
    // 0 when at least `bytes` are free for `folder`, 1 otherwise.
    virtual int checkFreeSpace(const QString& folder, qint64 bytes, int* result, bool interactive) = 0;

protected:
    virtual ~VelorCheck4ProjectIntf() = default;
};

// One hold on the process's checker; give it back with release().
VelorCheck4ProjectIntf* acquireVelorCheck4ProjectImpl();

// Tests install a checker with set answers (not owned); null restores the
// real one. Acquisitions made after the call get the installed checker.
void setVelorCheck4ProjectOverride(VelorCheck4ProjectIntf* checker);
