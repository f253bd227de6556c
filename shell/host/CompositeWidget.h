#pragma once
// The module host: central widget of the main window and the one place where
// Corvik2's modules meet. It owns the broker client, acquires the modules and
// the camera base once the broker is ready, places the modules' widgets,
// keeps the menus in step, routes menu commands, switches screens, runs full
// screen, decides whether the program may close, and releases everything in
// a fixed order when it is deleted.

#include "LanguageSwitcher.h"

#include <QPixmap>
#include <QWidget>

class CameraObjectIntf;
class ClassManagementIntf;
class ImageComparsionIntf;
class KiruVision;
class KiruVisionCameraBase;
class MediaLibraryIntf;
class QAction;
class QActionGroup;
class QGridLayout;
class DongleProgressWidget;
class SettingIntf;
class UploadIntf;
class VelorDataManager;
class VelorTitleWidget;
class VisionMainIntf;
class WhiteboardUIIntf;
namespace Ui {
class CompositeWidget;
}

class CompositeWidget : public QWidget
{
    Q_OBJECT
public:
    CompositeWidget(KiruVision* mainWindow, QWidget* parent);
    ~CompositeWidget() override;

    static constexpr int FrameWidth = 8;
    // The media library panel and the upload module are not needed for the
    // first picture: they are built this long after the main camera's first frame (time for it to
    // be painted), after FirstPictureFallbackMs when no frame comes, or at
    // once when the panel is asked for.
    static constexpr int AfterFirstPictureMs = 100;
    static constexpr int FirstPictureFallbackMs = 1500;

    // Asked by the main window's close: false keeps the program running.
    bool exitAPCheck();
    void updateString();
    // Acquires the modules and places the live view; runs once. The media
    // library panel and the upload module follow with buildDeferredModules; the comparison and
    // whiteboard screens are placed when their mode first starts (the
    // modules ask for them through their screen providers).
    void initChildWidgets();
    // Acquires the upload module and places the media library panel; runs
    // once, after initChildWidgets.
    void buildDeferredModules();
    bool deferredModulesBuilt() const { return m_deferredBuilt; }
    // Loads the broker's current language.
    void updateCurrentLanguage();

    // State for the main window and for tests.
    VelorTitleWidget* titleWidget() const;
    VelorDataManager* dataManager() const { return m_dataManager; }
    KiruVisionCameraBase* cameraBase() const { return m_cameraBase; }
    bool childrenBuilt() const { return m_childrenBuilt; }
    bool isFullScreenMode() const { return m_fullScreen; }
    bool isViewBarShown() const { return m_viewBarShown; }
    // The page on show: the live view, comparison or whiteboard container.
    QWidget* currentPage() const;
    QWidget* page(int index) const;
    QWidget* mediaLibraryContainer() const;

public slots:
    // Set-up.
    void initWidgetsAndLanguage();
    void openCheckForUpdate();
    void languageSelected(QAction* action);
    // Dialogs.
    void openAboutDialog();
    void showSettingDialog();
    void showSettingDialog2WifiTab();
    // The wireless-camera firmware notice, while the settings module wants
    // it; one at a time. The notice's check box is stored however it closes.
    void showFwAvailableMessage();
    // The Wi-Fi dongle's busy popup in the middle of the host.
    void showDongleProgress();
    void endDongleProgress();
    // The class list window (the "Class Management..." entry).
    void showClassManagement();
    // View.
    void switchMaxNormal();
    void printCurrentDoccamVision();
    void switchShowViewPanel(bool on);
    void enterFullScreenMode();
    void leaveFullScreenMode();
    void switchMediaLibraryVisible(bool on);
    void mediaLibraryShowed();
    void mediaLibraryHidden();
    void originalModeClicked();
    void fitToScreenModeClicked();
    void displayModeChanged(bool originalSize);
    // Screens.
    void showImageComparsion();
    void hideImageComparsion();
    void imageComparsionEnd2();
    void showWhiteboard();
    void hideWhiteboard();
    // Camera format and source.
    void normalFormatSelected();
    void highResolutionFormatSelected();
    void ResolutionSelected_1024x768();
    void ResolutionSelected_1280x720();
    void ResolutionSelected_1280x960();
    void ResolutionSelected_1920x1080();
    void ResolutionSelected_1920x1200();
    void ResolutionSelected_2592x1944();
    void ResolutionSelected_LOW();
    void ResolutionSelected_MIDDLE();
    void ResolutionSelected_HIGH();
    void onOpenVideoResolutionChanged(bool high);
    void onOpenZX3VideoResolutionChanged(int index);
    void onOpenHQ8NVideoResolutionChanged(int index);
    void enableSwitchFormat(bool allow);
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void cameraSourceChanged(int source);
    void sourceUSBClicked();
    void sourceWifiClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void connectTitleBar();
    void connectModules();
    void disconnectModules();
    CameraObjectIntf* mainCamera() const;
    // Menus for a main camera without (or with) a high-resolution format.
    void disableResolutionMenus();
    void setUpFormatMenus(CameraObjectIntf* camera);
    void setPlainResolutionActionsVisible(bool visible);
    void setZX3ResolutionActionsVisible(bool visible);
    void checkZX3Action(int index);
    QList<QAction*> windowResolutionActions() const;
    // Makes the main camera the first camera of `kind` (0 USB document
    // camera, 1 wireless camera), when there is one.
    void switchSource(int kind);
    QGridLayout* makeContainerLayout(QWidget* container);
    // Allocate and place a mode's screen, in the state the host is in (view
    // bar, full screen, language, accessible names); each runs once.
    void placeComparisonScreen();
    void placeWhiteboardScreen();

    Ui::CompositeWidget* ui;
    KiruVision* m_mainWindow;
    VelorDataManager* m_dataManager = nullptr;
    KiruVisionCameraBase* m_cameraBase = nullptr;
    LanguageSwitcher m_language;

    ImageComparsionIntf* m_imageComparsion = nullptr;
    MediaLibraryIntf* m_mediaLibrary = nullptr;
    VisionMainIntf* m_visionMain = nullptr;
    SettingIntf* m_setting = nullptr;
    DongleProgressWidget* m_dongleProgress = nullptr;
    bool m_fwNoticeOpen = false;
    UploadIntf* m_upload = nullptr;
    WhiteboardUIIntf* m_whiteboard = nullptr;
    ClassManagementIntf* m_classManagement = nullptr;

    QWidget* m_comparsionChild = nullptr;
    QWidget* m_mediaLibraryChild = nullptr;
    QWidget* m_visionMainChild = nullptr;
    QWidget* m_whiteboardChild = nullptr;
    // The class list window the host allocated for its menu entry, on first
    // use; released before the module.
    QWidget* m_classManagementWindow = nullptr;
    QGridLayout* m_comparsionLayout = nullptr;
    QGridLayout* m_mediaLibraryLayout = nullptr;
    QGridLayout* m_visionMainLayout = nullptr;
    QGridLayout* m_whiteboardLayout = nullptr;

    QActionGroup* m_displayModeGroup = nullptr;
    QActionGroup* m_resolutionGroup = nullptr;

    bool m_maximized = false;
    bool m_childrenBuilt = false;
    bool m_deferredBuilt = false;
    bool m_viewBarShown = true;
    bool m_fullScreen = false;

    bool m_framesLoaded = false;
    QPixmap m_frameLeft;
    QPixmap m_frameRight;
    QPixmap m_frameBottom;
    QPixmap m_frameBottomLeft;
    QPixmap m_frameBottomRight;
};
