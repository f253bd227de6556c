#pragma once
// Miniband's only window: a frameless, always-on-top strip of buttons (camera,
// Record, Capture, show or hide the picture, Close) above the live picture of
// the main document camera. The camera button swaps the tool buttons for the
// camera control panel and back. The camera library reports and delivers in
// the GUI thread, so the camera state needs no lock of its own.

#include "DocCamManagerEventListener.h"
#include "VelorDataManager.h"
#include "ui_WidgetModeToolBar.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class DesktopGrabber;
struct ScreenPicture;
class DocCamManager;
class DocCamVisionControl;
class KiruDocCam;
class ProgramTranslator;
class VelorCheck4ProjectIntf;
class VelorRecorderConnector;
class WidgetModeDocCamCtrlPanel;

// What the toolbar reaches outside itself; tests replace parts of it.
struct WidgetModeServices
{
    // The recorder program; empty: the helper installed beside the suite.
    QString recorderProgram;
    // The screens' geometries in index order; empty: the desktop's.
    std::function<QList<QRect>()> screens;
    // The desktop's picture; empty: the primary screen grabbed whole.
    std::function<QImage()> grabDesktop;
    // Where the desktop is read when grabDesktop is empty; empty: the
    // session's way (X11 grab or the desktop portal), made on first use.
    std::function<DesktopGrabber*(QObject* parent)> makeGrabber;
};

class WidgetModeToolBar : public QWidget, public DocCamManagerEventListener, public Ui::WidgetModeToolBar
{
    Q_OBJECT
public:
    // Camera status (why no picture runs).
    enum CameraStatus {
        StatusNone = 0,
        StatusBusy = 1,            // the start failed and is retried
        StatusPasswordRefused = 2, // the wireless camera refused its password
        StatusNoWirelessCamera = 3, // the wireless source names no camera
        StatusHeldElsewhere = 4,   // the wireless camera is held by another computer
    };
    enum Source {
        SourceUsb = 0,
        SourceWireless = 2,
    };
    static constexpr int RetryMs = 2000;
    static constexpr int AnimationMs = 300;

    explicit WidgetModeToolBar(QWidget* parent = nullptr, WidgetModeServices services = {});
    ~WidgetModeToolBar() override;

    // Tests and the program's journey look at these.
    WidgetModeDocCamCtrlPanel* controlPanel() const { return m_panel; }
    KiruDocCam* cameraInUse() const { return m_camera; }
    bool isStreaming() const { return m_streaming; }
    int cameraStatus() const { return m_cameraStatus; }
    int cameraSource() const { return m_source; }
    bool retryPending() const { return m_retryTimer.isActive(); }
    VelorRecorderConnector* recorderLink() const { return m_recorder; }
    // Where the toolbar stands on its screen: the available area's right end.
    static QPoint homePosition(const QRect& available, int width);
    // The recorder program this toolbar starts.
    static QString defaultRecorderProgram();
    // The rectangle to record for a window centred on `centre`: the first
    // screen holding it; an empty rectangle when none does.
    static QRect screenUnder(const QList<QRect>& screens, const QPoint& centre);
    static QString macText(const unsigned char bytes[6]);

signals:
    void triggerTimerInNormalThread();

public slots:
    void showHideVision(bool hide);
    void recordUIChangedWithStatus(uint status);
    void changeLanguage(QString lang);
    QWidget* getVisionContainer();
    void docCamBtnClicked(bool checked);
    void startRecording(bool checked);
    void startStopRecording(bool checked);
    void docCamConnectedChangedUI(QString id = QString());
    void docCamDisconnectedChagnedUI();
    void dataManagerReady();
    void curMainVisionChanged(VelorDataManager::VISION_TYPE type, QString id);
    void wifiPasswordChanged(QString mac, QString passcode);
    void selectOneDocCam();
    void timerInNormalThread();
    void startCapture();

public:
    void kiruDocCamDetected(KiruDocCam* camera) override;
    void kiruDocCamRemoved(KiruDocCam* camera) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildLayoutStates();
    void applyLayoutState(bool panel);
    void setCameraSourceType(int source);
    void currentWifiCameraChanged(const QString& mac);
    bool checkAndSetupCameraSource(KiruDocCam* camera);
    void startVideoStream();
    void stopVideoStream();
    void unSelectDocCam();
    void setCameraStatus(int status);
    void showWarning(const QString& text);
    void captureTaken(const ScreenPicture& picture);
    void screenRecordingFailed(int reason);
    QList<QRect> screenGeometries() const;

    WidgetModeServices m_services;
    WidgetModeDocCamCtrlPanel* m_panel = nullptr;
    DocCamManager* m_manager = nullptr;
    bool m_listening = false;
    DocCamVisionControl* m_control = nullptr;
    KiruDocCam* m_camera = nullptr;
    VelorDataManager* m_broker = nullptr;
    int m_source = SourceUsb;
    QString m_wirelessMac;
    QList<KiruDocCam*> m_detected;
    bool m_selected = false;
    QTimer m_retryTimer;
    QString m_mainUsbId;
    QString m_openId;
    int m_cameraStatus = StatusNone;
    bool m_streaming = false;
    bool m_panelListening = false;
    VelorCheck4ProjectIntf* m_checker = nullptr;
    VelorRecorderConnector* m_recorder = nullptr;
    DesktopGrabber* m_grabber = nullptr;
    std::unique_ptr<ProgramTranslator> m_translator;

    // The two layout states: every moving widget's place in each.
    struct Placement
    {
        QWidget* widget;
        QPoint tools;
        QPoint panel;
    };
    QList<Placement> m_placements;
    bool m_panelState = false;
};
