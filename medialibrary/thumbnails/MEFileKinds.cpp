/*
 * Sorts a path into folder, drive, image, video or other and maps that kind to its type bit.
 * kindOf asks the file system whether the path is a folder and passes the rest to kindOfFile,
 * which reads the name alone, so a missing file still gets a kind from its suffix. The suffix
 * lists and the lookup table are built on first use and stay unchanged.
 */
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
    // The storage root of "/mnt/usb/photos" is "/mnt/usb", so a folder inside a volume does not
    // match; only the mount point equals its own root.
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
    // QFileInfo::suffix, without building a file info for each listed file.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A slash after the last dot means the dot belongs to a folder name: "/a.b/c" has no suffix.
    if (dot < 0 || path.indexOf(QLatin1Char('/'), dot) >= 0)
        return Other;
    const QStringView suffix = QStringView(path).mid(dot + 1);
    // The known suffixes are short and ASCII: an ASCII suffix is lowered by
    // hand and looked up in a table made once from the lists; any other goes
    // through Qt's case folding.
    static const QList<QPair<QByteArray, int>> table = [] {
        QList<QPair<QByteArray, int>> kinds;
        for (const QString& known : videosSuffix())
            kinds.append({known.toLower().toLatin1(), Video});
        for (const QString& known : imagesSuffix())
            kinds.append({known.toLower().toLatin1(), Image});
        return kinds;
    }();
    constexpr qsizetype Longest = 8;
    // The length test keeps the writes below inside the eight-character buffer. "JPG" becomes
    // "jpg" there; a longer suffix skips to the Qt comparison.
    if (suffix.size() <= Longest) {
        char lowered[Longest];
        bool ascii = true;
        // The loop ends at the first non-ASCII character, and the half-filled buffer is then left
        // unused.
        for (qsizetype i = 0; ascii && i < suffix.size(); ++i) {
            const char16_t c = suffix.at(i).unicode();
            ascii = c < 0x80;
            lowered[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        }
        if (ascii) {
            const QByteArrayView text(lowered, suffix.size());
            for (const auto& [known, kind] : table) {
                if (known == text)
                    return kind;
            }
            return Other;
        }
    }
    if (videosSuffix().contains(suffix, Qt::CaseInsensitive))
        return Video;
    if (imagesSuffix().contains(suffix, Qt::CaseInsensitive))
        return Image;
    return Other;
}

unsigned int typeBit(int kind)
{
    // The bit is not 1 << kind: Image is 1 but has bit 0x4, and Video is 2 with bit 0x2.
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
