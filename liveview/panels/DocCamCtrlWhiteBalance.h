#pragma once
// White-balance page: a simple view with five levels and an advanced view
// with red and blue steps, plus the automatic-white-balance box. While
// automatic white balance is on, no level button can show checked.

#include "DocCamCtrlPage.h"

#include "CameraObjectIntf.h"

class QToolButton;

namespace Ui {
class DocCamCtrlWhiteBalance;
}

class DocCamCtrlWhiteBalance : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlWhiteBalance(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlWhiteBalance() override;

    void updateString() override;

    Ui::DocCamCtrlWhiteBalance* ui;

public slots:
    void clickW1();
    void clickW2();
    void clickW3();
    void clickW4();
    void clickW5();
    void clickIncRed();
    void clickDecRed();
    void clickIncBlue();
    void clickDecBlue();
    void showSimpleControl();
    void showAdvanceControl();
    // The user clicked the Auto box.
    void setAutowhiteBalance(bool on);
    // The camera reports automatic white balance.
    void getAutowhiteBalance(bool on);
    void updateWBLevelValue(CameraObjectIntf::TUNELEVEL level);

private:
    void sendLevel(int level);
    void disarmLevelButtons();
    void checkLevelButton(QToolButton* button);
    QList<QToolButton*> m_levels; // btnW1 .. btnW5

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
