/*
 * Sorts a file by the end of its path alone, so the file is not opened and need not exist.
 */
#include "ItemInfo.h"

#include <QStringList>

namespace UploadFileKind {

int checkType(const QString& path)
{
    static const QStringList pictures{".jpg", ".jpeg", ".jpe", ".jfif", ".png", ".bmp", ".tiff", ".tif"};
    for (const QString& ext : pictures) {
        if (path.endsWith(ext, Qt::CaseInsensitive))
            return Picture;
    }
    if (path.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive))
        return Video;
    return Other;
}

}
