/*
 * Builds the default picture and video paths under the documents folder and creates a folder on
 * demand only when it is one of those two.
 */
#include "MediaFolders.h"

#include "SuitePaths.h"

#include <QDir>
#include <QFileInfo>

namespace MediaFolders {

QString defaultRoot()
{
    // absolutePath() drops the trailing slash, so it is added back for callers that append a name.
    return QDir(SuitePaths::documentsFolder() + QStringLiteral("/Kiru/Media Library/")).absolutePath() + QLatin1Char('/');
}

QString defaultImageFolder()
{
    return QDir(defaultRoot() + QStringLiteral("Picture")).absolutePath();
}

QString defaultVideoFolder()
{
    return QDir(defaultRoot() + QStringLiteral("Video")).absolutePath();
}

bool isDefaultFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return clean == defaultImageFolder() || clean == defaultVideoFolder();
}

bool ensureFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    // Other missing folders are reported, not created.
    if (!isDefaultFolder(path))
        return false;
    return QDir::root().mkpath(QFileInfo(path).absoluteFilePath());
}

}
