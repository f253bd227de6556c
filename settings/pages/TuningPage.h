#pragma once

#include <QObject>

class KiruVisionCameraBase;
class VelorDataManager;
class WirelessCameraHold;
namespace Ui {
class SettingDialog;
}

// Camera tuning on the Image process and Padlens pages. The automatic
// adjustments and the flicker frequency are stored on OK; the wireless bit
// rate and the text-mode noise reduction take effect the moment the user
// changes them, on the broker and on the cameras, and stay after Cancel.
class TuningPage : public QObject
{
    Q_OBJECT
public:
    // `cameraBase` may be null (no camera layer).
    TuningPage(Ui::SettingDialog* ui, VelorDataManager* broker, KiruVisionCameraBase* cameraBase,
               const WirelessCameraHold* wirelessCameras, QObject* parent);

    // Shows the stored values; no value is written back and no camera is
    // told (the caller blocks the controls' signals while loading).
    void load();
    // Stores the automatic adjustments and the flicker frequency.
    void save();

    static int autoAdjustMask(bool straighten, bool whiteBalance, bool exposure, bool contrast);

public slots:
    // The user moved the slider: store and apply the position's rate.
    void setBitRate(int position);
    // The user clicked the box: store and apply to every camera present.
    void setTextModeNoiseReduction(bool on);
    // Another program changed the frequency.
    void flickerChanged(int hertz);
    void wirelessBitrateChanged(uint rate);

private:
    Ui::SettingDialog* ui;
    VelorDataManager* m_broker;
    KiruVisionCameraBase* m_cameraBase;
    const WirelessCameraHold* m_wirelessCameras;
};
