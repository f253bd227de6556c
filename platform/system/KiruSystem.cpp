#include "KiruSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

qint64 KiruSystem::freeSpace(const QString& path)
{
    if (path.isEmpty())
        return -1;
    QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
    // Walk up to the nearest folder that exists: a target that will be
    // created lives on the volume of its first existing parent.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return -1;
        info = QFileInfo(parent);
    }
    QStorageInfo storage(info.absoluteFilePath());
    if (!storage.isValid())
        return -1;
    storage.refresh();
    return storage.bytesAvailable();
}
