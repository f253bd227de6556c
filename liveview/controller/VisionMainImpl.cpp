/*
 * Decides which camera fills the main, sub and third slot, shows it in the slot's view and starts
 * its stream. Detected cameras get a reference in the cameras list, which owns it; the slots hold
 * bare pointers. connectCamera() picks or takes a camera, places it and starts it, and
 * reactToStartResult() together with the slot's retry timer deals with a start that did not
 * succeed at once. Much of this runs under the module mutex, which nested calls lock again on the
 * same thread, so it has to be recursive. Questions and warnings to the teacher are queued to the
 * event loop.
 */
#include "VisionMainImpl.h"

#include "MacAddressText.h"
#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "ImageComparsionIntf.h"
#include "KiruVisionCameraBase.h"
#include "MacAddressText.h"
#include "ModuleLogs.h"
#include "OverlappedWidget.h"
#include "PadlensSettingFile.h"
#include "Prompt.h"
#include "VisionMainWidget.h"
#include "WhiteboardUIIntf.h"
#include "WifiConnectionDialog.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>

using Instance = ModuleInstance<VisionMainImpl>;

VisionMainIntf* acquireVisionMainImpl()
{
    return Instance::acquire();
}

namespace {
int g_retryIntervalMs = VisionMainImpl::RetryIntervalMs;
int g_searchByIpDelayMs = VisionMainImpl::SearchByIpDelayMs;

// The log calls use constData() of the returned temporary, which lives until the end of the full
// expression and so outlasts the call.
QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}
}

// Both values are read in the constructor, so a change reaches only an object made afterwards.
void VisionMainImpl::setTimingForTesting(int retryIntervalMs, int searchByIpDelayMs)
{
    g_retryIntervalMs = retryIntervalMs;
    g_searchByIpDelayMs = searchByIpDelayMs;
}

// The four views come from the camera base and go back to it in the destructor. Nothing is placed
// in a slot until dataManagerReady() has run, because the stored main choice comes from the data
// manager.
VisionMainImpl::VisionMainImpl()
{
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    mainView = cameraBase->allocateCameraView(nullptr, 0);
    mainComparisonView = cameraBase->allocateCameraView(nullptr, 0);
    subView = cameraBase->allocateCameraView(nullptr, 0);
    thirdView = cameraBase->allocateCameraView(nullptr, 0);

    imageComparsion = acquireImageComparsionImpl();
    whiteboardUI = acquireWhiteboardUIImpl();
    connect(imageComparsion, &ImageComparsionIntf::imageComparsionEnd2, this, &VisionMainImpl::imageComparsionEnd);
    connect(imageComparsion, &ImageComparsionIntf::imageComparsionStarted, this, &VisionMainImpl::imageComparsionStarted);
    connect(whiteboardUI, &WhiteboardUIIntf::whiteboardModeStarted, this, &VisionMainImpl::whiteboardModeStarted);
    connect(whiteboardUI, &WhiteboardUIIntf::whiteboardModeEnd, this, &VisionMainImpl::whiteboardEndBackToMain);

    // The order matters: the first entry serves slot 0 (main), the second slot 1 (sub), the third
    // slot 2 (third). The timers are single-shot, so a try that has to be repeated must start its
    // timer again, and they have no parent, so the destructor deletes them.
    const auto retrySlots = {&VisionMainImpl::retryMainWifiCamera, &VisionMainImpl::retrySubWifiCamera,
                             &VisionMainImpl::retryThirdWifiCamera};
    int index = 0;
    for (auto retry : retrySlots) {
        auto timer = new QTimer;
        timer->setSingleShot(true);
        timer->setInterval(g_retryIntervalMs);
        connect(timer, &QTimer::timeout, this, retry);
        cameraSlots[index++].retryTimer = timer;
    }

    dataManager = new VelorDataManager(QString());
    // A data manager that is ready at once leaves no signal to wait for, so the set-up then runs
    // inside the constructor.
    if (dataManager->isReady())
        dataManagerReady();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &VisionMainImpl::dataManagerReady);

    connect(cameraBase, &KiruVisionCameraBase::searchByIpResult, this, &VisionMainImpl::searchByIpResult);

    // The search for favourite addresses starts from the event loop after the delay, not while the
    // object is still being built.
    QTimer::singleShot(g_searchByIpDelayMs, this, &VisionMainImpl::doSearchIp);
}

// The order of the steps counts. A camera is disconnected before its reference is dropped, so a
// signal sent during its release finds no receiver that is being torn down. The views go back
// while the camera base is still referenced, and the base is released only after that.
VisionMainImpl::~VisionMainImpl()
{
    for (CameraObjectIntf* camera : std::as_const(cameras)) {
        disconnect(camera, nullptr, this, nullptr);
        camera->release();
    }
    cameras.clear();
    delete dataManager;
    for (QWidget* view : {mainView, mainComparisonView, subView, thirdView})
        cameraBase->releaseCameraView(view);
    disconnect(cameraBase, nullptr, this, nullptr);
    cameraBase->release();
    disconnect(imageComparsion, nullptr, this, nullptr);
    disconnect(whiteboardUI, nullptr, this, nullptr);
    imageComparsion->release();
    whiteboardUI->release();
    // The dialog has no parent either, and is null when connectionDialog() was never called;
    // deleting null does nothing.
    delete wifiDialog;
    for (Slot& s : cameraSlots)
        delete s.retryTimer;
}

void VisionMainImpl::release()
{
    Instance::release();
}

// ---- slots -----------------------------------------------------------------

VisionMainImpl::Slot* VisionMainImpl::slot(int priority)
{
    // Anything but 0, 1 or 2 gives null. The calls slot(slotOf(camera)) build on this: a camera in
    // no slot gives -1 there and null here.
    return (priority >= 0 && priority < 3) ? &cameraSlots[priority] : nullptr;
}

const VisionMainImpl::Slot* VisionMainImpl::slot(int priority) const
{
    return (priority >= 0 && priority < 3) ? &cameraSlots[priority] : nullptr;
}

// Returns the lowest slot that shows the camera, or -1. A null camera gives -1 as well, so it is
// not taken for a match with an empty slot.
int VisionMainImpl::slotOf(const CameraObjectIntf* camera) const
{
    for (int p = 0; p < 3; ++p) {
        if (camera && cameraSlots[p].camera == camera)
            return p;
    }
    return -1;
}

// Goes through all three slots instead of stopping at the first match, as the same camera may be
// shown in more than one.
void VisionMainImpl::clearConnectingOfId(const QString& id)
{
    for (Slot& s : cameraSlots) {
        if (s.camera && s.camera->getCameraId() == id)
            s.connecting = false;
    }
}

// The priority must be valid, since the slot is used unchecked; connectCamera() tests it first.
// The camera placed before is passed in because stopCamera() has by then emptied the slot. Placing
// the same camera again keeps its retry count and last result.
void VisionMainImpl::placeInSlot(int priority, CameraObjectIntf* camera, CameraObjectIntf* previous)
{
    Slot* s = slot(priority);
    if (previous != camera) {
        // A new camera starts with a clean record: no retries counted against
        // it and no stale password failure keeping retries away.
        s->retryCount = 0;
        s->streamResult = 0;
    }
    s->camera = camera;
    s->connecting = camera != nullptr;
}

int VisionMainImpl::retryCount(VisionMainIntf::CameraPriority priority) const
{
    const Slot* s = slot(priority);
    return s ? s->retryCount : 0;
}

int VisionMainImpl::lastStreamResult(VisionMainIntf::CameraPriority priority) const
{
    const Slot* s = slot(priority);
    return s ? s->streamResult : 0;
}

// ---- pages -----------------------------------------------------------------

OverlappedWidget* VisionMainImpl::stageOf(QWidget* page) const
{
    // Membership is tested before the cast, so the pointer is only compared, not followed, until
    // it is known to be a live page of this object. The callers do nothing when they get null.
    if (!page || !visionWidgets.contains(page))
        return nullptr;
    return static_cast<VisionMainWidget*>(page)->overlappedWidget;
}

// The page is entered in visionWidgets, the list against which later calls check the pointer they
// are given. It is given back through releaseVisionMainWidget(), which takes it out again.
QWidget* VisionMainImpl::allocateVisionMainWidget(QWidget* parent)
{
    QMutexLocker lock(&Instance::mutex());
    auto page = new VisionMainWidget(this, parent);
    visionWidgets.append(page);
    return page;
}

// The page leaves the list before it is deleted, so a call that arrives with this pointer during
// the deletion finds no stage.
void VisionMainImpl::releaseVisionMainWidget(QWidget* page)
{
    QMutexLocker lock(&Instance::mutex());
    visionWidgets.removeAll(page);
    delete page;
}

void VisionMainImpl::printVisionImage(QWidget* page)
{
    QMutexLocker lock(&Instance::mutex());
    if (OverlappedWidget* stage = stageOf(page))
        stage->printCurrentVision();
}

QImage VisionMainImpl::getVisionImage(QWidget* page)
{
    // This flag covers what tryLock() below cannot: the thread that is itself inside
    // connectAndSetCamera() would get the recursive mutex again and capture a half-made change.
    // Callers must accept a null picture, which is also the answer for an unknown page.
    if (settingCamera)
        return {};
    // A capture never waits behind a camera connection made by another thread.
    if (!Instance::mutex().tryLock())
        return {};
    QImage image;
    if (OverlappedWidget* stage = stageOf(page))
        image = stage->getCurrentVisionWithCanvas();
    Instance::mutex().unlock();
    return image;
}

// The camera views are repainted even when the page is null or unknown; only the page's own texts
// depend on it.
void VisionMainImpl::updateLanguageUI(QWidget* page)
{
    QMutexLocker lock(&Instance::mutex());
    if (page && visionWidgets.contains(page))
        static_cast<VisionMainWidget*>(page)->updateString();
    for (QWidget* view : {mainView, mainComparisonView, subView, thirdView})
        view->update();
}

void VisionMainImpl::showViewBar(QWidget* page, bool show)
{
    QMutexLocker lock(&Instance::mutex());
    if (OverlappedWidget* stage = stageOf(page))
        stage->enableViewPanel(show);
}

void VisionMainImpl::enterFullScreen(QWidget* page)
{
    QMutexLocker lock(&Instance::mutex());
    if (OverlappedWidget* stage = stageOf(page))
        stage->setFullScreenMode(true);
}

void VisionMainImpl::leaveFullScreen(QWidget* page)
{
    QMutexLocker lock(&Instance::mutex());
    if (OverlappedWidget* stage = stageOf(page))
        stage->setFullScreenMode(false);
}

void VisionMainImpl::setVisionDisplayMode(QWidget* page, bool originalSize)
{
    QMutexLocker lock(&Instance::mutex());
    if (OverlappedWidget* stage = stageOf(page))
        stage->setOriginalMode(originalSize);
}

bool VisionMainImpl::getVisionDisplayMode(QWidget* page)
{
    QMutexLocker lock(&Instance::mutex());
    OverlappedWidget* stage = stageOf(page);
    return stage && stage->isCurrentOriginalMode();
}

// ---- slots, views and cameras ----------------------------------------------

void VisionMainImpl::stopCamera(VisionMainIntf::CameraPriority priority)
{
    _visionWidgetLog::log(3, "%d stopCamera", int(priority));
    QMutexLocker lock(&Instance::mutex());
    Slot* s = slot(priority);
    if (!s)
        return;
    // The stream is stopped before the pointer is cleared. No reference is dropped here, since the
    // slot owns none, and the retry count and last result stay, so that placeInSlot() can decide
    // whether they still apply.
    if (s->camera)
        s->camera->stopStreaming();
    s->camera = nullptr;
}

QWidget* VisionMainImpl::getMainVisionComparisonWidget()
{
    QMutexLocker lock(&Instance::mutex());
    return mainComparisonView;
}

QWidget* VisionMainImpl::getCameraVisionWidget(VisionMainIntf::CameraPriority priority)
{
    QMutexLocker lock(&Instance::mutex());
    switch (priority) {
    case MainCamera: return mainView;
    case SubCamera: return subView;
    case ThirdCamera: return thirdView;
    }
    return nullptr;
}

// The pointer comes without a reference of its own, so it is good only as long as the camera stays
// in the cameras list.
CameraObjectIntf* VisionMainImpl::getCameraObject(VisionMainIntf::CameraPriority priority)
{
    QMutexLocker lock(&Instance::mutex());
    const Slot* s = slot(priority);
    return s ? s->camera : nullptr;
}

// Moves the sub camera up without stopping or starting its stream. The pane that disappears is the
// sub one, so that is reported as removed, while the main one is reported as changed. Both main
// views have to be pointed at the new camera.
void VisionMainImpl::replaceMainWithSub()
{
    cameraSlots[0].camera = cameraSlots[1].camera;
    cameraSlots[1].camera = nullptr;
    emit visionRemoved(SubCamera);
    if (CameraObjectIntf* main = cameraSlots[0].camera) {
        cameraBase->setViewCamera(mainView, main);
        cameraBase->setViewCamera(mainComparisonView, main);
    }
    emit changeCamera(MainCamera);
}

// The same move one step further down: with B in sub and C in third, C ends up in sub and third is
// empty.
void VisionMainImpl::replaceSubWithThird()
{
    cameraSlots[1].camera = cameraSlots[2].camera;
    cameraSlots[2].camera = nullptr;
    emit visionRemoved(ThirdCamera);
    if (CameraObjectIntf* sub = cameraSlots[1].camera)
        cameraBase->setViewCamera(subView, sub);
    emit changeCamera(SubCamera);
}

// Shifts both cameras up by one. With A, B and C in the slots, the result is B, C and empty, so
// the third pane is the one reported as removed although A was the camera that went. The
// assignments must run from the front, or B would be overwritten before it is moved.
void VisionMainImpl::replaceMainWithSubAndThird()
{
    cameraSlots[0].camera = cameraSlots[1].camera;
    cameraSlots[1].camera = cameraSlots[2].camera;
    cameraSlots[2].camera = nullptr;
    emit visionRemoved(ThirdCamera);
    if (CameraObjectIntf* main = cameraSlots[0].camera)
        cameraBase->setViewCamera(mainComparisonView, main);
    if (CameraObjectIntf* sub = cameraSlots[1].camera)
        cameraBase->setViewCamera(subView, sub);
    emit changeCamera(MainCamera);
    emit changeCamera(SubCamera);
}

// Remembers the camera to return to when the comparison or the whiteboard ends. No reference is
// taken; cameraRemoved() clears the pointer when that camera goes.
void VisionMainImpl::holdMainCamera(CameraObjectIntf* camera)
{
    heldMainCamera = camera;
}

void VisionMainImpl::holdPipWebCamera(CameraObjectIntf* camera)
{
    // Also kept without a reference and cleared in cameraRemoved(), which then closes the
    // picture-in-picture mode too.
    heldPipWebCamera = camera;
}

bool VisionMainImpl::isConnecting(VisionMainIntf::CameraPriority priority)
{
    const Slot* s = slot(priority);
    return s && s->connecting;
}

void VisionMainImpl::syncSelectPanelLocation()
{
    emit triSyncSelectPanelLocation();
}

int VisionMainImpl::getNumberOfCameras()
{
    return int(cameras.size());
}

void VisionMainImpl::showViewBarSelected(bool show)
{
    emit requestShowViewPanel(show);
}

void VisionMainImpl::enterFullScreenSelected()
{
    emit requestEnterFullScreenMode();
}

void VisionMainImpl::leaveFullScreenSelected()
{
    emit requestLeaveFullScreenMode();
}

void VisionMainImpl::emitDisplayModeChange(bool originalSize)
{
    emit currentDisplayModeChange(originalSize);
}

// ---- choosing and connecting -------------------------------------------------

void VisionMainImpl::dataManagerReady()
{
    QMutexLocker lock(&Instance::mutex());
    connect(cameraBase, &KiruVisionCameraBase::cameraDetected, this, &VisionMainImpl::cameraDetected, Qt::UniqueConnection);
    connect(cameraBase, &KiruVisionCameraBase::cameraRemoved, this, &VisionMainImpl::cameraRemoved, Qt::UniqueConnection);
    // This fills in the stored type and id, which wirelessChoicePending() and the automatic choice
    // in connectCamera() read, so it has to come before both.
    dataManager->askForMainVision(mainVisionType, mainVisionId, QString());
    cameraBase->setWirelessChoicePending(wirelessChoicePending());
    const QList<CameraObjectIntf*> present = cameraBase->getCameraList(KiruCamera::KindAllCameras);
    for (CameraObjectIntf* camera : present) {
        // A camera may already have come in through cameraDetected(), connected a few lines above.
        // Skipping it avoids a second reference and doubled signal connections.
        if (cameras.contains(camera))
            continue;
        camera->incRef();
        cameras.append(camera);
        connectCameraSignals(camera);
    }
    // A comparison may have been running before this object listened for its start, so the state
    // is asked for instead of assumed.
    inImageComparsion = imageComparsion->isImageComparsionStart();
    connectCamera(nullptr, MainCamera);
    // Connected after the first choice has been made, so a change of the stored vision is not
    // handled on half-finished set-up. The unique connections add nothing should this method run
    // again.
    connect(dataManager, &VelorDataManager::mainVisionChanged, this, &VisionMainImpl::mainVisionChanged, Qt::UniqueConnection);
    connect(dataManager, &VelorDataManager::visionPasscodeChanged, this, &VisionMainImpl::wifiPasswordChanged, Qt::UniqueConnection);
}

// Must be called once for a camera: these connections are not unique ones, and a second call would
// run each handler twice. The callers ensure it by checking the cameras list first.
void VisionMainImpl::connectCameraSignals(CameraObjectIntf* camera)
{
    // Queued so that the password prompt runs from the event loop, never
    // inside the camera's own call.
    connect(camera, &CameraObjectIntf::wirelessCameraPasswordFailed, this, &VisionMainImpl::passwordFailed, Qt::QueuedConnection);
    connect(camera, &CameraObjectIntf::wifiCameraIsStealed, this, &VisionMainImpl::wifiCameraIsStealed);
    connect(camera, &CameraObjectIntf::padlensIPChange, this, &VisionMainImpl::updatePadlensOwnStatus);
    connect(camera, &CameraObjectIntf::cameraConnected, this, &VisionMainImpl::cameraConnected);
    connect(camera, &CameraObjectIntf::cameraDisconnected, this, &VisionMainImpl::cameraDisconnected);
    connect(camera, &CameraObjectIntf::cameraStreamingAborted, this, &VisionMainImpl::cameraStreamingAborted);
}

void VisionMainImpl::cameraDetected(CameraObjectIntf* camera)
{
    if (!camera)
        return;
    _visionWidgetLog::log(4, "%s cameraDetected", utf8(camera->getCameraName()).constData());
    if (cameras.contains(camera))
        return;
    QMutexLocker lock(&Instance::mutex());
    // This reference belongs to the cameras list; cameraRemoved() or the destructor gives it back.
    camera->incRef();
    cameras.append(camera);
    connectCameraSignals(camera);
    // Only an empty main slot is filled by itself. A main camera already in place stays, and
    // during a comparison the panes are left as they are.
    if (!inImageComparsion && !cameraSlots[0].camera)
        connectCamera(nullptr, MainCamera);
}

// Tells whether the camera may fill the main slot in an automatic choice. It changes nothing but
// *storesChoice, which is set when the camera should also become the stored choice. The caller
// does the storing, once it knows which of the passing cameras it takes.
bool VisionMainImpl::checkAndSetupCameraSource(CameraObjectIntf* camera, bool* storesChoice)
{
    QMutexLocker lock(&Instance::mutex());
    *storesChoice = false;
    const int kind = camera->getCameraType();
    CameraObjectIntf* main = cameraSlots[0].camera;
    // In a comparison the stored choice plays no part: a document or web camera will do, as long
    // as another pane does not show it.
    if (inImageComparsion) {
        return (kind == KiruCamera::KindDocumentCamera || kind == KiruCamera::KindWebCamera)
            && camera != cameraSlots[1].camera && camera != cameraSlots[2].camera;
    }
    // A wireless choice is strict, with no substitute: another wireless camera does not pass, and
    // with an empty stored id the teacher has to choose.
    if (mainVisionType == VelorDataManager::VISION_WIRELESS)
        return kind == KiruCamera::KindWirelessCamera && MacAddressText::same(camera->getCameraId(), mainVisionId);
    if (mainVisionType != VelorDataManager::VISION_DOCCAM || kind != KiruCamera::KindDocumentCamera)
        return false;
    // No particular document camera is stored and nothing is shown, so this one may be taken and
    // remembered.
    if (mainVisionId.isEmpty() && !main) {
        *storesChoice = true;
        return true;
    }
    if (MacAddressText::same(camera->getCameraId(), mainVisionId))
        return true;
    // With no id stored, a main camera in place is replaced only if it is a wireless one, which
    // happens when the choice has just moved from wireless to document camera. A document camera
    // already shown stays.
    if (mainVisionId.isEmpty() && main) {
        if (main->getCameraType() == KiruCamera::KindWirelessCamera) {
            *storesChoice = true;
            return true;
        }
        return false;
    }
    // The stored id names a different camera. This one may stand in while the slot is empty, but
    // it is not stored, so the teacher's choice still holds when the named camera comes back.
    return !main;
}

bool VisionMainImpl::checkAndSetupSubCameraSource(CameraObjectIntf* camera)
{
    // Wireless cameras are not picked automatically for this slot; they get here only when passed
    // to connectCamera() by name. A camera shown in another slot is left out, while the one
    // already here passes and is recognised by the caller.
    const int kind = camera->getCameraType();
    return (kind == KiruCamera::KindDocumentCamera || kind == KiruCamera::KindWebCamera)
        && camera != cameraSlots[0].camera && camera != cameraSlots[2].camera;
}

bool VisionMainImpl::checkAndSetupThirdCameraSource(CameraObjectIntf* camera)
{
    // Follows the rule of the sub slot, checked against the main and sub cameras instead.
    const int kind = camera->getCameraType();
    return (kind == KiruCamera::KindDocumentCamera || kind == KiruCamera::KindWebCamera)
        && camera != cameraSlots[0].camera && camera != cameraSlots[1].camera;
}

void VisionMainImpl::storeMainVision()
{
    dataManager->setMainVision(mainVisionType, mainVisionId);
}

// With a null camera the choice is automatic, otherwise the given camera is taken without any
// check of its kind. The result tells whether a camera was placed, not whether it streams: a start
// that failed or has to wait still returns true. cameraRemoved() uses false as the sign to close
// or move a pane.
bool VisionMainImpl::connectCamera(CameraObjectIntf* camera, int priority)
{
    QMutexLocker lock(&Instance::mutex());
    Slot* s = slot(priority);
    if (!s)
        return false;
    if (!camera) {
        // Every camera is asked; the last one that passes is taken.
        CameraObjectIntf* chosen = nullptr;
        bool chosenStores = false;
        for (CameraObjectIntf* candidate : std::as_const(cameras)) {
            bool stores = false;
            bool passes = false;
            if (priority == MainCamera)
                passes = checkAndSetupCameraSource(candidate, &stores);
            else if (priority == SubCamera)
                passes = checkAndSetupSubCameraSource(candidate);
            else
                passes = checkAndSetupThirdCameraSource(candidate);
            if (passes) {
                chosen = candidate;
                chosenStores = stores;
            }
        }
        // Finding only the camera that is already in the slot counts as no change, so its running
        // stream is not interrupted.
        if (!chosen || chosen == s->camera)
            return false;
        camera = chosen;
        if (chosenStores) {
            // The stored choice names the camera that is really placed.
            mainVisionId = camera->getCameraId();
            storeMainVision();
        }
    }

    // A sub or third pane is announced only when the slot was empty, since a camera that replaces
    // another uses the pane already there.
    if (inImageComparsion && (priority == MainCamera || !s->camera))
        emit visionInserted(VisionMainIntf::CameraPriority(priority));

    // Read before stopCamera(), which empties the slot; afterwards placeInSlot() could not tell a
    // reconnection from a new camera.
    CameraObjectIntf* previous = s->camera;
    stopCamera(VisionMainIntf::CameraPriority(priority));
    placeInSlot(priority, camera, previous);
    if (priority == MainCamera) {
        cameraBase->setMainCamera(camera);
        cameraBase->setViewCamera(mainView, camera);
        cameraBase->setViewCamera(mainComparisonView, camera);
    } else {
        cameraBase->setViewCamera(priority == SubCamera ? subView : thirdView, camera);
    }
    emit updateConnectStatus();
    emit changeCamera(VisionMainIntf::CameraPriority(priority));
    // A new placement ends the wait of an earlier request. The flag is set again just below if
    // this camera is held elsewhere, and updatePadlensOwnStatus() needs it to start the camera
    // once it is free.
    stealTipShown = false;

    const int own = camera->getOwnStatus();
    if (own == KiruCamera::OwnHeldByOther) {
        // Only a camera the teacher asked for brings up the dialog. The request is used up here,
        // and the slot stays in its connecting state while the dialog waits. An automatic choice
        // gives up quietly instead, so the pane does not seem to connect for ever.
        if (userRequested) {
            userRequested = false;
            stealTipShown = true;
            connectionDialog()->startWithStealTip(true);
            // Shown from the event loop, after the module lock is given back.
            QMetaObject::invokeMethod(connectionDialog(), "show", Qt::QueuedConnection);
        } else {
            const int held = slotOf(camera);
            if (held >= 0)
                cameraSlots[held].connecting = false;
            emit updateConnectStatus();
        }
        return true;
    }
    // The camera is placed but may not be started yet. It stays marked as connecting, and a later
    // change of its status can start it through updatePadlensOwnStatus().
    if (own != KiruCamera::OwnMayStream)
        return true;

    // Must come before the start, which needs the password if the camera asks for one.
    applyStoredPasscode(camera);
    _visionWidgetLog::log(4, "%s start streaming in connectCamera", utf8(camera->getCameraName()).constData());
    const int result = camera->startStreaming();
    _visionWidgetLog::log(4, " result = %x", unsigned(result));
    reactToStartResult(camera, priority, result);
    return true;
}

// Turns the result of a start into the slot's state. Most cases write to the slot that really
// holds the camera, found again through slotOf(), and leave the record alone if there is none.
void VisionMainImpl::reactToStartResult(CameraObjectIntf* camera, int priority, int result)
{
    const QByteArray name = utf8(camera->getCameraName());
    const int held = slotOf(camera);
    Slot* s = slot(held);
    switch (result) {
    case KiruCamera::StartOk:
        _visionWidgetLog::log(5, "%s start successfully", name.constData());
        if (s)
            s->streamResult = 0;
        applyStreamSettings(camera);
        break;
    case KiruCamera::StartOtherAccessPoint:
        _visionWidgetLog::log(3, "%s other AP failed", name.constData());
        break;
    case KiruCamera::StartPasswordFailed:
        _visionWidgetLog::log(3, "%s password failed", name.constData());
        if (s)
            s->streamResult = 2;
        break;
    case KiruCamera::StartTryLater:
        _visionWidgetLog::log(3, "%s need retry ", name.constData());
        if (s) {
            s->streamResult = 5;
            // The next attempt is made by retryTick() when the timer runs out; the connecting mark
            // stays on until then.
            s->retryTimer->start();
        }
        break;
    case KiruCamera::StartFailed:
    case KiruCamera::StartNoUsbBandwidth: {
        // These two results end the attempt: no timer is started, so the connecting mark has to be
        // cleared here. The slot is used unchecked because connectCamera() has already turned away
        // a bad priority.
        Slot* connecting = slot(priority);
        connecting->streamResult = result;
        connecting->connecting = false;
        if (result == KiruCamera::StartNoUsbBandwidth)
            queueWarning(QT_TRANSLATE_NOOP("VisionMainImpl", "Usb bandwidth is not sufficient at the moment."));
        emit updateConnectStatus();
        break;
    }
    default:
        _visionWidgetLog::log(5, "%s failed reason%x", name.constData(), unsigned(result));
        break;
    }
}

void VisionMainImpl::applyStreamSettings(CameraObjectIntf* camera)
{
    // The default goes in first, so it is what the camera gets if the data manager leaves the
    // variable untouched.
    unsigned bitrate = DefaultBitrate;
    dataManager->getVisionWDCBitrate(&bitrate);
    camera->setBitrate(bitrate);
    bool noiseReduction = false;
    dataManager->getVisionTextModeNoiseReduction(noiseReduction);
    if (noiseReduction)
        camera->enableTextModeNoiseReduction();
    else
        camera->disableTextModeNoiseReduction();
}

// The text is translated at once, but the box opens from the event loop. A modal box opened
// directly would keep the module mutex locked, or hold up the camera's call, until somebody closed
// it. The text must be marked with QT_TRANSLATE_NOOP in the same context to be found by the
// translation.
void VisionMainImpl::queueWarning(const char* text)
{
    QMetaObject::invokeMethod(this, "showWarning", Qt::QueuedConnection,
                              Q_ARG(QString, QCoreApplication::translate("VisionMainImpl", text)));
}

void VisionMainImpl::showWarning(const QString& text)
{
    Prompt::warning(nullptr, QCoreApplication::applicationName(), text);
}

// The entry for a camera picked on purpose. It marks the request as the teacher's own, which lets
// connectCamera() show the dialog and passwordFailed() ask its question. settingCamera is raised
// before the lock is taken and lowered after it is given back, so captures are refused during the
// whole change.
void VisionMainImpl::connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority)
{
    settingCamera = true;
    {
        QMutexLocker lock(&Instance::mutex());
        cameraSlots[0].retryTimer->stop();
        cameraSlots[1].retryTimer->stop();
        userRequested = true;
        requestedCamera = camera;
        // Stored before connecting, so the choice holds even if the camera cannot be started now.
        // Choices made during a comparison are not stored: they last only as long as that screen.
        if (priority == MainCamera && !inImageComparsion && camera) {
            const int kind = camera->getCameraType();
            if (kind == KiruCamera::KindDocumentCamera)
                mainVisionType = VelorDataManager::VISION_DOCCAM;
            else if (kind == KiruCamera::KindWirelessCamera)
                mainVisionType = VelorDataManager::VISION_WIRELESS;
            mainVisionId = camera->getCameraId();
            storeMainVision();
        }
        if (priority >= MainCamera && priority <= ThirdCamera)
            connectCamera(camera, priority);
    }
    settingCamera = false;
}

// ---- retries -----------------------------------------------------------------

void VisionMainImpl::retryMainWifiCamera()
{
    retryTick(MainCamera);
}

void VisionMainImpl::retrySubWifiCamera()
{
    retryTick(SubCamera);
}

void VisionMainImpl::retryThirdWifiCamera()
{
    retryTick(ThirdCamera);
}

// One timed attempt for a slot. With a limit of N, N ticks that each end in try-later raise the
// count to N, and the tick after them gives up without another start. The first start, made by
// connectCamera(), is not counted.
void VisionMainImpl::retryTick(int priority)
{
    static const char* const tickNames[] = {"retryMainWifiCamera", "retrySubWifiCamera", "retryThirdWifiCamera"};
    static const char* const startNames[] = {"retryMainCamera", "retrySubCamera", "retryThirdCamera"};
    Slot& s = cameraSlots[priority];
    _visionWidgetLog::log(3, "%s (retry)", tickNames[priority]);
    if (s.retryCount >= RetryLimit) {
        // Set back to 0 so that a later attempt with the same camera has its full number of tries;
        // placeInSlot() would not reset it for an unchanged camera.
        s.retryCount = 0;
        s.connecting = false;
        queueWarning(QT_TRANSLATE_NOOP("VisionMainImpl", "Connection failed"));
        emit updateConnectStatus();
        return;
    }
    // Trying again with a refused password would only be refused again, so the retries end until
    // passwordFailed() brings a new one. The slot may also have been emptied while the timer ran.
    if (s.streamResult == KiruCamera::StartPasswordFailed || !s.camera)
        return;
    // Checked afresh at each tick, as the state may have changed since the last one. Waiting ends
    // without a warning here.
    if (s.camera->getConnectStatus() == KiruCamera::ConnectOccupied) {
        s.retryCount = 0;
        s.connecting = false;
        emit updateConnectStatus();
        return;
    }
    if (s.camera->isOccupied())
        return;
    _visionWidgetLog::log(4, "%s start streaming in %s", utf8(s.camera->getCameraName()).constData(), startNames[priority]);
    const int result = s.camera->startStreaming();
    _visionWidgetLog::log(4, "result = %d", result);
    s.streamResult = result;
    if (result == KiruCamera::StartTryLater) {
        // The single-shot timer has to be started again for each further try. Other results start
        // no timer, so the series ends with them.
        ++s.retryCount;
        s.retryTimer->start();
    } else if (result == KiruCamera::StartOk) {
        s.retryCount = 0;
        _visionWidgetLog::log(3, "%s (retry) success", tickNames[priority]);
        applyStreamSettings(s.camera);
    }
}

// ---- camera events -------------------------------------------------------------

void VisionMainImpl::cameraConnected(QString id)
{
    _visionWidgetLog::log(4, "%s is connected", utf8(id).constData());
    // The mark is cleared by this signal and not by a successful start alone, so a pane shows as
    // connecting until the camera reports itself.
    clearConnectingOfId(id);
    emit updateConnectStatus();
}

void VisionMainImpl::cameraDisconnected(QString id)
{
    _visionWidgetLog::log(4, "%s is disconnected", utf8(id).constData());
}

void VisionMainImpl::mainVisionChanged(VelorDataManager::VISION_TYPE type, QString id)
{
    _visionWidgetLog::log(3, "mainVisionChanged %s", utf8(id).constData());
    QMutexLocker lock(&Instance::mutex());
    // Drops a change that brings nothing new, such as an echo of a choice stored from here: the
    // members are set before storeMainVision() is called.
    if (type == mainVisionType && MacAddressText::same(id, mainVisionId))
        return;
    CameraObjectIntf* sub = cameraSlots[1].camera;
    // The newly chosen camera is already shown in the sub pane. It is moved up with its stream
    // running, where the normal way would place it in a second slot and start it again.
    if (sub && MacAddressText::same(sub->getCameraId(), id) && imageComparsion->isImageComparsionStart()) {
        stopCamera(MainCamera);
        replaceMainWithSub();
        return;
    }
    mainVisionType = type;
    mainVisionId = id;
    cameraBase->setWirelessChoicePending(wirelessChoicePending());
    connectCamera(nullptr, MainCamera);
}

bool VisionMainImpl::wirelessChoicePending() const
{
    // "A wireless camera, none in particular" shows nothing: the teacher is
    // asked to choose one (the camera base asks once one is present).
    return mainVisionType == VelorDataManager::VISION_WIRELESS && mainVisionId.isEmpty();
}

// Takes the camera out of the list, the remembered pointers and its slot, then fills the gap. An
// unknown camera is left alone after the disconnect, since no reference is held for it. The slots
// are tried in turn, and only the first one showing the camera is dealt with.
void VisionMainImpl::cameraRemoved(CameraObjectIntf* camera)
{
    if (!camera)
        return;
    _visionWidgetLog::log(4, "%s cameraRemoved", utf8(camera->getCameraName()).constData());
    QMutexLocker lock(&Instance::mutex());
    disconnect(camera, nullptr, this, nullptr);
    if (!cameras.contains(camera))
        return;
    // Has to happen before the calls of connectCamera() below, whose automatic choice goes through
    // this list and could otherwise pick the camera that is leaving.
    cameras.removeAll(camera);
    if (camera == requestedCamera)
        requestedCamera = nullptr;
    if (camera == heldMainCamera)
        heldMainCamera = nullptr;
    if (camera == heldPipWebCamera) {
        heldPipWebCamera = nullptr;
        emit showPipMode(false);
    }

    Slot& main = cameraSlots[0];
    Slot& sub = cameraSlots[1];
    Slot& third = cameraSlots[2];
    if (camera == main.camera && sub.camera && sub.camera->getCameraType() != KiruCamera::KindWebCamera
        && sub.camera->isOccupied() && !inImageComparsion) {
        // Promote the streaming sub camera: the teacher keeps a picture.
        main.camera = sub.camera;
        main.connecting = sub.connecting;
        main.retryCount = 0;
        main.streamResult = 0;
        sub.camera = nullptr;
        sub.connecting = false;
        emit showPipMode(false);
        emit showPipBtn(true);
        cameraBase->setMainCamera(main.camera);
        cameraBase->setViewCamera(mainView, main.camera);
        cameraBase->setViewCamera(mainComparisonView, main.camera);
        emit cameraReConnected(main.camera->getCameraId());
    } else if (camera == main.camera) {
        // Emptied first, so that stopCamera() inside connectCamera() does not touch the departed
        // camera and the automatic choice sees a free main slot.
        main.camera = nullptr;
        main.connecting = false;
        if (inImageComparsion) {
            // In a comparison a free camera takes over the pane if there is one. Otherwise the
            // panes behind it move up, so no hole is left in front: two are shifted if both are
            // there, else one. Only when main was the sole pane is it reported as removed.
            if (!connectCamera(nullptr, MainCamera)) {
                if (imageComparsion->getHasVision(1) && imageComparsion->getHasVision(2))
                    replaceMainWithSubAndThird();
                else if (imageComparsion->getHasVision(1))
                    replaceMainWithSub();
                else
                    emit visionRemoved(MainCamera);
            }
        } else if (connectCamera(nullptr, MainCamera)) {
            emit showPipBtn(true);
        } else {
            // Without a main picture there is nothing to lay the small one over, so the sub camera
            // is stopped and both the mode and its button go.
            if (sub.camera)
                stopCamera(SubCamera);
            emit showPipMode(false);
            emit showPipBtn(false);
        }
    } else if (camera == sub.camera) {
        sub.camera = nullptr;
        sub.connecting = false;
        if (inImageComparsion) {
            if (!connectCamera(nullptr, SubCamera)) {
                // Only a third pane can move up into the gap; without one the sub pane itself
                // closes.
                if (imageComparsion->getHasVision(2))
                    replaceSubWithThird();
                else
                    emit visionRemoved(SubCamera);
            }
        } else {
            emit showPipMode(false);
        }
    } else if (camera == third.camera) {
        third.camera = nullptr;
        third.connecting = false;
        if (inImageComparsion && !connectCamera(nullptr, ThirdCamera))
            emit visionRemoved(ThirdCamera);
    }
    emit updateConnectStatus();
    // Gives back the list's reference. It comes last because the camera may be gone after it.
    camera->release();
}

// ---- comparison and whiteboard ---------------------------------------------------

void VisionMainImpl::imageComparsionStarted()
{
    inImageComparsion = true;
    syncSelectPanelLocation();
}

void VisionMainImpl::imageComparsionEnd()
{
    // Cleared before any camera is connected: the automatic choice reads this flag to decide
    // between free panes and the stored choice, and connectAndSetCamera() stores a choice only
    // while it is false.
    inImageComparsion = false;
    syncSelectPanelLocation();
    CameraObjectIntf* main = cameraSlots[0].camera;
    if (heldMainCamera && heldMainCamera != main) {
        connectAndSetCamera(heldMainCamera, MainCamera);
    } else if (main && main->getCameraType() == KiruCamera::KindWebCamera) {
        // A web camera does not pass the automatic choice outside a comparison, so it makes way
        // for the stored one. The slot is emptied first because a substitute for an absent stored
        // camera passes only when there is no main camera.
        stopCamera(MainCamera);
        connectCamera(nullptr, MainCamera);
    } else if (!main) {
        connectCamera(nullptr, MainCamera);
    }
}

void VisionMainImpl::whiteboardModeStarted()
{
    // From here on the automatic choice for the main slot follows the stored vision again.
    inImageComparsion = false;
}

// Returns to the held camera if another one is shown. Unlike at the end of a comparison, a web
// camera in the main slot is left there when no camera is held.
void VisionMainImpl::whiteboardEndBackToMain()
{
    if (heldMainCamera && heldMainCamera != cameraSlots[0].camera)
        connectAndSetCamera(heldMainCamera, MainCamera);
    else if (!cameraSlots[0].camera)
        connectCamera(nullptr, MainCamera);
}

// ---- wireless cameras ---------------------------------------------------------------

void VisionMainImpl::cameraStreamingAborted(QString id)
{
    _visionWidgetLog::log(3, "%s cameraStreamingAborted", utf8(id).constData());
    for (Slot& s : cameraSlots) {
        if (s.camera && s.camera->getCameraId() == id) {
            // The pane goes back to connecting and the restart is left to the retry timer, so the
            // camera has the length of one interval before it is asked again. The first slot with
            // this id takes on the retries.
            s.connecting = true;
            emit updateConnectStatus();
            s.retryTimer->start();
            return;
        }
    }
}

// Hands a wireless camera its stored password before a start. The id is noted in passcodeSent so
// that passwordFailed() can tell a refused password from a camera that was never given one.
void VisionMainImpl::applyStoredPasscode(CameraObjectIntf* camera)
{
    if (camera->getCameraType() != KiruCamera::KindWirelessCamera)
        return;
    QString passcode;
    dataManager->getWifiVisionPasscode(camera->getCameraId(), passcode);
    if (passcode.isEmpty())
        return; // an open camera needs none; one typed this session stays
    camera->setPasscode(passcode);
    passcodeSent.insert(camera->getCameraId());
}

// Asks for the password and tries the camera again with it. askingPassword is up only while the
// question is open, so refusals that come in meanwhile do not stack further prompts.
void VisionMainImpl::passwordFailed(QString id)
{
    if (askingPassword)
        return; // the question on screen answers for this refusal too
    bool shown = false;
    for (const Slot& s : cameraSlots)
        shown = shown || (s.camera && s.camera->getCameraId() == id);
    // A camera this program shows (the stored choice at start) or the one the
    // teacher just picked asks; any other refusal only ends its connecting.
    if (!userRequested && !shown) {
        clearConnectingOfId(id);
        emit updateConnectStatus();
        return;
    }
    _visionWidgetLog::log(4, "Show passwordFailed dialog");
    const QString why = passcodeSent.contains(id)
        ? QCoreApplication::translate("VisionMainImpl", "The password was refused.")
        : QCoreApplication::translate("VisionMainImpl", "This Padlens asks for a password.");
    bool ok = false;
    askingPassword = true;
    const QString password = Prompt::instance()->getText(
        nullptr, QCoreApplication::translate("VisionMainImpl", "Enter Padlens access password"),
        why + QLatin1Char('\n') + QCoreApplication::translate("VisionMainImpl", "Please enter the access password for this Padlens:"),
        QLineEdit::Password, QString(), &ok);
    askingPassword = false;
    // Giving up also ends the teacher's request, so a later refusal from a camera that is not
    // shown brings no new question.
    if (!ok) {
        userRequested = false;
        clearConnectingOfId(id);
        emit updateConnectStatus();
        return;
    }
    // The cameras are looked up by id only now, since one may have left while the prompt was open.
    // The copy keeps the loop valid if a call inside it changes the list.
    const QList<CameraObjectIntf*> present = cameras;
    for (CameraObjectIntf* camera : present) {
        if (camera->getCameraId() != id)
            continue;
        camera->setPasscode(password); // never logged
        passcodeSent.insert(id);
        // The password stays set for a later start, but the camera may not stream at the moment.
        if (camera->getOwnStatus() != KiruCamera::OwnMayStream)
            continue;
        const QByteArray name = utf8(camera->getCameraName());
        _visionWidgetLog::log(4, "%s start streaming in passwordFailed", name.constData());
        const int result = camera->startStreaming();
        _visionWidgetLog::log(4, "result : %d", result);
        Slot* s = slot(slotOf(camera));
        if (result == KiruCamera::StartTryLater) {
            _visionWidgetLog::log(5, "%s need retry ", name.constData());
            if (s) {
                s->streamResult = 5;
                s->retryTimer->start();
            }
        } else if (result == KiruCamera::StartOk) {
            if (s)
                s->streamResult = 0;
            applyStreamSettings(camera);
            _visionWidgetLog::log(5, "%s start successfully", name.constData());
            // The camera took it: it is the camera's password from now on,
            // for the next start and for the other programs.
            dataManager->setWifiVisionPasscode(id, password);
            if (!dataManager->keepsWifiVisionPasscodes())
                queueWarning(QT_TRANSLATE_NOOP("VisionMainImpl",
                                               "The password cannot be remembered on this computer: there is no "
                                               "keyring. It serves this session only."));
        }
    }
}

// Starts cameras whose availability has changed. The three cases exclude each other for a camera,
// and they are tested in order: the camera waited for with the dialog open, the stored main
// camera, and a camera in a comparison pane.
void VisionMainImpl::updatePadlensOwnStatus(QString id)
{
    _visionWidgetLog::log(4, "%s start streaming in updatePadlensOwnStatus0", utf8(id).constData());
    const QList<CameraObjectIntf*> present = cameras;
    for (CameraObjectIntf* camera : present) {
        // Keeps the camera alive while its calls run, since they may lead to its removal. The
        // reference is given back at the end of the loop body and before each early return.
        camera->incRef();
        const QByteArray name = utf8(camera->getCameraName());
        if (camera == requestedCamera && stealTipShown) {
            // Case A: the camera we asked for became free.
            if (camera->getConnectStatus() == KiruCamera::ConnectFree) {
                // Cleared first, so that a further status signal does not enter this branch again
                // and start the camera twice.
                stealTipShown = false;
                if (wifiDialog)
                    wifiDialog->endStealTip();
                _visionWidgetLog::log(4, "%s start streaming in updatePadlensOwnStatus1", name.constData());
                const int result = camera->startStreaming();
                if (result == KiruCamera::StartTryLater) {
                    if (Slot* s = slot(slotOf(camera)))
                        s->retryTimer->start();
                } else if (result == KiruCamera::StartOk) {
                    applyStreamSettings(camera);
                }
            }
        } else if (camera->getCameraId() == id && MacAddressText::same(id, mainVisionId) && !inImageComparsion) {
            // Case B: the stored main camera changed hands.
            Slot& main = cameraSlots[0];
            // A camera that refused the password is not tried again on a mere status change; it
            // waits for a new password. If it is already occupied in the main slot, the running
            // stream is left alone.
            if (camera->getConnectStatus() == KiruCamera::ConnectFree && main.streamResult != KiruCamera::StartPasswordFailed) {
                if (camera == main.camera && camera->isOccupied()) {
                    camera->release();
                    return;
                }
                if (camera == main.camera)
                    main.connecting = true;
                emit updateConnectStatus();
                _visionWidgetLog::log(4, "%s start streaming in updatePadlensOwnStatus2", name.constData());
                const int result = camera->startStreaming();
                _visionWidgetLog::log(4, "result : %d", result);
                main.streamResult = result;
                if (result == KiruCamera::StartTryLater) {
                    if (camera == main.camera)
                        main.retryTimer->start();
                } else if (result == KiruCamera::StartOk) {
                    applyStreamSettings(camera);
                }
            }
        } else if (camera->getCameraId() == id && inImageComparsion) {
            // Case C: in the comparison screen, restart every pane showing it.
            for (Slot& s : cameraSlots) {
                // Each pane is judged by its own last result, so one that failed over the password
                // is passed over while another may still start.
                if (s.camera != camera || s.streamResult == KiruCamera::StartPasswordFailed
                    || camera->getConnectStatus() != KiruCamera::ConnectFree)
                    continue;
                if (camera->isOccupied()) {
                    camera->release();
                    return;
                }
                s.connecting = true;
                _visionWidgetLog::log(4, "%s start streaming in updatePadlensOwnStatus3", name.constData());
                const int result = camera->startStreaming();
                _visionWidgetLog::log(4, "result : %d", result);
                s.streamResult = result;
                if (result == KiruCamera::StartTryLater)
                    s.retryTimer->start();
            }
        }
        camera->release();
    }
}

void VisionMainImpl::wifiCameraIsStealed(QString)
{
}

void VisionMainImpl::wifiPasswordChanged(QString id, QString)
{
    QMutexLocker lock(&Instance::mutex());
    CameraObjectIntf* main = cameraSlots[0].camera;
    // A changed password matters at once only for the wireless main camera, and only while it is
    // not occupied. connectCamera() then reads the stored password and starts the camera with it;
    // being the same camera, it keeps its retry record.
    if (mainVisionType == VelorDataManager::VISION_WIRELESS && main && MacAddressText::same(id, mainVisionId) && !main->isOccupied())
        connectCamera(main, MainCamera);
}

// Made on first use and kept for later ones, so the cancel signal is connected just once. It is a
// widget, so the first call has to come from the GUI thread.
WifiConnectionDialog* VisionMainImpl::connectionDialog()
{
    if (!wifiDialog) {
        wifiDialog = new WifiConnectionDialog(nullptr);
        connect(wifiDialog, &WifiConnectionDialog::connectionCanceled, this, &VisionMainImpl::connectionCanceled);
    }
    return wifiDialog;
}

void VisionMainImpl::connectionCanceled()
{
    // The teacher was waiting for a camera held elsewhere, so the picture-in-picture mode opened
    // for it is closed.
    if (stealTipShown)
        emit showPipMode(false);
    if (wifiDialog)
        wifiDialog->hide();
    // The teacher gave up on this camera: it must not start by itself later.
    requestedCamera = nullptr;
    for (Slot& s : cameraSlots)
        s.connecting = false;
    emit updateConnectStatus();
}

void VisionMainImpl::searchByIpResult(bool)
{
}

// Only valid IPv4 favourites are searched. Cameras found this way are expected through the camera
// base's own detection signal, as the search returns nothing here.
void VisionMainImpl::doSearchIp()
{
    const QStringList addresses = PadlensSettingFile().favouriteAddresses();
    for (const QString& address : addresses)
        cameraBase->searchCameraByIp(address);
}
