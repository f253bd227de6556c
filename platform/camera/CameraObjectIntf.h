#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// One camera (USB document camera, wireless camera or web camera), shared by
// reference count: every holder pairs incRef() with release(); the object is
// deleted (later, in its own thread) when the last hold ends. Calls are made
// in the GUI thread; the signals carry the camera id and are emitted in the
// GUI thread.
class CameraObjectIntf : public QObject
{
    Q_OBJECT
public:
    // White-balance level as whiteBalanceLevelChanged reports it; LEVEL_NONE
    // while automatic white balance is on.
    enum TUNELEVEL {
        LEVEL_0 = 0,
        LEVEL_1 = 1,
        LEVEL_2 = 2,
        LEVEL_3 = 3,
        LEVEL_4 = 4,
        LEVEL_NONE = 5,
    };
    Q_ENUM(TUNELEVEL)

    explicit CameraObjectIntf(QObject* parent = nullptr);

    // Identity and state.
    virtual int getCameraType() const = 0; // KiruCamera::CameraKind
    virtual QString getCameraName() const = 0;
    virtual QString getCameraId() const = 0;
    virtual int getConnectStatus() const = 0; // KiruCamera::ConnectStatus
    virtual int getOwnStatus() const = 0;     // KiruCamera::OwnStatus
    virtual bool isConnected() const = 0;     // streaming and delivering frames
    virtual bool isOccupied() const = 0;      // streaming to this program
    virtual bool isAdjusting() const = 0;     // a focus/mode/format change runs

    virtual void incRef() = 0;
    virtual void release() = 0;

    // Streaming: answers a KiruCamera::StartResult.
    virtual int startStreaming() = 0;
    virtual void stopStreaming() = 0;
    // Access password for a wireless camera; kept in memory only, never logged.
    virtual void setPasscode(const QString& passcode) = 0;
    virtual void setBitrate(unsigned int bitsPerSecond) = 0;
    virtual void enableTextModeNoiseReduction() = 0;
    virtual void disableTextModeNoiseReduction() = 0;

    // Picture commands.
    virtual void freeze() = 0; // toggles the frozen picture
    virtual void autoFocus() = 0;
    virtual bool isAutoFocusSupported() const = 0;
    virtual void focusNear() = 0;
    virtual void focusFar() = 0;
    virtual void autoAdjust() = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual void zoomReset() = 0;
    virtual double getZoomRatio() const = 0; // above 0, 1.0 unzoomed
    virtual void rotateRight() = 0;
    virtual void rotateLeft() = 0;
    virtual void setMirror(bool mirrored) = 0;
    virtual void setBrightness(int value) = 0; // 10 .. 90, 50 neutral
    virtual void setContrast(int value) = 0;   // 0 .. 8, 4 neutral
    virtual void setColorEffect(int effect) = 0; // KiruCamera::ColorEffect
    virtual void setDocCamMode(int mode) = 0;    // KiruCamera::DocCamMode
    virtual void increaseExposure() = 0;
    virtual void decreaseExposure() = 0;
    virtual void setAutoExposure(bool on) = 0;
    virtual bool isAutoExposure() const = 0;
    virtual void setWhiteBalanceLevel(int level) = 0; // 0 .. 4
    virtual void increaseRed() = 0;
    virtual void decreaseRed() = 0;
    virtual void increaseBlue() = 0;
    virtual void decreaseBlue() = 0;
    virtual void setAutoWhiteBalance(bool on) = 0;
    virtual bool isAutoWhiteBalance() const = 0;
    virtual void setDeskewDegree(int degrees) = 0; // -20 .. 20
    // Writes the current straightening angle; 0 on success, negative on failure.
    virtual int getDeskewDegree(int& degrees) const = 0;

    // Video formats. setVideoFormat: 0 normal, 1 high resolution;
    // setResolution: index of KiruCamera::Zx3Resolutions; setQuality: index of
    // KiruCamera::Hq8nQualities. getVideoSetting answers the index in use for
    // those two models.
    virtual bool hasHighResolutionFormat() const = 0;
    virtual bool isHighResolutionFormat() const = 0;
    virtual int getVideoSetting() const = 0;
    virtual void setVideoFormat(int format) = 0;
    virtual void setResolution(int index) = 0;
    virtual void setQuality(int index) = 0;

    // Recording hooks and frames.
    virtual void startVideoRecording() = 0;
    virtual void stopVideoRecording() = 0;
    // Writes the delivered frame size; KiruCamera::NoVideoSize without one.
    virtual int getVideoSize(int* width, int* height) const = 0;
    // Copies the newest delivered frame; 0 on success, negative without one.
    virtual int getCurrentImage(QImage* image) const = 0;
    int getCurrentImage(QImage& image) const { return getCurrentImage(&image); }

signals:
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void cameraStreamingAborted(QString id);
    void wirelessCameraPasswordFailed(QString id);
    void wifiCameraIsStealed(QString id);
    // Emitted when the address or the ownership of a wireless camera changed.
    void padlensIPChange(QString id);
    void padlensNameChange(QString id);

protected:
    ~CameraObjectIntf() override;
};

Q_DECLARE_METATYPE(CameraObjectIntf*)
