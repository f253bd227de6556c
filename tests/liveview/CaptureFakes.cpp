/*
 * Makes the main camera's view on the first request, binds it to the camera and keeps it for later
 * requests, then hands it back to the camera base on destruction. Each acquire function answers
 * with one shared object per module, so a test that calls instance() sets and reads the same
 * object that the code under test gets.
 */
#include "CaptureFakes.h"

#include "KiruVisionCameraBase.h"

CaptureVisionMain::CaptureVisionMain() = default;

CaptureVisionMain::~CaptureVisionMain()
{
    // Null when no view was asked for or when something else has already deleted it; then there is
    // nothing to give back.
    if (mainView) {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        base->releaseCameraView(mainView);
        base->release();
    }
}

QWidget* CaptureVisionMain::getCameraVisionWidget(VisionMainIntf::CameraPriority priority)
{
    if (priority != VisionMainIntf::MainCamera)
        return nullptr;
    // The camera is bound only here: changing mainCamera later leaves an existing view on the
    // earlier one.
    if (!mainView) {
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        mainView = base->allocateCameraView(nullptr, 0);
        base->setViewCamera(mainView, mainCamera);
        base->release();
    }
    return mainView;
}

CaptureVisor& CaptureVisor::instance()
{
    static CaptureVisor visor;
    return visor;
}

CaptureSpotlight& CaptureSpotlight::instance()
{
    static CaptureSpotlight spotlight;
    return spotlight;
}

CaptureClass& CaptureClass::instance()
{
    static CaptureClass module;
    return module;
}

CaptureComparison& CaptureComparison::instance()
{
    static CaptureComparison module;
    return module;
}

VisorIntf* acquireVisorImpl() { return &CaptureVisor::instance(); }
SpotlightIntf* acquireSpotlightImpl() { return &CaptureSpotlight::instance(); }
ClassIntf* acquireClassImpl() { return &CaptureClass::instance(); }
ImageComparsionIntf* acquireImageComparsionImpl() { return &CaptureComparison::instance(); }

// Reached only through the controller and the view bar, which these tests do
// not make; weak, so that a real module wins wherever it is linked in.
class MediaLibraryIntf;
class WhiteboardUIIntf;
__attribute__((weak)) MediaLibraryIntf* acquireMediaLibraryImpl() { return nullptr; }
__attribute__((weak)) WhiteboardUIIntf* acquireWhiteboardUIImpl() { return nullptr; }
