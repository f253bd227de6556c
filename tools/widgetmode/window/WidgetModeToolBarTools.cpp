// The toolbar's tools: the desktop capture and the screen recording through
// the recorder program.
#include "WidgetModeToolBar.h"

#include "DesktopCapture.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "VelorRecorderConnector.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QRect WidgetModeToolBar::screenUnder(const QList<QRect>& screens, const QPoint& centre)
{
    for (const QRect& screen : screens)
        if (screen.contains(centre))
            return screen;
    return {};
}

QList<QRect> WidgetModeToolBar::screenGeometries() const
{
    if (m_services.screens)
        return m_services.screens();
    QList<QRect> geometries;
    for (QScreen* screen : QGuiApplication::screens())
        geometries << screen->geometry();
    return geometries;
}

QImage WidgetModeToolBar::grabDesktop() const
{
    if (m_services.grabDesktop)
        return m_services.grabDesktop();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

void WidgetModeToolBar::showWarning(const QString& text)
{
    Prompt::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
}

void WidgetModeToolBar::startRecording(bool checked)
{
    if (!checked) {
        m_recorder->stopFullScreenRecording(QString());
        recordingBtn->setChecked(false);
        return;
    }
    const QList<QRect> screens = screenGeometries();
    int result = -1;
    if (screens.size() == 1) {
        result = m_recorder->startFullScreenRecording();
    } else if (screens.size() > 1) {
        const QPoint centre = mapToGlobal(QPoint((width() - 1) / 2, (height() - 1) / 2));
        const QRect screen = screenUnder(screens, centre);
        if (!screen.isEmpty())
            result = m_recorder->startMultiScreenRecording(screen.x(), screen.y(), screen.width(), screen.height());
    }
    // Checked only while a recording runs: a refused or unanswered request
    // leaves the button as it was.
    recordingBtn->setChecked(result >= 0);
}

void WidgetModeToolBar::startStopRecording(bool checked)
{
    recordingBtn->setChecked(checked);
}

void WidgetModeToolBar::recordUIChangedWithStatus(uint)
{
    recordingBtn->update();
}

void WidgetModeToolBar::startCapture()
{
    // 1. The toolbar is on screen and part of the picture.
    const QImage picture = grabDesktop();
    if (picture.isNull()) {
        // A session that lets no program read the screen answers nothing.
        showWarning(tr("The desktop could not be captured. This session does not allow programs to take "
                       "pictures of the screen."));
        return;
    }
    // 2, 3.
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setImage(picture);
    }
    DesktopCapture::playSound();
    // 4.
    DesktopCapture::Settings settings;
    QString prefix;
    QString format;
    int suffixStyle = 0;
    if (m_broker->getVisionCaptureData(prefix, settings.folder, settings.saveIntoFolder, settings.openAfterSaving,
                                       format, suffixStyle)
        != 0) {
        showWarning(tr("Cannot save image because destination directory cannot be accessed."));
        return;
    }
    settings.fileName = m_broker->getCurVisionCaptureName();
    // 5, 6.
    const DesktopCapture::Outcome outcome =
        DesktopCapture::save(picture, settings, m_checker, SuitePaths::privateTempFolder());
    if (!outcome.error.isEmpty()) {
        showWarning(outcome.error);
        return;
    }
    if (outcome.open)
        openWithDefaultViewer(outcome.path);
}
