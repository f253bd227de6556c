/*
 * Plays a live-view controller from three arrays indexed by camera role: 0 main, 1 sub, 2 third. A
 * command first adds a line to `calls`, then changes the roles, and only then emits its signals,
 * so a slot that asks getCameraObject() already sees the new state. The hold commands only record.
 * Queries read what the test put into the public fields. One instance serves the whole process, so
 * tests share it and call reset() between runs.
 */
#include "FakeVisionMain.h"

#include "CameraObjectIntf.h"

namespace {
QString nameOf(const CameraObjectIntf* camera)
{
    return camera ? camera->getCameraId() : QStringLiteral("none");
}
}

FakeVisionMain& FakeVisionMain::instance()
{
    static auto* controller = new FakeVisionMain; // lives for the process, like the module
    return *controller;
}

// Makes the view widgets through reset(), so a QApplication must exist before the first instance()
// call.
FakeVisionMain::FakeVisionMain()
{
    reset();
}

void FakeVisionMain::reset()
{
    for (int role = 0; role < 3; ++role) {
        cameras[role] = nullptr;
        found[role] = nullptr;
        connecting[role] = false;
        // A view deleted along with a parent reads as null through its QPointer and is made anew;
        // a surviving one is kept. The acquire and release counts are left alone, so uses() still
        // balances across resets.
        if (!views[role]) {
            views[role] = new QWidget;
            views[role]->setObjectName(QStringLiteral("view%1").arg(role));
        }
    }
    numberOfCameras = -1;
    calls.clear();
}

// Counts a use that the caller pays back with release(); uses() is the difference.
VisionMainIntf* acquireFakeVisionMain()
{
    ++FakeVisionMain::instance().acquires;
    return &FakeVisionMain::instance();
}

QWidget* FakeVisionMain::getCameraVisionWidget(VisionMainIntf::CameraPriority priority)
{
    return priority >= 0 && priority < 3 ? views[priority].data() : nullptr;
}

CameraObjectIntf* FakeVisionMain::getCameraObject(VisionMainIntf::CameraPriority priority)
{
    return priority >= 0 && priority < 3 ? cameras[priority] : nullptr;
}

void FakeVisionMain::connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority)
{
    // Records the camera as it was asked for, so a null one reads "connect none 1" even when
    // found[1] is then plugged in.
    calls << QStringLiteral("connect %1 %2").arg(nameOf(camera)).arg(int(priority));
    if (!camera)
        camera = found[priority];
    if (camera)
        plug(priority, camera);
}

void FakeVisionMain::plug(int role, CameraObjectIntf* camera)
{
    cameras[role] = camera;
    emit visionInserted(CameraPriority(role));
    emit changeCamera(CameraPriority(role));
    emit updateConnectStatus();
}

void FakeVisionMain::stopCamera(VisionMainIntf::CameraPriority priority)
{
    calls << QStringLiteral("stop %1").arg(int(priority));
    if (priority >= 0 && priority < 3)
        cameras[priority] = nullptr;
}

void FakeVisionMain::replaceMainWithSub()
{
    calls << QStringLiteral("replaceMainWithSub");
    cameras[0] = cameras[1];
    cameras[1] = nullptr;
    emit visionRemoved(SubCamera);
    emit changeCamera(MainCamera);
}

void FakeVisionMain::replaceSubWithThird()
{
    calls << QStringLiteral("replaceSubWithThird");
    cameras[1] = cameras[2];
    cameras[2] = nullptr;
    emit visionRemoved(ThirdCamera);
    emit changeCamera(SubCamera);
}

// Roles A, B, C become B, C, none. Only the third role is reported as removed, since the first two
// are filled again.
void FakeVisionMain::replaceMainWithSubAndThird()
{
    calls << QStringLiteral("replaceMainWithSubAndThird");
    cameras[0] = cameras[1];
    cameras[1] = cameras[2];
    cameras[2] = nullptr;
    emit visionRemoved(ThirdCamera);
    emit changeCamera(MainCamera);
    emit changeCamera(SubCamera);
}

void FakeVisionMain::holdMainCamera(CameraObjectIntf* camera)
{
    calls << QStringLiteral("holdMain %1").arg(nameOf(camera));
}

void FakeVisionMain::holdPipWebCamera(CameraObjectIntf* camera)
{
    calls << QStringLiteral("holdPip %1").arg(nameOf(camera));
}

bool FakeVisionMain::isConnecting(VisionMainIntf::CameraPriority priority)
{
    return priority >= 0 && priority < 3 && connecting[priority];
}

// A count set by the test wins, zero included; at -1 the filled roles are counted, so main and
// third without sub give 2.
int FakeVisionMain::getNumberOfCameras()
{
    if (numberOfCameras >= 0)
        return numberOfCameras;
    int n = 0;
    for (CameraObjectIntf* camera : cameras)
        n += camera ? 1 : 0;
    return n;
}
