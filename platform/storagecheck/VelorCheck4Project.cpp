/*
 * Answers whether a save folder can be written, by creating a file in it, and whether it has room,
 * by asking KiruSystem for the free bytes. One static checker serves callers unless an override is
 * installed.
 */
#include "VelorCheck4ProjectIntf.h"

#include "KiruSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <atomic>

namespace {

class VelorCheck4ProjectImpl final : public VelorCheck4ProjectIntf
{
public:
    void release() override { --m_holds; }
    void acquire() { ++m_holds; }

    int checkFolderAccess(const QString& folder, bool, int* result) override
    {
        const int code = folderWritable(folder) ? Ok : Refused;
        if (result)
            *result = code;
        return code;
    }

    int checkFreeSpace(const QString& folder, qint64 bytes, int* result, bool) override
    {
        const qint64 available = KiruSystem::freeSpace(folder);
        // freeSpace() gives -1 when it cannot tell, which is refused. With 500 bytes free, a
        // request for 500 passes and one for 501 does not.
        const int code = (available >= 0 && available >= bytes) ? Ok : Refused;
        if (result)
            *result = code;
        return code;
    }

private:
    static bool folderWritable(const QString& folder)
    {
        if (folder.trimmed().isEmpty())
            return false;
        const QString path = QDir::cleanPath(QDir(folder).absolutePath());
        const QFileInfo info(path);
        if (info.exists() && !info.isDir())
            return false;
        // Asking has a side effect: missing folders are created and stay, even if the probe then
        // fails.
        if (!info.exists() && !QDir().mkpath(path))
            return false;
        // Permission bits do not tell about read-only mounts or ACLs: probe.
        QTemporaryFile probe(path + QStringLiteral("/.kiru-write-probe-XXXXXX"));
        // The probe file is removed when `probe` goes out of scope.
        return probe.open();
    }

    std::atomic<int> m_holds{0};
};

VelorCheck4ProjectImpl g_checker;
VelorCheck4ProjectIntf* g_override = nullptr;

}

VelorCheck4ProjectIntf* acquireVelorCheck4ProjectImpl()
{
    if (g_override)
        return g_override;
    g_checker.acquire();
    return &g_checker;
}

void setVelorCheck4ProjectOverride(VelorCheck4ProjectIntf* checker)
{
    g_override = checker;
}
