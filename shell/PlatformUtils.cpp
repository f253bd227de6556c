#include "PlatformUtils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStorageInfo>
#include <QTransform>
#include <QUrl>
#include <QWidget>

bool moveFileToTrash(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return QFile::moveToTrash(path);
}

bool isDiskExist(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return true;
    const QString clean = QDir::cleanPath(path);
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The volume folder: /media/<user>/<volume>, /run/media/<user>/<volume>, /mnt/<volume>.
    int depth = 0;
    if (parts.value(0) == QLatin1String("media"))
        depth = 3;
    else if (parts.value(0) == QLatin1String("run") && parts.value(1) == QLatin1String("media"))
        depth = 4;
    else if (parts.value(0) == QLatin1String("mnt"))
        depth = 2;
    else
        return true;
    if (parts.size() < depth)
        return QFileInfo(clean).isDir();
    const QString volume = QLatin1Char('/') + parts.mid(0, depth).join(QLatin1Char('/'));
    if (!QFileInfo(volume).isDir())
        return false;
    const QStorageInfo storage(volume);
    return storage.isValid() && storage.isReady() && QDir::cleanPath(storage.rootPath()) == volume;
}

bool printTurnsImage(const QSizeF& paperSize, const QSize& imageSize)
{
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
    g_opener = opener ? opener : desktopOpener;
}
