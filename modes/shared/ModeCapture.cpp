/*
 * Merges an annotation layer onto a picture and sends captures to the clipboard and to a file.
 * capture() drives the saver: it fills the clipboard, plays the sound, lets save() choose between
 * the temporary copy and the capture folder, and hands the returned Result to tell() for the
 * warning. A step that fails in save() returns at once, so later steps can count on the earlier
 * ones. The methods share lastWritten, which is cleared at the start and set only after a file was
 * written.
 */
#include "ModeCapture.h"

#include "CaptureFile.h"
#include "CaptureSound.h"
#include "ModuleLogs.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace ModeCapture {

QRect overlayTarget(const QSize& overlaySize, const QSize& pictureSize, bool fitCentred)
{
    if (!fitCentred)
        return QRect(QPoint(0, 0), pictureSize);
    // A 1600x900 overlay on a 1024x768 picture is fitted to 1024x576 and lands at (0, 96), leaving
    // 96 rows free above and below.
    const QSize fitted = overlaySize.scaled(pictureSize, Qt::KeepAspectRatio);
    return QRect(QPoint((pictureSize.width() - fitted.width()) / 2, (pictureSize.height() - fitted.height()) / 2),
                 fitted);
}

QImage combineWithCanvas(QImage picture, const QImage& overlay, bool fitCentred)
{
    if (picture.isNull() || overlay.isNull())
        return picture;
    const QRect target = overlayTarget(overlay.size(), picture.size(), fitCentred);
    // The aspect ratio is already settled in the target, so it is ignored here; keeping it again
    // could miss the target size by a rounded pixel.
    const QImage scaled = overlay.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Grabs come as RGB32; paint into a format QPainter takes as it is.
    if (picture.format() == QImage::Format_Indexed8 || picture.format() == QImage::Format_Mono
        || picture.format() == QImage::Format_MonoLSB)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(target.topLeft(), scaled);
    return picture;
}

QString formatForName(const QString& name)
{
    const QString upper = name.toUpper();
    // The order of this list decides, not the position in the name: "scan_png.bmp" gives PNG.
    for (const char* format : {"JPG", "PNG", "TIFF", "BMP"}) {
        if (upper.contains(QLatin1String(format)))
            return QLatin1String(format);
    }
    return QStringLiteral("JPG");
}

}

namespace {
// These texts are only marked for translation here; tell() translates them when shown, so its
// context must stay "ModeCapture" as well.
const char* const FolderRefusedText =
    QT_TRANSLATE_NOOP("ModeCapture", "Cannot save image because destination directory cannot be accessed.");
const char* const NoSpaceText = QT_TRANSLATE_NOOP("ModeCapture", "Cannot save image because disk is full.");
const char* const BadNameText =
    QT_TRANSLATE_NOOP("ModeCapture", "Cannot save image because the capture file name cannot be used.");
const char* const NotWrittenText =
    QT_TRANSLATE_NOOP("ModeCapture", "Cannot save image because the file could not be written.");
}

ModeCaptureSaver::ModeCaptureSaver(VelorDataManager* dataBroker, VelorCheck4ProjectIntf* saveChecker,
                                   QObject* parent)
    : QObject(parent)
    , broker(dataBroker)
    , checker(saveChecker)
    , captureSound(new CaptureSound(this))
{
}

ModeCaptureSaver::~ModeCaptureSaver() = default;

ModeCaptureSaver::Result ModeCaptureSaver::capture(const QImage& picture)
{
    // Cleared first so that a failed capture does not leave the path of the previous one behind.
    lastWritten.clear();
    // Filled before saving, so the picture can still be pasted when no file could be written.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear(QClipboard::Clipboard);
        clipboard->setImage(picture, QClipboard::Clipboard);
    }
    captureSound->play();
    const Result result = save(picture);
    tell(result);
    return result;
}

ModeCaptureSaver::Result ModeCaptureSaver::saveTemporary(const QImage& picture)
{
    const QString folder = SuitePaths::privateTempFolder();
    if (folder.isEmpty())
        return Result::FolderRefused;
    const QString path = folder + QLatin1Char('/') + QLatin1String(TemporaryName);
    // Replaced on every capture, but never seen half-written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result::WriteFailed;
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(100);
    if (!writer.write(picture)) {
        // Drops the partial data; a capture.jpg from an earlier capture stays as it was.
        file.cancelWriting();
        return Result::EncodeFailed;
    }
    if (!file.commit())
        return Result::WriteFailed;
    // Remembered and opened only after the commit, when the complete file stands under its final
    // name.
    lastWritten = path;
    openWithDefaultViewer(path);
    return Result::Opened;
}

ModeCaptureSaver::Result ModeCaptureSaver::save(const QImage& picture)
{
    if (picture.isNull())
        return Result::EncodeFailed;
    QString prefix;
    QString folder;
    QString format;
    bool keep = false;
    bool open = false;
    int suffixStyle = 0;
    if (!broker || broker->getVisionCaptureData(prefix, folder, keep, open, format, suffixStyle) != 0)
        return Result::NoSettings;
    // The temporary copy needs neither name, folder nor checker, so this branch comes before their
    // checks. It also opens the file whatever the open setting says.
    if (!keep)
        return saveTemporary(picture);

    const QString name = CaptureFile::captureFileName(broker->getCurVisionCaptureName());
    if (name.isEmpty())
        return Result::BadName;
    if (folder.trimmed().isEmpty() || !checker)
        return Result::FolderRefused;
    // The result of mkpath() is not looked at; the access check below decides whether the folder
    // can be used.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    int answer = 0;
    if (checker->checkFolderAccess(folder, true, &answer) != 0)
        return Result::FolderRefused;
    answer = 0;
    if (checker->checkFreeSpace(folder, RequiredFreeBytes, &answer, true) != 0)
        return Result::NoSpace;

    QString written;
    const CaptureFile::WriteResult wrote =
        CaptureFile::writeExclusive(picture, QDir(folder).filePath(name), ModeCapture::formatForName(name), &written);
    if (wrote == CaptureFile::WriteResult::EncodeFailed)
        return Result::EncodeFailed;
    if (wrote != CaptureFile::WriteResult::Written)
        return Result::WriteFailed;
    // The path reported by the writer is kept and opened, not the one asked for.
    lastWritten = written;
    if (open)
        openWithDefaultViewer(written);
    return Result::Saved;
}

void ModeCaptureSaver::tell(Result result)
{
    // Stays null until a case sets it, so a new failure Result needs a case here before its text
    // reaches translate().
    const char* text = nullptr;
    switch (result) {
    case Result::Saved:
    case Result::Opened:
        return;
    case Result::FolderRefused:
        text = FolderRefusedText;
        break;
    case Result::NoSpace:
        text = NoSpaceText;
        break;
    case Result::BadName:
        text = BadNameText;
        break;
    case Result::NoSettings:
    case Result::EncodeFailed:
    case Result::WriteFailed:
        text = NotWrittenText;
        break;
    }
    // The log shows the position in the enum, counted from 0: NoSpace appears as 5.
    _visionWidgetLog::log(3, "Capture of the mode screen not saved: %d", int(result));
    Prompt::warning(nullptr, QCoreApplication::applicationName(), QCoreApplication::translate("ModeCapture", text));
}
