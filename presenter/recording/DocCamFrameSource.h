#pragma once

#include "HeldService.h"
#include "KiruVisionCameraBase.h"
#include "RecordingFrameSourceIntf.h"
#include "VisionMainIntf.h"

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QWidget>

// The frames of a camera recording: the picture of one live-view page with
// its annotations, as the live view shows it. While the camera picture is
// turned a quarter, each picture is fitted upright into a frame of the
// camera's own size, so every frame of a movie has the same size.
//
// getFrame() runs in the recording engine's thread; the rest in the GUI
// thread. Delivery starts off; setVisionEnabled(false) returns only once a
// fetch under way has finished.
class DocCamFrameSource : public RecordingFrameSourceIntf
{
public:
    // How long setVisionEnabled waits at a time, turning the GUI's events.
    static constexpr int BusyWaitMs = 50;
    // The answer of CameraObjectIntf::getVideoSize without a size.
    static constexpr int NoVideoSize = -1000;

    // `controller` and `cameraBase` null: acquired here, released with the
    // source.
    explicit DocCamFrameSource(QWidget* liveViewWidget, VisionMainIntf* controller = nullptr,
                               KiruVisionCameraBase* cameraBase = nullptr);
    ~DocCamFrameSource() override;

    void setVisionEnabled(bool enabled);
    bool isVisionEnabled() const;

    QImage getFrame() override;
    void videoInfo(int& width, int& height) override;
    void updateFrame(QImage frame) override;
    void setRotateDegree(unsigned int degrees) override;
    unsigned int rotateDegree() const override;

    // A frame of `cameraSize` with `picture` fitted in and centred, black
    // bars beside it; `picture` itself when either is empty.
    static QImage fitUpright(const QImage& picture, QSize cameraSize);

private:
    HeldService<KiruVisionCameraBase> cameraBase;
    HeldService<VisionMainIntf> visionMain;
    QPointer<QWidget> liveView;
    QImage latest;
    mutable QMutex frameLock;
    int cameraWidth = -1;
    int cameraHeight = -1;
    unsigned int rotation = 0;
    bool enabled = false;
    bool busy = false;
};
