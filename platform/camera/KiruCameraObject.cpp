/*
 * Holds the state of one camera and carries its frames from the delivering thread to the views. A
 * picture command stores its value, offers it to the device through applyControl, then has
 * updateProcessing rebuild the software settings for whatever the device did not take.
 * publishFrame runs a raw frame through those settings, stores the result under m_frameMutex,
 * posts a notice and passes the picture to the view scaler, whose copies return through
 * commitViewFrames. Signals are emitted from queued calls or GUI-thread commands, not from the
 * delivering or scaling thread. Stream and frame serials tell late results from current ones.
 */
#include "KiruCameraObject.h"

#include "CameraConstants.h"
#include "AreaScaler.h"
#include "ViewScaler.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>
#include <array>

using namespace KiruCamera;

namespace {
// Software white-balance presets for levels 0 .. 4 (warm to cool).
constexpr std::array<double, 5> RedPreset{1.25, 1.12, 1.0, 0.9, 0.8};
// Mirrors RedPreset. Level 2 has gain 1.0 in both tables, so it leaves the colours as they are.
constexpr std::array<double, 5> BluePreset{0.8, 0.9, 1.0, 1.12, 1.25};
constexpr double GainStep = 0.05;
// Eight steps of 0.05 move a gain by at most 0.4, so even the lowest preset, 0.8, stays above zero
// at 0.4.
constexpr int MaxGainSteps = 8;
constexpr int FocusPassMs = 600;
constexpr int ModeSwitchMs = 300;
constexpr int FormatSwitchMs = 300;

// Packs width into the upper and height into the lower 32 bits, so that one atomic value holds
// both and a reader in another thread never pairs the width of one frame with the height of the
// next. currentFrameSize unpacks it.
quint64 packSize(const QSize& s) { return (quint64(quint32(s.width())) << 32) | quint32(s.height()); }
} // namespace

KiruCameraObject::KiruCameraObject(int kind, const QString& id, const QString& name, QObject* parent)
    : CameraObjectIntf(parent)
    , m_kind(kind)
    , m_id(id)
    , m_name(name)
    , m_viewScaler(std::make_unique<ViewScaler>(
          [this](const QList<QImage>& scaled, quint64 serial, quint64 stream) {
              // Runs in the scaling thread, so commitViewFrames may touch shared members only
              // under the lock or as atomics.
              commitViewFrames(scaled, serial, stream);
          }))
{
}

KiruCameraObject::~KiruCameraObject()
{
    // The scaling thread commits into this object: end it while it is whole.
    m_viewScaler.reset();
}

QString KiruCameraObject::getCameraName() const
{
    QMutexLocker lock(&m_nameMutex);
    return m_name;
}

void KiruCameraObject::setCameraName(const QString& name)
{
    QMutexLocker lock(&m_nameMutex);
    m_name = name;
}

// Compares the whole name, case included. The format methods choose their behaviour by this, so
// setCameraName can change what they answer.
bool KiruCameraObject::isModel(const char* name) const
{
    return getCameraName() == QLatin1String(name);
}

int KiruCameraObject::getConnectStatus() const { return connectStatus(); }
int KiruCameraObject::getOwnStatus() const { return ownStatus(); }
int KiruCameraObject::ownStatus() const { return OwnMayStream; }
// Reports connected as soon as the stream is open, whereas isConnected also waits for the first
// frame.
int KiruCameraObject::connectStatus() const { return m_streaming ? ConnectConnected : ConnectFree; }

bool KiruCameraObject::isConnected() const
{
    return m_streaming && m_firstFrameSeen.load();
}

void KiruCameraObject::incRef()
{
    m_refs.fetch_add(1);
}

void KiruCameraObject::release()
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last hold. The
    // stream is stopped at once; the deletion waits for the event loop.
    if (m_refs.fetch_sub(1) == 1) {
        markRemoved();
        deleteLater();
    }
}

QString KiruCameraObject::passcode() const { return m_passcode; }

int KiruCameraObject::startStreaming()
{
    if (m_removed)
        return StartFailed;
    if (m_streaming)
        return StartOk;
    // Cleared before openStream, since frames may arrive from another thread as soon as it opens;
    // clearing afterwards could forget one that had already come.
    m_connectedReported = false;
    m_firstFrameSeen = false;
    const int result = openStream();
    // On failure m_streaming stays false, so a later call tries again.
    if (result == StartOk)
        m_streaming = true;
    return result;
}

void KiruCameraObject::stopStreaming()
{
    if (!m_streaming)
        return;
    closeStream();
    m_streaming = false;
    // Also advances the stream number, so scaled copies still in the making are rejected when they
    // arrive.
    clearFrames();
    m_firstFrameSeen = false;
    // cameraDisconnected is sent only if cameraConnected was, which keeps the two signals paired
    // even when a stream stops before its first frame.
    if (m_connectedReported) {
        m_connectedReported = false;
        emit cameraDisconnected(m_id);
    }
    // The frames are gone by now, so a view that repaints on this gets a null image and paints
    // black.
    emit frameReady();
}

void KiruCameraObject::markRemoved()
{
    if (m_removed)
        return;
    // Must come before the flag is set or the object deleted, so that listeners still get the
    // closing signals. Afterwards startStreaming answers StartFailed.
    stopStreaming();
    m_removed = true;
}

void KiruCameraObject::notifyStreamLost()
{
    // Queued, so a capture thread can call this while the teardown and its signals run in the
    // object's own thread.
    QMetaObject::invokeMethod(this, &KiruCameraObject::handleStreamLost, Qt::QueuedConnection);
}

void KiruCameraObject::handleStreamLost()
{
    // The stream may have been stopped, or a first notice handled, while this call was waiting in
    // the queue.
    if (!m_streaming)
        return;
    closeStream();
    m_streaming = false;
    m_firstFrameSeen = false;
    clearFrames();
    // Sent before cameraDisconnected and also when no frame ever arrived, so an abort is reported
    // even for a stream that never counted as connected.
    emit cameraStreamingAborted(m_id);
    if (m_connectedReported) {
        m_connectedReported = false;
        emit cameraDisconnected(m_id);
    }
    emit frameReady();
}

void KiruCameraObject::setPasscode(const QString& passcode) { m_passcode = passcode; }

void KiruCameraObject::setBitrate(unsigned int bitsPerSecond)
{
    m_bitrate = bitsPerSecond;
    // The control takes an int: 3000000000 is passed as INT_MAX instead of turning negative.
    // m_bitrate keeps the full value.
    applyControl(Control::Bitrate, int(std::min<unsigned>(bitsPerSecond, unsigned(INT_MAX))));
}

void KiruCameraObject::enableTextModeNoiseReduction()
{
    m_noiseReduction = true;
    applyControl(Control::NoiseReduction, 1);
}

void KiruCameraObject::disableTextModeNoiseReduction()
{
    m_noiseReduction = false;
    applyControl(Control::NoiseReduction, 0);
}

// ---- picture commands -------------------------------------------------

void KiruCameraObject::freeze()
{
    // Only flips the flag; publishFrame then drops incoming frames, so the last stored picture
    // stays.
    m_frozen = !m_frozen.load();
}

void KiruCameraObject::autoFocus()
{
    // The adjusting state lasts a fixed time and begins only if the device accepted the command.
    if (applyControl(Control::AutoFocus, 1))
        beginAdjusting(FocusPassMs);
}

bool KiruCameraObject::isAutoFocusSupported() const
{
    return (deviceActions() & ActAutoFocus) != 0;
}

void KiruCameraObject::focusNear() { applyControl(Control::FocusStep, -1); }
void KiruCameraObject::focusFar() { applyControl(Control::FocusStep, 1); }

void KiruCameraObject::autoAdjust()
{
    m_brightness = BrightnessNeutral;
    m_contrast = ContrastNeutral;
    // The answer is remembered, because updateProcessing leaves out of the software pipeline what
    // the device has taken over.
    m_hardwareBrightness = applyControl(Control::Brightness, m_brightness);
    m_hardwareContrast = applyControl(Control::Contrast, m_contrast);
    setAutoExposure(true);
    setAutoWhiteBalance(true);
    if (isAutoFocusSupported())
        autoFocus();
    updateProcessing();
    report(Report::Brightness);
    report(Report::Contrast);
}

void KiruCameraObject::setZoom(double zoom)
{
    zoom = std::clamp(zoom, ZoomMin, ZoomMax);
    // Compared after clamping, so zooming further at either limit neither calls the device nor
    // reports a change.
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The device gets the ratio in hundredths: 1.5 is sent as 150.
    m_hardwareZoom = applyControl(Control::Zoom, int(zoom * 100));
    updateProcessing();
    report(Report::Zoom);
}

void KiruCameraObject::zoomIn() { setZoom(m_zoom + ZoomStep); }
void KiruCameraObject::zoomOut() { setZoom(m_zoom - ZoomStep); }
void KiruCameraObject::zoomReset() { setZoom(ZoomMin); }

void KiruCameraObject::rotateRight()
{
    m_rotation = (m_rotation + 90) % 360;
    updateProcessing();
    report(Report::Rotation);
}

void KiruCameraObject::rotateLeft()
{
    // Adding 270 is a left turn that never goes negative: 0 becomes 270, and 90 becomes 360 % 360
    // = 0.
    m_rotation = (m_rotation + 270) % 360;
    updateProcessing();
    report(Report::Rotation);
}

void KiruCameraObject::setMirror(bool mirrored)
{
    if (m_mirrored == mirrored)
        return;
    m_mirrored = mirrored;
    updateProcessing();
    report(Report::Mirror);
}

void KiruCameraObject::setBrightness(int value)
{
    m_brightness = std::clamp(value, BrightnessMin, BrightnessMax);
    m_hardwareBrightness = applyControl(Control::Brightness, m_brightness);
    updateProcessing();
    report(Report::Brightness);
}

void KiruCameraObject::setContrast(int value)
{
    m_contrast = std::clamp(value, ContrastMin, ContrastMax);
    m_hardwareContrast = applyControl(Control::Contrast, m_contrast);
    updateProcessing();
    report(Report::Contrast);
}

void KiruCameraObject::setColorEffect(int effect)
{
    // Other values are ignored, leaving the current effect and sending no report.
    if (effect != EffectColor && effect != EffectNegative && effect != EffectBlackWhite)
        return;
    m_colorEffect = effect;
    updateProcessing();
    report(Report::ColorEffect);
}

void KiruCameraObject::setDocCamMode(int mode)
{
    quint32 needed = 0;
    switch (mode) {
    case ModeMotion: needed = ActCameraModes; break;
    case ModeText: needed = ActTextMode; break;
    case ModeMicroscope: needed = ActMicroscopeMode; break;
    case ModeInfinite: needed = ActInfiniteMode; break;
    case ModeMacro: needed = ActMacroMode; break;
    default: return;
    }
    // actionStatus itself offers motion and text, so those pass for every camera; the remaining
    // modes need their bit from deviceActions.
    if ((actionStatus() & needed) == 0)
        return;
    m_modeChanging = true;
    report(Report::DocCamModeChanging);
    // The software settings change at once. Only the report of the new mode waits for the timer,
    // which is bound to this object and so does not fire after its deletion.
    m_docCamMode = mode;
    updateProcessing();
    QTimer::singleShot(ModeSwitchMs, this, [this] {
        m_modeChanging = false;
        report(Report::DocCamMode);
        report(Report::DocCamModeChanging);
    });
}

void KiruCameraObject::increaseExposure()
{
    m_autoExposure = false;
    // The software count stops at its limit, but the device is still sent a step on each call.
    m_exposureSteps = std::min(m_exposureSteps + 1, ExposureStepMax);
    m_hardwareExposure = applyControl(Control::ExposureStep, 1);
    updateProcessing();
    report(Report::AutoExposure);
}

void KiruCameraObject::decreaseExposure()
{
    m_autoExposure = false;
    m_exposureSteps = std::max(m_exposureSteps - 1, ExposureStepMin);
    m_hardwareExposure = applyControl(Control::ExposureStep, -1);
    updateProcessing();
    report(Report::AutoExposure);
}

void KiruCameraObject::setAutoExposure(bool on)
{
    m_autoExposure = on;
    // With zero steps the software exposure gain is exactly 1.0, so it does not work against the
    // device's automatic exposure.
    if (on)
        m_exposureSteps = 0;
    applyControl(Control::AutoExposure, on ? 1 : 0);
    updateProcessing();
    report(Report::AutoExposure);
}

CameraObjectIntf::TUNELEVEL KiruCameraObject::whiteBalanceLevel() const
{
    return m_autoWhiteBalance ? LEVEL_NONE : TUNELEVEL(m_wbLevel);
}

void KiruCameraObject::setWhiteBalanceLevel(int level)
{
    if (level < 0 || level > 4)
        return;
    m_autoWhiteBalance = false;
    m_wbLevel = level;
    // A level is a fresh starting point: fine red and blue steps made on top of the previous one
    // are dropped.
    m_redSteps = m_blueSteps = 0;
    applyControl(Control::AutoWhiteBalance, 0);
    m_hardwareWhiteBalance = applyControl(Control::WhiteBalanceLevel, level);
    updateProcessing();
    report(Report::AutoWhiteBalance);
    report(Report::WhiteBalanceLevel);
}

// Shared ending of the four red and blue commands. The first step made during automatic white
// balance switches to manual, which also changes the reported level from LEVEL_NONE to m_wbLevel.
void KiruCameraObject::setWhiteBalanceGains()
{
    if (m_autoWhiteBalance) {
        m_autoWhiteBalance = false;
        applyControl(Control::AutoWhiteBalance, 0);
        report(Report::AutoWhiteBalance);
        report(Report::WhiteBalanceLevel);
    }
    updateProcessing();
}

void KiruCameraObject::increaseRed()
{
    m_redSteps = std::min(m_redSteps + 1, MaxGainSteps);
    m_hardwareWhiteBalance = applyControl(Control::RedStep, 1);
    setWhiteBalanceGains();
}

void KiruCameraObject::decreaseRed()
{
    m_redSteps = std::max(m_redSteps - 1, -MaxGainSteps);
    m_hardwareWhiteBalance = applyControl(Control::RedStep, -1);
    setWhiteBalanceGains();
}

void KiruCameraObject::increaseBlue()
{
    m_blueSteps = std::min(m_blueSteps + 1, MaxGainSteps);
    m_hardwareWhiteBalance = applyControl(Control::BlueStep, 1);
    setWhiteBalanceGains();
}

void KiruCameraObject::decreaseBlue()
{
    m_blueSteps = std::max(m_blueSteps - 1, -MaxGainSteps);
    m_hardwareWhiteBalance = applyControl(Control::BlueStep, -1);
    setWhiteBalanceGains();
}

void KiruCameraObject::setAutoWhiteBalance(bool on)
{
    m_autoWhiteBalance = on;
    if (on) {
        m_redSteps = m_blueSteps = 0;
        // Leaving automatic mode later therefore starts from the neutral preset: one red step then
        // gives 1.0 + 0.05 = 1.05.
        m_wbLevel = 2;
    }
    // The device is told in both cases, but switching off always yields false, so the software
    // gains apply until a level or step is accepted by the device.
    m_hardwareWhiteBalance = applyControl(Control::AutoWhiteBalance, on ? 1 : 0) && on;
    updateProcessing();
    report(Report::AutoWhiteBalance);
    report(Report::WhiteBalanceLevel);
}

void KiruCameraObject::setDeskewDegree(int degrees)
{
    m_deskew = std::clamp(degrees, DeskewMin, DeskewMax);
    updateProcessing();
    report(Report::Deskew);
}

int KiruCameraObject::getDeskewDegree(int& degrees) const
{
    degrees = m_deskew;
    return 0;
}

// ---- formats ------------------------------------------------------------

bool KiruCameraObject::hasHighResolutionFormat() const
{
    if (isModel(Zx3ModelName) || isModel(Hq8nModelName))
        return true;
    const QList<QSize> sizes = frameSizes();
    // Both sizes are required because setVideoFormat switches between exactly these two.
    return sizes.contains(QSize(1024, 768)) && sizes.contains(QSize(1920, 1080));
}

bool KiruCameraObject::isHighResolutionFormat() const
{
    // Uses the raw frame width, so a turned picture does not change the answer.
    return currentFrameSize().width() >= 1920;
}

int KiruCameraObject::getVideoSetting() const
{
    if (isModel(Zx3ModelName)) {
        const QSize size = currentFrameSize();
        for (int i = 0; i < int(Zx3Resolutions.size()); ++i)
            if (QSize(Zx3Resolutions[i].width, Zx3Resolutions[i].height) == size)
                return i;
        // No table entry matches, for example before the first frame has arrived, so the last
        // index chosen is answered.
        return m_videoSetting;
    }
    if (isModel(Hq8nModelName))
        return m_videoSetting;
    return isHighResolutionFormat() ? VideoFormatHigh : VideoFormatNormal;
}

void KiruCameraObject::setVideoFormat(int format)
{
    if (!hasHighResolutionFormat() || (format != VideoFormatNormal && format != VideoFormatHigh))
        return;
    const QSize size = format == VideoFormatHigh ? QSize(1920, 1080) : QSize(1024, 768);
    // The setting is stored and reported only if the size was applied; on refusal the old one
    // stays in force.
    if (applyFrameSize(size)) {
        m_videoSetting = format;
        beginAdjusting(FormatSwitchMs);
        report(Report::VideoFormat);
    }
}

void KiruCameraObject::setResolution(int index)
{
    if (index < 0 || index >= int(Zx3Resolutions.size()))
        return;
    const QSize size(Zx3Resolutions[index].width, Zx3Resolutions[index].height);
    if (frameSizes().contains(size) && applyFrameSize(size)) {
        m_videoSetting = index;
        beginAdjusting(FormatSwitchMs);
        report(Report::VideoFormat);
    }
}

void KiruCameraObject::setQuality(int index)
{
    if (index < 0 || index >= int(Hq8nQualities.size()))
        return;
    const QSize size(Hq8nQualities[index].width, Hq8nQualities[index].height);
    if (frameSizes().contains(size) && applyFrameSize(size)) {
        m_videoSetting = index;
        beginAdjusting(FormatSwitchMs);
        report(Report::VideoFormat);
    }
}

// Refuses each size, so without an override the format setters change nothing.
bool KiruCameraObject::applyFrameSize(const QSize&) { return false; }

QSize KiruCameraObject::currentFrameSize() const
{
    const quint64 packed = m_rawSize.load();
    return QSize(int(packed >> 32), int(packed & 0xffffffffu));
}

// publishFrame posts this on a change of the raw size; the comparison drops a repeat of the size
// already reported.
void KiruCameraObject::setFormatSize(const QSize& size)
{
    if (size == m_formatSize)
        return;
    m_formatSize = size;
    report(Report::Resolution);
}

// Takes no control, which leaves brightness, contrast, zoom, exposure and white balance to the
// software pipeline.
bool KiruCameraObject::applyControl(Control, int) { return false; }

// ---- recording, frames -------------------------------------------------

void KiruCameraObject::startVideoRecording() { m_videoRecording = true; }
void KiruCameraObject::stopVideoRecording() { m_videoRecording = false; }

int KiruCameraObject::getVideoSize(int* width, int* height) const
{
    // This is the processed size: a 1920x1080 frame turned by 90 degrees answers 1080x1920. Either
    // pointer may be null.
    QMutexLocker lock(&m_frameMutex);
    if (m_latest.isNull())
        return NoVideoSize;
    if (width)
        *width = m_latest.width();
    if (height)
        *height = m_latest.height();
    return 0;
}

int KiruCameraObject::getCurrentImage(QImage* image) const
{
    QMutexLocker lock(&m_frameMutex);
    if (m_latest.isNull())
        return -1;
    // The copy shares its pixels with m_latest, which is cheap, and stays valid because new frames
    // replace m_latest instead of being written into it.
    if (image)
        *image = m_latest;
    return 0;
}

QImage KiruCameraObject::latestFrame(quint64* serial) const
{
    QMutexLocker lock(&m_frameMutex);
    // Read under the same lock as the picture, so the two belong together.
    if (serial)
        *serial = m_serial.load();
    return m_latest;
}

QImage KiruCameraObject::grabHighQualityStill()
{
    return latestFrame();
}

quint32 KiruCameraObject::actionStatus() const
{
    quint32 bits = ActZoomIn | ActZoomOut | ActZoomReset | ActPause | ActRotate | ActBrightness
        | ActContrast | ActExposure | ActExposureSteps | ActWhiteBalance | ActWhiteBalanceLevels
        | ActColorEffect | ActBlackWhite | ActNegative | ActCameraModes | ActTextMode
        | ActImageAdjust | ActAutoAdjust;
    bits |= deviceActions();
    if (offersHighQualityStill())
        bits |= ActHQCapture;
    return bits;
}

ProcessingState KiruCameraObject::processingState() const
{
    QMutexLocker lock(&m_processMutex);
    return m_process;
}

// Must run after each change to a picture setting; otherwise new frames keep using the old values.
// The set is built locally and swapped in under the lock, so the delivering thread gets either all
// old or all new values.
void KiruCameraObject::updateProcessing()
{
    ProcessingState s;
    s.zoom = m_hardwareZoom ? 1.0 : m_zoom;
    s.deskewDegrees = m_deskew;
    s.rotation = m_rotation;
    s.mirrored = m_mirrored;
    // What the device took is not done again in software.
    if (!m_hardwareBrightness)
        s.brightnessOffset = (m_brightness - BrightnessNeutral) * 255 / 100;
    if (!m_hardwareContrast)
        s.contrast = 1.0 + (m_contrast - ContrastNeutral) * 0.125;
    if (!m_autoWhiteBalance && !m_hardwareWhiteBalance) {
        // Level 0 with two red steps gives 1.25 + 2 * 0.05 = 1.35.
        s.redGain = RedPreset[size_t(m_wbLevel)] + m_redSteps * GainStep;
        s.blueGain = BluePreset[size_t(m_wbLevel)] + m_blueSteps * GainStep;
    }
    if (!m_hardwareExposure)
        s.exposureGain = 1.0 + m_exposureSteps * 0.1;
    s.colorEffect = m_colorEffect;
    s.textMode = m_docCamMode == ModeText;
    QMutexLocker lock(&m_processMutex);
    m_process = s;
}

void KiruCameraObject::publishFrame(const QImage& raw)
{
    // While frozen, frames are dropped before any processing, so setting changes become visible
    // with the first frame after the freeze ends.
    if (raw.isNull() || m_frozen.load())
        return;
    const quint64 size = packSize(raw.size());
    if (m_rawSize.exchange(size) != size) {
        const QSize s = raw.size();
        // This runs in the delivering thread, so the report is posted to the object's own thread.
        QMetaObject::invokeMethod(this, [this, s] { setFormatSize(s); }, Qt::QueuedConnection);
    }
    // Done on a snapshot of the settings and outside m_frameMutex, so painting views do not wait
    // for the pixel work.
    const QImage processed = FrameProcessor::process(raw, processingState());
    quint64 serial = 0;
    const quint64 stream = m_stream.load();
    {
        QMutexLocker lock(&m_frameMutex);
        // Numbered under the lock together with the store below, so a reader never sees a serial
        // without its picture. Counting continues across streams.
        serial = m_serial.fetch_add(1) + 1;
        if (processed.size() != m_latest.size()) {
            // Copies made from an earlier frame are of another shape (a
            // turn, a new format): none is shown, even when no copy of the
            // new shape will be made.
            m_latestScaled.clear();
            // If frame 41 brings the new shape, this becomes 40: copies of frame 40 or earlier are
            // refused, while those of 41 are accepted.
            m_scaledSerial = serial - 1;
        }
        m_latest = processed;
    }
    m_firstFrameSeen = true;
    // At most one notice waits in the queue. A busy GUI thread therefore gets one notice for
    // several frames and finds the newest picture.
    if (!m_noticePending.exchange(true))
        QMetaObject::invokeMethod(this, &KiruCameraObject::deliverFrameNotice, Qt::QueuedConnection);
    if (m_viewScaler->wants(processed.size()))
        m_viewScaler->submit(processed, serial, stream);
}

void KiruCameraObject::commitViewFrames(const QList<QImage>& scaled, quint64 serial, quint64 stream)
{
    {
        QMutexLocker lock(&m_frameMutex);
        // Copies of a frame from a stream closed since must not come back,
        // nor copies of a frame of another shape than the newest, nor copies
        // at a size no view wants any more (they would be stale
        // when a view of that size comes back).
        if (stream != m_stream.load() || serial <= m_scaledSerial)
            return;
        // Read again under m_frameMutex, because a view may have gone while the copies were being
        // made; removeViewSize takes the same lock.
        const QList<QSize> wanted = m_viewScaler->sizes();
        m_latestScaled.clear();
        for (const QImage& image : scaled)
            if (wanted.contains(image.size()))
                m_latestScaled.append(image);
        m_scaledSerial = serial;
    }
    if (!m_viewNoticePending.exchange(true))
        QMetaObject::invokeMethod(this, &KiruCameraObject::deliverViewFramesNotice, Qt::QueuedConnection);
}

void KiruCameraObject::deliverViewFramesNotice()
{
    // Cleared before the signal, so copies committed while the slots run post a new notice instead
    // of being missed.
    m_viewNoticePending = false;
    if (m_streaming)
        emit viewFramesReady();
}

void KiruCameraObject::clearFrames()
{
    m_viewScaler->dropWaiting();
    QMutexLocker lock(&m_frameMutex);
    // Advanced under the lock that commitViewFrames checks it in: a commit either came earlier and
    // is cleared below, or comes later and is refused.
    m_stream.fetch_add(1);
    m_latest = QImage();
    m_latestScaled.clear();
}

void KiruCameraObject::addViewSize(const QSize& pixels)
{
    m_viewScaler->addSize(pixels);
}

void KiruCameraObject::removeViewSize(const QSize& pixels)
{
    // Under the frame lock, so that no commit in between keeps a copy.
    QMutexLocker lock(&m_frameMutex);
    m_viewScaler->removeSize(pixels);
    // The copies stay if the scaler still lists this size after the removal.
    if (!m_viewScaler->sizes().contains(pixels))
        m_latestScaled.removeIf([&](const QImage& image) { return image.size() == pixels; });
}

QImage KiruCameraObject::latestViewFrame(const QSize& pixels, quint64* serial) const
{
    QMutexLocker lock(&m_frameMutex);
    // Prefers a copy at the exact size, even if it is a little older than the newest frame, and
    // answers the copy's own serial. Without one, the full frame is returned and the caller has to
    // scale it.
    for (const QImage& image : m_latestScaled) {
        if (image.size() == pixels) {
            if (serial)
                *serial = m_scaledSerial;
            return image;
        }
    }
    if (serial)
        *serial = m_serial.load();
    return m_latest;
}

// Tells a view whether to wait for viewFramesReady instead of repainting on frameReady. The size
// must be one the scaler serves for the newest frame and also be registered.
bool KiruCameraObject::makesViewFrames(const QSize& pixels) const
{
    QSize newest;
    {
        QMutexLocker lock(&m_frameMutex);
        newest = m_latest.size();
    }
    return AreaScaler::serves(newest, pixels) && m_viewScaler->sizes().contains(pixels);
}

void KiruCameraObject::deliverFrameNotice()
{
    // Cleared first, so that a frame arriving during the slots below posts its own notice.
    m_noticePending = false;
    // A notice posted before the stream was stopped can still arrive; it must not report the
    // camera as connected.
    if (!m_streaming)
        return;
    if (!m_connectedReported) {
        // The first delivered notice of a stream announces the connection, ahead of its
        // frameReady.
        m_connectedReported = true;
        emit cameraConnected(m_id);
    }
    emit frameReady();
}

// Reports Tuning at both ends, so listeners should read the current state on each report. The end
// comes from the timer, not from the device.
void KiruCameraObject::beginAdjusting(int ms)
{
    m_adjusting = true;
    report(Report::Tuning);
    QTimer::singleShot(ms, this, [this] {
        m_adjusting = false;
        report(Report::Tuning);
    });
}

void KiruCameraObject::report(Report what)
{
    emit reportChanged(what);
}
