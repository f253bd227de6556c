/*
 * Creates private files and replaces INI files in one step. writeIni() first lets prepare() secure
 * the folder and target, then fills a temporary file beside the target, syncs it to disk and
 * renames it over the target. A failure on the way returns false and leaves the target's contents
 * as they were.
 */
#include "PrivateFiles.h"

#include "SuitePaths.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace PrivateFiles {

bool prepare(const QString& path)
{
    const QFileInfo info(path);
    if (!SuitePaths::makePrivateFolder(info.absolutePath()))
        return false;
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.close();
    }
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}


bool writeIni(const QString& path, const std::function<void(QSettings&)>& fill)
{
    if (!prepare(path))
        return false;
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QStringLiteral(".tmp-");
    QDir folder = target.absoluteDir();
    for (const QString& stale : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        folder.remove(stale); // left by a writer that died
    QTemporaryFile temporary(folder.filePath(prefix + QStringLiteral("XXXXXX")));
    // The file is closed, reopened by name and finally renamed, so this function removes it itself
    // on failure.
    temporary.setAutoRemove(false);
    if (!temporary.open())
        return false;
    const QString temporaryPath = temporary.fileName();
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    temporary.close();
    bool ok = false;
    {
        QSettings file(temporaryPath, QSettings::IniFormat);
        // QSettings may write straight into the temporary file, as the rename below makes the
        // replacement atomic.
        file.setAtomicSyncRequired(false);
        fill(file);
        file.sync();
        ok = file.status() == QSettings::NoError;
    }
    QFile::remove(temporaryPath + QStringLiteral(".lock"));
    if (ok) {
        QFile written(temporaryPath);
        // Synced before the rename, or a power loss could leave the new name on incomplete
        // contents.
        ok = written.open(QIODevice::ReadWrite) && ::fsync(written.handle()) == 0;
    }
    ok = ok && std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok)
        QFile::remove(temporaryPath);
    return ok;
}

}
