#pragma once
// Shared behaviour of the camera control panels and adjustment pages: each
// panel holds the camera base (sender of the action status word and the value
// reports) and the live-view module, sends every command to the main camera
// asked at that moment, and enables its controls from the status word.

#include "BaseBehaviorPanel.h"
#include "KiruVisionCameraBase.h"

#include <QList>

class CameraObjectIntf;
class KiruVisionCameraBase;
class VisionMainIntf;

class DocCamCtrlPanel : public BaseBehaviorPanel
{
    Q_OBJECT
public:
    ~DocCamCtrlPanel() override;

    // Re-translates the form; called by the panel's host on a language change.
    virtual void updateString() = 0;

    // Takes the state the camera base has announced so far, as the signals
    // would have brought it had the panel been there: the values first, then
    // the status word. A panel made after the camera connected calls it once.
    virtual void applyAnnouncedState();

public slots:
    // Applies an action status word: each registered control is enabled
    // exactly when its bit is set. Panels that also show and hide override it.
    virtual void updateUIWithActionStatus(uint status);

protected:
    // `controller` null: the live-view module is acquired here and released
    // at destruction. Otherwise it is used as given and not released (tests
    // and hosts that already hold the module pass it in).
    DocCamCtrlPanel(QWidget* parent, VisionMainIntf* controller);

    // A control that follows one bit of the status word.
    struct StatusControl
    {
        QWidget* control;
        int bit;
    };
    void addStatusControl(QWidget* control, int bit);
    const QList<StatusControl>& statusControls() const { return m_statusControls; }

    static bool hasBit(uint status, int bit) { return bit >= 0 && bit < 32 && ((status >> bit) & 1u); }
    void enableByStatus(uint status);
    // Shows each registered control by its bit and answers how many are
    // enabled (the count the panels size themselves by).
    int showByStatus(uint status);

    // The main camera asked at this moment, or null.
    CameraObjectIntf* mainCamera() const;
    // True when there is a main camera and it is not adjusting: only then do
    // status words change visibility and size.
    bool mainCameraSettled() const;

    // Runs `command` on the main camera; dropped silently without one.
    template <class Command>
    void sendToMainCamera(Command command) const
    {
        if (CameraObjectIntf* camera = mainCamera())
            command(camera);
    }

    // The page's own value reports out of `state` (only called while the
    // state has a main camera); nothing by default.
    virtual void applyAnnouncedValues(const KiruVisionCameraBase::AnnouncedState& state) { Q_UNUSED(state) }

    KiruVisionCameraBase* cameraBase() const { return m_cameraBase; }
    VisionMainIntf* controller() const { return m_controller; }

private:
    KiruVisionCameraBase* m_cameraBase = nullptr;
    VisionMainIntf* m_controller = nullptr;
    bool m_ownsController = false;
    QList<StatusControl> m_statusControls;
};
