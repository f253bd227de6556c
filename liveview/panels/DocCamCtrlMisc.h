#pragma once
// Camera-mode page: text, motion, infinite, macro and microscope modes. The
// buttons are checkable but not exclusive: a click checks the new mode at
// once and the camera's report then sets all five.

#include "DocCamCtrlPage.h"

class QToolButton;

namespace Ui {
class DocCamCtrlMisc;
}

class DocCamCtrlMisc : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlMisc(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlMisc() override;

    void updateString() override;

    Ui::DocCamCtrlMisc* ui;

public slots:
    void updateUIWithActionStatus(uint status) override;
    void clickImageEnhance();
    void clickMotion();
    void clickInfinite();
    void clickMacro();
    void clickMicroScope();
    void updateModeChange(int mode);
    // true while the camera changes its mode: no mode button can be clicked.
    void updateButtonEnable(bool changing);

private:
    struct ModeButton
    {
        QToolButton* button;
        int mode;
    };
    void clickMode(QToolButton* button, int mode);
    QList<ModeButton> m_modes;

public:
    void applyAnnouncedState() override;

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
