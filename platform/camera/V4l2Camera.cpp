/*
 * Runs one V4L2 capture device as a camera: frames are pulled on a dedicated thread, and camera
 * commands are translated to V4L2 controls. Opening a stream and changing the size of a running
 * one follow the same order: stop the thread, set the format, start the capture, raise m_running,
 * start the thread. stopThread() undoes this, and the device refuses a format change while its
 * buffers are still in place. Controls go straight to the device, so they need it open but not
 * capturing.
 */
#include "V4l2Camera.h"

#include "CameraConstants.h"
#include "CameraLog.h"
#include "V4l2Device.h"

#include <linux/videodev2.h>

using namespace KiruCamera;

namespace {
// Steps across a control's whole range for the +/- buttons.
constexpr int GainStepsOverRange = 16;
constexpr int ExposureStepsOverRange = 10;
constexpr int FocusStepsOverRange = 20;
} // namespace

// The base class is built first, so device->card() is read before the pointer moves into m_device.
// m_wantedSize is declared after m_device and can therefore ask it for a size.
V4l2Camera::V4l2Camera(int kind, const QString& id, std::unique_ptr<V4l2Device> device, const QByteArray& devnode,
                       QObject* parent)
    : KiruCameraObject(kind, id, device->card(), parent)
    , m_device(std::move(device))
    , m_devnode(devnode)
    , m_wantedSize(m_device->chooseLiveSize())
{
}

V4l2Camera::~V4l2Camera()
{
    stopThread();
    m_device->close();
}

int V4l2Camera::openStream()
{
    stopThread();
    if (!m_device->isOpen())
        return StartFailed;
    if (!m_device->setFormat(m_wantedSize).isValid())
        return StartFailed;
    const int result = m_device->startCapture();
    if (result != StartOk)
        return result;
    // Set before the thread starts; run() would otherwise see false and end at once.
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return StartOk;
}

// The join comes before stopCapture() because the thread reads the mapped buffers that
// stopCapture() unmaps. An idle capture() gives up after ReadTimeoutMs (200 ms), which is how the
// thread gets to see the cleared flag. Must not be called on the camera thread, which cannot join
// itself.
void V4l2Camera::stopThread()
{
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    m_device->stopCapture();
}

void V4l2Camera::closeStream()
{
    stopThread();
}

void V4l2Camera::run()
{
    QImage frame;
    while (m_running.load()) {
        switch (m_device->capture(&frame, ReadTimeoutMs)) {
        case V4l2Device::Read::Frame:
            publishFrame(frame);
            break;
        case V4l2Device::Read::Timeout:
            break;
        case V4l2Device::Read::Gone:
            _CameraLog::log(3, "camera %s stopped delivering frames", m_devnode.constData());
            // The thread stays joinable and the buffers stay mapped until the next stopThread().
            m_running = false;
            notifyStreamLost();
            return;
        }
    }
}

QList<QSize> V4l2Camera::frameSizes() const
{
    return m_device->frameSizes();
}

QSize V4l2Camera::currentFrameSize() const
{
    return m_device->currentSize().isValid() ? m_device->currentSize() : m_wantedSize;
}

bool V4l2Camera::applyFrameSize(const QSize& size)
{
    if (!m_device->frameSizes().contains(size))
        return false;
    // Kept even without a stream; the next openStream() asks for it.
    m_wantedSize = size;
    if (!isOccupied())
        return true;
    // A new format needs a new stream.
    stopThread();
    if (!m_device->setFormat(size).isValid() || m_device->startCapture() != StartOk) {
        notifyStreamLost();
        return false;
    }
    m_running = true;
    m_thread = std::thread([this] { run(); });
    return true;
}

bool V4l2Camera::applyControl(Control control, int value)
{
    V4l2Device& d = *m_device;
    switch (control) {
    case Control::Brightness:
        return d.setScaled(V4L2_CID_BRIGHTNESS, value, BrightnessMin, BrightnessMax);
    case Control::Contrast:
        return d.setScaled(V4L2_CID_CONTRAST, value, ContrastMin, ContrastMax);
    case Control::AutoWhiteBalance:
        return d.setValue(V4L2_CID_AUTO_WHITE_BALANCE, value ? 1 : 0);
    case Control::WhiteBalanceLevel:
        // Level 0 is the warmest picture: the highest colour temperature
        // correction; level 4 the coolest.
        return d.setScaled(V4L2_CID_WHITE_BALANCE_TEMPERATURE, 4 - value, 0, 4);
    case Control::RedStep:
        return d.step(V4L2_CID_RED_BALANCE, value, GainStepsOverRange);
    case Control::BlueStep:
        return d.step(V4L2_CID_BLUE_BALANCE, value, GainStepsOverRange);
    case Control::AutoExposure: {
        if (!d.hasControl(V4L2_CID_EXPOSURE_AUTO))
            return false;
        if (!value)
            return d.setValue(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL);
        // UVC cameras often offer only manual (1) and aperture priority (3)
        // in a menu that claims 0 .. 3; the driver refuses the others.
        return d.setValue(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_AUTO)
            || d.setValue(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_APERTURE_PRIORITY);
    }
    case Control::ExposureStep:
        if (!d.hasControl(V4L2_CID_EXPOSURE_ABSOLUTE))
            return false;
        // The result is ignored: a camera may lack the mode control and still take exposure steps.
        d.setValue(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL);
        return d.step(V4L2_CID_EXPOSURE_ABSOLUTE, value, ExposureStepsOverRange);
    case Control::AutoFocus:
        if (d.hasControl(V4L2_CID_AUTO_FOCUS_START))
            return d.setValue(V4L2_CID_AUTO_FOCUS_START, 1);
        return d.setValue(V4L2_CID_FOCUS_AUTO, 1);
    case Control::FocusStep:
        // Continuous autofocus would work against a manual step, so it is switched off first.
        // Without an absolute position to step from, value is passed on as a relative move.
        if (d.hasControl(V4L2_CID_FOCUS_AUTO))
            d.setValue(V4L2_CID_FOCUS_AUTO, 0);
        if (d.hasControl(V4L2_CID_FOCUS_ABSOLUTE))
            return d.step(V4L2_CID_FOCUS_ABSOLUTE, value, FocusStepsOverRange);
        return d.setValue(V4L2_CID_FOCUS_RELATIVE, value);
    case Control::Zoom:
        // The bounds are scaled by 100, so value counts hundredths: 150 stands for a zoom of 1.5.
        return d.setScaled(V4L2_CID_ZOOM_ABSOLUTE, value, int(ZoomMin * 100), int(ZoomMax * 100));
    case Control::NoiseReduction:
    case Control::Bitrate:
        return false;
    }
    return false;
}

quint32 V4l2Camera::deviceActions() const
{
    quint32 bits = 0;
    if (m_device->hasControl(V4L2_CID_FOCUS_AUTO) || m_device->hasControl(V4L2_CID_AUTO_FOCUS_START))
        bits |= ActAutoFocus;
    if (m_device->hasControl(V4L2_CID_FOCUS_ABSOLUTE) || m_device->hasControl(V4L2_CID_FOCUS_RELATIVE))
        bits |= ActManualFocus;
    return bits;
}
