#include "PrivateFiles.h"

#include "SuitePaths.h"

#include <QFile>
#include <QFileInfo>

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

}
