/*
 * Runs the recording page: its buttons drive a camera recording in the engine, while a separate
 * recorder program is told of start, pause and stop and reports status that the buttons mirror. A
 * start prepares the program, the camera, the camera base and the frame source before the engine,
 * which pulls its pictures from that source. A stop can come from the button, the program, the
 * engine or the camera base, and switches frame delivery off before it stops the engine. The
 * cameraUsable flag gates the clicks. While the program is connected its signals drive the time
 * label; otherwise the page does so itself.
 */
#include "RecordCtrlBase.h"

#include "AccessibleNames.h"
#include "CameraObjectIntf.h"
#include "DocCamFrameSource.h"
#include "ImageComparsionIntf.h"
#include "ModuleLogs.h"
#include "PresenterResources.h"
#include "Prompt.h"
#include "RecorderProtocol.h"
#include "SuitePaths.h"
#include "VelorRecorder.h"
#include "VelorRecorderConnector.h"
#include "WhiteboardUIIntf.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {
const char* const DenyRecord = "Dizezi is not connected. Deny Record";
const char* const DenyPause = "Dizezi is not connected. Deny Pause";
const char* const DenyMute = "Dizezi is not connected. Deny Mute operator";
}

QString RecordCtrlBase::defaultRecorderProgram()
{
    return SuitePaths::siblingProgram(RecorderProtocol::HelperProgram);
}

RecordCtrlBase::RecordCtrlBase(QWidget* parent, QWidget* liveViewWidget, Services services)
    : StageRecordPage(parent)
    , screensOverride(std::move(services.screens))
{
    // Registered before setupUi(), so that images the form names can be found when its widgets are
    // made.
    ensurePresenterResources();
    setupUi(this);
    AccessibleNames::nameTreeFromToolTips(this);
    // Both services are held before the frame source is made, because the source borrows these
    // same pointers and must therefore go before them.
    cameraBase.hold(services.cameraBase, [] { return acquireKiruVisionCameraBaseImpl(QString()); });
    visionMain.hold(services.controller, [] { return acquireVisionMainImpl(); });

    // 2, 3.
    const QString program =
        services.recorderProgram.isEmpty() ? defaultRecorderProgram() : services.recorderProgram;
    _visionWidgetLog::log(6, "load Recorder path %s", qUtf8Printable(program));
    recorderLink = std::make_unique<VelorRecorderConnector>(program);
    source = std::make_unique<DocCamFrameSource>(liveViewWidget, visionMain.get(), cameraBase.get());
    videoRecorder = new VelorRecorder(this, services.engine);

    // 4.
    VelorRecorderConnector* link = recorderLink.get();
    connect(link, &VelorRecorderConnector::serverReady, this, &RecordCtrlBase::initStatusFromServer);
    // A program that closes is started again at once, and serverReady then brings the buttons back
    // in line with it.
    connect(link, &VelorRecorderConnector::serverClosed, this, &RecordCtrlBase::reLaunchServer);
    connect(link, &VelorRecorderConnector::triggerRecordStatusChanged, this, &RecordCtrlBase::recordStatusChanged);
    connect(link, &VelorRecorderConnector::triggerScreenRecordingStart, this, &RecordCtrlBase::screenRecordingStart);
    connect(link, &VelorRecorderConnector::triggerScreenRecordingStop, this, &RecordCtrlBase::screenRecordingStop);
    connect(link, &VelorRecorderConnector::triggerMuteStatusChanged, this, &RecordCtrlBase::muteStatusChanged);
    connect(link, &VelorRecorderConnector::stopRecRequest, this, &RecordCtrlBase::revStopRecRequest);
    connect(link, &VelorRecorderConnector::pauseRecRequest, this, &RecordCtrlBase::recvPauseRecRequest);
    connect(link, &VelorRecorderConnector::triggerPauseStatusChanged, this, &RecordCtrlBase::recvPauseStatusChanged);
    connect(link, &VelorRecorderConnector::triggerStopTimer, this, &StageRecordPage::stopTimer);
    recorderLaunch.setSingleShot(true);
    connect(&recorderLaunch, &QTimer::timeout, this, &RecordCtrlBase::launchRecorderNow);
    // Without a camera the program still starts after this time; a connecting camera can bring the
    // launch forward.
    launchRecorderWithin(RecorderLaunchFallbackMs);

    // 5.
    connect(btnRecordStop, &QAbstractButton::clicked, this, &RecordCtrlBase::clickRecord);
    connect(btnPause, &QAbstractButton::clicked, this, &RecordCtrlBase::clickPause);
    connect(btnSound, &QAbstractButton::clicked, this, &RecordCtrlBase::clickSound);

    // 6.
    if (KiruVisionCameraBase* base = cameraBase.get()) {
        connect(base, &KiruVisionCameraBase::cameraConnected, this, &RecordCtrlBase::updateUIWithDoccamConnect);
        connect(base, &KiruVisionCameraBase::cameraDisconnected, this, &RecordCtrlBase::updateUIWithDoccamDisconnect);
        connect(base, &KiruVisionCameraBase::actionStatusChanged, this, &RecordCtrlBase::updateUIWithActionStatus);
        connect(base, &KiruVisionCameraBase::visionRecordAborted, this, &RecordCtrlBase::revStopRecRequestFromVision);
        connect(base, &KiruVisionCameraBase::rotationValueChanged, this, &RecordCtrlBase::revRotateChanged);
    }
    if (visionMain)
        connect(visionMain.get(), &VisionMainIntf::cameraReConnected, this, &RecordCtrlBase::updateUIWithDoccamConnect);
    // Held for the program's life, as their screens may ask at any time.
    comparison = acquireImageComparsionImpl();
    whiteboard = acquireWhiteboardUIImpl();
    if (comparison)
        connect(comparison, &ImageComparsionIntf::fullScreenRecordingRequest, this,
                &RecordCtrlBase::startFullScreenRecording);
    if (whiteboard)
        connect(whiteboard, &WhiteboardUIIntf::fullScreenRecordingRequest, this,
                &RecordCtrlBase::startFullScreenRecording);
    // Direct, so the handler runs inside the engine's emit, in the emitting thread, and is not
    // queued for later.
    connect(videoRecorder, &VelorRecorder::stopRecRequest, this, &RecordCtrlBase::revStopRecRequest,
            Qt::DirectConnection);
    connect(videoRecorder, &VelorRecorder::audioEnableChanged, this, &RecordCtrlBase::revAudEnableChanged);

    // 7.
    btnSound->setChecked(videoRecorder->isMute());
    // A camera that was connected before the page was made counts at once.
    updateUIWithDoccamConnect(QString());
}

RecordCtrlBase::~RecordCtrlBase()
{
    // Signals are cut first, so that stopping the recording and deleting the parts below cannot
    // call back into a page that is being taken down.
    disconnect(recorderLink.get(), nullptr, this, nullptr);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(btnRecordStop), static_cast<QAbstractButton*>(btnPause),
                               static_cast<QAbstractButton*>(btnSound)})
        disconnect(b, nullptr, this, nullptr);
    disconnect(videoRecorder, nullptr, this, nullptr);
    if (comparison)
        disconnect(comparison, nullptr, this, nullptr);
    if (whiteboard)
        disconnect(whiteboard, nullptr, this, nullptr);
    if (cameraBase)
        disconnect(cameraBase.get(), nullptr, this, nullptr);
    if (videoRecorder->isRecording()) {
        source->setVisionEnabled(false);
        QString path;
        videoRecorder->stopRecording(path, true);
        recorderLink->stopRecording(QString());
        btnRecordStop->setToolTip(tr("Record"));
        if (cameraBase)
            cameraBase->endVisionRecording();
        if (CameraObjectIntf* camera = mainCamera())
            camera->stopVideoRecording();
    }
    // Deleted by hand although the page is its parent: children go in the QObject destructor,
    // after the source member, and the engine must not outlive the source it pulls frames from.
    delete videoRecorder;
    videoRecorder = nullptr;
    source.reset();
    recorderLink.reset();
}

CameraObjectIntf* RecordCtrlBase::mainCamera() const
{
    return visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
}

void RecordCtrlBase::updateString()
{
    // retranslateUi() writes the form's own texts again, so tooltips that depend on a button's
    // state are set after it, and the accessible names taken from tooltips come last.
    retranslateUi(this);
    const bool recording = btnRecordStop->isChecked();
    btnRecordStop->setToolTip(recording ? tr("Stop") : tr("Record"));
    btnSound->setToolTip(btnSound->isChecked() ? tr("Unmute voice") : tr("Mute voice"));
    AccessibleNames::nameTreeFromToolTips(this);
}

void RecordCtrlBase::macOpenUrlPatch()
{
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(btnRecordStop), static_cast<QAbstractButton*>(btnPause),
                               static_cast<QAbstractButton*>(btnSound)})
        QCoreApplication::postEvent(b, new QEvent(QEvent::Leave));
}

void RecordCtrlBase::getVisionRecordingStatus(bool& recording, bool& isPaused, int& h, int& m, int& s)
{
    // Answers what initStatusFromServer() last loaded; the program is not asked here.
    recording = visionRecording;
    isPaused = paused;
    h = hours;
    m = minutes;
    s = seconds;
}

// --- camera recording -------------------------------------------------------

void RecordCtrlBase::clickRecord(bool checked)
{
    if (!cameraUsable) {
        _visionWidgetLog::log(1, "%s", DenyRecord);
        btnRecordStop->setChecked(false); // the click checked it; nothing records
        return;
    }
    // The button has toggled before clicked arrives, so checked is the wanted new state: true
    // starts, false stops.
    if (checked)
        startCameraRecording();
    else
        stopCameraRecording();
}

void RecordCtrlBase::startCameraRecording()
{
    // Brings a still waiting launch forward, so that the program is on its way before it is told
    // of the recording.
    launchRecorderNow();
    if (cameraBase && cameraBase->isTimeLapseHQCaptureRunning())
        Prompt::information(nullptr, QCoreApplication::applicationName(),
                            tr("Warning: The recording quality is reduced because HQ continuous capture is "
                               "running."));
    recorderLink->startVisionRecording();
    if (CameraObjectIntf* camera = mainCamera())
        camera->startVideoRecording();
    if (cameraBase)
        cameraBase->beginVisionRecording();
    // Must come before the engine starts: getFrame() answers a null image while delivery is off,
    // and this call also stores the first picture, which has to be merged in the GUI thread.
    source->setVisionEnabled(true);
    // Emitted before the engine has answered, so listeners also hear it for a start that is then
    // refused.
    emit recordingStarted();
    const RecResult result = videoRecorder->startRecording(source.get());
    if (result != RecordingCode::Ok) {
        undoRefusedStart(result);
        return;
    }
    btnRecordStop->setToolTip(tr("Stop"));
    // Without the recorder program nothing would start the time label.
    if (recorderLink->state() != KiruTrellis::LocalConnector::Connected)
        emit startRecTimer(0, 0, 0);
}

void RecordCtrlBase::undoRefusedStart(long result)
{
    // Takes back the steps that startCameraRecording() made before asking the engine. The engine
    // itself refused, so there is nothing in it to stop.
    source->setVisionEnabled(false);
    if (cameraBase)
        cameraBase->endVisionRecording();
    if (CameraObjectIntf* camera = mainCamera())
        camera->stopVideoRecording();
    recorderLink->stopRecording(QString());
    // setChecked() does not emit clicked, so this does not run clickRecord() and a second stop.
    btnRecordStop->setChecked(false);
    btnRecordStop->setToolTip(tr("Record"));
    _visionWidgetLog::log(1, "The recording engine refused to start: %ld", result);
    // Shown last, so the page is already back in its idle state while the message is open.
    Prompt::warning(nullptr, QCoreApplication::applicationName(), VelorRecorder::refusalText(result));
}

void RecordCtrlBase::stopCameraRecording()
{
    // Returns once a frame fetch under way has finished, and later fetches get a null image. GUI
    // events may be handled during that wait, so other slots can run before the next line.
    source->setVisionEnabled(false);
    QString path;
    videoRecorder->stopRecording(path, true);
    recorderLink->stopRecording(QString());
    btnRecordStop->setToolTip(tr("Record"));
    if (cameraBase)
        cameraBase->endVisionRecording();
    if (CameraObjectIntf* camera = mainCamera())
        camera->stopVideoRecording();
    // Lets the button handle a leave as if the pointer had gone from it, once control is back in
    // the event loop.
    QCoreApplication::postEvent(btnRecordStop, new QEvent(QEvent::Leave));
    // A connected program sends triggerStopTimer, which is relayed as stopTimer; without it the
    // page has to stop the label itself.
    if (recorderLink->state() != KiruTrellis::LocalConnector::Connected)
        emit stopTimer();
}

QString RecordCtrlBase::stopForRequest()
{
    // Unchecking emits no clicked, so clickRecord() is not entered; the callers do the rest of the
    // stop, each in its own way.
    btnRecordStop->setChecked(false);
    source->setVisionEnabled(false);
    QString path;
    videoRecorder->stopRecording(path, true);
    return path;
}

void RecordCtrlBase::revStopRecRequest()
{
    // Either sign is enough to go on, since the engine may have ended while the button is still
    // checked, or the button may have lost its check while the engine runs. A repeated request
    // finds both false and ends here.
    if (!videoRecorder->isRecording() && !btnRecordStop->isChecked())
        return;
    // Both the program and the engine are connected to this slot; only a request from the program
    // is answered with the path of the movie.
    const bool fromProgram = sender() == recorderLink.get();
    const QString path = stopForRequest();
    // Follows the engine's stop, because the path is not known before it.
    recorderLink->stopRecording(fromProgram ? path : QString());
    if (cameraBase)
        cameraBase->endVisionRecording();
    if (CameraObjectIntf* camera = mainCamera())
        camera->stopVideoRecording();
    btnRecordStop->setToolTip(tr("Record"));
    if (recorderLink->state() != KiruTrellis::LocalConnector::Connected)
        emit stopTimer();
}

void RecordCtrlBase::revStopRecRequestFromVision()
{
    if (!videoRecorder->isRecording() && !btnRecordStop->isChecked())
        return;
    // Unlike revStopRecRequest(), this does not tell the camera base or the main camera, as the
    // abort came from the camera base itself.
    stopForRequest();
    recorderLink->stopRecording(QString());
    btnRecordStop->setToolTip(tr("Record"));
    if (recorderLink->state() != KiruTrellis::LocalConnector::Connected)
        emit stopTimer();
    _visionWidgetLog::log(3, "The camera ended the recording.");
    // The message comes after the whole stop, so nothing is left running while it is open.
    Prompt::warning(nullptr, QCoreApplication::applicationName(),
                    tr("The recording has stopped because the camera is no longer available."));
}

void RecordCtrlBase::clickPause(bool pause)
{
    if (!cameraUsable) {
        _visionWidgetLog::log(1, "%s", DenyPause);
        // Puts back the state before the click: pause true means the button was unchecked, so
        // false is set.
        btnPause->setChecked(!pause);
        return;
    }
    emit pauseTimer(pause);
    if (pause) {
        videoRecorder->pauseRecording();
        recorderLink->pauseRecording();
    } else {
        videoRecorder->resumeRecording();
        recorderLink->resumeRecording();
    }
}

void RecordCtrlBase::recvPauseRecRequest(bool pause)
{
    // setChecked() emits no clicked, so the handler is called by hand to pause or resume the
    // label, the engine and the program.
    btnPause->setChecked(pause);
    clickPause(pause);
}

void RecordCtrlBase::recvPauseStatusChanged(bool)
{
}

void RecordCtrlBase::clickSound(bool muted)
{
    if (!cameraUsable) {
        _visionWidgetLog::log(1, "%s", DenyMute);
        btnSound->setChecked(videoRecorder->isMute());
        return;
    }
    videoRecorder->setMute(muted);
    // Read back from the engine, so the button shows the mute state that really holds, whether or
    // not the request took effect.
    btnSound->setChecked(videoRecorder->isMute());
    btnSound->setToolTip(btnSound->isChecked() ? tr("Unmute voice") : tr("Mute voice"));
}

void RecordCtrlBase::muteStatusChanged(bool muted)
{
    btnSound->setChecked(muted);
}

void RecordCtrlBase::revAudEnableChanged(bool enabled)
{
    // Nothing to do when the button already agrees: enabled for available audio, or disabled and
    // checked for missing audio.
    if (btnSound->isEnabled() == enabled && (enabled || btnSound->isChecked()))
        return;
    // Missing audio counts as muted. With an enabled, unchecked button and enabled false, the
    // button is checked, clickSound(true) mutes the engine, and the button is then disabled;
    // enabled true runs the same steps the other way.
    btnSound->setChecked(!enabled);
    // Without a usable camera clickSound() would refuse and set the button back to the engine's
    // state, undoing the line above.
    if (cameraUsable)
        clickSound(btnSound->isChecked());
    btnSound->setEnabled(enabled);
}

void RecordCtrlBase::revRotateChanged(uint degrees)
{
    // The source also asks the camera for its video size here, which it needs to fit turned
    // pictures.
    source->setRotateDegree(degrees);
}

// --- the recorder program --------------------------------------------------------

void RecordCtrlBase::reLaunchServer()
{
    // Calls the link directly, because launchRecorderNow() does nothing once recorderLaunched is
    // set.
    recorderLink->launchServer();
}

void RecordCtrlBase::launchRecorderWithin(int ms)
{
    // A waiting launch can be brought forward but not put off: with 3000 ms left, a call with 1000
    // restarts the timer at 1000; with 500 left, it keeps the 500.
    if (recorderLaunched || (recorderLaunch.isActive() && recorderLaunch.remainingTime() <= ms))
        return;
    recorderLaunch.start(ms);
}

void RecordCtrlBase::launchRecorderNow()
{
    // Stopped before the check, so a launch made by a direct call leaves no timeout behind.
    recorderLaunch.stop();
    if (recorderLaunched)
        return;
    // Stays set from here on, so the timer launches the program at most once; later starts go
    // straight to launchServer().
    recorderLaunched = true;
    recorderLink->launchServer();
}

void RecordCtrlBase::recordStatusChanged(bool on)
{
    // Three cases: nothing records, so the page goes back to idle; a recording runs but the record
    // button is unchecked, so it was started elsewhere and the buttons are locked; or it is this
    // page's own, and pausing becomes possible.
    if (!on) {
        btnRecordStop->setEnabled(true);
        btnRecordStop->setChecked(false);
        btnPause->setChecked(false);
        btnPause->setEnabled(false);
        btnSound->setEnabled(true);
        btnRecordStop->setToolTip(tr("Record"));
    } else if (!btnRecordStop->isChecked()) {
        // A recording this page did not start.
        btnRecordStop->setEnabled(false);
        btnSound->setEnabled(false);
        btnRecordStop->setToolTip(tr("Stop"));
    } else {
        // With the pause button checked the label keeps its time; starting it again would put it
        // back to zero.
        if (!btnPause->isChecked())
            emit startRecTimer(0, 0, 0);
        btnPause->setEnabled(true);
        btnRecordStop->setToolTip(tr("Stop"));
    }
    // Told of every status, including recordings that were started elsewhere.
    if (comparison)
        comparison->visionRecordingStatusChanged(on);
}

void RecordCtrlBase::screenRecordingStart()
{
    // The disabled record button also tells startFullScreenRecording() that its next request means
    // stop.
    btnRecordStop->setEnabled(false);
    btnPause->setEnabled(false);
    btnSound->setEnabled(false);
    if (comparison)
        comparison->recordStatusChanged(true);
}

void RecordCtrlBase::screenRecordingStop()
{
    // The buttons stay locked here; recordStatusChanged(false) is what enables the record and
    // sound buttons again.
    if (comparison)
        comparison->recordStatusChanged(false);
}

void RecordCtrlBase::initStatusFromServer()
{
    // Fills the members from the program, which may have been recording before this connection was
    // made.
    recorderLink->loadRecStatus(busyOne, busyTwo, paused, fourth, hours, minutes, seconds, visionRecording);
    // With both busy flags false, visionRecording decides between idle and a camera recording;
    // either busy flag locks all three buttons. For example false, false, true checks the record
    // button and enables pause, without starting the engine, since setChecked() emits no clicked.
    if (!busyOne && !busyTwo && !visionRecording) {
        btnPause->setEnabled(false);
        btnRecordStop->setChecked(false);
        emit stopTimer();
    } else if (!busyOne && !busyTwo) {
        btnRecordStop->setChecked(true);
        btnPause->setEnabled(true);
    } else {
        btnRecordStop->setChecked(false);
        btnRecordStop->setEnabled(false);
        btnPause->setEnabled(false);
        btnSound->setEnabled(false);
    }
    btnPause->setChecked(paused);
}

QList<QRect> RecordCtrlBase::screenGeometries() const
{
    // A list handed in through the services replaces the desktop's screens; it must use the same
    // global coordinates as mapToGlobal().
    if (screensOverride)
        return screensOverride();
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries << screen->geometry();
    return geometries;
}

void RecordCtrlBase::startFullScreenRecording()
{
    // The state is read right after this, so a program launched only now may not be connected yet,
    // and the request then ends in the warning below.
    launchRecorderNow();
    if (recorderLink->state() != KiruTrellis::LocalConnector::Connected) {
        // The recorder program is missing or gone: the teacher hears of it,
        // and the next request tries to start it again.
        const QString program = recorderLink->programPath();
        _visionWidgetLog::log(1, "Screen recording refused: the recorder %s is not available.",
                              qUtf8Printable(program));
        Prompt::warning(nullptr, QCoreApplication::applicationName(),
                        tr("Screen recording is not available because the recorder program \"%1\" cannot be "
                           "started.")
                            .arg(program));
        // A failed launch is cleared first, so that the link starts over from the state of one not
        // yet connected.
        if (recorderLink->state() == KiruTrellis::LocalConnector::LaunchFailed)
            recorderLink->setState(KiruTrellis::LocalConnector::NotConnected);
        recorderLink->launchServer();
        return;
    }
    // A disabled record button stands for a recording that this page did not start, so the same
    // request works as a switch and stops it.
    if (!btnRecordStop->isEnabled()) {
        recorderLink->stopFullScreenRecording(QString());
        return;
    }
    const QList<QRect> screens = screenGeometries();
    if (screens.size() < 2) {
        recorderLink->startFullScreenRecording();
        return;
    }
    // The page's centre picks the screen, so a page lying across two screens still gets one. A
    // page of 401 by 101 gives the local point (200, 50).
    const QPoint centre = mapToGlobal(QPoint((width() - 1) / 2, (height() - 1) / 2));
    // When the centre lies on none of the screens, the loop ends and no recording is started.
    for (const QRect& screen : screens) {
        if (screen.contains(centre)) {
            recorderLink->startMultiScreenRecording(screen.x(), screen.y(), screen.width(), screen.height());
            return;
        }
    }
}

// --- camera presence --------------------------------------------------------------

void RecordCtrlBase::setButtonsCheckable(bool checkable)
{
    // A button that is not checkable ignores setChecked(true), so without a camera none of the
    // three can show an active state.
    btnRecordStop->setCheckable(checkable);
    btnPause->setCheckable(checkable);
    btnSound->setCheckable(checkable);
}

void RecordCtrlBase::updateUIWithDoccamConnect(QString)
{
    CameraObjectIntf* camera = mainCamera();
    // The signal alone is not enough: the main camera must exist and be occupied. Otherwise
    // cameraUsable keeps its value.
    if (!camera || !camera->isOccupied())
        return;
    cameraUsable = true;
    setButtonsCheckable(true);
    launchRecorderWithin(RecorderLaunchAfterCameraMs);
}

void RecordCtrlBase::updateUIWithDoccamDisconnect(QString)
{
    // Only blocks further clicks; a running recording is ended by visionRecordAborted, through
    // revStopRecRequestFromVision().
    cameraUsable = false;
    setButtonsCheckable(false);
}

void RecordCtrlBase::updateUIWithActionStatus(uint status)
{
    // Hidden only for status 0 without a usable camera; another status, or a usable camera, shows
    // the buttons again.
    const bool hide = status == 0 && !cameraUsable;
    for (QWidget* b : {static_cast<QWidget*>(btnRecordStop), static_cast<QWidget*>(btnPause),
                       static_cast<QWidget*>(btnSound)})
        b->setVisible(!hide);
}
