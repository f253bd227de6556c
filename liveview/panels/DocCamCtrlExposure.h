#pragma once
// Exposure page: exposure steps and the automatic-exposure box.

#include "DocCamCtrlPage.h"

namespace Ui {
class DocCamCtrlExposure;
}

class DocCamCtrlExposure : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlExposure(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlExposure() override;

    void updateString() override;

    Ui::DocCamCtrlExposure* ui;

public slots:
    void clickIncrease();
    void clickDecrease();
    // The user clicked the Auto box.
    void setAutoExposure(bool on);
    // The camera reports automatic exposure.
    void getAutoExposure(bool on);

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
