#pragma once

#include "ModulePattern.h"
#include "VelorDataManager.h"
#include "VisionMainIntf.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <atomic>

class CameraObjectIntf;
class ImageComparsionIntf;
class KiruVisionCameraBase;
class OverlappedWidget;
class QTimer;
class WhiteboardUIIntf;
class WifiConnectionDialog;

// The live-view module: the one place that decides which camera is shown
// where. It keeps the main, sub and third camera slots, picks the main camera
// from the stored choice, starts and retries streams, handles wireless
// ownership and passwords, and creates the live-view pages.
class VisionMainImpl : public VisionMainIntf
{
    Q_OBJECT
public:
    // A slot whose stream answered "try again later" is retried this often...
    static constexpr int RetryIntervalMs = 3000;
    // ...up to this many times before "Connection failed" is shown.
    static constexpr int RetryLimit = 11;
    // The stored wireless cameras are searched by address this long after start.
    static constexpr int SearchByIpDelayMs = 10000;
    // Tests shorten both delays; instances made afterwards use the new values.
    static void setTimingForTesting(int retryIntervalMs, int searchByIpDelayMs);
    // Stream settings applied when none are stored.
    static constexpr unsigned DefaultBitrate = 1300234;

    void release() override;
    QWidget* allocateVisionMainWidget(QWidget* parent) override;
    void releaseVisionMainWidget(QWidget* page) override;
    void printVisionImage(QWidget* page) override;
    QImage getVisionImage(QWidget* page) override;
    void updateLanguageUI(QWidget* page) override;
    void showViewBar(QWidget* page, bool show) override;
    void enterFullScreen(QWidget* page) override;
    void leaveFullScreen(QWidget* page) override;
    void setVisionDisplayMode(QWidget* page, bool originalSize) override;
    bool getVisionDisplayMode(QWidget* page) override;
    void connectAndSetCamera(CameraObjectIntf* camera, VisionMainIntf::CameraPriority priority) override;
    void stopCamera(VisionMainIntf::CameraPriority priority) override;
    QWidget* getMainVisionComparisonWidget() override;
    QWidget* getCameraVisionWidget(VisionMainIntf::CameraPriority priority) override;
    CameraObjectIntf* getCameraObject(VisionMainIntf::CameraPriority priority) override;
    void replaceMainWithSub() override;
    void replaceSubWithThird() override;
    void replaceMainWithSubAndThird() override;
    void holdMainCamera(CameraObjectIntf* camera) override;
    void holdPipWebCamera(CameraObjectIntf* camera) override;
    bool isConnecting(VisionMainIntf::CameraPriority priority) override;
    void syncSelectPanelLocation() override;
    int getNumberOfCameras() override;

    // Called by the stage when its display mode is set.
    void emitDisplayModeChange(bool originalSize);

    // For tests and diagnostics.
    int retryCount(VisionMainIntf::CameraPriority priority) const;
    int lastStreamResult(VisionMainIntf::CameraPriority priority) const;
    // The box shown while a wireless camera is taken over, made when first
    // needed.
    WifiConnectionDialog* connectionDialog();

public slots:
    void showViewBarSelected(bool show);
    void enterFullScreenSelected();
    void leaveFullScreenSelected();

private slots:
    void dataManagerReady();
    void cameraDetected(CameraObjectIntf* camera);
    void cameraRemoved(CameraObjectIntf* camera);
    void cameraConnected(QString id);
    void cameraDisconnected(QString id);
    void cameraStreamingAborted(QString id);
    void passwordFailed(QString id);
    void updatePadlensOwnStatus(QString id);
    void wifiCameraIsStealed(QString id);
    void mainVisionChanged(VelorDataManager::VISION_TYPE type, QString id);
    void wifiPasswordChanged(QString id, QString password);
    void retryMainWifiCamera();
    void retrySubWifiCamera();
    void retryThirdWifiCamera();
    void connectionCanceled();
    void searchByIpResult(bool found);
    void doSearchIp();
    void imageComparsionStarted();
    void imageComparsionEnd();
    void whiteboardModeStarted();
    void whiteboardEndBackToMain();
    void showWarning(const QString& text);

private:
    friend class ModuleInstance<VisionMainImpl>;
    VisionMainImpl();
    ~VisionMainImpl() override;

    // Everything the controller keeps per slot.
    struct Slot
    {
        CameraObjectIntf* camera = nullptr;
        bool connecting = false;
        int retryCount = 0;
        int streamResult = 0;
        QTimer* retryTimer = nullptr;
    };

    Slot* slot(int priority);
    const Slot* slot(int priority) const;
    // The first slot (main, sub, third) holding `camera`, or -1.
    int slotOf(const CameraObjectIntf* camera) const;
    void clearConnectingOfId(const QString& id);
    void placeInSlot(int priority, CameraObjectIntf* camera, CameraObjectIntf* previous);

    OverlappedWidget* stageOf(QWidget* page) const;
    void connectCameraSignals(CameraObjectIntf* camera);
    bool checkAndSetupCameraSource(CameraObjectIntf* camera, bool* storesChoice);
    bool checkAndSetupSubCameraSource(CameraObjectIntf* camera);
    bool checkAndSetupThirdCameraSource(CameraObjectIntf* camera);
    bool connectCamera(CameraObjectIntf* camera, int priority);
    void reactToStartResult(CameraObjectIntf* camera, int priority, int result);
    void applyStreamSettings(CameraObjectIntf* camera);
    // Hands a wireless camera the password stored for it, if any.
    void applyStoredPasscode(CameraObjectIntf* camera);
    void retryTick(int priority);
    void storeMainVision();
    bool wirelessChoicePending() const;
    void queueWarning(const char* text);

    QList<QWidget*> visionWidgets;
    Slot cameraSlots[3];
    QList<CameraObjectIntf*> cameras;
    KiruVisionCameraBase* cameraBase = nullptr;
    QWidget* mainView = nullptr;
    QWidget* mainComparisonView = nullptr;
    QWidget* subView = nullptr;
    QWidget* thirdView = nullptr;
    VelorDataManager* dataManager = nullptr;
    VelorDataManager::VISION_TYPE mainVisionType = VelorDataManager::VISION_TYPE(0);
    QString mainVisionId;
    ImageComparsionIntf* imageComparsion = nullptr;
    CameraObjectIntf* heldMainCamera = nullptr;
    CameraObjectIntf* heldPipWebCamera = nullptr;
    WifiConnectionDialog* wifiDialog = nullptr;
    bool userRequested = false;
    bool stealTipShown = false;
    CameraObjectIntf* requestedCamera = nullptr;
    bool inImageComparsion = false;
    // Ids of the cameras that were sent a password: their refusal means a
    // wrong password, not a missing one.
    QSet<QString> passcodeSent;
    bool askingPassword = false;
    std::atomic<bool> settingCamera{false};
    WhiteboardUIIntf* whiteboardUI = nullptr;
};
