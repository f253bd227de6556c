#pragma once

#include "ui_FirstLayerWidget.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class KiruVisionCameraBase;
class StagePartsFactory;
class VisionMainIntf;
class StageAnnotationBar;
class StageRecordPage;
class StageCapturePage;
class StageSpeechPage;
class StageTeachToolPage;

// A page of the first row, made when it is first reached: through the handle
// (it converts to the page's pointer, so `row->captureCtrl->...` makes the
// page if need be) or when the row shows it. whenMade() runs a hook on the
// page as soon as it exists (at once when it does); madeOrNull() looks
// without making. The page starts from the state announced before it was
// made (see StagePartsFactory), so it shows what a page made with the row
// shows.
template <class Page>
class FirstRowPage
{
public:
    Page* get() const
    {
        if (!made) {
            made = true;
            page = maker ? maker() : nullptr;
            std::vector<std::function<void(Page*)>> hooks = std::move(pending);
            pending.clear();
            for (const auto& hook : hooks) {
                if (page)
                    hook(page);
            }
        }
        return page;
    }
    operator Page*() const { return get(); }
    Page* operator->() const { return get(); }
    Page* madeOrNull() const { return page; }
    void whenMade(std::function<void(Page*)> hook)
    {
        if (!made)
            pending.push_back(std::move(hook));
        else if (page)
            hook(page);
    }

private:
    friend class FirstLayerWidget;
    std::function<Page*()> maker;
    mutable Page* page = nullptr;
    mutable bool made = false;
    mutable std::vector<std::function<void(Page*)>> pending;
};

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

    // The pages, owned by the row, made by the parts factory in force when
    // the row was made. The record page is made with the row: it keeps the
    // camera recording's state and starts the recorder helper.
    FirstRowPage<QWidget> docCamCtrlBase;
    FirstRowPage<QWidget> imgAdjustPanel;
    FirstRowPage<StageAnnotationBar> annotationCtrl;
    FirstRowPage<StageRecordPage> recordCtrl;
    FirstRowPage<StageCapturePage> captureCtrl;
    FirstRowPage<StageSpeechPage> ttsCtrl;
    FirstRowPage<StageTeachToolPage> teachToolCtrl;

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
    // The pages made so far, in the order above.
    QList<QWidget*> madePages() const;
    // What every page gets when it is made.
    void settlePage(QWidget* page);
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
