#pragma once

#include "HeldService.h"
#include "KiruVisionCameraBase.h"
#include "StagePorts.h"
#include "TimeLapseTables.h"
#include "VisionMainIntf.h"
#include "ui_CapCtrlContinue.h"

#include <memory>

class VelorDataManager;

// The continuous-capture popup of the second row: interval and total time
// on two sliders, "HQ", and the start/stop button that drives the camera
// base's time-lapse series. Idle, running an ordinary series, or running a
// high-quality one (button checked, controls disabled). A series ended by
// the camera base (done, camera lost, picture refused) returns it to idle
// without a stop call.
class CapCtrlContinue : public StageContCapturePanel, public Ui_CapCtrlContinue
{
    Q_OBJECT
public:
    // `controller` and `cameraBase` null: acquired here, released with the
    // popup.
    explicit CapCtrlContinue(QWidget* parent, VisionMainIntf* controller = nullptr,
                             KiruVisionCameraBase* cameraBase = nullptr);
    ~CapCtrlContinue() override;

    void updateString() override;

    int totalSeconds() const { return totalTime; }
    int intervalSeconds() const { return intervalTime; }
    bool isHqSeriesRunning() const { return hqSeries; }

public slots:
    void totalTimeChange(int index);
    void intervalChange(int index);
    void clickStart(bool checked);
    void endTimeLapseImageCapture() override;
    void clickHQCapture(int state);
    void updateUIWithActionStatus(uint status);
    void updateTimeLapseStaus();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString unitText(TimeLapseTables::Unit unit) const;
    void showTotal();
    void showInterval();
    void setControlsEnabled(bool enabled);
    // The start button while idle: disabled only when a high-quality series
    // was asked for and one is already being taken.
    void updateStartEnabled();
    void setIntervalFloor(int index);

    HeldService<KiruVisionCameraBase> cameraBase;
    HeldService<VisionMainIntf> visionMain;
    std::unique_ptr<VelorDataManager> dataManager;
    int totalTime = 0;
    int intervalTime = 0;
    bool hqOffered = false;
    bool hqInProgress = false;
    bool hqSeries = false;
};
