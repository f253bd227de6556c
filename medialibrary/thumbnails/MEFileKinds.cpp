#include "MEFileKinds.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace MEFileKinds {

const QStringList& videosSuffix()
{
    static const QStringList suffixes{QStringLiteral("mov")};
    return suffixes;
}

const QStringList& imagesSuffix()
{
    static const QStringList suffixes{QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jiff"),
                                      QStringLiteral("jpeg"), QStringLiteral("tif"), QStringLiteral("tiff"),
                                      QStringLiteral("png"), QStringLiteral("gif")};
    return suffixes;
}

namespace {
// The Linux form of a drive: the file-system root or a mount point.
bool isVolumeRoot(const QFileInfo& info)
{
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    for (const QFileInfo& drive : QDir::drives()) {
        if (QDir::cleanPath(drive.absoluteFilePath()) == path)
            return true;
    }
    const QStorageInfo storage(path);
    return storage.isValid() && QDir::cleanPath(storage.rootPath()) == path;
}
}

int kindOf(const QString& path)
{
    if (path.isEmpty())
        return Other;
    const QFileInfo info(path);
    if (info.isDir())
        return isVolumeRoot(info) ? Drive : Folder;
    return kindOfFile(path);
}

int kindOfFile(const QString& path)
{
    if (path.isEmpty())
        return Other;
    const QString suffix = QFileInfo(path).suffix();
    if (videosSuffix().contains(suffix, Qt::CaseInsensitive))
        return Video;
    if (imagesSuffix().contains(suffix, Qt::CaseInsensitive))
        return Image;
    return Other;
}

unsigned int typeBit(int kind)
{
    switch (kind) {
    case Folder: return FolderBit;
    case Image: return ImageBit;
    case Video: return VideoBit;
    case Drive: return DriveBit;
    default: return OtherBit;
    }
}

unsigned int fileType(const QString& path)
{
    return typeBit(kindOf(path));
}

}
