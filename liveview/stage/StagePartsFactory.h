#pragma once
// Where the live-view stage gets the widgets of other subsystems and its
// capture, print, push and read-aloud work. The default factory makes the
// ports' stand-ins (StagePorts.h) and features that do nothing; a program
// that has the real widgets installs a factory of its own before the first
// live-view page is made.

#include <QImage>
#include <QRect>

// Registers the stage's compiled-in images (kept in a static library, they
// are not registered by themselves). Safe to call any number of times.
void ensureStageResources();

class OverlappedWidget;
class QWidget;
class VisionMainIntf;
class StagePanel;
class StageAnnotationBar;
class StageStylePanel;
class StageRecordPage;
class StageCapturePage;
class StageSpeechPage;
class StageTeachToolPage;
class StageContCapturePanel;
class StageViewBar;
class StageRecTimer;
class StageTimeLapseStatus;
class StageAreaCapture;
class StageSpeechView;
class PushImageProgressBar;

// The stage's capture, merge, save, area capture, print, push and read-aloud
// operations, which the stage forwards here. Every hook does nothing by
// default (no picture, nothing to stop). One object per stage, made after
// the stage's children exist and deleted before they go.
class StageFeatures
{
public:
    virtual ~StageFeatures() = default;

    virtual void printCurrentVision() {}
    virtual QImage getCurrentVisionWithCanvas() { return QImage(); }
    virtual void saveOverlayImage(QImage, bool) {}
    virtual void saveHQOverlayImage(QImage, bool) {}
    virtual void saveOverlayImageWithArea(QImage, QRect) {}
    virtual void overlayImageWithCanvasInMainThread(QImage, bool) {}
    virtual void resetLastOverlayImage() {}
    virtual void switchAreaCapture() {}
    // Leaves area capture; the default does what the overlay alone can.
    virtual void endAreaCapture();
    virtual void captureOneVisionArea(QRect) {}
    virtual void pushImage() {}
    virtual void fullVisionTTS() {}
    virtual void areaTTS() {}
    virtual void startTTS() {}
    virtual void resetTts() {}
    virtual void updateTTSOptions() {}
    // Stops speech; answers whether a speech engine had been acquired.
    virtual bool stopSpeech() { return false; }

protected:
    explicit StageFeatures(OverlappedWidget* stage)
        : stage(stage)
    {
    }
    OverlappedWidget* stage;
    friend class StagePartsFactory;
};

class StagePartsFactory
{
public:
    virtual ~StagePartsFactory() = default;

    // The factory in force; never null.
    static StagePartsFactory* instance();
    // Installs `factory` (not owned); null restores the default. A factory
    // outlives the panel rows made while it is in force: they make their
    // pages and panels with it when these are first shown.
    static void setInstance(StagePartsFactory* factory);

    // Camera pages and the speech options may be any widget: the rows reach
    // their buttons by object name and their operations through StagePanels.
    // First-row pages; `livePage` is the live-view page.
    virtual QWidget* createCameraControlBar(QWidget* parent);
    virtual QWidget* createImageAdjustMenu(QWidget* parent);
    virtual StageAnnotationBar* createAnnotationBar(QWidget* parent);
    virtual StageRecordPage* createRecordPage(QWidget* parent, QWidget* livePage);
    virtual StageCapturePage* createCapturePage(QWidget* parent);
    virtual StageSpeechPage* createSpeechPage(QWidget* parent);
    virtual StageTeachToolPage* createTeachToolPage(QWidget* parent);

    // Second-row panels: camera adjustment pages 0 to 7 in the order of
    // SecondLayerWidget::WIDGET_INDEX, annotation style panels 8 to 11.
    virtual QWidget* createAdjustmentPanel(int index, QWidget* parent);
    virtual StageStylePanel* createStylePanel(int index, QWidget* parent);
    virtual StageContCapturePanel* createContCapturePanel(QWidget* parent);
    virtual QWidget* createTtsOptionsPanel(QWidget* parent);

    virtual StageViewBar* createViewBar(VisionMainIntf* controller, OverlappedWidget* stage);
    virtual StageRecTimer* createRecTimer(QWidget* parent);
    virtual StageTimeLapseStatus* createTimeLapseStatus(QWidget* parent);
    virtual StageAreaCapture* createAreaCapture(QWidget* parent);
    virtual StageSpeechView* createSpeechView(QWidget* parent);
    virtual PushImageProgressBar* createPushProgressBar(QWidget* parent);

    virtual StageFeatures* createFeatures(OverlappedWidget* stage);

    // Re-translates a page or panel this factory made; the default knows the
    // ports (StagePanel).
    virtual void updatePanelString(QWidget* panel);
    // Takes the hover look off a panel's buttons after an outside
    // application was opened.
    virtual void patchPanelHover(QWidget* panel);
};
