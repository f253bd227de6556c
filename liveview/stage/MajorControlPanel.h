#pragma once

#include "ui_MajorControlPanel.h"

#include <QWidget>

class OverlappedWidget;
class KiruVisionCameraBase;
class VisionMainIntf;
class ImageComparsionIntf;
class QToolButton;

// The main button bar of the live view: five page buttons that open the pages
// of the first panel row, the logo, the suite version and the widget-mode
// button. The page buttons are usable only while the main camera streams for
// this program. In full screen the bar reports, through mouseLeaveTimeOut(),
// that the pointer has been away from it for HideDelayMs.
class MajorControlPanel : public QWidget, public Ui_MajorControlPanel
{
    Q_OBJECT
public:
    static constexpr int HideDelayMs = 4000;
    // Tests shorten the delay; the behaviour is the same.
    void setLeaveDelay(int ms) { leaveDelayMs = ms; }

    // `controller` null: the live-view module is acquired here and released
    // at destruction; otherwise it is used as given and not released.
    explicit MajorControlPanel(OverlappedWidget* stage, VisionMainIntf* controller = nullptr);
    ~MajorControlPanel() override;

    // Sizes the button container to the five buttons and their spacing.
    void reLayoutPanel();
    void setIsAutoHide(bool on);
    bool isAutoHide() const { return autoHide; }
    bool isHideReady() const { return hideReady; }
    void updateString();

signals:
    void mouseLeaveTimeOut();

public slots:
    void visionConnect(QString id);
    void visionDisConnect(QString id);
    void clickControl(bool checked);
    void clickAnno(bool checked);
    void clickRecord(bool checked);
    void clickCapture(bool checked);
    void clickTeachTool(bool checked);
    void uncheckMajorControl();
    void imageComparsionEnd();
    void showWidgetMode();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void clickPage(QToolButton* button, int page, bool checked);
    void setPageButtonsEnabled(bool enabled);
    void stopHideTimer();
    QList<QToolButton*> pageButtons() const;

    OverlappedWidget* stage;
    QToolButton* checkedButton = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    VisionMainIntf* visionMain = nullptr;
    int hideTimer = 0;
    bool hideReady = true;
    bool autoHide = false;
    ImageComparsionIntf* imageComparison = nullptr;
    bool ownsVisionMain = false;
    int leaveDelayMs = HideDelayMs;
};
