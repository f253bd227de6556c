/*
 * Turns clicks into white-balance commands for the main camera and shows what the camera reports
 * back. A clicked level is only sent; its check mark is set by updateWBLevelValue when the report
 * arrives. The level buttons switch between checkable and uncheckable, which is how their marks
 * are cleared. The simple and advanced views differ only in which group is visible.
 */
#include "DocCamCtrlWhiteBalance.h"

#include "KiruVisionCameraBase.h"
#include "ui_DocCamCtrlWhiteBalance.h"

DocCamCtrlWhiteBalance::DocCamCtrlWhiteBalance(QWidget* parent, VisionMainIntf* controller)
    : DocCamCtrlPage(parent, controller)
    , ui(new Ui::DocCamCtrlWhiteBalance)
{
    ui->setupUi(this);
    // Filled after setupUi, which creates the buttons; the loops over m_levels rely on it.
    m_levels = {ui->btnW1, ui->btnW2, ui->btnW3, ui->btnW4, ui->btnW5};
    // The page opens in the simple view.
    ui->advanceGroup->hide();
    // The width covers the simple group and the Auto box side by side plus one pixel; the height
    // stays as the form set it.
    resize(ui->simpleGroup->width() + ui->checkAuto->width() + 1, height());

    // Levels and colour steps follow bit 13 and the Auto box bit 12, so the box can stay usable
    // while the manual controls are disabled.
    for (QToolButton* button : std::as_const(m_levels))
        addStatusControl(button, 13);
    addStatusControl(ui->btnIncRed, 13);
    addStatusControl(ui->btnDecRed, 13);
    addStatusControl(ui->btnIncBlue, 13);
    addStatusControl(ui->btnDecBlue, 13);
    addStatusControl(ui->checkAuto, 12);

    connect(ui->btnW1, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickW1);
    connect(ui->btnW2, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickW2);
    connect(ui->btnW3, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickW3);
    connect(ui->btnW4, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickW4);
    connect(ui->btnW5, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickW5);
    connect(ui->btnIncRed, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickIncRed);
    connect(ui->btnDecRed, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickDecRed);
    connect(ui->btnIncBlue, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickIncBlue);
    connect(ui->btnDecBlue, &QToolButton::clicked, this, &DocCamCtrlWhiteBalance::clickDecBlue);
    connect(ui->btnSimple, &QPushButton::clicked, this, &DocCamCtrlWhiteBalance::showSimpleControl);
    connect(ui->btnAdvance, &QPushButton::clicked, this, &DocCamCtrlWhiteBalance::showAdvanceControl);
    // Uses clicked, which setChecked does not emit. A camera report that changes the box in
    // getAutowhiteBalance is therefore not sent back as a command.
    connect(ui->checkAuto, &QCheckBox::clicked, this, &DocCamCtrlWhiteBalance::setAutowhiteBalance);
    connect(cameraBase(), &KiruVisionCameraBase::autoWhiteBalanceValueChanged, this,
            &DocCamCtrlWhiteBalance::getAutowhiteBalance);
    connect(cameraBase(), &KiruVisionCameraBase::whiteBalanceLevelChanged, this,
            &DocCamCtrlWhiteBalance::updateWBLevelValue);

    // Only the automatic state is asked here. The level comes with a later report or through
    // applyAnnouncedValues.
    if (CameraObjectIntf* camera = mainCamera())
        getAutowhiteBalance(camera->isAutoWhiteBalance());
}

DocCamCtrlWhiteBalance::~DocCamCtrlWhiteBalance()
{
    delete ui;
}

void DocCamCtrlWhiteBalance::updateString()
{
    ui->retranslateUi(this);
}

void DocCamCtrlWhiteBalance::sendLevel(int level)
{
    sendToMainCamera([level](CameraObjectIntf* c) { c->setWhiteBalanceLevel(level); });
}

// btnW1 is the warmest level (4), btnW5 the coolest (0).
void DocCamCtrlWhiteBalance::clickW1() { sendLevel(4); }
void DocCamCtrlWhiteBalance::clickW2() { sendLevel(3); }
void DocCamCtrlWhiteBalance::clickW3() { sendLevel(2); }
void DocCamCtrlWhiteBalance::clickW4() { sendLevel(1); }
void DocCamCtrlWhiteBalance::clickW5() { sendLevel(0); }
// Red and blue move in relative steps; the page keeps no colour value of its own.
void DocCamCtrlWhiteBalance::clickIncRed() { sendToMainCamera([](CameraObjectIntf* c) { c->increaseRed(); }); }
void DocCamCtrlWhiteBalance::clickDecRed() { sendToMainCamera([](CameraObjectIntf* c) { c->decreaseRed(); }); }
void DocCamCtrlWhiteBalance::clickIncBlue() { sendToMainCamera([](CameraObjectIntf* c) { c->increaseBlue(); }); }
void DocCamCtrlWhiteBalance::clickDecBlue() { sendToMainCamera([](CameraObjectIntf* c) { c->decreaseBlue(); }); }

void DocCamCtrlWhiteBalance::showSimpleControl()
{
    ui->advanceGroup->hide();
    ui->simpleGroup->show();
}

void DocCamCtrlWhiteBalance::showAdvanceControl()
{
    ui->simpleGroup->hide();
    ui->advanceGroup->show();
}

void DocCamCtrlWhiteBalance::disarmLevelButtons()
{
    // An auto-exclusive button cannot be unchecked directly; making it
    // uncheckable clears its check mark.
    for (QToolButton* button : std::as_const(m_levels))
        button->setCheckable(false);
}

void DocCamCtrlWhiteBalance::checkLevelButton(QToolButton* button)
{
    // Undoes disarmLevelButtons for this one button. Checkable must come first, since setChecked
    // does nothing on an uncheckable button. The others may stay uncheckable: they still emit
    // clicked and so still send their level.
    button->setCheckable(true);
    button->setChecked(true);
}

void DocCamCtrlWhiteBalance::setAutowhiteBalance(bool on)
{
    // Switching Auto off restores no mark; the next level report does that.
    if (on)
        disarmLevelButtons();
    sendToMainCamera([on](CameraObjectIntf* c) { c->setAutoWhiteBalance(on); });
}

void DocCamCtrlWhiteBalance::getAutowhiteBalance(bool on)
{
    if (on)
        disarmLevelButtons();
    ui->checkAuto->setChecked(on);
}

void DocCamCtrlWhiteBalance::updateWBLevelValue(CameraObjectIntf::TUNELEVEL level)
{
    switch (level) {
    case CameraObjectIntf::LEVEL_0:
        checkLevelButton(ui->btnW5);
        break;
    case CameraObjectIntf::LEVEL_1:
        checkLevelButton(ui->btnW4);
        break;
    case CameraObjectIntf::LEVEL_2:
        checkLevelButton(ui->btnW3);
        break;
    case CameraObjectIntf::LEVEL_3:
        checkLevelButton(ui->btnW2);
        break;
    case CameraObjectIntf::LEVEL_4:
        checkLevelButton(ui->btnW1);
        break;
    case CameraObjectIntf::LEVEL_NONE:
        disarmLevelButtons();
        break;
    // A value outside the listed ones is shown like LEVEL_4, on btnW1.
    default:
        checkLevelButton(ui->btnW1);
        break;
    }
}

void DocCamCtrlWhiteBalance::applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state)
{
    // The level is applied second and so decides the final marks: automatic off with LEVEL_1
    // leaves btnW4 checked, while LEVEL_NONE clears all five.
    getAutowhiteBalance(state.autoWhiteBalance);
    updateWBLevelValue(state.whiteBalanceLevel);
}
