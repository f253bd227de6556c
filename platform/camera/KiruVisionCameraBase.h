#pragma once

#include "CameraObjectIntf.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// The shared camera engine: finds cameras, shows them in views, captures
// stills and series, and reports the current (main) camera's state. One
// object per process, reached with acquireKiruVisionCameraBaseImpl(""); each
// holder calls release() once. Calls are made in the GUI thread; every signal
// is emitted in the GUI thread (frames are decoded and processed elsewhere).
class KiruVisionCameraBase : public QObject
{
    Q_OBJECT
public:
    explicit KiruVisionCameraBase(QObject* parent = nullptr);

    virtual void release() = 0;
    // Re-announces the current camera's state (action status word, values).
    virtual void init() = 0;
    virtual void setLanguage(const QString& code) = 0;

    // What the state signals below have announced so far, for a listener
    // made later: it applies this once and follows the signals after that,
    // and so shows what a listener made at start shows. `statusAnnounced`
    // is false until the first actionStatusChanged, `hasMainCamera` false
    // while the values are those of no camera (they were not announced).
    struct AnnouncedState
    {
        bool statusAnnounced = false;
        uint actionStatus = 0;
        bool hasMainCamera = false;
        int brightness = 0;
        unsigned int contrast = 0;
        int colorEffect = 0;
        int docCamMode = 0;
        bool docCamModeChanging = false;
        bool autoWhiteBalance = false;
        CameraObjectIntf::TUNELEVEL whiteBalanceLevel = CameraObjectIntf::TUNELEVEL(0);
        bool autoExposure = false;
        int deskewDegrees = 0;
    };
    virtual AnnouncedState announcedState() const { return {}; }

    // Cameras present of a kind (KiruCamera::CameraKind); 3 gives all. No
    // references are taken for the caller.
    virtual QList<CameraObjectIntf*> getCameraList(int kind) = 0;

    // A view widget for the caller to place (kind 0 a normal view, 1 the
    // picture-in-picture inset). It paints the newest frame of its camera,
    // stretched over the widget, and never queues old frames.
    virtual QWidget* allocateCameraView(QWidget* parent, int viewKind) = 0;
    virtual void releaseCameraView(QWidget* view) = 0;
    // Shows `camera` (null: none) in `view`; one camera may feed many views.
    virtual void setViewCamera(QWidget* view, CameraObjectIntf* camera) = 0;
    // The camera that captures, and whose state the value signals report.
    virtual void setMainCamera(CameraObjectIntf* camera) = 0;
    // The largest size of the camera's aspect ratio inside width x height;
    // the whole area when the camera is null or has no picture yet.
    virtual QSize getFitVisionSize(int width, int height, CameraObjectIntf* camera) = 0;

    // Captures of the main camera. The picture arrives later as
    // imageCaptured(picture, false) / hqImageCaptured(picture, false); the
    // out images are not written.
    virtual void captureImage(QImage* image = nullptr) = 0;
    virtual void getPushImage(QImage* image = nullptr) = 0;
    virtual void captureHQImage() = 0;
    // `area` in the coordinates of a view of viewWidth x viewHeight; answers
    // saveAreaImageWithAnnotation(whole frame, area in frame coordinates).
    virtual void captureVisionArea(int viewWidth, int viewHeight, QRect area) = 0;

    // Time-lapse series: total time first, both in seconds. The first
    // picture is taken at once, then one every interval, total / interval
    // pictures in all (at least one), each as imageCaptured(picture, true)
    // (hqImageCaptured for the HQ series) followed by the progress signal.
    // Every end of a series (done, stopped, camera lost) emits the aborted
    // signal of its kind.
    virtual void startTimeLapseCapture(int totalSeconds, int intervalSeconds) = 0;
    virtual void stopTimeLapseCapture() = 0;
    virtual void startTimeLapseHQCapture(int totalSeconds, int intervalSeconds) = 0;
    virtual void stopTimeLapseHQCapture() = 0;
    virtual bool isTimeLapseCaptureRunning() const = 0;
    virtual bool isTimeLapseHQCaptureRunning() const = 0;

    // Camera recording: the record page marks its start and end.
    virtual void beginVisionRecording() = 0;
    virtual void endVisionRecording() = 0;
    virtual bool isRecording() const = 0;
    // Ends a running recording and emits visionRecordAborted().
    virtual void stopRecording() = 0;

    // Looks for a wireless camera at "host" or "host:port"; answers with
    // searchByIpResult(found, id), `id` naming the camera that answered (it
    // is in getCameraList by then: a new one has arrived through
    // cameraDetected, a known one was there already).
    virtual void searchCameraByIp(const QString& address) = 0;

    // Who chooses the main camera says here whether that choice is the
    // wireless kind without a camera named. While it is, the base asks for
    // one with haveNoUserPreferPadlens() as soon as a wireless camera is
    // present, once until the choice is made.
    virtual void setWirelessChoicePending(bool pending) { Q_UNUSED(pending) }

signals:
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void searchByIpResult(bool found, QString id);

    void actionStatusChanged(uint status);
    void imageCaptured(QImage picture, bool inSeries);
    void hqImageCaptured(QImage picture, bool inSeries);
    void saveAreaImageWithAnnotation(QImage picture, QRect area);
    void timeLapseCaptureProgressUpdated(uint taken, uint total);
    void timeLapseHQCaptureProgressUpdated(uint taken, uint total);
    void timeLapseImageCaptureAborted();
    void timeLapseHQImageCaptureAborted();
    void visionRecordAborted();

    // The main camera's state.
    void rotationValueChanged(uint degrees);
    void mirrorChanged(bool mirrored);
    void zoomRatioValueChanged(double ratio);
    void isTuningParameters(bool tuning);
    void brightnessValueChanged(int value);
    void contrastValueChanged(unsigned int value);
    void colorEffectValueChanged(int effect);
    void docCamModeValueChanged(int mode);
    void docCamModeChanging(bool changing);
    void autoWhiteBalanceValueChanged(bool on);
    void whiteBalanceLevelChanged(CameraObjectIntf::TUNELEVEL level);
    void autoExposureValueChanged(bool on);
    void deskweDegreeChanged(int degrees);
    void visionResolutionChanged(int width, int height);
    void prefferFormatReady();
    void videoResolutionSwitchAllow(bool allowed);
    void openVideoFormatChanged(bool highResolution);
    void openZX3VideoFormatChanged(int index);
    void openHQ8NVideoFormatChanged(int index);
    // 1 USB camera, 2 wireless camera.
    void cameraSourceChanged(int source);
    // A wireless camera reports a newer firmware than it runs (once a run for
    // each camera and version; docs/wireless-camera-protocol.md).
    void newWDCFwAvailable();
    // The main camera is to be a wireless one, none is named, and one is
    // present (see setWirelessChoicePending).
    void haveNoUserPreferPadlens();

protected:
    ~KiruVisionCameraBase() override;
};

// The shared camera base, created on first use with the backends named by
// KIRU_CAMERA_BACKEND; `name` is accepted for the callers and not used.
KiruVisionCameraBase* acquireKiruVisionCameraBaseImpl(const QString& name);
