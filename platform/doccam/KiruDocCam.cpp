/*
 * Puts a checked, code-returning front on a camera object: operations on the camera refuse once it
 * is unavailable and otherwise forward. At most one picture control is open at a time; its slot is
 * filled by openVision and emptied by controlClosed. Becoming unavailable is one-way and is passed
 * on to an open control.
 */
#include "KiruDocCam.h"

#include "CameraConstants.h"
#include "DocCamParametersListener.h"
#include "DocCamResult.h"
#include "DocCamVisionControl.h"
#include "KiruCameraObject.h"

using namespace DocCamResult;

KiruDocCam::KiruDocCam(KiruCameraObject* camera, bool wireless)
    : GeneralCamera(camera)
    , m_wireless(wireless)
{
}

KiruDocCam::~KiruDocCam()
{
    // A control holds a reference, so none can be open here.
}

DocCamVideoFormat KiruDocCam::getVideoFormat() const
{
    DocCamVideoFormat format;
    format.size = cameraObject()->formatSize();
    // A default QSize is invalid, so without this format hasHighResolution() answers false.
    if (cameraObject()->hasHighResolutionFormat())
        format.highResolutionSize = QSize(1920, 1080);
    return format;
}

int KiruDocCam::openVision(int mode, const DocCamVideoFormat&, QImageFrameGrabber* grabber,
                           DocCamVisionControl** control)
{
    // A refusal here leaves *control untouched; the later refusals, Unavailable and Busy, leave it
    // null.
    if (!control || !grabber || mode != VisionModeGrabber)
        return InvalidArgument;
    *control = nullptr;
    if (m_unavailable)
        return Unavailable;
    if (m_control)
        return Busy;
    m_control = new DocCamVisionControl(this, grabber);
    *control = m_control;
    return Ok;
}

void KiruDocCam::controlClosed(DocCamVisionControl* control)
{
    // The comparison keeps a control that is not the current one from emptying the slot.
    if (m_control == control)
        m_control = nullptr;
}

void KiruDocCam::markUnavailable()
{
    if (m_unavailable)
        return;
    // Set before the control is told, so a receiver that tries to restart from its abort callback
    // gets Unavailable.
    m_unavailable = true;
    if (m_control)
        m_control->cameraRemoved();
}

int KiruDocCam::zoomIn()
{
    if (m_unavailable)
        return Unavailable;
    cameraObject()->zoomIn();
    return Ok;
}

int KiruDocCam::zoomOut()
{
    if (m_unavailable)
        return Unavailable;
    cameraObject()->zoomOut();
    return Ok;
}

int KiruDocCam::zoomReset()
{
    if (m_unavailable)
        return Unavailable;
    cameraObject()->zoomReset();
    return Ok;
}

int KiruDocCam::getRotation(int* degrees) const
{
    if (!degrees)
        return InvalidArgument;
    if (m_unavailable)
        return Unavailable;
    *degrees = cameraObject()->rotation();
    return Ok;
}

int KiruDocCam::setRotation(int degrees)
{
    if (degrees % 90 != 0)
        return InvalidArgument;
    if (m_unavailable)
        return Unavailable;
    // The C++ remainder keeps the sign, hence the added 360: -90 gives -90, then 270, and stays
    // 270; 450 gives 90, then 450, then 90.
    const int target = ((degrees % 360) + 360) % 360;
    // The camera turns in quarter steps; at most three reach any angle.
    for (int step = 0; step < 4 && cameraObject()->rotation() != target; ++step)
        cameraObject()->rotateRight();
    return Ok;
}

int KiruDocCam::setMirror(bool mirrored)
{
    if (m_unavailable)
        return Unavailable;
    cameraObject()->setMirror(mirrored);
    return Ok;
}

int KiruDocCam::autoFocus()
{
    if (m_unavailable)
        return Unavailable;
    cameraObject()->autoFocus();
    return Ok;
}

int KiruDocCam::getFreeze(bool* frozen) const
{
    if (!frozen)
        return InvalidArgument;
    if (m_unavailable)
        return Unavailable;
    *frozen = cameraObject()->isFrozen();
    return Ok;
}

int KiruDocCam::setFreeze(bool frozen)
{
    if (m_unavailable)
        return Unavailable;
    // The camera call below only toggles, so asking for the state already held must end here or it
    // would flip the picture.
    if (cameraObject()->isFrozen() == frozen)
        return Ok;
    cameraObject()->freeze(); // toggles
    // Listeners may register or unregister during the callback. The copy keeps the iteration
    // valid, and the contains check skips a listener removed by an earlier one.
    const QList<DocCamParametersListener*> listeners = m_parameterListeners;
    for (DocCamParametersListener* listener : listeners)
        if (m_parameterListeners.contains(listener))
            listener->freezeStatusChanged(this, frozen);
    return Ok;
}

int KiruDocCam::registerParametersListener(DocCamParametersListener* listener)
{
    if (!listener)
        return InvalidArgument;
    // A listener is kept once, so repeated registration does not repeat its callbacks.
    if (!m_parameterListeners.contains(listener))
        m_parameterListeners.append(listener);
    return Ok;
}

int KiruDocCam::unregisterParametersListener(DocCamParametersListener* listener)
{
    m_parameterListeners.removeAll(listener);
    return Ok;
}
