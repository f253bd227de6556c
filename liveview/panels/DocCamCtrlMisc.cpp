/*
 * Switches the main camera between five modes and shows the mode it reports. The table m_modes
 * pairs each button with its mode constant and drives both the checked and the enabled updates. A
 * click passes through clickMode, which filters out attempts to uncheck; the camera's report then
 * reaches updateModeChange and settles the buttons. While a mode change runs, updateButtonEnable
 * locks them.
 */
#include "DocCamCtrlMisc.h"

#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlMisc.h"

DocCamCtrlMisc::DocCamCtrlMisc(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlMisc)
{
    ui->setupUi(this);
    m_modes = {{ui->btnEnhanceImage, KiruCamera::ModeText},
               {ui->btnMotion, KiruCamera::ModeMotion},
               {ui->btnInfinite, KiruCamera::ModeInfinite},
               {ui->btnMacro, KiruCamera::ModeMacro},
               {ui->btnMicroscope, KiruCamera::ModeMicroscope}};
    addStatusControl(ui->btnEnhanceImage, 20);
    addStatusControl(ui->btnMotion, 19);
    addStatusControl(ui->btnInfinite, 23);
    addStatusControl(ui->btnMacro, 24);
    addStatusControl(ui->btnMicroscope, 22);
    connect(ui->btnEnhanceImage, &QToolButton::clicked, this, &DocCamCtrlMisc::clickImageEnhance);
    connect(ui->btnMotion, &QToolButton::clicked, this, &DocCamCtrlMisc::clickMotion);
    connect(ui->btnInfinite, &QToolButton::clicked, this, &DocCamCtrlMisc::clickInfinite);
    connect(ui->btnMacro, &QToolButton::clicked, this, &DocCamCtrlMisc::clickMacro);
    connect(ui->btnMicroscope, &QToolButton::clicked, this, &DocCamCtrlMisc::clickMicroScope);
    connect(cameraBase(), &KiruVisionCameraBase::docCamModeValueChanged, this,
            &DocCamCtrlMisc::updateModeChange);
    connect(cameraBase(), &KiruVisionCameraBase::docCamModeChanging, this,
            &DocCamCtrlMisc::updateButtonEnable);
}

DocCamCtrlMisc::~DocCamCtrlMisc()
{
    delete ui;
}

void DocCamCtrlMisc::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlMisc::updateUIWithActionStatus(uint status)
{
    // Enabling happens even without a settled main camera; hiding and resizing wait until there is
    // one, so the page does not change size in between.
    enableByStatus(status);
    if (!mainCameraSettled())
        return;
    // 40-pixel buttons with 1-pixel spacing and 2-pixel margins.
    const int n = showByStatus(status);
    // With five buttons the group is 5 x 40 + 4 x 1 + 2 x 2 = 208 wide, which equals 41 x 5 + 3.
    // The page is 2 pixels wider, 210.
    ui->btnsGroup->resize(41 * n + 3, ui->btnsGroup->height());
    resize(41 * n + 5, height());
}

void DocCamCtrlMisc::clickMode(QToolButton* button, int mode)
{
    // The click has toggled the button already. Unchecking the current mode
    // is not a choice: the button is checked again and nothing is sent.
    if (!button->isChecked()) {
        button->setChecked(true);
        return;
    }
    // Until the camera reports, the previous mode's button stays checked beside the new one,
    // because nothing here clears it.
    sendToMainCamera([mode](CameraObjectIntf* c) { c->setDocCamMode(mode); });
}

void DocCamCtrlMisc::clickImageEnhance() { clickMode(ui->btnEnhanceImage, KiruCamera::ModeText); }
void DocCamCtrlMisc::clickMotion() { clickMode(ui->btnMotion, KiruCamera::ModeMotion); }
void DocCamCtrlMisc::clickInfinite() { clickMode(ui->btnInfinite, KiruCamera::ModeInfinite); }
void DocCamCtrlMisc::clickMacro() { clickMode(ui->btnMacro, KiruCamera::ModeMacro); }
void DocCamCtrlMisc::clickMicroScope() { clickMode(ui->btnMicroscope, KiruCamera::ModeMicroscope); }

void DocCamCtrlMisc::updateModeChange(int mode)
{
    // Every button is written, so a mode outside the table leaves all five unchecked.
    for (const ModeButton& m : std::as_const(m_modes))
        m.button->setChecked(m.mode == mode);
}

void DocCamCtrlMisc::updateButtonEnable(bool changing)
{
    for (const ModeButton& m : std::as_const(m_modes))
        m.button->setEnabled(!changing);
}

void DocCamCtrlMisc::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    updateModeChange(state.docCamMode);
}

void DocCamCtrlMisc::applyAnnouncedState()
{
    // The base call has to come first, or its status handling could undo the lock set below. When
    // no change is running, the enabled states are left as that call set them.
    DocCamCtrlPanel::applyAnnouncedState();
    // A mode change under way was announced after the status word that
    // enabled the buttons, so it comes last here too.
    if (cameraBase() && cameraBase()->announcedState().docCamModeChanging)
        updateButtonEnable(true);
}
