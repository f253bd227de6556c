// The toolbar's tools: the desktop capture and the screen recording through
// the recorder program.
#include "WidgetModeToolBar.h"

#include "DesktopCapture.h"
#include "DesktopGrabber.h"
#include "ModuleLogs.h"
#include "PlatformUtils.h"
#include "PortalRequest.h"
#include "Prompt.h"
#include "RecorderProtocol.h"
#include "SuitePaths.h"
#include "VelorRecorderConnector.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

// Where screens overlap, the lower index wins. With two screens 1920 wide side by side, x = 1919
// still lies on the first and x = 1920 on the second.
QRect WidgetModeToolBar::screenUnder(const QList<QRect>& screens, const QPoint& centre)
{
    for (const QRect& screen : screens)
        if (screen.contains(centre))
            return screen;
    return {};
}

// The order matters to screenUnder(), which takes the first match.
QList<QRect> WidgetModeToolBar::screenGeometries() const
{
    if (m_services.screens)
        return m_services.screens();
    QList<QRect> geometries;
    for (QScreen* screen : QGuiApplication::screens())
        geometries << screen->geometry();
    return geometries;
}


void WidgetModeToolBar::showWarning(const QString& text)
{
    Prompt::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
}

// Runs after the press has already changed the button, so each path sets the button again to what
// really happened.
void WidgetModeToolBar::startRecording(bool checked)
{
    if (!checked) {
        m_recorder->stopFullScreenRecording(QString());
        recordingBtn->setChecked(false);
        return;
    }
    const QList<QRect> screens = screenGeometries();
    // Stays negative when there is no screen or none holds the toolbar's centre, and the button
    // then ends unchecked without the recorder being asked.
    int result = -1;
    if (screens.size() == 1) {
        result = m_recorder->startFullScreenRecording();
    } else if (screens.size() > 1) {
        // The middle pixel counted from 0: a toolbar of 401 by 81 gives (200, 40), which is then
        // turned into desktop coordinates to compare with the screens.
        const QPoint centre = mapToGlobal(QPoint((width() - 1) / 2, (height() - 1) / 2));
        const QRect screen = screenUnder(screens, centre);
        if (!screen.isEmpty())
            result = m_recorder->startMultiScreenRecording(screen.x(), screen.y(), screen.width(), screen.height());
    }
    // Checked only while a recording runs: a refused or unanswered request
    // leaves the button as it was.
    recordingBtn->setChecked(result >= 0);
}

// Sets the button alone; neither a start nor a stop is sent to the recorder from here.
void WidgetModeToolBar::startStopRecording(bool checked)
{
    recordingBtn->setChecked(checked);
}

void WidgetModeToolBar::screenRecordingFailed(int reason)
{
    // Released before the message appears, so the button does not claim a recording while the
    // teacher reads why there is none.
    recordingBtn->setChecked(false);
    switch (reason) {
    case RecorderProtocol::FailureNoPortal:
        showWarning(tr("The screen could not be recorded. This Wayland session has no desktop portal for "
                       "screen casts (xdg-desktop-portal and the portal of the desktop)."));
        break;
    case RecorderProtocol::FailureCancelled:
        showWarning(tr("The screen was not recorded: the choice of screen was cancelled."));
        break;
    case RecorderProtocol::FailureNoPipeWire:
        showWarning(tr("The screen could not be recorded. Its picture stream could not be opened (PipeWire is "
                       "missing or not running)."));
        break;
    case RecorderProtocol::FailureStreamEnded:
        showWarning(tr("The screen recording stopped: the screen's picture stream ended. What was recorded "
                       "until then was kept."));
        break;
    case RecorderProtocol::FailureNoFrame:
        showWarning(tr("The screen could not be recorded. No picture arrived from the screen share."));
        break;
    case RecorderProtocol::FailureNoAnswer:
        showWarning(tr("The desktop portal did not answer."));
        break;
    default:
        showWarning(tr("The screen could not be recorded. The desktop portal refused the screen cast."));
        break;
    }
}

// The status value is not used: the button is repainted and its checked state stays as it is.
void WidgetModeToolBar::recordUIChangedWithStatus(uint)
{
    recordingBtn->update();
}

// Both ways of getting the picture end in captureTaken(), at once with a replaced grabDesktop and
// through a callback with the grabber.
void WidgetModeToolBar::startCapture()
{
    // 1. The toolbar is on screen and part of the picture.
    if (m_services.grabDesktop) {
        ScreenPicture picture;
        picture.image = m_services.grabDesktop();
        // A null image carries no error of its own, so one is set here; without it captureTaken()
        // would go on to the clipboard and the file with no picture.
        if (picture.image.isNull())
            picture.error = ScreenError::NoPicture;
        captureTaken(picture);
        return;
    }
    // Made at the first capture and kept for the later ones. The answer time is read in the same
    // step, so a setting changed afterwards does not reach a grabber that already exists.
    if (!m_grabber) {
        m_grabber = m_services.makeGrabber ? m_services.makeGrabber(this)
                                           : new DesktopGrabber(currentScreenBackend(),
                                                                QDBusConnection::sessionBus(), this);
        // A portal that never answers (its dialog left open) must not keep
        // Capture dead: the request is closed after this and told.
        int answerSeconds = PortalRequest::DefaultAnswerMs / 1000;
        // The default is filled in beforehand and stays if the broker leaves the value alone. The
        // broker counts in seconds and the grabber in milliseconds: 30 becomes 30000.
        m_broker->getDesktopPortalAnswerSeconds(answerSeconds);
        m_grabber->setAnswerTime(answerSeconds * 1000);
    }
    // On Wayland the portal answers later (after its dialog, where it shows
    // one); a second press meanwhile asks nothing more.
    if (m_grabber->busy())
        return;
    m_grabber->grab([this](const ScreenPicture& picture) { captureTaken(picture); });
}

// Runs in a fixed order: failure message, clipboard, sound, file, viewer. Each later step needs
// the earlier checks to have passed, and an error ends the run with one message.
void WidgetModeToolBar::captureTaken(const ScreenPicture& taken)
{
    if (taken.error != ScreenError::None) {
        // The log keeps the error's name and detail, which the messages below leave out.
        _Log::log(3, "desktop capture failed (%s): %s", screenErrorName(taken.error), qUtf8Printable(taken.detail));
        switch (taken.error) {
        case ScreenError::NoPortal:
            showWarning(tr("The desktop could not be captured. This Wayland session has no desktop portal for "
                           "screenshots (xdg-desktop-portal and the portal of the desktop)."));
            break;
        case ScreenError::Cancelled:
            showWarning(tr("The desktop was not captured: the screenshot was cancelled."));
            break;
        case ScreenError::Failed:
            showWarning(tr("The desktop could not be captured. The desktop portal refused the screenshot."));
            break;
        case ScreenError::NoAnswer:
            showWarning(tr("The desktop portal did not answer."));
            break;
        default:
            // A session that lets no program read the screen answers nothing.
            showWarning(tr("The desktop could not be captured. This session does not allow programs to take "
                           "pictures of the screen."));
            break;
        }
        return;
    }
    // From here on the error is None, and the same image goes to the clipboard and to the file.
    const QImage& picture = taken.image;
    // 2, 3.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        // The clipboard is filled before the save settings are read, so the picture can still be
        // pasted when the folder cannot be reached or saving fails.
        clipboard->clear();
        clipboard->setImage(picture);
    }
    DesktopCapture::playSound();
    // 4.
    DesktopCapture::Settings settings;
    QString prefix;
    QString format;
    int suffixStyle = 0;
    // Any result other than 0 means there are no usable settings, and nothing is written.
    if (m_broker->getVisionCaptureData(prefix, settings.folder, settings.saveIntoFolder, settings.openAfterSaving,
                                       format, suffixStyle)
        != 0) {
        showWarning(tr("Cannot save image because destination directory cannot be accessed."));
        return;
    }
    // Asked for only once the settings are known to be good.
    settings.fileName = m_broker->getCurVisionCaptureName();
    // 5, 6.
    const DesktopCapture::Outcome outcome =
        DesktopCapture::save(picture, settings, m_checker, SuitePaths::privateTempFolder());
    // An empty error text is the sign of success; otherwise the path is not used.
    if (!outcome.error.isEmpty()) {
        showWarning(outcome.error);
        return;
    }
    // save() decides whether the picture is to be opened, and the path it returns is the one
    // shown.
    if (outcome.open)
        openWithDefaultViewer(outcome.path);
}
