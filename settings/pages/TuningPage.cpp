/*
 * Links the tuning controls to the broker and the cameras. Automatic adjustments and flicker
 * frequency wait in the controls until save, while bit rate and noise reduction go out from their
 * slots at once. Values from the broker pass through flickerChanged and wirelessBitrateChanged,
 * which only set controls.
 */
#include "TuningPage.h"

#include "BitrateScale.h"
#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"
#include "VelorDataManager.h"
#include "WirelessCameraHold.h"
#include "ui_SettingDialog.h"

#include <QCursor>
#include <QToolTip>

namespace {
// Each value is a separate bit, so one stored number holds the four switches.
enum AutoAdjustBit { Straighten = 1, WhiteBalance = 2, Exposure = 4, Contrast = 8 };
constexpr int LowFlickerHz = 50;
constexpr int HighFlickerHz = 60;
}

TuningPage::TuningPage(Ui::SettingDialog* ui, VelorDataManager* broker, KiruVisionCameraBase* cameraBase,
                       const WirelessCameraHold* wirelessCameras, QObject* parent)
    : QObject(parent), ui(ui), m_broker(broker), m_cameraBase(cameraBase), m_wirelessCameras(wirelessCameras)
{
    // The end labels show the rates the slider really applies.
    ui->label_43->setText(tr("%1 mbps").arg(BitrateScale::megabitsText(0)));
    ui->label_44->setText(tr("%1 mbps").arg(BitrateScale::megabitsText(BitrateScale::MaxPosition)));
    connect(ui->horizontalSliderBitRate, &QSlider::valueChanged, this, &TuningPage::setBitRate);
    // Unlike the slider's valueChanged, clicked is not sent by setChecked, so showing the stored
    // value does not write it back.
    connect(ui->noiseReductionCheckBox, &QCheckBox::clicked, this, &TuningPage::setTextModeNoiseReduction);
    connect(m_broker, &VelorDataManager::visionFlickerHzChanged, this, &TuningPage::flickerChanged);
}

// Straighten and exposure alone give 1 + 4 = 5; load tests the same bits to set the boxes.
int TuningPage::autoAdjustMask(bool straighten, bool whiteBalance, bool exposure, bool contrast)
{
    return (straighten ? Straighten : 0) | (whiteBalance ? WhiteBalance : 0) | (exposure ? Exposure : 0)
        | (contrast ? Contrast : 0);
}

void TuningPage::load()
{
    const int mask = m_broker->getVisionAutoAdjSettings();
    ui->straightenCheckBox->setChecked(mask & Straighten);
    ui->wbCheckBox->setChecked(mask & WhiteBalance);
    ui->exposureCheckBox->setChecked(mask & Exposure);
    ui->contrastCheckBox->setChecked(mask & Contrast);

    flickerChanged(m_broker->getVisionFlickerHz());

    // The default stands if the broker leaves the value unset.
    unsigned rate = BitrateScale::DefaultRate;
    m_broker->getVisionWDCBitrate(&rate);
    wirelessBitrateChanged(rate);

    bool noiseReduction = false;
    m_broker->getVisionTextModeNoiseReduction(noiseReduction);
    ui->noiseReductionCheckBox->setChecked(noiseReduction);
}

void TuningPage::save()
{
    m_broker->setVisionAutoAdjSettings(autoAdjustMask(ui->straightenCheckBox->isChecked(),
                                                      ui->wbCheckBox->isChecked(),
                                                      ui->exposureCheckBox->isChecked(),
                                                      ui->contrastCheckBox->isChecked()));
    // Whenever the low button is not checked, 60 is stored.
    m_broker->setVisionFlickerHz(ui->lowFlickerButton->isChecked() ? LowFlickerHz : HighFlickerHz);
}

void TuningPage::setBitRate(int position)
{
    const unsigned rate = BitrateScale::rateForPosition(position);
    QToolTip::showText(QCursor::pos(), tr("%1 mbps").arg(BitrateScale::megabitsText(position)));
    m_broker->setVisionWDCBitrate(rate);
    // The bit rate goes to the held wireless cameras only, whereas noise reduction goes to cameras
    // of all kinds.
    for (CameraObjectIntf* camera : m_wirelessCameras->cameras())
        camera->setBitrate(rate);
}

void TuningPage::setTextModeNoiseReduction(bool on)
{
    // Stored first, so the choice is kept even without a camera layer.
    m_broker->setVisionTextModeNoiseReduction(on);
    if (!m_cameraBase)
        return;
    const QList<CameraObjectIntf*> cameras = m_cameraBase->getCameraList(KiruCamera::KindAllCameras);
    for (CameraObjectIntf* camera : cameras) {
        if (on)
            camera->enableTextModeNoiseReduction();
        else
            camera->disableTextModeNoiseReduction();
    }
}

// Any frequency other than 50 is shown as the high one.
void TuningPage::flickerChanged(int hertz)
{
    if (hertz == LowFlickerHz)
        ui->lowFlickerButton->setChecked(true);
    else
        ui->highFlickerButton->setChecked(true);
}

void TuningPage::wirelessBitrateChanged(uint rate)
{
    // A changed position signals setBitRate, which stores and applies the rate, unless the
    // slider's signals are blocked.
    ui->horizontalSliderBitRate->setValue(BitrateScale::positionForRate(rate));
}
