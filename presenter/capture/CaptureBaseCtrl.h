#pragma once

#include "HeldService.h"
#include "KiruVisionCameraBase.h"
#include "StagePorts.h"
#include "VisionMainIntf.h"
#include "ui_CaptureBaseCtrl.h"

#include <memory>

class VelorDataManager;

// The capture page of the live view's first row: capture, high-quality
// capture, area capture and the continuous-capture popup. It saves nothing:
// it asks the camera base, whose pictures reach the stage as signals; the
// stage wires the area and continuous buttons itself.
class CaptureBaseCtrl : public StageCapturePage, public Ui_CaptureBaseCtrl
{
    Q_OBJECT
public:
    // Status bits of KiruVisionCameraBase::actionStatusChanged.
    static constexpr uint HqOfferedBit = 1u << 7;
    static constexpr uint HqRunningBit = 1u << 27;
    // Each enabled button counts this many pixels of width, less one.
    static constexpr int ButtonPitch = 45;
    // The program's name for the high-quality requester of the broker.
    static constexpr const char* HqRequester = "Corvik";

    // `controller` and `cameraBase` null: acquired here, released with the
    // page.
    explicit CaptureBaseCtrl(QWidget* parent, VisionMainIntf* controller = nullptr,
                             KiruVisionCameraBase* cameraBase = nullptr);
    ~CaptureBaseCtrl() override;

    void updateString() override;
    void macOpenUrlPatch() override;
    // Width: ButtonPitch per enabled button, less one.
    void reLayoutWidget();

public slots:
    void updateUIWithActionStatus(uint status);
    void doCapture();
    void doPushImage();
    void doHQCapture();

private:
    int widthForEnabledButtons() const;

    HeldService<KiruVisionCameraBase> cameraBase;
    HeldService<VisionMainIntf> visionMain;
    std::unique_ptr<VelorDataManager> dataManager;
};
