#pragma once
// Straighten page: the angle slider (-20 .. 20 degrees) and its reset. The
// page keeps the camera's last reported angle so that the slider moving to
// a reported value sends nothing back.

#include "DocCamCtrlPage.h"

namespace Ui {
class DocCamCtrlStraighten;
}

class DocCamCtrlStraighten : public DocCamCtrlPage
{
    Q_OBJECT
public:
    explicit DocCamCtrlStraighten(QWidget* parent = nullptr, VisionMainIntf* controller = nullptr);
    ~DocCamCtrlStraighten() override;

    void updateString() override;
    int lastReportedAngle() const { return m_lastAngle; }

    Ui::DocCamCtrlStraighten* ui;

public slots:
    void angleValueChange(int value);
    void resetDeskweDegree();
    void updateDeskweDegree(int degrees);

private:
    int m_lastAngle = 0;

protected:
    void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) override;
};
