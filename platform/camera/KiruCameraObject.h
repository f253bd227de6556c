#pragma once

#include "CameraObjectIntf.h"
#include "FrameProcessor.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>

#include <atomic>
#include <memory>

class ViewScaler;

// The camera object that every backend derives from. It keeps the picture
// settings, runs them on the device where the backend offers a control and
// in software otherwise (FrameProcessor), computes the action status word,
// and holds the newest processed frame for views and captures.
//
// Threads: the object lives in the GUI thread. Backends hand raw frames to
// publishFrame() from their own thread; the frame is processed there and a
// single queued frameReady() notice is kept in flight, so views only ever
// paint the newest frame and nothing old piles up in the event queue.
// While views have asked for the frames at their size (addViewSize), each
// frame is also made at those sizes on a scaling thread, and viewFramesReady()
// tells when; the full frame is published as before, for captures and every
// other reader.
class KiruCameraObject : public CameraObjectIntf
{
    Q_OBJECT
public:
    // What the base reports for its main camera when one of these changes.
    enum class Report {
        ActionStatus,
        Brightness,
        Contrast,
        ColorEffect,
        DocCamMode,
        DocCamModeChanging,
        AutoWhiteBalance,
        WhiteBalanceLevel,
        AutoExposure,
        Deskew,
        Rotation,
        Mirror,
        Zoom,
        Tuning,
        Resolution,
        VideoFormat,
    };
    Q_ENUM(Report)

    KiruCameraObject(int kind, const QString& id, const QString& name, QObject* parent = nullptr);

    int getCameraType() const override { return m_kind; }
    QString getCameraName() const override;
    QString getCameraId() const override { return m_id; }
    int getConnectStatus() const override;
    int getOwnStatus() const override;
    bool isConnected() const override;
    bool isOccupied() const override { return m_streaming; }
    bool isAdjusting() const override { return m_adjusting || m_modeChanging; }
    void incRef() override;
    void release() override;

    int startStreaming() override;
    void stopStreaming() override;
    void setPasscode(const QString& passcode) override;
    void setBitrate(unsigned int bitsPerSecond) override;
    void enableTextModeNoiseReduction() override;
    void disableTextModeNoiseReduction() override;

    void freeze() override;
    void autoFocus() override;
    bool isAutoFocusSupported() const override;
    void focusNear() override;
    void focusFar() override;
    void autoAdjust() override;
    void zoomIn() override;
    void zoomOut() override;
    void zoomReset() override;
    double getZoomRatio() const override { return m_zoom; }
    void rotateRight() override;
    void rotateLeft() override;
    void setMirror(bool mirrored) override;
    void setBrightness(int value) override;
    void setContrast(int value) override;
    void setColorEffect(int effect) override;
    void setDocCamMode(int mode) override;
    void increaseExposure() override;
    void decreaseExposure() override;
    void setAutoExposure(bool on) override;
    bool isAutoExposure() const override { return m_autoExposure; }
    void setWhiteBalanceLevel(int level) override;
    void increaseRed() override;
    void decreaseRed() override;
    void increaseBlue() override;
    void decreaseBlue() override;
    void setAutoWhiteBalance(bool on) override;
    bool isAutoWhiteBalance() const override { return m_autoWhiteBalance; }
    void setDeskewDegree(int degrees) override;
    int getDeskewDegree(int& degrees) const override;

    bool hasHighResolutionFormat() const override;
    bool isHighResolutionFormat() const override;
    int getVideoSetting() const override;
    void setVideoFormat(int format) override;
    void setResolution(int index) override;
    void setQuality(int index) override;

    void startVideoRecording() override;
    void stopVideoRecording() override;
    bool isVideoRecording() const { return m_videoRecording; }
    int getVideoSize(int* width, int* height) const override;
    int getCurrentImage(QImage* image) const override;
    using CameraObjectIntf::getCurrentImage;

    // Current values as the base reports them.
    int brightness() const { return m_brightness; }
    int contrast() const { return m_contrast; }
    int colorEffect() const { return m_colorEffect; }
    int docCamMode() const { return m_docCamMode; }
    bool isModeChanging() const { return m_modeChanging; }
    TUNELEVEL whiteBalanceLevel() const;
    int rotation() const { return m_rotation; }
    bool isMirrored() const { return m_mirrored; }
    bool isFrozen() const { return m_frozen; }
    // The size of the frames the camera delivers, before any processing.
    QSize formatSize() const { return m_formatSize; }
    bool isTextModeNoiseReduction() const { return m_noiseReduction; }
    unsigned int bitrate() const { return m_bitrate; }
    // The action status word of this camera (KiruCamera::ActionBit).
    quint32 actionStatus() const;

    // Newest processed frame and its number (counts every published frame).
    QImage latestFrame(quint64* serial = nullptr) const;
    // A view of `pixels` (device pixels) shows this camera / stops showing
    // it: while it does, the frames that are larger are also made at that
    // size. Counted per size; any thread.
    void addViewSize(const QSize& pixels);
    void removeViewSize(const QSize& pixels);
    // The newest frame made at `pixels`, or the newest frame as it is when
    // none is (smaller, or the size only just asked for); `serial` is the
    // number of the frame returned.
    QImage latestViewFrame(const QSize& pixels, quint64* serial = nullptr) const;
    // True when the newest frame is made at `pixels` too: a view of that
    // size waits for viewFramesReady() instead of painting on frameReady().
    bool makesViewFrames(const QSize& pixels) const;
    quint64 frameSerial() const { return m_serial.load(); }
    // A still at the largest size the camera offers; the newest frame when
    // the backend has none better. May be called from any thread.
    virtual QImage grabHighQualityStill();
    // True when grabHighQualityStill is better than the live frame.
    virtual bool offersHighQualityStill() const { return false; }

    // Called by the base when the camera left the system: ends streaming.
    void markRemoved();
    bool isRemoved() const { return m_removed; }

    // Adjustments of the picture pipeline, for tests and the HQ still.
    ProcessingState processingState() const;

signals:
    void frameReady();
    // Copies at view sizes of a newer frame are ready (coalesced like frameReady).
    void viewFramesReady();
    void reportChanged(KiruCameraObject::Report what);

protected:
    ~KiruCameraObject() override;

    // Backend hooks. openStream answers a KiruCamera::StartResult and may be
    // asked again after closeStream. Frames go to publishFrame.
    virtual int openStream() = 0;
    virtual void closeStream() = 0;
    // Frame sizes the device offers, largest last; empty when unknown.
    virtual QList<QSize> frameSizes() const { return {}; }
    // Switches a running or future stream to `size`; false when refused.
    virtual bool applyFrameSize(const QSize& size);
    virtual QSize currentFrameSize() const;

    // Device controls; each answers true when the device took the command,
    // false to let the software pipeline do it.
    enum class Control {
        Brightness,       // value 10 .. 90
        Contrast,         // value 0 .. 8
        AutoWhiteBalance, // value 0/1
        WhiteBalanceLevel,// value 0 .. 4
        RedStep,          // value +1/-1
        BlueStep,         // value +1/-1
        AutoExposure,     // value 0/1
        ExposureStep,     // value +1/-1
        AutoFocus,        // value 1: run a focus pass
        FocusStep,        // value +1 far / -1 near
        Zoom,             // value ratio x 100
        NoiseReduction,   // value 0/1
        Bitrate,          // value bits per second
    };
    virtual bool applyControl(Control control, int value);
    // Action bits only the device can provide (focus, camera modes, HQ).
    virtual quint32 deviceActions() const { return 0; }
    // Ownership of wireless cameras; the defaults suit local cameras.
    virtual int ownStatus() const;
    virtual int connectStatus() const;
    // The access password last set (wireless backends send a proof of it).
    QString passcode() const;

    // From any thread: a raw frame of the running stream.
    void publishFrame(const QImage& raw);
    // From any thread: the stream ended without stopStreaming.
    void notifyStreamLost();
    void setCameraName(const QString& name);
    // Marks the camera busy for `ms` (focus passes, mode switches).
    void beginAdjusting(int ms);
    void report(Report what);
    void setFormatSize(const QSize& size);

private:
    void deliverFrameNotice();
    // Makes `scaled` the newest copies at view sizes, unless the stream
    // they came from has been closed since (`stream` is older).
    void commitViewFrames(const QList<QImage>& scaled, quint64 serial, quint64 stream);
    void deliverViewFramesNotice();
    void clearFrames();
    void handleStreamLost();
    void updateProcessing();
    void setZoom(double zoom);
    void setWhiteBalanceGains();
    bool isModel(const char* name) const;

    const int m_kind;
    const QString m_id;
    QString m_name;
    mutable QMutex m_nameMutex;
    std::atomic<int> m_refs{0};

    bool m_streaming = false;
    bool m_removed = false;
    bool m_connectedReported = false;
    bool m_adjusting = false;
    bool m_modeChanging = false;
    bool m_videoRecording = false;
    bool m_noiseReduction = false;
    unsigned int m_bitrate = 0;
    QString m_passcode;

    // Settings as the panels see them.
    int m_brightness = 50;
    int m_contrast = 4;
    int m_colorEffect = 1;
    int m_docCamMode = 0;
    bool m_autoWhiteBalance = true;
    int m_wbLevel = 2;
    int m_redSteps = 0;
    int m_blueSteps = 0;
    bool m_autoExposure = true;
    int m_exposureSteps = 0;
    int m_deskew = 0;
    int m_rotation = 0;
    bool m_mirrored = false;
    double m_zoom = 1.0;
    bool m_hardwareZoom = false;
    bool m_hardwareWhiteBalance = false;
    bool m_hardwareBrightness = false;
    bool m_hardwareContrast = false;
    bool m_hardwareExposure = false;
    std::atomic<bool> m_frozen{false};
    QSize m_formatSize;
    int m_videoSetting = 0;

    // What the software pipeline must do (copied by the frame thread).
    mutable QMutex m_processMutex;
    ProcessingState m_process;

    // Taken before the view scaler's own lock where both are held.
    mutable QMutex m_frameMutex;
    QImage m_latest;
    QList<QImage> m_latestScaled; // a frame at the views' sizes
    quint64 m_scaledSerial = 0;   // the number of that frame; copies up to it are stale
    std::atomic<quint64> m_serial{0};
    std::atomic<quint64> m_stream{0}; // counts closed streams; m_frameMutex for writes
    std::atomic<bool> m_viewNoticePending{false};
    std::unique_ptr<ViewScaler> m_viewScaler;
    std::atomic<bool> m_noticePending{false};
    std::atomic<bool> m_firstFrameSeen{false};
    std::atomic<quint64> m_rawSize{0};
};
