#pragma once
// The camera controls that slide into the toolbar: auto focus, zoom in, out
// and reset, pause (freeze) and rotate, acting on the camera in use that the
// toolbar hands over. Follows the camera's freeze reports.

#include "DocCamParametersListener.h"
#include "ui_WidgetModeDocCamCtrlPanel.h"

#include <QFrame>

class DocCamVisionControl;
class KiruDocCam;

class WidgetModeDocCamCtrlPanel : public QFrame, public DocCamParametersListener
{
    Q_OBJECT
public:
    explicit WidgetModeDocCamCtrlPanel(QWidget* parent = nullptr);
    ~WidgetModeDocCamCtrlPanel() override;

    // The camera in use and its picture control; null, null when the toolbar
    // stops using a camera.
    void setMainCamera(KiruDocCam* camera, DocCamVisionControl* control);
    KiruDocCam* mainCamera() const { return m_camera; }
    bool isFrozen() const { return m_frozen; }
    void updateString();
    Ui::WidgetModeDocCamCtrlPanel* form() { return m_form; }

    void freezeStatusChanged(GeneralCamera* camera, bool frozen) override;

public slots:
    void autoFocusRequest();
    void zoomInRequest();
    void zoomOutRequest();
    void zoomResetRequest();
    void visionPauseRequest();
    void visionRotateRequest();
    void visionMirrorRequest();
    // Bit 0 focus, 1 zoom in, 2 zoom out, 3 zoom reset, 4 pause, 5 rotate.
    void actionStatusChangeUI(uint status);
    void freezeStatusChangeUI(bool frozen);

private:
    Ui::WidgetModeDocCamCtrlPanel* m_form;
    KiruDocCam* m_camera = nullptr;
    DocCamVisionControl* m_control = nullptr;
    bool m_frozen = false;
};
