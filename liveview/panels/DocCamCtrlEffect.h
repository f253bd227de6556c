#pragma once
// Colour-effect page: colour (1), negative (2), black and white (4).

#include "DocCamCtrlPage.h"

namespace Ui {
class DocCamCtrlEffect;
}

class DocCamCtrlEffect : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlEffect(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlEffect() override;

    void updateString() override;

    Ui::DocCamCtrlEffect* ui;

public slots:
    void clickColor();
    void clickNegative();
    void clickBlackWhite();
    // The camera's reported effect checks its button; other values change nothing.
    void updateColorEffectChange(int effect);

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
