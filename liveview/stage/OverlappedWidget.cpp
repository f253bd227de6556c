// The stage: construction, teardown, layout, display modes and the picture's
// zoom, mirror, rotation and resolution. Panels, full screen,
// picture-in-picture and camera events are in OverlappedWidgetPanels.cpp.
#include "OverlappedWidget.h"

#include "AnnotationIntf.h"
#include "CameraObjectIntf.h"
#include "ClassIntf.h"
#include "ClickLabel.h"
#include "FirstLayerWidget.h"
#include "ImageComparsionIntf.h"
#include "KiruVisionCameraBase.h"
#include "MajorControlPanel.h"
#include "ModuleLogs.h"
#include "MouseDragDetectionWidget.h"
#include "PipBarPanel.h"
#include "PipWidget.h"
#include "PushImageProgressBar.h"
#include "SecondLayerWidget.h"
#include "SpotlightIntf.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "VisorIntf.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPixmap>

namespace {
// Joined in front of TimerTextStyle when buildChildren styles the timers, so its closing semicolon
// must stay or the two rule lists would run together.
const char* const TimerStyle = "border:2px black;border-radius:10px;background-color:rgba(30,30,30,50%);";
const char* const TimerTextStyle = "color:white;padding-left:1px";
}

// Every module and child pointer stays null until constructWidget runs, which is why the slots
// below test the parts they use. The resources are set up here, ahead of the pixmaps that
// buildChildren loads by resource path.
OverlappedWidget::OverlappedWidget(QWidget* parent)
    : QWidget(parent)
{
    ensureStageResources();
}

// Asks the controller again on each call instead of keeping the pointer, and gives null while no
// controller is set.
CameraObjectIntf* OverlappedWidget::mainCamera() const
{
    return visionMain ? visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
}

// Meant to run once per stage, as a second call would overwrite the pointers to the first set of
// children. The camera base and the controller are set first because buildChildren hands the
// controller to the panels and the first layout does nothing without a camera base. The signals
// are connected last, when their receivers exist.
void OverlappedWidget::constructWidget(VisionMainIntf* controller)
{
    setFocusPolicy(Qt::StrongFocus);
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    visionMain = controller;
    buildChildren();
    syncChildrenSizes();
    // Single-shot, so one start leads to at most one hide, and the timer has to be started again
    // for the next.
    viewBarHideTimer.setSingleShot(true);
    viewBarHideTimer.setInterval(ViewBarHideDelayMs);
    connectModules();
    connectCamera();
    connectPanels();

    if (QAbstractButton* push = viewerBarPanel ? viewerBarPanel->pushImageButton() : nullptr)
        push->setEnabled(false);

    // A recording that runs while the page is made keeps its timer going.
    if (firstLayer && firstLayer->recordCtrl && timerBase) {
        // The timer is started with the elapsed time before it is paused. A recording paused at 1
        // h 2 min 5 s gives startRecTimer(1, 2, 5) and then pauseTimer(true), so the display
        // stands at that time instead of at zero.
        bool recording = false;
        bool paused = false;
        int hours = 0, minutes = 0, seconds = 0;
        firstLayer->recordCtrl->getVisionRecordingStatus(recording, paused, hours, minutes, seconds);
        if (recording) {
            timerBase->startRecTimer(hours, minutes, seconds);
            if (paused)
                timerBase->pauseTimer(true);
        }
    }
    updateFormatMenu(true);
}

// Creation order matters twice: some parts take earlier ones as arguments, and Qt stacks a new
// child above its older siblings. Parts placed in pictureHost move and are clipped with the
// picture, while those placed in the stage can reach beyond it.
void OverlappedWidget::buildChildren()
{
    StagePartsFactory* factory = StagePartsFactory::instance();

    if (visionMain)
        cameraView = visionMain->getCameraVisionWidget(VisionMainIntf::MainCamera);
    if (cameraView) {
        // Changing the parent hides a widget in Qt, so the show() below is needed even if the view
        // was visible before.
        cameraView->setParent(this);
        cameraView->setAccessibleName(tr("Live picture"));
        cameraView->show();
    }
    // Overlays of the picture live in the camera view; without one they wait
    // in the stage, so that nothing becomes a window of its own.
    QWidget* pictureHost = cameraView ? cameraView.data() : this;

    pipWidget = new PipWidget(pictureHost);
    pipWidget->hide();
    // A child of the stage and not of the picture host, so the bar is not cut off at the picture's
    // edge.
    pipBar = new PipBarPanel(this);
    pipBar->hide();

    annotation = acquireAnnotationImpl();
    // A missing module or a failed allocation leaves canvasWidget null, so later canvas calls test
    // both the module and the surface.
    if (annotation)
        canvasWidget = annotation->allocateCanvasWidget(size(), pictureHost, 0, false);
    pipWidget->setControlBar(pipBar);

    dragWidget = new MouseDragDetectionWidget(pictureHost);
    // Reads the flag instead of assuming fitted mode, because setOriginalMode may have been called
    // before the children existed.
    dragWidget->setVisible(originalMode);
    areaCapture = factory->createAreaCapture(pictureHost);
    if (areaCapture)
        areaCapture->hide();
    speechView = factory->createSpeechView(pictureHost);
    if (speechView)
        speechView->hide();

    visor = acquireVisorImpl();
    // The overlay is made through its module and hidden through it too; the destructor returns it
    // the same way. Without the module visorWidget stays null and forEachOverlay skips it.
    if (visor) {
        visorWidget = visor->allocateVisorWidget(this);
        visor->hideVisorWidget(visorWidget);
    }
    spotlight = acquireSpotlightImpl();
    if (spotlight) {
        spotlightWidget = spotlight->allocateSpotlightWidget(this);
        spotlight->hideSpotlightWidget(spotlightWidget);
    }

    checker = acquireVelorCheck4ProjectImpl();
    dataManager = new VelorDataManager(QString());

    openBottomLabel = new ClickLabel(this);
    openBottomLabel->setPixmap(QPixmap(QStringLiteral(":/resources/visionMainWidget/btn_openPanel_bottom.png")));
    leaveFullScreenLabel = new ClickLabel(this);
    leaveFullScreenLabel->setPixmap(QPixmap(QStringLiteral(":/icons/resources/visionMainWidget/btn_de-fullScreen.png")));
    leaveFullScreenLabel->hide();

    majorControlPanel = new MajorControlPanel(this, visionMain);
    majorControlPanel->reLayoutPanel();

    openTopLabel = new ClickLabel(this);
    openTopLabel->setPixmap(QPixmap(QStringLiteral(":/resources/visionMainWidget/btn_openPanel_top.png")));

    viewerBarPanel = factory->createViewBar(visionMain, this);

    // Has to exist before the first row, whose constructor takes it as an argument.
    secondLayer = new SecondLayerWidget(this, visionMain);
    secondLayer->hide();
    firstLayer = new FirstLayerWidget(secondLayer, this, parentWidget(), visionMain);
    firstLayer->hide();

    // The row makes its pages when they are first shown; these hooks run
    // then.
    firstLayer->annotationCtrl.whenMade([this](StageAnnotationBar* bar) {
        // The member is read when the hook runs, not when it is registered, so the bar gets the
        // surface that exists at that moment, or null if the surface has gone by then.
        bar->setCtrlCanvasWidget(canvasWidget);
        secondLayer->setAnnoBase(bar);
    });
    firstLayer->teachToolCtrl.whenMade([this](StageTeachToolPage* page) {
        page->setVisorAndSpotlight(visorWidget, spotlightWidget);
    });

    const QString timerStyle = QLatin1String(TimerStyle) + QLatin1String(TimerTextStyle);
    timerBase = factory->createRecTimer(this);
    if (timerBase)
        timerBase->setStyleSheet(timerStyle);
    timeLapseStatus = factory->createTimeLapseStatus(this);
    if (timeLapseStatus) {
        timeLapseStatus->setAutoFillBackground(true);
        timeLapseStatus->setStyleSheet(timerStyle);
        timeLapseStatus->hide();
    }

    imageComparison = acquireImageComparsionImpl();
    classModule = acquireClassImpl();
    pushProgressBar = factory->createPushProgressBar(this);
    if (pushProgressBar)
        pushProgressBar->hide();

    // Made last because the features work on the stage's public parts, which should all be in
    // place by then. The destructor drops them first for the same reason.
    features.reset(factory->createFeatures(this));
}

// Needs the parts from buildChildren: one that was not made is skipped here and gets no connection
// later. Both teaching overlays report to the same slot, since showing either one calls for the
// same restacking.
void OverlappedWidget::connectModules()
{
    if (spotlight)
        connect(spotlight, &SpotlightIntf::spotlightWidgetShowed, this, &OverlappedWidget::teachingShowed);
    if (visor)
        connect(visor, &VisorIntf::visorWidgetShowed, this, &OverlappedWidget::teachingShowed);
    if (areaCapture)
        connect(areaCapture, &StageAreaCapture::captureVisionArea, this, &OverlappedWidget::captureOneVisionArea);
    if (speechView)
        connect(speechView, &StageSpeechView::startTTS, this, &OverlappedWidget::startTTS);
    // The speech language's change signal of the broker (ttsCurLangChanged)
    // resets the reading; the broker does not offer it yet, so the read-aloud
    // feature is reset only when the presentation-tools page is left.
}

// Runs after buildChildren, because the time-lapse connections are made only if the status widget
// already exists. Geometry and picture changes arrive here as camera reports, so the canvas and
// the overlays follow what the camera says it did and not what a button asked for.
void OverlappedWidget::connectCamera()
{
    if (cameraBase) {
        KiruVisionCameraBase* base = cameraBase;
        // Ordinary and high-quality time-lapse captures share one status widget, so both pairs of
        // progress and abort signals lead to the same two slots.
        if (timeLapseStatus) {
            connect(base, &KiruVisionCameraBase::timeLapseCaptureProgressUpdated, timeLapseStatus,
                    &StageTimeLapseStatus::updateProgress);
            connect(base, &KiruVisionCameraBase::timeLapseHQCaptureProgressUpdated, timeLapseStatus,
                    &StageTimeLapseStatus::updateProgress);
            connect(base, &KiruVisionCameraBase::timeLapseImageCaptureAborted, timeLapseStatus,
                    &StageTimeLapseStatus::hideProgress);
            connect(base, &KiruVisionCameraBase::timeLapseHQImageCaptureAborted, timeLapseStatus,
                    &StageTimeLapseStatus::hideProgress);
        }
        // The fitted size is worked out with the camera base's help, so a format that becomes
        // ready calls for a new layout even though the stage itself was not resized.
        connect(base, &KiruVisionCameraBase::prefferFormatReady, this, &OverlappedWidget::syncChildrenSizes);
        connect(base, &KiruVisionCameraBase::cameraConnected, this, &OverlappedWidget::visionConnect);
        connect(base, &KiruVisionCameraBase::cameraDisconnected, this, &OverlappedWidget::visionDisconnect);
    }
    // Stands before the early return below, so a reconnection is noticed even when there is no
    // camera base.
    if (visionMain)
        connect(visionMain, &VisionMainIntf::cameraReConnected, this, &OverlappedWidget::visionConnect);
    if (!cameraBase)
        return;
    KiruVisionCameraBase* base = cameraBase;
    connect(base, &KiruVisionCameraBase::isTuningParameters, this, &OverlappedWidget::updateUIWhenTunning);
    connect(base, &KiruVisionCameraBase::rotationValueChanged, this, &OverlappedWidget::setCanvasRotation);
    connect(base, &KiruVisionCameraBase::mirrorChanged, this, &OverlappedWidget::setCanvasMirror);
    connect(base, &KiruVisionCameraBase::zoomRatioValueChanged, this, &OverlappedWidget::setCanvasZoom);
    // Captured frames go through the stage's forwarding slots, which drop them once the features
    // are gone.
    connect(base, &KiruVisionCameraBase::imageCaptured, this, &OverlappedWidget::saveOverlayImage);
    connect(base, &KiruVisionCameraBase::hqImageCaptured, this, &OverlappedWidget::saveHQOverlayImage);
    connect(base, &KiruVisionCameraBase::saveAreaImageWithAnnotation, this,
            &OverlappedWidget::saveOverlayImageWithArea);
    connect(base, &KiruVisionCameraBase::visionResolutionChanged, this, &OverlappedWidget::onVisionResolutionChanged);
    connect(base, &KiruVisionCameraBase::videoResolutionSwitchAllow, this, &OverlappedWidget::enableSwitchFormat);
    connect(base, &KiruVisionCameraBase::openVideoFormatChanged, this, &OverlappedWidget::onOpenVideoResolutionChanged);
    connect(base, &KiruVisionCameraBase::openZX3VideoFormatChanged, this,
            &OverlappedWidget::onOpenZX3VideoResolutionChanged);
    connect(base, &KiruVisionCameraBase::openHQ8NVideoFormatChanged, this,
            &OverlappedWidget::onOpenHQ8NVideoResolutionChanged);
}

// The steps run from users to used: signals are cut, then the features go, then the widgets, then
// the modules those widgets came from. The camera base is released only after its view has left
// the stage. Leaving the children to Qt would be too late, as ~QWidget deletes them after the
// members here are gone.
OverlappedWidget::~OverlappedWidget()
{
    _visionWidgetLog::log(7, "OverlappedWidget destructor");
    // 1. Nothing reaches the stage any more while it goes.
    if (dataManager)
        disconnect(dataManager, nullptr, this, nullptr);
    if (imageComparison)
        disconnect(imageComparison, nullptr, this, nullptr);
    if (cameraBase)
        disconnect(cameraBase, nullptr, this, nullptr);
    if (visionMain)
        disconnect(visionMain, nullptr, this, nullptr);
    if (classModule)
        disconnect(classModule, nullptr, this, nullptr);
    if (visor)
        disconnect(visor, nullptr, this, nullptr);
    if (spotlight)
        disconnect(spotlight, nullptr, this, nullptr);
    viewBarHideTimer.stop();
    disconnect(&viewBarHideTimer, nullptr, this, nullptr);
    // Covers the direct children and only their connections to the stage; what they have connected
    // among themselves stays.
    for (QObject* child : children())
        disconnect(child, nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);

    // The features may still use the children; they go first.
    features.reset();

    // 2. Our own bars and rows.
    delete timerBase;
    delete timeLapseStatus;
    delete majorControlPanel;
    delete viewerBarPanel;
    // Deleting a visible row sends it a hide event. With the filter still in place that would call
    // placePip, which would read the row while it is being destroyed.
    if (firstLayer)
        firstLayer->removeEventFilter(this);
    // The first row was built with a pointer to the second, so it goes before it.
    delete firstLayer;
    delete secondLayer;
    delete pipWidget.data();
    // Deleting the remaining parts can still lead back into stage methods, which test these
    // pointers. The QPointer members need no such reset, as they clear themselves.
    timerBase = nullptr;
    timeLapseStatus = nullptr;
    majorControlPanel = nullptr;
    viewerBarPanel = nullptr;
    firstLayer = nullptr;
    secondLayer = nullptr;

    // 3. The visor and spotlight overlays go back to their modules.
    if (visor) {
        // The overlay is handed back while its module is still held; after release() the module
        // pointer must not be used.
        visor->releaseVisorWidget(visorWidget);
        visor->release();
    }
    if (spotlight) {
        spotlight->releaseSpotlightWidget(spotlightWidget);
        spotlight->release();
    }
    visorWidget = spotlightWidget = nullptr;

    // 4. Overlays inside the camera view.
    delete areaCapture.data();
    // These overlays sit inside the camera view, which is detached below, so Qt would not delete
    // them along with the stage. If the view went first, the guarded pointers are null and the
    // delete does nothing.
    delete speechView.data();

    // 5.
    if (checker)
        checker->release();
    checker = nullptr;

    // 6. The drawing surface goes back to the annotation module, which
    // itself stays.
    if (annotation && canvasWidget)
        annotation->releaseCanvasWidget(canvasWidget);

    // The drag overlay lives in the borrowed camera view; it must not outlive
    // the stage there. The view itself is the controller's: it is taken out of
    // the stage so that Qt does not destroy it with us, and the controller
    // frees it once, through the camera library.
    delete dragWidget.data();
    if (cameraView) {
        cameraView->hide();
        cameraView->setParent(nullptr);
    }

    // 7.
    delete dataManager;
    dataManager = nullptr;

    // 8.
    if (imageComparison)
        imageComparison->release();
    if (cameraBase)
        cameraBase->release();
    if (classModule)
        classModule->release();
}

// --- layout -----------------------------------------------------------------

QSize OverlappedWidget::countedVisionSize() const
{
    return StageGeometry::countedSize(visionWidth, visionHeight, quarterTurn);
}

// This is the room taken from the picture, not the bar's visibility. In full screen it is 0, so a
// bar that is shown then lies over the picture and does not push it down.
int OverlappedWidget::barTopHeight() const
{
    return viewPanelEnabled && !fullScreen && viewerBarPanel ? viewerBarPanel->height() : 0;
}

// Unlike the top height this does not depend on viewPanelEnabled; only full screen or a missing
// panel makes it 0.
int OverlappedWidget::barBottomHeight() const
{
    return !fullScreen && majorControlPanel ? majorControlPanel->height() : 0;
}

// The table is built anew on each call, so a module or overlay that has become null since the last
// one is skipped. The callback runs before this returns and may safely capture locals by
// reference.
void OverlappedWidget::forEachOverlay(const std::function<void(OverlayIntf&, QWidget*)>& f) const
{
    const std::pair<OverlayIntf*, QWidget*> overlays[] = {{visor, visorWidget}, {spotlight, spotlightWidget}};
    for (const auto& [module, overlay] : overlays) {
        if (module && overlay)
            f(*module, overlay);
    }
}

// More than a query: the drag offsets are passed to pictureRect and stored again as it leaves
// them, so a call can change the stage's state. The rectangle is relative to the picture area, not
// to the stage. Original size counts only once visionReady is set; until then the picture is
// fitted even if the mode is on.
QRect OverlappedWidget::countAndAdjustVisionRect(QSize area)
{
    const bool original = originalMode && visionReady;
    // Fitted from the turn the camera reported, not from its newest frame:
    // the frames of a new turn come after the report, and nothing lays the
    // stage out again when they do.
    QSize fitted;
    // In original size, or without a camera base, fitted stays an invalid QSize.
    if (!original && cameraBase)
        fitted = StageGeometry::fittedSize(countedVisionSize(), area,
                                           cameraBase->getFitVisionSize(area.width(), area.height(), mainCamera()));
    StageGeometry::DragOffsets offsets{dragOffsetX, dragOffsetY};
    const QRect r = StageGeometry::pictureRect(area, original, countedVisionSize(), fitted, offsets);
    dragOffsetX = offsets.x;
    dragOffsetY = offsets.y;
    return r;
}

// Places everything from the current size, in an order that matters where one part is positioned
// from another. With a stage of 1280 x 800, a view bar of 40 and a control bar of 60, the picture
// area is 1280 x 700 starting at y = 40; in full screen it is the whole 1280 x 800.
void OverlappedWidget::syncChildrenSizes()
{
    // Several callers already hold this lock, and placePip takes it again below, so it has to be
    // recursive.
    QMutexLocker locker(&layoutMutex);
    const int W = width();
    const int H = height();
    if (!cameraBase || W < 0 || H < 0)
        return;
    // The control bar's full height, also in full screen where barBottomHeight() gives 0. The
    // panel rows therefore still end above the bar while the picture runs on beneath both.
    const int majorH = majorControlPanel ? majorControlPanel->height() : 0;
    const int barTop = barTopHeight();
    const int areaH = H - barTop - barBottomHeight();

    const QRect R = countAndAdjustVisionRect(QSize(W, areaH));
    // Moves the rectangle from area to stage coordinates: a picture at y = 10 in the area is at y
    // = 50 in the stage when the view bar is 40 high.
    visionRect = R.translated(0, barTop);
    if (cameraView)
        cameraView->setGeometry(visionRect);
    // The overlays in the camera view use its own coordinates, so they start at 0, 0 wherever the
    // picture lies.
    const QRect inView(0, 0, visionRect.width(), visionRect.height());

    placePip();
    for (QWidget* w : {canvasWidget.data(), static_cast<QWidget*>(dragWidget.data()),
                       static_cast<QWidget*>(areaCapture.data()), static_cast<QWidget*>(speechView.data())}) {
        if (w)
            w->setGeometry(inView);
    }
    // The visor and spotlight cover the whole picture area, not just the picture. As their widgets
    // start at barTop themselves, they are given R untranslated; visionRect would count the bar's
    // height twice.
    forEachOverlay([&](OverlayIntf& module, QWidget* overlay) {
        module.updateVisionRect(overlay, R, QRect(0, 0, W, H));
        overlay->setGeometry(0, barTop, W, areaH);
    });
    // The row keeps its own height and its lower edge touches the control bar: with H = 800, a bar
    // of 60 and a row of 50 it starts at y = 690.
    if (firstLayer)
        firstLayer->setGeometry(0, H - majorH - firstLayer->height(), W, firstLayer->height());
    if (secondLayer && !secondLayer->isHidden() && subPanelPage && subPanelButton)
        placeSecondLayer();
    if (viewerBarPanel && viewPanelEnabled)
        viewerBarPanel->setGeometry(0, 0, W, viewerBarPanel->height());
    if (openTopLabel)
        openTopLabel->setGeometry(W / 2 - 30, 0, 102, 16);
    if (openBottomLabel)
        openBottomLabel->setGeometry(W / 2 - 30, H - 16, 102, 16);
    if (leaveFullScreenLabel)
        leaveFullScreenLabel->setGeometry(W - 32, 0, 32, 32);
    if (majorControlPanel)
        majorControlPanel->setGeometry(0, H - majorH, W, majorH);
    // Reads the first row's position, so it has to follow the row's setGeometry. A row at y = 690
    // puts the timer at y = 665.
    if (timerBase && firstLayer)
        timerBase->move(W - timerBase->width() + 1, firstLayer->y() - 25);
    // Comes after the timer has moved, because the status is placed from the timer's y.
    moveTimeLpc2RightPos();
}

void OverlappedWidget::placePip()
{
    if (!pipWidget)
        return;
    QMutexLocker locker(&layoutMutex);
    // A pinned first row stays over the picture's foot; an unpinned one
    // hides itself soon, and the inset keeps its corner.
    const bool pinned = firstLayer && !firstLayer->isHidden() && firstLayer->btnPin->isChecked();
    // The row's top is computed from heights and not read from y(), since syncChildrenSizes calls
    // this before it has moved the row.
    const int majorH = majorControlPanel ? majorControlPanel->height() : 0;
    const int firstLayerTop = firstLayer ? height() - majorH - firstLayer->height() : height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A picture ending at y =
    // 739 with the row's top at 690 gives 740 - 690 = 50 covered pixels.
    pipWidget->setCoveredBelow(pinned ? visionRect.bottom() + 1 - firstLayerTop : 0);
    pipWidget->setGeometry(0, 0, visionRect.width(), visionRect.height());
    pipWidget->setStartPosition(visionRect);
    pipWidget->adjustPipView(visionRect);
}

// Stacks the status above the recording timer with a gap of 3: a timer at y = 665 and a status 30
// high give y = 632. Without a timer there is nothing to align to and the status stays where it
// is.
void OverlappedWidget::moveTimeLpc2RightPos()
{
    if (!timeLapseStatus || !timerBase)
        return;
    timeLapseStatus->move(width() - timeLapseStatus->width() + 3, timerBase->y() - timeLapseStatus->height() - 3);
}

void OverlappedWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Held over both calls, so the check for dragging sees the same state as the layout before it.
    QMutexLocker locker(&layoutMutex);
    syncChildrenSizes();
    checkOriginalModeMoveable();
}

// --- display modes and dragging ---------------------------------------------------

void OverlappedWidget::setOriginalMode(bool original)
{
    // Setting the current mode again must not throw away the drag position or tell the host of a
    // change.
    if (original == originalMode)
        return;
    // Set ahead of the layout below, which reads it to choose between fitted and original size.
    originalMode = original;
    forEachOverlay([original](OverlayIntf& module, QWidget* overlay) { module.setResizeMode(overlay, original); });
    dragOffsetX = 0;
    dragOffsetY = 0;
    syncChildrenSizes();
    if (viewerBarPanel)
        viewerBarPanel->setDisplayModeChecked(original);
    // The drag overlay takes the mouse events it receives, so it stays hidden on the annotation
    // page, where the pointer is needed for the canvas.
    if (dragWidget)
        dragWidget->setVisible(original && currentWidgetId != Annotation);
    // What the controller's emitDisplayModeChange does: tell the host.
    if (visionMain)
        emit visionMain->currentDisplayModeChange(original);
}

// Compares the picture with the same area that syncChildrenSizes uses. The display mode is not
// looked at here: the overlay is hidden in fitted mode and dragVisionPosition ignores movements
// then.
void OverlappedWidget::checkOriginalModeMoveable()
{
    if (!dragWidget)
        return;
    const QSize area(width(), height() - barTopHeight() - barBottomHeight());
    dragWidget->setIsDragable(StageGeometry::isDraggable(visionReady, countedVisionSize(), area));
}

// Each delta is the step since the previous movement, so they add up: (5, 0) and then (3, -2) move
// the offsets by (8, -2), before the layout stores them as pictureRect leaves them.
void OverlappedWidget::dragVisionPosition(QPoint delta)
{
    if (!originalMode)
        return;
    dragOffsetX += delta.x();
    dragOffsetY += delta.y();
    syncChildrenSizes();
}

// Works from the stored offsets and the same area as the layout, so the result matches what the
// last layout put on screen.
QRect OverlappedWidget::getOrigianlSizeBaseVisionRect(QSize imageSize)
{
    const QSize area(width(), height() - barTopHeight() - barBottomHeight());
    return StageGeometry::visiblePart(countedVisionSize(), area, {dragOffsetX, dragOffsetY}, imageSize);
}

// --- the picture's zoom, mirror, rotation and resolution ------------------------------

void OverlappedWidget::setCanvasZoom(double z)
{
    QMutexLocker locker(&layoutMutex);
    syncChildrenSizes();
    if (annotation && canvasWidget) {
        // The factor and the canvas scale change under one lock, so code that holds zoomMutex does
        // not see one without the other. Without a canvas the stored factor keeps its old value,
        // though the overlays are still zoomed below.
        QMutexLocker zoomLocker(&zoomMutex);
        zoomFactor = z;
        annotation->scaleCanvas(canvasWidget, z);
    }
    forEachOverlay([z](OverlayIntf& module, QWidget* overlay) { module.zoom(overlay, z); });
}

void OverlappedWidget::setCanvasMirror(bool m)
{
    // Only the canvas is mirrored; the visor and spotlight are not told.
    QMutexLocker locker(&layoutMutex);
    syncChildrenSizes();
    if (annotation && canvasWidget)
        annotation->mirrorCanvas(canvasWidget, m);
}

void OverlappedWidget::setCanvasRotation(uint degrees)
{
    QMutexLocker locker(&layoutMutex);
    if (annotation && canvasWidget)
        annotation->rotateCanvas(canvasWidget, double(degrees));
    // Must precede the layout, which swaps width and height by it: a 1920 x 1080 picture counts as
    // 1080 x 1920 after a quarter turn. The stored native size itself is not changed.
    quarterTurn = StageGeometry::isQuarterTurn(degrees);
    syncChildrenSizes();
}

void OverlappedWidget::onVisionResolutionChanged(int w, int h)
{
    // A repeated report of the same size has to end here, as going on would wipe the user's
    // annotations.
    if (w == visionWidth && h == visionHeight)
        return;
    visionWidth = w;
    visionHeight = h;
    dragOffsetX = 0;
    dragOffsetY = 0;
    // Offsets, overlay shapes and drawings all belong to the old picture size, so they are reset
    // before the new layout is made.
    if (visor && visorWidget)
        visor->resetVisorArguments(visorWidget);
    if (spotlight && spotlightWidget)
        spotlight->resetSpotlightArgument(spotlightWidget);
    if (annotation && canvasWidget)
        annotation->clearAll(canvasWidget, true, false);
    syncChildrenSizes();
    checkOriginalModeMoveable();
}

// Children without a cursor of their own inherit this one; a draggable drag overlay keeps its
// hand.
void OverlappedWidget::updateUIWhenTunning(bool tuning)
{
    if (tuning)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

// The overlay passed in does not matter, as the whole order is rebuilt each time. This relies on
// the parts being siblings in the stage; whatever lives inside the camera view moves with it.
void OverlappedWidget::teachingShowed(QWidget*)
{
    if (!secondLayer)
        return;
    // firstLayer, spotlight, visor and camera view end directly beneath the
    // second row, in that order downwards.
    QWidget* above = secondLayer;
    for (QWidget* w : {static_cast<QWidget*>(firstLayer), spotlightWidget, visorWidget,
                       static_cast<QWidget*>(cameraView.data())}) {
        if (!w)
            continue;
        // A missing part leaves above unchanged, so the chain closes over the gap: without a
        // spotlight the visor goes directly under the first row.
        w->stackUnder(above);
        above = w;
    }
}

// --- language -----------------------------------------------------------------------

void OverlappedWidget::updateString()
{
    if (firstLayer)
        firstLayer->updateString();
    if (secondLayer)
        secondLayer->updateString();
    if (timerBase)
        timerBase->updateString();
    if (timeLapseStatus)
        timeLapseStatus->updateString();
    if (cameraView) {
        // The accessible name is stored as finished text, so it has to be translated again when
        // the language changes.
        cameraView->setAccessibleName(tr("Live picture"));
        cameraView->update();
    }
    if (majorControlPanel)
        majorControlPanel->updateString();
    if (viewerBarPanel)
        viewerBarPanel->updateString();
    forEachOverlay([](OverlayIntf& module, QWidget* overlay) { module.updateLanguageUI(overlay); });
    if (pipWidget)
        pipWidget->updateString();
}

// --- keys -----------------------------------------------------------------------------

bool OverlappedWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The row's visibility decides how much of the inset's room is covered, so only the inset is
    // placed again. The event itself is not consumed and still reaches the row.
    if (watched == firstLayer && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        placePip();
    return QWidget::eventFilter(watched, event);
}

void OverlappedWidget::keyPressEvent(QKeyEvent* event)
{
    // madeOrNull() keeps a key press from creating the annotation page; if it was never opened
    // there is nothing to delete.
    StageAnnotationBar* bar = firstLayer ? firstLayer->annotationCtrl.madeOrNull() : nullptr;
    if (event->key() == Qt::Key_Delete && currentWidgetId == Annotation && bar)
        bar->deleteSelectedAnnotation();
    // Called for Delete as well; the base class ignores the key, so it travels on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

// --- forwarded to the features ----------------------------------------------------------

void OverlappedWidget::printCurrentVision() { if (features) features->printCurrentVision(); }
// Gives a null image when there are no features, so callers should test isNull().
QImage OverlappedWidget::getCurrentVisionWithCanvas()
{
    return features ? features->getCurrentVisionWithCanvas() : QImage();
}
// Like the other forwarding slots it does nothing before buildChildren has made the features and
// after the destructor has dropped them.
void OverlappedWidget::saveOverlayImage(QImage image, bool inSeries)
{
    if (features) features->saveOverlayImage(image, inSeries);
}
void OverlappedWidget::saveHQOverlayImage(QImage image, bool inSeries)
{
    if (features) features->saveHQOverlayImage(image, inSeries);
}
void OverlappedWidget::saveOverlayImageWithArea(QImage image, QRect area)
{
    if (features) features->saveOverlayImageWithArea(image, area);
}
void OverlappedWidget::overlayImageWithCanvasInMainThread(QImage image, bool inSeries)
{
    if (features) features->overlayImageWithCanvasInMainThread(image, inSeries);
}
void OverlappedWidget::resetLastOverlayImage()
{
    {
        // Other threads read the merged picture under this lock.
        QMutexLocker lock(&overlayMutex);
        lastOverlayImage = QImage();
    }
    // Called with overlayMutex already released: that mutex is not recursive, so features code
    // that locks it would otherwise block forever.
    if (features) features->resetLastOverlayImage();
}
void OverlappedWidget::switchAreaCapture() { if (features) features->switchAreaCapture(); }
void OverlappedWidget::endAreaCapture() { if (features) features->endAreaCapture(); }
void OverlappedWidget::captureOneVisionArea(QRect area) { if (features) features->captureOneVisionArea(area); }
void OverlappedWidget::pushImage() { if (features) features->pushImage(); }
void OverlappedWidget::fullVisionTTS() { if (features) features->fullVisionTTS(); }
void OverlappedWidget::areaTTS() { if (features) features->areaTTS(); }
// Also the target of the speech view's own signal, so starting from the view and calling this slot
// take the same path.
void OverlappedWidget::startTTS() { if (features) features->startTTS(); }
void OverlappedWidget::resetTts() { if (features) features->resetTts(); }
void OverlappedWidget::updateTTSOptions() { if (features) features->updateTTSOptions(); }

// Our meta-objects are compiled with this file, so that a user of these
// classes does not link the meta-objects of the whole library.
#include "moc_OverlappedWidget.cpp"
