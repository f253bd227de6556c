#pragma once

#include "ui_FirstLayerWidget.h"

#include <QWidget>

class KiruVisionCameraBase;
class VisionMainIntf;
class StageAnnotationBar;
class StageRecordPage;
class StageCapturePage;
class StageSpeechPage;
class StageTeachToolPage;

// The first panel row above the main control bar: one page at a time (camera
// control bar, image-adjustment menu, annotation tool bar, recording,
// capture, presentation tools, speech), sliding in from the left. It times
// out LeaveDelayMs after the pointer left it unless pinned, and re-arms
// instead while the main camera adjusts.
class FirstLayerWidget : public QWidget, public Ui_FirstLayerWidget
{
    Q_OBJECT
public:
    enum widgetID {
        CameraControls = 0,
        Annotation = 1,
        Recording = 2,
        Capture = 3,
        PresentationTools = 4,
    };
    static constexpr int LeaveDelayMs = 3000;
    // Tests shorten the delay; the behaviour is the same.
    void setLeaveDelay(int ms) { leaveDelayMs = ms; }
    static constexpr int MacPatchDelayMs = 200;

    // `secondLayer` is the second row, `parent` the stage, `livePage` the
    // live-view page (handed on to the recording page). `controller` null:
    // the live-view module is acquired here and released at destruction.
    FirstLayerWidget(QWidget* secondLayer, QWidget* parent, QWidget* livePage, VisionMainIntf* controller = nullptr);
    ~FirstLayerWidget() override;

    void iniWidget(widgetID id);
    void updateString();
    void macOpenUrlPatch();

    bool isLeaveTimedOut() const { return leaveTimedOut; }
    bool isLeaveTimerRunning() const { return leaveTimerId != 0; }
    QWidget* currentPageWidget() const { return currentPage; }

    // The pages, owned by the row.
    QWidget* docCamCtrlBase = nullptr;
    QWidget* imgAdjustPanel = nullptr;
    StageAnnotationBar* annotationCtrl = nullptr;
    StageRecordPage* recordCtrl = nullptr;
    StageCapturePage* captureCtrl = nullptr;
    StageSpeechPage* ttsCtrl = nullptr;
    StageTeachToolPage* teachToolCtrl = nullptr;

signals:
    void startRecTimerBaseTimer(int hours, int minutes, int seconds);
    void stopTimerBaseTimer();
    void pauseTimerBaseTimer(bool paused);
    void recordingStarted();
    void mouseLeaveTimeOut();

public slots:
    void enterPanel();
    void leavePanel();
    void showCtrlBase();
    void showCtrlImgAdj();
    void hideSubPanel();
    void showCtrlTeachToolBase();
    void showCtrlTTS();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void doAnimation(QWidget* to);
    void slideAndRelease(QWidget* to, QWidget* askingButton);
    void stopLeaveTimer();
    void startLeaveTimer();

    QWidget* currentPage = nullptr;
    QWidget* secondLayer = nullptr;
    int leaveTimerId = 0;
    KiruVisionCameraBase* cameraBase = nullptr;
    VisionMainIntf* visionMain = nullptr;
    bool leaveTimedOut = true;
    bool ownsVisionMain = false;
    int leaveDelayMs = LeaveDelayMs;
};
