// The stage's panels, auto-hiding, full screen, picture-in-picture, camera
// events and video formats.
#include "OverlappedWidget.h"

#include "AnnotationIntf.h"
#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "ClassIntf.h"
#include "ClickLabel.h"
#include "FirstLayerWidget.h"
#include "ImageComparsionIntf.h"
#include "KiruVisionCameraBase.h"
#include "MajorControlPanel.h"
#include "MouseDragDetectionWidget.h"
#include "PipBarPanel.h"
#include "PipWidget.h"
#include "SecondLayerWidget.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QTimer>

namespace {
// updateFormatMenu compares these two names with getCameraName(), as an exact, case-sensitive
// match. A camera with either name gets its own call on the view bar; one with another name gets
// the plain normal/high choice.
const char* const ZX3Name = KiruCamera::Zx3ModelName;
const char* const HQ8NName = KiruCamera::Hq8nModelName;
}

// Runs once, after the rows, labels, control panel, drag widget and inset exist: those are used
// here without a null test, while the parts that may be absent are tested first. A second call
// would double the connections, so each click would run its slot twice.
void OverlappedWidget::connectPanels()
{
    if (timeLapseStatus)
        connect(timeLapseStatus, &StageTimeLapseStatus::sizeChanged, this, &OverlappedWidget::moveTimeLpc2RightPos);
    connect(firstLayer, &FirstLayerWidget::mouseLeaveTimeOut, this, &OverlappedWidget::autoHideFirstLayerDetected);
    // The inset keeps clear of the first row while it is pinned (see
    // placePip): pinning and the row's showing move it.
    connect(firstLayer->btnPin, &QAbstractButton::toggled, this, &OverlappedWidget::placePip);
    firstLayer->installEventFilter(this);
    connect(secondLayer, &SecondLayerWidget::mouseLeaveTimeOut, this, &OverlappedWidget::autoHideSecondLayerDetected);

    // The table is static because the lambda below reads it later, when the page is made and this
    // function has long returned. A plain local array would be gone by then unless the lambda
    // captured a copy.
    static const std::pair<const char*, void (OverlappedWidget::*)()> adjustButtons[] = {
        {"btnBrightness", &OverlappedWidget::showSubBrightness},
        {"btnContrast", &OverlappedWidget::showSubContrast},
        {"btnEffect", &OverlappedWidget::showSubEffect},
        {"btnManualFocus", &OverlappedWidget::showSubManualFocus},
        {"btnMisc", &OverlappedWidget::showSubMisc},
        {"btnWhiteBalance", &OverlappedWidget::showSubWhiteBalance},
        {"btnExposure", &OverlappedWidget::showSubExposure},
        {"btnStraighten", &OverlappedWidget::showSubStraighten},
    };
    // The first row's pages are made when first shown: each is wired then.
    firstLayer->imgAdjustPanel.whenMade([this](QWidget* page) {
        for (const auto& [name, slot] : adjustButtons)
            StagePanels::linkButton(page, name, this, slot);
    });
    static const std::pair<const char*, void (OverlappedWidget::*)()> annotationButtons[] = {
        {"btnColor", &OverlappedWidget::showSubAnnoColor},
        {"btnShape", &OverlappedWidget::showSubAnnoShape},
        {"btnText", &OverlappedWidget::showSubAnnoText},
        {"btnLineStyle", &OverlappedWidget::showSubAnnoLineStyle},
    };
    // The bar's signals can only be connected once it exists, so changeAnnoTool is wired here too
    // and not beside the connections above. From then on each change of tool lets
    // inAnnotationPipHide decide whether the pad shows.
    firstLayer->annotationCtrl.whenMade([this](StageAnnotationBar* bar) {
        for (const auto& [name, slot] : annotationButtons)
            StagePanels::linkButton(bar, name, this, slot);
        connect(bar, &StageAnnotationBar::changeAnnoTool, this, &OverlappedWidget::inAnnotationPipHide);
    });
    firstLayer->captureCtrl.whenMade([this](StageCapturePage* page) {
        StagePanels::linkButton(page, "btnContCapture", this, &OverlappedWidget::showSubContCapture);
        StagePanels::linkButton(page, "btnAreaCapture", this, &OverlappedWidget::switchAreaCapture);
        connect(page, &StageCapturePage::switchToNonAreaCapture, this, &OverlappedWidget::endAreaCapture);
    });
    if (timerBase) {
        connect(firstLayer, &FirstLayerWidget::startRecTimerBaseTimer, timerBase, &StageRecTimer::startRecTimer);
        connect(firstLayer, &FirstLayerWidget::stopTimerBaseTimer, timerBase, &StageRecTimer::stopTimer);
        connect(firstLayer, &FirstLayerWidget::pauseTimerBaseTimer, timerBase, &StageRecTimer::pauseTimer);
    }
    // A direct connection runs the slot inside the emit, in the emitting thread. The last overlay
    // image is therefore reset before the code after the emit in the first row goes on; a queued
    // call could come after it.
    connect(firstLayer, &FirstLayerWidget::recordingStarted, this, &OverlappedWidget::resetLastOverlayImage,
            Qt::DirectConnection);
    firstLayer->ttsCtrl.whenMade([this](StageSpeechPage* speech) {
        connect(speech, &StageSpeechPage::fullVisionTTS, this, &OverlappedWidget::fullVisionTTS);
        connect(speech, &StageSpeechPage::areaTTS, this, &OverlappedWidget::areaTTS);
        connect(speech, &StageSpeechPage::showTTSOption, this, &OverlappedWidget::showTTSOptions);
        connect(speech, &StageSpeechPage::hideTTSOption, this, &OverlappedWidget::hideTTSOptions);
    });
    connect(openTopLabel, &ClickLabel::clicked, this, &OverlappedWidget::showViewBarPanel);
    if (viewerBarPanel) {
        connect(viewerBarPanel, &StageViewBar::mouseEnterPanel, this, &OverlappedWidget::mouseEnterViewBarPanel);
        connect(viewerBarPanel, &StageViewBar::mouseLeavePanel, this, &OverlappedWidget::mouseLeaveViewBarPanel);
        connect(viewerBarPanel, &StageViewBar::showPipMode, this, &OverlappedWidget::showPipMode);
    }
    if (visionMain)
        connect(visionMain, &VisionMainIntf::showPipMode, this, &OverlappedWidget::showPipMode);
    connect(openBottomLabel, &ClickLabel::clicked, this, &OverlappedWidget::showMajorControlPanel);
    connect(majorControlPanel, &MajorControlPanel::mouseLeaveTimeOut, this,
            &OverlappedWidget::autoHideMajorControlPanelDetected);
    // What the controller's leaveFullScreenSelected() does: ask the host.
    if (visionMain)
        connect(leaveFullScreenLabel, &ClickLabel::clicked, visionMain, &VisionMainIntf::requestLeaveFullScreenMode);
    connect(dragWidget, &MouseDragDetectionWidget::mouseDrag, this, &OverlappedWidget::dragVisionPosition);
    if (imageComparison)
        connect(imageComparison, &ImageComparsionIntf::imageComparsionEnd, this,
                &OverlappedWidget::onSwitchBackToVision);
    connect(&viewBarHideTimer, &QTimer::timeout, this, &OverlappedWidget::hideViewBarPanel);
    // Queued, so the slot runs from the event loop of the stage's own thread, whichever thread
    // emits the signal. Even an emit from that thread returns before the slot has run.
    connect(this, &OverlappedWidget::emitOverlayImageWithCanvasInMainThread, this,
            &OverlappedWidget::overlayImageWithCanvasInMainThread, Qt::QueuedConnection);
    if (visionMain) {
        connect(visionMain, &VisionMainIntf::visionRemoved, this, &OverlappedWidget::visionRemoved);
        connect(visionMain, &VisionMainIntf::updateConnectStatus, this, &OverlappedWidget::updateConnectStatus);
    }
    connect(pipWidget, &PipWidget::clickHide, this, &OverlappedWidget::pipHide);
    if (QAbstractButton* push = viewerBarPanel ? viewerBarPanel->pushImageButton() : nullptr)
        connect(push, &QAbstractButton::clicked, this, &OverlappedWidget::pushImage);
    if (classModule)
        connect(classModule, &ClassIntf::pushDataEnabledChanged, this, &OverlappedWidget::setPushImageEnabledChanged);
}

// --- panel rows ---------------------------------------------------------------------

void OverlappedWidget::showHideWidget(OverlappedWidget::widgetID id, bool show)
{
    // Hiding ignores id and leaves currentWidgetId as it was. It also returns before speech and
    // area capture are ended, so a caller that wants those stopped must do it itself, as
    // visionDisconnect does.
    if (!show) {
        if (firstLayer)
            firstLayer->hide();
        if (secondLayer)
            secondLayer->hide();
        return;
    }
    if (secondLayer)
        secondLayer->hide();
    // This must read currentWidgetId before the branches below overwrite it. Going from
    // PresentationTools to Capture stops the speech; choosing PresentationTools again while it is
    // current does not.
    if (id != PresentationTools && currentWidgetId == PresentationTools) {
        // Leaving the presentation tools ends reading aloud.
        if (pipShown && pipBar)
            pipBar->show();
        if (features)
            features->stopSpeech();
        if (speechView)
            speechView->hide();
        resetTts();
    }
    if (id == Annotation) {
        if (firstLayer)
            firstLayer->iniWidget(FirstLayerWidget::Annotation);
        currentWidgetId = Annotation;
        if (originalMode && dragWidget)
            dragWidget->hide();
    } else {
        if (pipShown && pipBar)
            pipBar->show();
        if (annotation)
            annotation->switchToNone();
        // The id is cast from the stage's enum to the first row's enum without a check, so the two
        // must keep the same numeric values. Inserting a value in one only would open the wrong
        // page.
        if (firstLayer)
            firstLayer->iniWidget(FirstLayerWidget::widgetID(id));
        currentWidgetId = id;
    }
    if (firstLayer)
        firstLayer->show();
    // Placed before the return for Annotation, so that switching to annotation ends area capture
    // as well. Only the Capture row lets it go on.
    if (id != Capture && areaCapture)
        endAreaCapture();
    if (id == Annotation)
        return;
    if (originalMode && dragWidget)
        dragWidget->show();
}

// Puts the second row directly on top of the first, its left edge in line with the button that
// opened it. With the first row at y 600 and a second row 80 high, the second goes to y 520. It
// relies on the page and button kept by showSubPanelAt, so the place can be worked out again later
// without them being passed in.
void OverlappedWidget::placeSecondLayer()
{
    if (!secondLayer || !firstLayer || !subPanelButton)
        return;
    // Pages rest at the first row's left edge, so the button's x inside its
    // page is its x on the stage.
    const int x = subPanelPage && subPanelPage->isAncestorOf(subPanelButton)
                      ? subPanelButton->mapTo(subPanelPage, QPoint(0, 0)).x()
                      : subPanelButton->x();
    secondLayer->move(x, firstLayer->y() - secondLayer->height());
}

void OverlappedWidget::showSubPanelAt(int index, QWidget* page, QWidget* button)
{
    if (!secondLayer)
        return;
    // The page is chosen before the row is placed, because placeSecondLayer subtracts the row's
    // height and that may differ from page to page. Showing comes last, so the row does not appear
    // at its old place first.
    secondLayer->setWidgetIndex(SecondLayerWidget::WIDGET_INDEX(index));
    subPanelPage = page;
    subPanelButton = button;
    placeSecondLayer();
    secondLayer->show();
}

void OverlappedWidget::showSubPanel(int index, QWidget* page, const char* buttonName)
{
    // The button is found by its object name, so a button renamed in the form must be renamed here
    // too. With a null button placeSecondLayer returns early, and the row is shown wherever it
    // last stood.
    showSubPanelAt(index, page, StagePanels::button(page, QString::fromLatin1(buttonName)));
}

// The number is cast unchecked to the second row's WIDGET_INDEX: 0 to 7 for image adjustment, 8 to
// 11 for annotation, 12 for continuous capture and 13 for the speech options. Reordering that enum
// means renumbering these calls.
void OverlappedWidget::showSubBrightness() { showSubPanel(0, firstLayer->imgAdjustPanel, "btnBrightness"); }
void OverlappedWidget::showSubContrast() { showSubPanel(1, firstLayer->imgAdjustPanel, "btnContrast"); }
void OverlappedWidget::showSubEffect() { showSubPanel(2, firstLayer->imgAdjustPanel, "btnEffect"); }
void OverlappedWidget::showSubManualFocus() { showSubPanel(3, firstLayer->imgAdjustPanel, "btnManualFocus"); }
void OverlappedWidget::showSubMisc() { showSubPanel(4, firstLayer->imgAdjustPanel, "btnMisc"); }
void OverlappedWidget::showSubWhiteBalance() { showSubPanel(5, firstLayer->imgAdjustPanel, "btnWhiteBalance"); }
void OverlappedWidget::showSubExposure() { showSubPanel(6, firstLayer->imgAdjustPanel, "btnExposure"); }
void OverlappedWidget::showSubStraighten() { showSubPanel(7, firstLayer->imgAdjustPanel, "btnStraighten"); }
void OverlappedWidget::showSubAnnoColor() { showSubPanel(8, firstLayer->annotationCtrl, "btnColor"); }
void OverlappedWidget::showSubAnnoShape() { showSubPanel(9, firstLayer->annotationCtrl, "btnShape"); }
void OverlappedWidget::showSubAnnoText() { showSubPanel(10, firstLayer->annotationCtrl, "btnText"); }
void OverlappedWidget::showSubAnnoLineStyle() { showSubPanel(11, firstLayer->annotationCtrl, "btnLineStyle"); }

void OverlappedWidget::showSubContCapture()
{
    // Area capture ends first, so that it is not still on when the options for continuous capture
    // open.
    endAreaCapture();
    showSubPanel(12, firstLayer->captureCtrl, "btnContCapture");
}

void OverlappedWidget::showTTSOptions(QWidget* button)
{
    // The speech page hands over the button itself with its signal, so no search by name is needed
    // here.
    showSubPanelAt(13, firstLayer->ttsCtrl, button);
}

void OverlappedWidget::hideTTSOptions()
{
    // Hides the options page inside the second row, not the row itself.
    if (QWidget* options = secondLayer ? secondLayer->getWidget(SecondLayerWidget::TtsOptions) : nullptr)
        options->hide();
}

// --- auto-hiding ----------------------------------------------------------------------

void OverlappedWidget::autoHideSecondLayerDetected()
{
    // The pin holds only the first row: a second row that has timed out is hidden even while the
    // pin is set. The signal is sent only when the first row goes too.
    if (secondLayer && secondLayer->isLeaveTimedOut())
        secondLayer->hide();
    if (firstLayer->btnPin->isChecked())
        return;
    if (firstLayer->isLeaveTimedOut()) {
        firstLayer->hide();
        emit autoHidePanelWidget();
    }
}

void OverlappedWidget::autoHideFirstLayerDetected()
{
    // Both rows must have timed out. If the pointer is still on the second row when the first
    // one's time is up, nothing happens here; the second row's own timeout later hides both
    // through autoHideSecondLayerDetected.
    if (firstLayer->btnPin->isChecked() || !firstLayer->isLeaveTimedOut() || !secondLayer->isLeaveTimedOut())
        return;
    // Outside full screen the control panel stays. In full screen it stays too if it is not ready
    // to hide, while the two rows go without it.
    if (fullScreen && majorControlPanel->isHideReady())
        majorControlPanel->hide();
    firstLayer->hide();
    secondLayer->hide();
    emit autoHidePanelWidget();
}

void OverlappedWidget::autoHideMajorControlPanelDetected()
{
    if (!fullScreen || firstLayer->btnPin->isChecked())
        return;
    // Here, unlike in autoHideFirstLayerDetected, it is all or nothing: one part that is still in
    // use keeps all three on screen.
    if (!firstLayer->isLeaveTimedOut() || !secondLayer->isLeaveTimedOut() || !majorControlPanel->isHideReady())
        return;
    firstLayer->hide();
    secondLayer->hide();
    majorControlPanel->hide();
    emit autoHidePanelWidget();
}

// --- full screen and the view bar ---------------------------------------------------------

void OverlappedWidget::setFullScreenMode(bool on)
{
    // A repeated call with the same state must do nothing; otherwise a second "on" would hide rows
    // the user has just brought back and send the auto-hide signal again.
    if (on == fullScreen)
        return;
    fullScreen = on;
    if (viewerBarPanel)
        viewerBarPanel->setFullScreenSelected(on);
    if (on) {
        // A pinned first row keeps both rows and the control panel on screen when full screen
        // starts. Auto-hide is still switched on for the control panel below, but its timeout
        // handler also respects the pin.
        if (!firstLayer->btnPin->isChecked()) {
            majorControlPanel->hide();
            firstLayer->hide();
            secondLayer->hide();
            emit autoHidePanelWidget();
        }
        majorControlPanel->setIsAutoHide(true);
        if (viewerBarPanel)
            viewerBarPanel->hide();
        // In full screen this label shows just when the view bar is disabled. With the bar
        // enabled, the label at the top brings the bar back instead. enableViewPanel keeps the
        // same rule when the setting changes during full screen.
        if (!viewPanelEnabled)
            leaveFullScreenLabel->show();
    } else {
        majorControlPanel->show();
        // Drops a countdown begun in full screen. hideViewBarPanel ignores a timeout outside full
        // screen, but one left running could hide a bar opened soon after full screen is entered
        // again.
        viewBarHideTimer.stop();
        if (viewerBarPanel && viewPanelEnabled)
            viewerBarPanel->show();
        // The control panel may be deleted before the delay is over. The QPointer then reads as
        // null and the repaint is skipped; if the stage itself goes first, passing it as context
        // cancels the call.
        QPointer<MajorControlPanel> bar = majorControlPanel;
        QTimer::singleShot(ControlBarRepaintDelayMs, this, [bar] {
            if (bar)
                bar->update();
        });
        majorControlPanel->setIsAutoHide(false);
        leaveFullScreenLabel->hide();
    }
    // Comes after the parts have been shown or hidden, so the sizes are worked out from their new
    // state.
    syncChildrenSizes();
}

void OverlappedWidget::enableViewPanel(bool enabled)
{
    if (!viewerBarPanel || enabled == viewPanelEnabled)
        return;
    viewPanelEnabled = enabled;
    viewerBarPanel->setToolbarChecked(enabled);
    openTopLabel->setVisible(enabled);
    leaveFullScreenLabel->setVisible(!enabled && fullScreen);
    viewerBarPanel->setVisible(enabled);
    syncChildrenSizes();
}

void OverlappedWidget::showViewBarPanel()
{
    // Clicking the top label matters only in full screen, as otherwise an enabled bar is already
    // visible. Showing the bar starts no countdown: that begins when the pointer leaves it.
    if (fullScreen && viewPanelEnabled && viewerBarPanel)
        viewerBarPanel->show();
}

void OverlappedWidget::hideViewBarPanel()
{
    if (fullScreen && viewerBarPanel)
        viewerBarPanel->hide();
}

void OverlappedWidget::mouseEnterViewBarPanel()
{
    viewBarHideTimer.stop();
}

void OverlappedWidget::mouseLeaveViewBarPanel()
{
    // start() on a running QTimer begins its interval anew. The isActive test keeps the first
    // countdown, so repeated leave events cannot put off the hiding.
    if (fullScreen && !viewBarHideTimer.isActive())
        viewBarHideTimer.start();
}

void OverlappedWidget::showMajorControlPanel()
{
    majorControlPanel->show();
}

// --- picture-in-picture ------------------------------------------------------------------

void OverlappedWidget::showPipMode(bool on)
{
    if (!pipWidget)
        return;
    if (on) {
        // The sub camera is fetched afresh each time and kept in pipCamera, because
        // onSwitchBackToVision needs it to start the inset again. Without a vision host it is
        // null.
        pipCamera = visionMain ? visionMain->getCameraObject(VisionMainIntf::SubCamera) : nullptr;
        pipWidget->startPipView(pipCamera);
        pipWidget->show();
        pipBar->show();
        // raise() puts a widget above its siblings, so the order counts: the canvas goes over the
        // inset that was just shown, and area capture over the canvas.
        if (canvasWidget)
            canvasWidget->raise();
        if (areaCapture)
            areaCapture->raise();
        pipShown = true;
    } else {
        pipCamera = nullptr;
        pipWidget->hide();
        pipBar->hide();
        pipShown = false;
    }
}

// Closing from the inset also stops the sub camera, whereas showPipMode(false) only takes the view
// and the pad away.
void OverlappedWidget::pipHide()
{
    if (pipWidget)
        pipWidget->hide();
    pipBar->hide();
    if (visionMain)
        visionMain->stopCamera(VisionMainIntf::SubCamera);
    pipShown = false;
}

void OverlappedWidget::visionRemoved(VisionMainIntf::CameraPriority priority)
{
    if (priority != VisionMainIntf::SubCamera)
        return;
    pipCamera = nullptr;
    if (pipWidget)
        pipWidget->hide();
    pipBar->hide();
    if (visionMain)
        visionMain->stopCamera(VisionMainIntf::SubCamera);
    pipShown = false;
}

void OverlappedWidget::inAnnotationPipHide()
{
    // madeOrNull() returns the bar only if it has already been made, so asking for the current
    // tool does not build the page.
    StageAnnotationBar* bar = firstLayer ? firstLayer->annotationCtrl.madeOrNull() : nullptr;
    // While drawing, the pad is out of the way.
    pipBar->setVisible(bar && bar->currentTool() == StageAnnotationBar::SelectTool && pipShown);
}

void OverlappedWidget::updateConnectStatus()
{
    // The pad cannot be closed while the sub camera is still connecting. Each status change sets
    // this anew, which also frees the button that onSwitchBackToVision disables.
    if (visionMain)
        pipBar->closeBtn->setEnabled(!visionMain->isConnecting(VisionMainIntf::SubCamera));
}

void OverlappedWidget::onSwitchBackToVision()
{
    // The live bar takes the annotation state back (made now if need be).
    StageAnnotationBar* bar = firstLayer ? firstLayer->annotationCtrl.get() : nullptr;
    if (bar)
        bar->registerStateUpdater();
    // Freehand drawing resumes only with a live picture and the annotation row current; the focus
    // then goes to the camera view. In other cases the annotation tool is set to none.
    if (visionReady && currentWidgetId == Annotation && bar) {
        bar->change2Freehand();
        if (cameraView)
            cameraView->setFocus(Qt::OtherFocusReason);
    } else if (annotation) {
        annotation->switchToNone();
    }
    if (pipWidget && pipWidget->isVisible()) {
        // Disabled before the connection is asked for, so there is no moment when the inset could
        // be closed in between. updateConnectStatus enables it again once the sub camera is no
        // longer connecting.
        pipBar->closeBtn->setEnabled(false);
        pipWidget->startPipView(pipCamera);
        if (visionMain)
            visionMain->connectAndSetCamera(pipCamera, VisionMainIntf::SubCamera);
        pipShown = true;
    }
}

// --- camera events ----------------------------------------------------------------------------

void OverlappedWidget::visionConnect(QString)
{
    // The lock is held until the function returns, so the calls below run under it. None of them
    // may lock layoutMutex again unless it is a recursive mutex.
    QMutexLocker locker(&layoutMutex);
    visionReady = true;
    syncChildrenSizes();
    checkOriginalModeMoveable();
    // False skips the isConnected() test, so the format menu is filled even if the camera does not
    // report itself connected yet.
    updateFormatMenu(false);
}

void OverlappedWidget::visionDisconnect(QString)
{
    QMutexLocker locker(&layoutMutex);
    visionReady = false;
    // Cleared before the sizes are worked out, so that a turn made for the last camera does not
    // carry over to the next.
    quarterTurn = false;
    syncChildrenSizes();
    checkOriginalModeMoveable();
    // Only hides the two rows; the id has no effect when show is false, and currentWidgetId keeps
    // its value.
    showHideWidget(CameraControls, false);
    if (annotation && canvasWidget) {
        annotation->clearAll(canvasWidget, false, true);
        // While an image comparison is running the tool is kept, since annotation may still be in
        // use there. onSwitchBackToVision settles the tool when the comparison ends.
        if (!imageComparison || !imageComparison->isImageComparsionStart())
            annotation->switchToNone();
    }
    if (areaCapture)
        endAreaCapture();
    // The order of the tests matters: speech is stopped in any case, and the text is cleared only
    // if stopSpeech() returned true and the speech page has been made.
    if (features && features->stopSpeech() && firstLayer->ttsCtrl.madeOrNull())
        firstLayer->ttsCtrl->setSpeechText(QString());
    if (speechView) {
        speechView->hide();
        speechView->resetTx();
        if (speechView->scene())
            speechView->scene()->setSceneRect(0, 0, 0, 0);
    }
    if (viewerBarPanel)
        viewerBarPanel->setHighResolutionEnabled(false);
}

// --- video formats ----------------------------------------------------------------------------

void OverlappedWidget::updateFormatMenu(bool requireConnected)
{
    if (!viewerBarPanel)
        return;
    CameraObjectIntf* camera = mainCamera();
    if (!camera) {
        // Only the page's construction sets the menu without a camera.
        if (requireConnected)
            viewerBarPanel->setHighResolutionEnabled(false);
        return;
    }
    // A camera without a high resolution format always disables the menu; a missing connection
    // does so only if the caller asks for one. An unconnected camera with such a format thus gets
    // an enabled menu from updateFormatMenu(false).
    if ((requireConnected && !camera->isConnected()) || !camera->hasHighResolutionFormat()) {
        viewerBarPanel->setHighResolutionEnabled(false);
        return;
    }
    viewerBarPanel->setHighResolutionEnabled(true);
    const QString name = camera->getCameraName();
    // These two models take the number from getVideoSetting(), each through its own call; other
    // cameras have just two states, so a bool is enough.
    if (name == QLatin1String(ZX3Name))
        viewerBarPanel->updateZX3SelectedFormat(camera->getVideoSetting());
    else if (name == QLatin1String(HQ8NName))
        viewerBarPanel->updateHQ8NSelectedFormat(camera->getVideoSetting());
    else
        viewerBarPanel->updateSelectedFormat(camera->isHighResolutionFormat());
}

// Makes one slot per menu entry. The main camera is looked up on each call, and with none the
// choice does nothing.
#define STAGE_CAMERA_COMMAND(slot, call)                                                                              \
    void OverlappedWidget::slot()                                                                                     \
    {                                                                                                                 \
        if (CameraObjectIntf* camera = mainCamera())                                                                  \
            camera->call;                                                                                             \
    }
// The numbers are the arguments the camera object expects, so the slot's name and its number must
// stay paired: ResolutionSelected_1280x960 calls setResolution(2), and ResolutionSelected_HIGH
// calls setQuality(2).
STAGE_CAMERA_COMMAND(normalFormatSelected, setVideoFormat(0))
STAGE_CAMERA_COMMAND(highResolutionFormatSelected, setVideoFormat(1))
STAGE_CAMERA_COMMAND(ResolutionSelected_1024x768, setResolution(0))
STAGE_CAMERA_COMMAND(ResolutionSelected_1280x720, setResolution(1))
STAGE_CAMERA_COMMAND(ResolutionSelected_1280x960, setResolution(2))
STAGE_CAMERA_COMMAND(ResolutionSelected_1920x1080, setResolution(3))
STAGE_CAMERA_COMMAND(ResolutionSelected_1920x1200, setResolution(4))
STAGE_CAMERA_COMMAND(ResolutionSelected_2592x1944, setResolution(5))
STAGE_CAMERA_COMMAND(ResolutionSelected_LOW, setQuality(0))
STAGE_CAMERA_COMMAND(ResolutionSelected_MIDDLE, setQuality(1))
STAGE_CAMERA_COMMAND(ResolutionSelected_HIGH, setQuality(2))
#undef STAGE_CAMERA_COMMAND

void OverlappedWidget::enableSwitchFormat(bool enabled)
{
    if (viewerBarPanel)
        viewerBarPanel->setFormatSeleteionEnabled(enabled);
}

// This slot and the next two match the three branches at the end of updateFormatMenu. They bring
// the menu in line with a format chosen elsewhere and send no command to the camera themselves.
void OverlappedWidget::onOpenVideoResolutionChanged(bool high)
{
    if (viewerBarPanel)
        viewerBarPanel->updateSelectedFormat(high);
}

void OverlappedWidget::onOpenZX3VideoResolutionChanged(int index)
{
    if (viewerBarPanel)
        viewerBarPanel->updateZX3SelectedFormat(index);
}

void OverlappedWidget::onOpenHQ8NVideoResolutionChanged(int index)
{
    if (viewerBarPanel)
        viewerBarPanel->updateHQ8NSelectedFormat(index);
}

void OverlappedWidget::setPushImageEnabledChanged(bool enabled)
{
    // The button can be missing even when the bar exists, so both are tested, as in connectPanels.
    if (QAbstractButton* push = viewerBarPanel ? viewerBarPanel->pushImageButton() : nullptr)
        push->setEnabled(enabled);
}
