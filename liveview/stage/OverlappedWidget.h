#pragma once

#include "StageGeometry.h"
#include "VisionMainIntf.h"

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class AnnotationIntf;
class OverlayIntf;
class VisorIntf;
class SpotlightIntf;
class ImageComparsionIntf;
class ClassIntf;
class KiruVisionCameraBase;
class CameraObjectIntf;
class VelorCheck4ProjectIntf;
class VelorDataManager;
class ClickLabel;
class MajorControlPanel;
class FirstLayerWidget;
class SecondLayerWidget;
class MouseDragDetectionWidget;
class PipWidget;
class PipBarPanel;
class StageViewBar;
class StageRecTimer;
class StageTimeLapseStatus;
class StageAreaCapture;
class StageSpeechView;
class PushImageProgressBar;
class StageFeatures;

// The stage of the live view: the one widget that fills the live-view page.
// At the bottom lies the main camera's view (the controller's; the stage only
// borrows it), inside it the picture-in-picture, the annotation surface, the
// drag overlay, the area-capture overlay and the speech view; beside them the
// visor and spotlight overlays, the view bar, the main control bar, the two
// panel rows, the recording timer, the time-lapse status, the push progress
// bar and three click labels. The stage owns the geometry of all of them.
//
// Everything runs in the GUI thread. layoutMutex (recursive) is held by every
// layout and picture-state change; zoomMutex is taken inside it, never the
// other way round; overlayMutex guards the merge of the canvas onto frames.
class OverlappedWidget : public QWidget
{
    Q_OBJECT
public:
    // The page of the first panel row (the numbers of FirstLayerWidget::widgetID).
    enum widgetID {
        CameraControls = 0,
        Annotation = 1,
        Recording = 2,
        Capture = 3,
        PresentationTools = 4,
    };
    static constexpr int ViewBarHideDelayMs = 3000;
    static constexpr int ControlBarRepaintDelayMs = 500;

    // Sets the members to their initial values and creates nothing else.
    explicit OverlappedWidget(QWidget* parent = nullptr);
    ~OverlappedWidget() override;

    // Builds the children, wires them and sets the initial state.
    void constructWidget(VisionMainIntf* controller);

    // Operations of the controller on behalf of VisionMainIntf.
    void setOriginalMode(bool original);
    bool isCurrentOriginalMode() const { return originalMode; }
    void setFullScreenMode(bool on);
    void enableViewPanel(bool enabled);
    void printCurrentVision();
    QImage getCurrentVisionWithCanvas();
    void updateString();

    // Called by the main control bar's page buttons.
    void showHideWidget(OverlappedWidget::widgetID id, bool show);
    // The part of the picture on screen in original-size mode, in the pixels
    // of an image of `imageSize`.
    QRect getOrigianlSizeBaseVisionRect(QSize imageSize);
    // The picture rectangle inside an area of that size.
    QRect countAndAdjustVisionRect(QSize area);
    // Re-checks whether the picture may be dragged.
    void checkOriginalModeMoveable();

    // The native picture size as it counts (swapped while turned a quarter).
    QSize countedVisionSize() const;
    // Heights above and below the picture area in the current layout.
    int barTopHeight() const;
    int barBottomHeight() const;
    // Calls `f` with each overlay module over the picture (the visor, then the
    // spotlight) and its overlay, where both were made.
    void forEachOverlay(const std::function<void(OverlayIntf&, QWidget*)>& f) const;
    // Lays the picture-in-picture widget over the picture, its inset clear
    // of a pinned first row; the rest of the layout stays as it is.
    void placePip();

signals:
    void autoHidePanelWidget();
    void emitOverlayImageWithCanvasInMainThread(QImage image, bool inSeries);

public slots:
    void syncChildrenSizes();
    void onVisionResolutionChanged(int width, int height);
    void updateUIWhenTunning(bool tuning);
    void setCanvasZoom(double factor);
    void setCanvasMirror(bool mirrored);
    void setCanvasRotation(uint degrees);
    void dragVisionPosition(QPoint delta);
    void teachingShowed(QWidget* overlay);
    void moveTimeLpc2RightPos();

    // Sub-panels of the second row.
    void showSubBrightness();
    void showSubContrast();
    void showSubEffect();
    void showSubManualFocus();
    void showSubMisc();
    void showSubWhiteBalance();
    void showSubExposure();
    void showSubStraighten();
    void showSubAnnoColor();
    void showSubAnnoShape();
    void showSubAnnoText();
    void showSubAnnoLineStyle();
    void showSubContCapture();
    void showTTSOptions(QWidget* button);
    void hideTTSOptions();

    // Auto-hiding, full screen and the view bar.
    void autoHideFirstLayerDetected();
    void autoHideSecondLayerDetected();
    void autoHideMajorControlPanelDetected();
    void showViewBarPanel();
    void hideViewBarPanel();
    void mouseEnterViewBarPanel();
    void mouseLeaveViewBarPanel();
    void showMajorControlPanel();

    // Picture-in-picture, the comparison's end and camera events.
    void showPipMode(bool on);
    void pipHide();
    void visionRemoved(VisionMainIntf::CameraPriority priority);
    void inAnnotationPipHide();
    void updateConnectStatus();
    void onSwitchBackToVision();
    void visionConnect(QString id);
    void visionDisconnect(QString id);

    // Video formats of the main camera.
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
    void enableSwitchFormat(bool enabled);
    void onOpenVideoResolutionChanged(bool highResolution);
    void onOpenZX3VideoResolutionChanged(int index);
    void onOpenHQ8NVideoResolutionChanged(int index);

    void setPushImageEnabledChanged(bool enabled);
    void resetLastOverlayImage();

    // Forwarded to the capture, print, push and read-aloud features.
    void saveOverlayImage(QImage image, bool inSeries);
    void saveHQOverlayImage(QImage image, bool inSeries);
    void saveOverlayImageWithArea(QImage image, QRect area);
    void overlayImageWithCanvasInMainThread(QImage image, bool inSeries);
    void switchAreaCapture();
    void endAreaCapture();
    void captureOneVisionArea(QRect area);
    void pushImage();
    void fullVisionTTS();
    void areaTTS();
    void startTTS();
    void resetTts();
    void updateTTSOptions();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // The stage's parts and state. They are public so that the capture, print,
    // push and read-aloud features (StageFeatures) can reach them; only the
    // stage and those features change them.
    AnnotationIntf* annotation = nullptr;
    VisorIntf* visor = nullptr;
    SpotlightIntf* spotlight = nullptr;
    // The main camera's view: borrowed from the controller, given back (taken
    // out of the stage) before the stage's children are destroyed.
    QPointer<QWidget> cameraView;
    // The overlays inside the borrowed view are guarded: should the view go
    // first, they go with it and the stage sees null.
    QPointer<QWidget> canvasWidget;
    QWidget* visorWidget = nullptr;
    QWidget* spotlightWidget = nullptr;
    MajorControlPanel* majorControlPanel = nullptr;
    StageViewBar* viewerBarPanel = nullptr;
    FirstLayerWidget* firstLayer = nullptr;
    SecondLayerWidget* secondLayer = nullptr;
    StageRecTimer* timerBase = nullptr;
    StageTimeLapseStatus* timeLapseStatus = nullptr;
    int currentWidgetId = CameraControls;
    QWidget* subPanelPage = nullptr;
    QWidget* subPanelButton = nullptr;
    QPointer<StageAreaCapture> areaCapture;
    VelorCheck4ProjectIntf* checker = nullptr;
    VelorDataManager* dataManager = nullptr;
    double zoomFactor = 1.0;
    QMutex zoomMutex;
    QRecursiveMutex layoutMutex;
    QMutex overlayMutex;
    QPointer<StageSpeechView> speechView;
    bool viewPanelEnabled = true;
    VisionMainIntf* visionMain = nullptr;
    bool fullScreen = false;
    ClickLabel* openBottomLabel = nullptr;
    ClickLabel* openTopLabel = nullptr;
    ClickLabel* leaveFullScreenLabel = nullptr;
    bool originalMode = false;
    int visionWidth = 0;
    int visionHeight = 0;
    int dragOffsetY = 0;
    int dragOffsetX = 0;
    bool visionReady = false;
    QPointer<MouseDragDetectionWidget> dragWidget;
    ImageComparsionIntf* imageComparison = nullptr;
    bool quarterTurn = false;
    QTimer viewBarHideTimer;
    QImage lastOverlayImage;
    QPointer<PipWidget> pipWidget;
    PipBarPanel* pipBar = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    CameraObjectIntf* pipCamera = nullptr;
    bool pipShown = false;
    bool pushPending = false;
    ClassIntf* classModule = nullptr;
    QRect visionRect;
    PushImageProgressBar* pushProgressBar = nullptr;
    // Capture, print, push and read aloud (StagePartsFactory::createFeatures).
    std::unique_ptr<StageFeatures> features;

private:
    void buildChildren();
    void connectCamera();
    void connectPanels();
    void connectModules();
    void showSubPanel(int index, QWidget* page, const char* buttonName);
    void showSubPanelAt(int index, QWidget* page, QWidget* button);
    void placeSecondLayer();
    void updateFormatMenu(bool requireConnected);
    CameraObjectIntf* mainCamera() const;
};
