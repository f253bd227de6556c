/*
 * Passes pictures from a camera object to one frame receiver, one at a time. Each new-picture
 * signal leads to deliverNewest, which fetches the newest picture and then holds back until
 * frameConsumed arrives. Starting translates the camera's start codes into library codes; a stream
 * that ends by itself goes through abort, which reports only while streaming. close is final: it
 * stops, detaches, frees the camera's control slot and schedules deletion.
 */
#include "DocCamVisionControl.h"

#include "CameraConstants.h"
#include "DocCamLog.h"
#include "DocCamResult.h"
#include "KiruCameraObject.h"
#include "KiruDocCam.h"
#include "QImageFrameGrabber.h"

using namespace DocCamResult;

namespace {
int fromStartResult(int result)
{
    switch (result) {
    case KiruCamera::StartOk:
        return Ok;
    case KiruCamera::StartPasswordFailed:
        return PasswordRefused;
    case KiruCamera::StartTryLater:
    case KiruCamera::StartOtherAccessPoint:
    case KiruCamera::StartNoUsbBandwidth:
        return Busy;
    default:
        return Failed;
    }
}
} // namespace

DocCamVisionControl::DocCamVisionControl(KiruDocCam* camera, QImageFrameGrabber* grabber)
    : m_camera(camera)
    , m_grabber(grabber)
{
    // This reference keeps the camera, and with it the camera object, alive until the destructor
    // releases it.
    m_camera->incRef();
    KiruCameraObject* object = m_camera->cameraObject();
    connect(object, &KiruCameraObject::frameReady, this, &DocCamVisionControl::frameReady);
    connect(object, &CameraObjectIntf::cameraStreamingAborted, this, [this] { abort(StreamLost); });
    connect(object, &CameraObjectIntf::wifiCameraIsStealed, this, [this] { abort(StreamTakenOver); });
}

DocCamVisionControl::~DocCamVisionControl()
{
    m_camera->release();
}

int DocCamVisionControl::prepare()
{
    return m_closed ? Failed : Ok;
}

int DocCamVisionControl::start()
{
    return startWithFormat(-1);
}

int DocCamVisionControl::startStreaming()
{
    return startWithFormat(-1);
}

int DocCamVisionControl::startHighResolutionStreaming(int index)
{
    if (index != 0)
        return InvalidArgument;
    return startWithFormat(KiruCamera::VideoFormatHigh);
}

int DocCamVisionControl::startWithFormat(int videoFormat)
{
    if (m_closed)
        return Failed;
    if (m_camera->isUnavailable())
        return Unavailable;
    KiruCameraObject* object = m_camera->cameraObject();
    if (videoFormat >= 0) {
        // Checked before the format is set, so a NotSupported answer leaves the camera object's
        // format as it was.
        if (!object->hasHighResolutionFormat())
            return NotSupported;
        object->setVideoFormat(videoFormat);
    }
    const int result = fromStartResult(object->startStreaming());
    if (result == Ok) {
        m_streaming = true;
        // A picture from an earlier run may never have been consumed; without this reset the new
        // stream would deliver nothing.
        m_awaitingConsume = false;
    }
    return result;
}

int DocCamVisionControl::stopStreaming()
{
    if (m_closed)
        return Failed;
    if (m_streaming) {
        // Cleared before the camera is told to stop, so an abort signal raised during the stop is
        // not reported.
        m_streaming = false;
        m_camera->cameraObject()->stopStreaming();
    }
    return Ok;
}

int DocCamVisionControl::freeze(bool frozen)
{
    if (m_closed)
        return Failed;
    return m_camera->setFreeze(frozen);
}

int DocCamVisionControl::close()
{
    if (m_closed)
        return Ok;
    // Must come before m_closed is set, because stopStreaming refuses to act on a closed control.
    stopStreaming();
    m_closed = true;
    m_grabber = nullptr;
    disconnect(m_camera->cameraObject(), nullptr, this, nullptr);
    m_camera->controlClosed(this);
    // Deletion is deferred because the receiver may call close() from inside one of this object's
    // own callbacks.
    deleteLater();
    return Ok;
}

void DocCamVisionControl::frameConsumed()
{
    if (m_closed || !m_awaitingConsume)
        return;
    m_awaitingConsume = false;
    // Queued, so that a receiver calling this from its paint is not re-entered.
    QMetaObject::invokeMethod(this, &DocCamVisionControl::deliverNewest, Qt::QueuedConnection);
}

void DocCamVisionControl::frameReady()
{
    if (!m_streaming || m_awaitingConsume)
        return; // the newest picture is taken when the receiver is ready
    deliverNewest();
}

void DocCamVisionControl::deliverNewest()
{
    // The state is tested again here because a queued call can run after a stop or close.
    if (m_closed || !m_streaming || m_awaitingConsume || !m_grabber)
        return;
    quint64 serial = 0;
    const QImage picture = m_camera->cameraObject()->latestFrame(&serial);
    if (picture.isNull() || serial == m_lastSerial)
        return;
    m_lastSerial = serial;
    // Set before the callback: a receiver may call frameConsumed() inside it, and setting the flag
    // afterwards would undo that and stall the stream.
    m_awaitingConsume = true;
    m_grabber->oneFrameFetched(this, CameraImage(picture, serial));
}

void DocCamVisionControl::abort(int code)
{
    if (m_closed || !m_streaming)
        return;
    // The state is settled before the report, so the receiver can start again or close from within
    // videoStreamAborted.
    m_streaming = false;
    m_awaitingConsume = false;
    _DocCamLog::log(4, "stream of camera %s aborted (0x%08X)", qUtf8Printable(m_camera->getId()), unsigned(code));
    if (m_grabber)
        m_grabber->videoStreamAborted(this, code);
}

void DocCamVisionControl::cameraRemoved()
{
    abort(StreamCameraRemoved);
}
