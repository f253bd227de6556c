#pragma once

#include <QWidget>

#include <array>

class KiruVisionCameraBase;
class StagePartsFactory;
class VisionMainIntf;
class StageAnnotationBar;
class StageStylePanel;
class StageContCapturePanel;
namespace Ui {
class SecondLayerWidget;
}

// The second panel row, standing on the first: one pop-up panel at a time
// (camera adjustment pages, annotation style panels, continuous capture,
// speech options), the row sized to it. It times out LeaveDelayMs after the
// pointer left it, re-arming while the main camera adjusts or a list of the
// text panel is open.
//
// A panel is made when it is first asked for (shown, or reached through
// getWidget), by the parts factory in force when the row was made; it then
// starts from the state announced before it existed (the camera base's
// announced state, the tool bar's last tool), so it shows what a panel made
// with the row would show.
class SecondLayerWidget : public QWidget
{
    Q_OBJECT
public:
    enum WIDGET_INDEX {
        Brightness = 0,
        Contrast = 1,
        Effect = 2,
        ManualFocus = 3,
        Misc = 4,
        WhiteBalance = 5,
        Exposure = 6,
        Straighten = 7,
        AnnoColor = 8,
        AnnoShape = 9,
        AnnoText = 10,
        AnnoLineStyle = 11,
        ContCapture = 12,
        TtsOptions = 13,
    };
    static constexpr int PanelCount = TtsOptions + 1;
    static constexpr int LeaveDelayMs = 3000;
    // Tests shorten the delay; the behaviour is the same.
    void setLeaveDelay(int ms) { leaveDelayMs = ms; }

    // `controller` null: the live-view module is acquired here and released
    // at destruction.
    explicit SecondLayerWidget(QWidget* parent, VisionMainIntf* controller = nullptr);
    ~SecondLayerWidget() override;

    void setWidgetIndex(WIDGET_INDEX index);
    // The panel, made now if it was not yet; null for an index out of range
    // or when the factory makes none.
    QWidget* getWidget(WIDGET_INDEX index);
    // The panel if it has been made, else null; makes nothing.
    QWidget* madeWidget(WIDGET_INDEX index) const;
    void setAnnoBase(StageAnnotationBar* toolBar);
    void updateString();

    bool isLeaveTimedOut() const { return leaveTimedOut; }
    QWidget* currentPanelWidget() const { return currentPanel; }

signals:
    void mouseLeaveTimeOut();

public slots:
    void enterPanel();
    void leavePanel();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void stopLeaveTimer();
    void restartLeaveTimer();
    QWidget* makePanel(int index);
    StageStylePanel* stylePanel(int index);

    Ui::SecondLayerWidget* form = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    VisionMainIntf* visionMain = nullptr;
    QWidget* currentPanel = nullptr;
    int leaveTimerId = 0;
    bool leaveTimedOut = true;
    bool ownsVisionMain = false;
    int leaveDelayMs = LeaveDelayMs;
    StagePartsFactory* factory = nullptr;
    StageAnnotationBar* annotationBar = nullptr;
    // The tool the bar last announced; -1 before its first announcement.
    int announcedTool = -1;
    // Panels in the order of WIDGET_INDEX, null until made; owned by the row
    // as its children.
    std::array<QWidget*, PanelCount> panels{};
    std::array<bool, PanelCount> made{};
};
