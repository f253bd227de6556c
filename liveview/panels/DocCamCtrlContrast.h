#pragma once
// Contrast page: nine levels, button n sends n - 1 to the main camera; the
// camera's reported contrast 0 .. 8 checks its level.

#include "DocCamCtrlPage.h"

class QToolButton;

namespace Ui {
class DocCamCtrlContrast;
}

class DocCamCtrlContrast : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlContrast(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlContrast() override;

    void updateString() override;

    Ui::DocCamCtrlContrast* ui;

public slots:
    void clickContrast1();
    void clickContrast2();
    void clickContrast3();
    void clickContrast4();
    void clickContrast5();
    void clickContrast6();
    void clickContrast7();
    void clickContrast8();
    void clickContrast9();
    void updateContrastValue(unsigned int value);

private:
    void sendLevel(int index);
    QList<QToolButton*> m_levels;

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
