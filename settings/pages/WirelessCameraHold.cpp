/*
 * Pairs each incRef() with one release(): a null or already listed pointer is turned away before a
 * count is taken, so the list and the holds stay in step.
 */
#include "WirelessCameraHold.h"

#include "CameraObjectIntf.h"

WirelessCameraHold::~WirelessCameraHold()
{
    clear();
}

bool WirelessCameraHold::add(CameraObjectIntf* camera)
{
    if (!camera || m_cameras.contains(camera))
        return false;
    camera->incRef();
    m_cameras << camera;
    return true;
}

int WirelessCameraHold::remove(CameraObjectIntf* camera)
{
    const int index = indexOf(camera);
    if (index < 0)
        return -1;
    m_cameras.removeAt(index);
    camera->release();
    return index;
}

void WirelessCameraHold::clear()
{
    const QList<CameraObjectIntf*> cameras = m_cameras;
    // The list is emptied before the releases, so code that a release sets off already finds no
    // camera here.
    m_cameras.clear();
    for (CameraObjectIntf* camera : cameras)
        camera->release();
}
