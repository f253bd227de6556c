/*
 * Turns nine buttons into brightness values for the main camera and shows the camera's own reports
 * on the same buttons. A click goes through sendLevel, which computes the value from the button's
 * index. In the other direction, a brightness signal or an announced state reaches
 * updateBrightnessValue, which checks the matching button. Both directions rely on m_levels being
 * in ascending order.
 */
#include "DocCamCtrlBrightness.h"

#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlBrightness.h"

DocCamCtrlBrightness::DocCamCtrlBrightness(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlBrightness)
{
    ui->setupUi(this);
    m_levels = {ui->btnBri1, ui->btnBri2, ui->btnBri3, ui->btnBri4, ui->btnBri5,
                ui->btnBri6, ui->btnBri7, ui->btnBri8, ui->btnBri9};
    // The nine levels share bit 8, so the page's buttons are enabled or disabled as a group.
    for (QToolButton* button : std::as_const(m_levels))
        addStatusControl(button, 8);
    connect(ui->btnBri1, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright1);
    connect(ui->btnBri2, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright2);
    connect(ui->btnBri3, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright3);
    connect(ui->btnBri4, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright4);
    connect(ui->btnBri5, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright5);
    connect(ui->btnBri6, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright6);
    connect(ui->btnBri7, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright7);
    connect(ui->btnBri8, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright8);
    connect(ui->btnBri9, &QToolButton::clicked, this, &DocCamCtrlBrightness::clickBright9);
    // The report only calls setChecked, which does not emit clicked, so a value coming from the
    // camera is not sent back to it.
    connect(cameraBase(), &KiruVisionCameraBase::brightnessValueChanged, this,
            &DocCamCtrlBrightness::updateBrightnessValue);
}

DocCamCtrlBrightness::~DocCamCtrlBrightness()
{
    delete ui;
}

void DocCamCtrlBrightness::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlBrightness::sendLevel(int index)
{
    const int value = 10 * (index + 1); // 10 .. 90, 50 neutral
    sendToMainCamera([value](CameraObjectIntf* c) { c->setBrightness(value); });
}

void DocCamCtrlBrightness::clickBright1() { sendLevel(0); }
void DocCamCtrlBrightness::clickBright2() { sendLevel(1); }
void DocCamCtrlBrightness::clickBright3() { sendLevel(2); }
void DocCamCtrlBrightness::clickBright4() { sendLevel(3); }
void DocCamCtrlBrightness::clickBright5() { sendLevel(4); }
void DocCamCtrlBrightness::clickBright6() { sendLevel(5); }
void DocCamCtrlBrightness::clickBright7() { sendLevel(6); }
void DocCamCtrlBrightness::clickBright8() { sendLevel(7); }
void DocCamCtrlBrightness::clickBright9() { sendLevel(8); }

// The first level whose upper bound holds the value wins: 47 fails 45 for level 4 and passes 55
// for level 5, while exactly 45 still checks level 4. There is no lower bound, so 0 checks level
// 1.
void DocCamCtrlBrightness::updateBrightnessValue(int value)
{
    // Level n covers reports up to 10 n + 5; above 95 nothing changes.
    for (int i = 0; i < m_levels.size(); ++i) {
        if (value <= 10 * (i + 1) + 5) {
            m_levels.at(i)->setChecked(true);
            return;
        }
    }
}

void DocCamCtrlBrightness::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    updateBrightnessValue(state.brightness);
}
