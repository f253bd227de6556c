#pragma once
// Brightness page: nine levels, button n sends 10 x n to the main camera;
// the camera's reported brightness checks the nearest level.

#include "DocCamCtrlPage.h"

class QToolButton;

namespace Ui {
class DocCamCtrlBrightness;
}

class DocCamCtrlBrightness : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlBrightness(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlBrightness() override;

    void updateString() override;

    Ui::DocCamCtrlBrightness* ui;

public slots:
    void clickBright1();
    void clickBright2();
    void clickBright3();
    void clickBright4();
    void clickBright5();
    void clickBright6();
    void clickBright7();
    void clickBright8();
    void clickBright9();
    void updateBrightnessValue(int value);

private:
    void sendLevel(int index);
    QList<QToolButton*> m_levels;

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
