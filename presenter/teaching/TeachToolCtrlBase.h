#pragma once

#include "HeldService.h"
#include "KiruVisionCameraBase.h"
#include "StagePorts.h"
#include "VisionMainIntf.h"
#include "ui_TeachToolCtrlBase.h"

class SpotlightIntf;
class VisorIntf;

// The teaching-tools page of the first row: Spotlight and Visor toggle their
// overlays through their modules, at most one at a time, each reset when it
// is switched on; both go off when the main camera goes. The check marks
// follow the modules' shown and hidden signals, however the overlay was
// shown or hidden. The speech button opens the text-to-speech page.
class TeachToolCtrlBase : public StageTeachToolPage, public Ui_TeachToolCtrlBase
{
    Q_OBJECT
public:
    // `controller` and `cameraBase` null: acquired here, released with the
    // page.
    explicit TeachToolCtrlBase(QWidget* parent, VisionMainIntf* controller = nullptr,
                               KiruVisionCameraBase* cameraBase = nullptr);
    ~TeachToolCtrlBase() override;

    void updateString() override;
    void macOpenUrlPatch() override;

    bool isVisorShown() const { return visorShown; }
    bool isSpotlightShown() const { return spotlightShown; }

public slots:
    void visorClicked();
    void spotlightClicked();
    void onVisorWidgetShowed(QWidget* overlay);
    void onVisorWidgetHidden(QWidget* overlay);
    void onSpotlightWidgetShowed(QWidget* overlay);
    void onSpotlightWidgetHidden(QWidget* overlay);
    void visionDisconnected(QString cameraId);

private:
    void hideSpotlight();
    void hideVisor();

    HeldService<KiruVisionCameraBase> cameraBase;
    HeldService<VisionMainIntf> visionMain;
    VisorIntf* visor = nullptr;
    SpotlightIntf* spotlight = nullptr;
    bool visorShown = false;
    bool spotlightShown = false;
};
