#pragma once
// The bar of buttons over the live picture: media-library toggle, the three
// mode tabs, push image, the main-camera and picture-in-picture camera
// buttons with their selection panels, the resolution button with one of
// three model-dependent menus, the view menu and the full-screen toggle.
//
// Beside its buttons the bar keeps the favourite wireless cameras: a
// wireless camera that stays connected in one camera slot for
// FavoriteDelayMs is appended to the broker's favourite list.

#include "StagePorts.h"
#include "ui_ViewerBarPanel.h"

#include <QList>
#include <QString>

class CamMenu;
class CameraObjectIntf;
class ImageComparsionIntf;
class KiruVisionCameraBase;
class MediaLibraryIntf;
class OverlappedWidget;
class QAction;
class QActionGroup;
class QTimer;
class SelectCamPanel;
class VelorDataManager;
class VisionMainImpl;
class VisionMainIntf;
class WhiteboardUIIntf;

class ViewerBarPanel : public StageViewBar, public Ui_ViewerBarPanel
{
    Q_OBJECT
public:
    // How long a camera stays connected in a slot before it becomes a favourite.
    static constexpr int FavoriteDelayMs = 180000;

    // `stage` is also the parent. `controller` is not owned and may be null
    // (then the view and full-screen entries reach no controller).
    // `cameraSource` answers the camera slots; null means `controller`. When
    // given, it is also handed to the two selection panels, which then do
    // not acquire the live-view module themselves.
    ViewerBarPanel(VisionMainImpl* controller, OverlappedWidget* stage, VisionMainIntf* cameraSource = nullptr);
    ~ViewerBarPanel() override;

    // Operations of the stage.
    void setHighResolutionEnabled(bool enabled) override;
    void setFormatSeleteionEnabled(bool enabled) override;
    void updateZX3SelectedFormat(int index) override;
    void updateHQ8NSelectedFormat(int index) override;
    void updateSelectedFormat(bool highResolution) override;
    void setFullScreenSelected(bool on) override;
    void updateString() override;
    void setDisplayModeChecked(bool originalSize) override;
    void setToolbarChecked(bool on) override;

    // For tests and the stage: the parts the bar is made of.
    SelectCamPanel* mainSelectPanel() const { return mainCamPanel; }
    SelectCamPanel* pipSelectPanel() const { return pipCamPanel; }
    QMenu* viewMenu() const;
    QMenu* formatMenu() const;
    QMenu* zx3Menu() const;
    QMenu* hq8nMenu() const;
    QAction* toolbarAction() const { return actToolbar; }
    QAction* mediaLibraryAction() const { return actMediaLibrary; }
    QAction* fitToScreenAction() const { return actFitToScreen; }
    QAction* originalSizeAction() const { return actOriginalSize; }
    QAction* fullScreenAction() const { return actFullScreen; }
    QList<QAction*> formatActions() const { return {actFormatNormal, actFormatHigh}; }
    QList<QAction*> zx3Actions() const { return zx3ResolutionActions; }
    QList<QAction*> hq8nActions() const { return hq8nQualityActions; }
    QTimer* favoriteTimer(int priority) const;
    QList<QString> favorites() const { return favoriteCams; }
    const QList<CameraObjectIntf*>& heldCameraList() const { return heldCameras; }

public slots:
    void enterFullScreenSelected(bool on);
    void switchMediaLibraryVisible(bool show);
    void onMediaLibraryShowed();
    void onMediaLibraryHidden();
    void originalModeClicked();
    void fitToScreenModeClicked();
    void enterComparison();
    void enterWhiteboard();
    void showSelectPanel();
    void showSelectPanelPip();
    void showPipBtn(bool visible);
    void dataManagerReady();
    void favoriteDocCamsChanged(QList<QString> ids);
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void addMainToMyPadlens();
    void addSubToMyPadlens();
    void addThirdToMyPadlens();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void buildMenus();
    void connectCamera(CameraObjectIntf* camera);
    void addToMyPadlens(int priority);
    void placeSelectPanel(SelectCamPanel* panel, QWidget* anchor);
    CameraObjectIntf* slotCamera(int priority) const;

    CamMenu* viewMenuPtr = nullptr;
    CamMenu* formatMenuPtr = nullptr;
    QActionGroup* viewModeGroup = nullptr;
    QActionGroup* formatGroup = nullptr;
    QAction* actToolbar = nullptr;
    QAction* actMediaLibrary = nullptr;
    QAction* actFitToScreen = nullptr;
    QAction* actOriginalSize = nullptr;
    QAction* actFullScreen = nullptr;
    QAction* actFormatNormal = nullptr;
    QAction* actFormatHigh = nullptr;
    QActionGroup* zx3Group = nullptr;
    CamMenu* zx3MenuPtr = nullptr;
    QList<QAction*> zx3ResolutionActions;
    QActionGroup* hq8nGroup = nullptr;
    CamMenu* hq8nMenuPtr = nullptr;
    QList<QAction*> hq8nQualityActions;
    VisionMainImpl* controller = nullptr;
    VisionMainIntf* cameraSource = nullptr;
    MediaLibraryIntf* mediaLibrary = nullptr;
    OverlappedWidget* stage = nullptr;
    VelorDataManager* dataManager = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    QList<QString> favoriteCams;
    QList<CameraObjectIntf*> heldCameras;
    ImageComparsionIntf* imageComparsion = nullptr;
    WhiteboardUIIntf* whiteboard = nullptr;
    SelectCamPanel* mainCamPanel = nullptr;
    SelectCamPanel* pipCamPanel = nullptr;
    QTimer* favoriteTimers[3] = {nullptr, nullptr, nullptr};
};
