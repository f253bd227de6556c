#pragma once
// The pop-up in which the presenter picks the camera of one camera slot:
// document cameras, web cameras (only on a picture-in-picture panel) and
// wireless cameras (all, or the favourites kept in the settings broker).
// One radio button per camera, named after the camera id. On every panel
// the camera of the panel's own slot is checked and cameras used by other
// slots are disabled. Callers place and show the panel; it hides itself.

#include "VisionMainIntf.h"
#include "ui_SelectCamPanel.h"

#include <QList>
#include <QString>
#include <QWidget>

class CameraObjectIntf;
class KiruVisionCameraBase;
class QRadioButton;
class VelorDataManager;

class SelectCamPanel : public QWidget, public Ui_SelectCamPanel
{
    Q_OBJECT
public:
    // `controller` null: the live-view module is acquired here and released
    // at destruction; otherwise it is used as given and not released.
    SelectCamPanel(VisionMainIntf::CameraPriority priority, bool pipPanel, QWidget* parent = nullptr,
                   VisionMainIntf* controller = nullptr);
    ~SelectCamPanel() override;

    // Serves another slot and marks the buttons for it.
    void setPriority(VisionMainIntf::CameraPriority priority);
    VisionMainIntf::CameraPriority getPriority() const { return priority; }
    void updateString();

    // Buttons of each kind in arrival order, and all of them.
    const QList<QRadioButton*>& documentCameraButtons() const { return docCamButtons; }
    const QList<QRadioButton*>& wirelessCameraButtons() const { return padlensButtons; }
    const QList<QRadioButton*>& webCameraButtons() const { return webCamButtons; }
    const QList<QRadioButton*>& cameraButtons() const { return allButtons; }
    bool isShowingAllPadlens() const { return showAllPadlens; }
    QList<QString> favorites() const { return favoriteIds; }

    // The busy mark of a camera held by another presenter.
    static constexpr const char* BusyIconPath = ":/icons/resources/visionMainWidget/icon_busy.png";

signals:
    void showPipMode(bool show);

public slots:
    void connectToCamera();
    void dataManagerReady();
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void favoriteDocCamsChanged(QList<QString> ids);
    void updatePadlensName(QString id);
    void changePadlensList();
    void namePadlensButton();
    void updatePadlensOwnStatus(QString id);
    void updateConnectStatus();

protected:
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void addCamera(CameraObjectIntf* camera);
    void removeCamera(CameraObjectIntf* camera);
    void relayout();
    QList<QRadioButton*>* buttonsOfKind(int kind);
    CameraObjectIntf* heldCamera(const QString& id) const;
    CameraObjectIntf* slotCamera(int slot) const;

    QList<QRadioButton*> docCamButtons;
    QList<QRadioButton*> padlensButtons;
    QList<QRadioButton*> webCamButtons;
    QList<QRadioButton*> allButtons;
    VisionMainIntf* controller = nullptr;
    bool ownsController = false;
    VelorDataManager* broker = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    QList<QString> favoriteIds;
    QList<CameraObjectIntf*> heldCameras;
    VisionMainIntf::CameraPriority priority;
    bool pipPanel;
    bool showAllPadlens = true;
};
