/*
 * Checks where a capture may go, writes it there and reports the result as an Outcome. save()
 * takes one of two ways: a single scratch file that each capture replaces, or a new file in the
 * configured folder. The second way checks the folder's and the file's names before touching the
 * disk, then access, then free space, and only then writes. Each failure returns at once with a
 * translated message and an empty path. The capture sound is independent of saving.
 */
#include "DesktopCapture.h"

#include "CaptureFile.h"
#include "VelorCheck4ProjectIntf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QSoundEffect>
#include <QUrl>

// The live view's capture sound, shared with Corvik2.
static void registerCaptureSound()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside
    // DesktopCapture.
    Q_INIT_RESOURCE(capture);
}

namespace DesktopCapture {

namespace {

QString text(const char* source)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation.
    return QCoreApplication::translate("WidgetModeToolBar", source);
}

// An absolute folder without "." or ".." steps: the folder the settings name
// is the folder written to.
bool isPlainFolder(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || folder.contains(QChar(0)))
        return false;
    // Whole steps are compared: "/home/a..b" passes, "/home/../b" does not.
    const QStringList steps = QDir::fromNativeSeparators(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return !steps.contains(QStringLiteral("..")) && !steps.contains(QStringLiteral("."));
}

}

QByteArray formatOf(const QString& fileName)
{
    // Only the part after the last dot counts: "page.png.JPG" is a JPG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPG";
    if (suffix == QLatin1String("png"))
        return "PNG";
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return "TIFF";
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    return {};
}

bool isPlainName(const QString& fileName)
{
    // Both kinds of slash are refused on every platform, so the name cannot lead into another
    // folder.
    return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..")
        && !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\'))
        && !fileName.contains(QChar(0));
}

Outcome save(const QImage& picture, const Settings& settings, VelorCheck4ProjectIntf* checker,
             const QString& tempFolder)
{
    Outcome outcome;
    if (!settings.saveIntoFolder) {
        // Captures not kept: the one scratch file, replaced by each capture
        // (written whole or not at all).
        const QString path = QDir(tempFolder).filePath(QStringLiteral("capture.jpg"));
        QSaveFile file(path);
        QImageWriter writer(&file, "jpg");
        writer.setQuality(100);
        // The order matters: open, write, commit, stopping at the first failure. Without commit()
        // QSaveFile leaves an earlier capture.jpg as it was. An empty tempFolder is refused before
        // opening, because the path would then be relative to the working directory.
        if (tempFolder.isEmpty() || !file.open(QIODevice::WriteOnly) || !writer.write(picture) || !file.commit()) {
            outcome.error = text(QT_TRANSLATE_NOOP(
                "WidgetModeToolBar", "Cannot save image because the temporary folder cannot be written."));
            return outcome;
        }
        outcome.path = path;
        outcome.open = true;
        return outcome;
    }

    const QString accessError = text(
        QT_TRANSLATE_NOOP("WidgetModeToolBar", "Cannot save image because destination directory cannot be accessed."));
    if (!isPlainFolder(settings.folder)) {
        outcome.error = accessError;
        return outcome;
    }
    const QByteArray format = formatOf(settings.fileName);
    if (!isPlainName(settings.fileName) || format.isEmpty()) {
        outcome.error = text(QT_TRANSLATE_NOOP("WidgetModeToolBar",
                                 "Cannot save image because \"%1\" is not the name of a picture file."))
                            .arg(settings.fileName);
        return outcome;
    }
    // Removes doubled and trailing slashes, so "/home/a//b/" becomes "/home/a/b" before one slash
    // is added for the checker.
    const QString folder = QDir::cleanPath(settings.folder);
    // The result is not needed: the isDir() test below covers a folder that could not be made as
    // well as a file standing in its place.
    QDir().mkpath(folder);
    const QString slashed = folder + QLatin1Char('/');
    int result = 0;
    // The checker answers 0 for success; anything else refuses the capture.
    if (!QFileInfo(folder).isDir() || (checker && checker->checkFolderAccess(slashed, true, &result) != 0)) {
        outcome.error = accessError;
        return outcome;
    }
    if (checker && checker->checkFreeSpace(slashed, RequiredFreeBytes, &result, true) != 0) {
        outcome.error = text(QT_TRANSLATE_NOOP("WidgetModeToolBar", "Cannot save image because disk is full."));
        return outcome;
    }
    QString written;
    const CaptureFile::WriteResult wrote = CaptureFile::writeExclusive(
        picture, QDir(folder).filePath(settings.fileName), QString::fromLatin1(format), &written);
    if (wrote != CaptureFile::WriteResult::Written) {
        outcome.error = text(QT_TRANSLATE_NOOP("WidgetModeToolBar", "Cannot save image to \"%1\"."))
                            .arg(QDir::toNativeSeparators(folder));
        return outcome;
    }
    // The name really written, which can differ from settings.fileName when that one was taken.
    outcome.path = written;
    outcome.open = settings.openAfterSaving;
    return outcome;
}

void playSound()
{
    // Has to come before setSource() below, which reads the sound from the registered resource. A
    // function-local static is initialised once, so later calls skip it.
    static const bool registered = (registerCaptureSound(), true);
    Q_UNUSED(registered);
    // Made once, on the first capture.
    static QSoundEffect* effect = [] {
        // The application object owns the effect, so the sound can be played only while that
        // object lives.
        auto* sound = new QSoundEffect(QCoreApplication::instance());
        sound->setSource(QUrl(QStringLiteral("qrc:/liveview/capture/capture.wav")));
        return sound;
    }();
    effect->play();
}

}
