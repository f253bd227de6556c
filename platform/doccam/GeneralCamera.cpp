/*
 * Wraps a camera object in a reference count and holds one reference on it from construction to
 * destruction.
 */
#include "GeneralCamera.h"

#include "KiruCameraObject.h"

namespace {
std::atomic<int> g_live{0};
}

GeneralCamera::GeneralCamera(KiruCameraObject* camera)
    : m_camera(camera)
{
    m_camera->incRef();
    ++g_live;
}

GeneralCamera::~GeneralCamera()
{
    m_camera->release();
    --g_live;
}

int GeneralCamera::liveCount()
{
    return g_live.load();
}

QString GeneralCamera::getName() const
{
    return m_camera->getCameraName();
}

QString GeneralCamera::getId() const
{
    return m_camera->getCameraId();
}

void GeneralCamera::incRef()
{
    m_refs.fetch_add(1);
}

void GeneralCamera::release()
{
    // fetch_sub returns the count before the subtraction, so 1 means the last reference ended.
    if (m_refs.fetch_sub(1) == 1)
        deleteLater();
}
