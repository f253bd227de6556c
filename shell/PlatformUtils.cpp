/*
 * Gives the program its desktop services: trashing a file, testing whether a path's volume is
 * mounted, printing an image, making a window that takes no focus, and opening a file. Trashing
 * has two stages, the move and then a correction of the trash record. printQImage asks the user
 * for a printer and hands it to printQImageTo, which does the drawing. The one piece of shared
 * state is the opener pointer, which setFileOpener replaces and openWithDefaultViewer calls.
 */
#include "PlatformUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTransform>
#include <QUrl>
#include <QWidget>

namespace {
// The freedesktop Trash wants the Path of a .trashinfo percent-encoded (as a
// URL path: every byte of the UTF-8 name but the unreserved ones and "/"),
// which Qt 6.4 writes raw. `original` is the trashed entry's absolute path;
// a Path that is neither it nor its tail (a top directory's trash holds paths
// relative to that top directory) is left as it is, encoded already.
void encodeTrashInfoPath(const QString& original, const QString& inTrash)
{
    const QFileInfo trashed(inTrash);
    // The record sits in the info folder beside the one holding the entry: files/a.txt has
    // info/a.txt.trashinfo.
    const QString infoPath = trashed.dir().absoluteFilePath(QStringLiteral("../info/%1.trashinfo").arg(trashed.fileName()));
    QFile info(infoPath);
    if (!info.open(QIODevice::ReadOnly))
        return;
    QList<QByteArray> lines = info.readAll().split('\n');
    info.close();
    const QByteArray raw = original.toUtf8();
    bool changed = false;
    for (QByteArray& line : lines) {
        if (!line.startsWith("Path="))
            continue;
        const QByteArray value = line.mid(5);
        // For /mnt/usb/a b.txt, a relative value "a b.txt" matches as a tail and becomes
        // a%20b.txt. A value already reading a%20b.txt matches neither test, so it is not encoded
        // twice.
        if (value == raw || raw.endsWith('/' + value)) {
            const QByteArray encoded = "Path=" + value.toPercentEncoding("/");
            changed = encoded != line;
            line = encoded;
        }
        break;
    }
    if (!changed)
        return;
    // The old record is replaced only by commit(), so a failed write leaves it whole.
    QSaveFile save(infoPath);
    if (save.open(QIODevice::WriteOnly)) {
        save.write(lines.join('\n'));
        save.commit();
    }
}
}

bool moveFileToTrash(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const QString original = QFileInfo(path).absoluteFilePath();
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash))
        return false;
    // The file has already moved, so a record that cannot be rewritten does not change the answer.
    if (!inTrash.isEmpty())
        encodeTrashInfoPath(original, inTrash);
    return true;
}

bool isDiskExist(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return true;
    const QString clean = QDir::cleanPath(path);
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The volume folder: /media/<user>/<volume>, /run/media/<user>/<volume>, /mnt/<volume>.
    int depth = 0;
    // /media/u/USB/x.png splits into media, u, USB and x.png; depth 3 gives the volume
    // /media/u/USB.
    if (parts.value(0) == QLatin1String("media"))
        depth = 3;
    else if (parts.value(0) == QLatin1String("run") && parts.value(1) == QLatin1String("media"))
        depth = 4;
    else if (parts.value(0) == QLatin1String("mnt"))
        depth = 2;
    else
        return true;
    // Too short to name a volume, such as /media/u, so an existing folder is enough.
    if (parts.size() < depth)
        return QFileInfo(clean).isDir();
    const QString volume = QLatin1Char('/') + parts.mid(0, depth).join(QLatin1Char('/'));
    if (!QFileInfo(volume).isDir())
        return false;
    // A mount folder can remain after its volume is gone. The storage root is then that of the
    // enclosing file system, such as /, and differs from the volume path.
    const QStorageInfo storage(volume);
    return storage.isValid() && storage.isReady() && QDir::cleanPath(storage.rootPath()) == volume;
}

bool printTurnsImage(const QSizeF& paperSize, const QSize& imageSize)
{
    // A square page or image is neither portrait nor landscape, so it never causes a turn.
    const bool paperPortrait = paperSize.height() > paperSize.width();
    const bool paperLandscape = paperSize.width() > paperSize.height();
    const bool imagePortrait = imageSize.height() > imageSize.width();
    const bool imageLandscape = imageSize.width() > imageSize.height();
    return (paperPortrait && imageLandscape) || (paperLandscape && imagePortrait);
}

void printQImageTo(QPrinter& printer, const QImage& image)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    QImage picture = image;
    if (printTurnsImage(page.size(), image.size()))
        picture = image.transformed(QTransform().rotate(90));
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1000x2000 picture on a 2000x3000 page is scaled by 1.5 to 1500x3000 and starts at x = 250.
    const QSizeF fitted = QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio);
    // Drawn at the top of the printable area, centred across it.
    const QRectF target(QPointF((page.width() - fitted.width()) / 2.0, 0.0), fitted);
    painter.drawImage(target, picture);
}

void printQImage(const QImage& image)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printQImageTo(printer, image);
}

void setWidgetNonActivating(QWidget* widget)
{
    if (!widget)
        return;
    // Read first, because setWindowFlags hides the widget; without the later show() a visible
    // window would vanish.
    const bool visible = widget->isVisible();
    widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                           | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    if (visible)
        widget->show();
}

namespace {
bool desktopOpener(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
FileOpener g_opener = desktopOpener;
}

bool openWithDefaultViewer(const QString& path)
{
    return g_opener(path);
}

void setFileOpener(FileOpener opener)
{
    // A null opener restores the desktop one, so the pointer can always be called.
    g_opener = opener ? opener : desktopOpener;
}
