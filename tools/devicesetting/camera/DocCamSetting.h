#pragma once

#include "DocCamManagerEventListener.h"
#include "KiruWDCEventListener.h"
#include "QImageFrameGrabber.h"
#include "VelorDataManager.h"
#include "ui_DocCamSetting.h"

#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

class CameraVisionControl;
class DocCamManager;
class KiruDocCam;
class KiruWirelessDocCam;
class KiruWirelessDongle;
class WifiConnectionDialog;

// The MAC text of a wireless camera ("00-1A-2B-3C-4D-5E"); empty for null.
QString getPadlensMac(KiruWirelessDocCam* camera);

// The camera page of the device-setting tool: lists the USB document cameras
// and the wireless cameras the document-camera library reports, lets the
// teacher choose which is the suite's main camera, the anti-flicker
// frequency and (for one model) the video resolution, and writes these
// choices to the shared settings.
//
// The library calls the listener parts in the GUI thread; the camera lists
// are still guarded by one recursive lock, connection work is started
// through queued self-connections and no box is shown with the lock held.
class DocCamSetting : public QWidget,
                      public DocCamManagerEventListener,
                      public QImageFrameGrabber,
                      public KiruWDCEventListener,
                      public Ui::DocCamSetting
{
    Q_OBJECT
public:
    // The camera model whose resolution can be chosen.
    static constexpr const char* ResolutionModel = "KiruVision YK2";
    static constexpr int ConnectTimeoutMs = 30000;
    static constexpr int RetryDelayMs = 2000;
    static constexpr int WaitSuggestMs = 5000;
    // The configuration programs of the two "Setting" buttons, looked up
    // beside the suite's programs and helpers, then in PATH.
    static constexpr const char* NetworkSettingProgram = "kirudoccamconfigtool";
    static constexpr const char* PadlensSettingProgram = "velorpadlenswifisetting";

    explicit DocCamSetting(QWidget* parent = nullptr);
    ~DocCamSetting() override;

    void setDataManager(VelorDataManager* dataManager);
    void changeLanguage();
    void save();
    // True while a connection attempt runs or the teacher's own connection
    // request (the connecting box, a take-over, its questions) is under way;
    // the main window does not close meanwhile.
    bool isStillProcessing() const { return processing || requestedWifiCamera; }
    void stopDocCamManager();

    // Tests shorten the waits (milliseconds).
    void setTimings(int connectTimeoutMs, int retryDelayMs, int waitSuggestMs);

    // "0A-0B-0C-0D-0E-0F" from six bytes.
    static QString _getMacAddressString(const unsigned char* bytes);

    // Listener parts (document-camera library).
    void kiruDocCamDetected(KiruDocCam* camera) override;
    void kiruDocCamRemoved(KiruDocCam* camera) override;
    void nonKiruCameraDetected(GeneralCamera*) override {}
    void nonKiruCameraRemoved(GeneralCamera*) override {}
    void preferredKiruDocCamChanged(KiruDocCam*) override {}
    void preferredNonKiruCameraChanged(GeneralCamera*) override {}
    void cameraOpenStatusChanged(GeneralCamera*, GeneralCamera::OpenStatus) override {}
    void wirelessDongleInserted(KiruWirelessDongle* dongle) override;
    void wirelessDongleRemoved(KiruWirelessDongle* dongle) override;
    void searchPadlensByIpResult(bool) override {}
    void oneFrameFetched(CameraVisionControl*, CameraImage) override {}
    void videoStreamAborted(CameraVisionControl* control, int code) override;
    void fwUpgradeProgressUpdated(KiruWirelessDocCam*, unsigned int) override {}
    void fwUpgradeFailed(KiruWirelessDocCam*, int) override {}
    void wdcNameChanged(KiruWirelessDocCam* camera, QString name) override;
    void wdcOwnerIPChanged(KiruWirelessDocCam* camera, unsigned int ownerAddress) override;

public slots:
    void checkVisionIsEnaleResolution(bool enabled);
    void switchResolution(bool high);
    void tableDisplayChange(int index);
    void wifiFlickerChanged(int hertz);
    void currentWifiCameraChanged(QString mac);
    void wifiPasswordChanged(QString mac, QString password);

signals:
    void startConnection();
    void startConnectionUsbCam(QString id);
    void wifiCamConnectSucessed();
    void wifiCamPasswordFailed();

private slots:
    void connectUsbCamera(void* camera);
    void cameraConnected();
    void _connectUsbCam(QString id);
    void visionSourceChanged(VelorDataManager::VISION_TYPE type, QString id);
    void waitSuggestUsbCam();
    void connectWirelessCamera(void* camera);
    void requireWifiPassword();
    void connectionTimeout();
    void openNetworkSetting();
    void _connectWifiCamera();
    void openPadlensSetting();
    void connectionCanceled();
    void udpateFavorirePadlenss(QList<QString> macs);


private:
    // USB half (DocCamSetting.cpp).
    void _connectUsbCamera(KiruDocCam* camera, bool setMain);
    void _disconnectUsbCamera();
    void addingUsbCameraIntoTable(int row, KiruDocCam* camera);
    void _kiruDocCamRemoved(KiruDocCam* camera);
    void markUsbRow(int row);
    void placeResolutionSelector();
    void showWarning(const QString& text);
    void showInformation(const QString& text);
    void startProgram(const char* program);

    // Wireless half (DocCamSettingWireless.cpp).
    void addingCameraIntoTable(int row, KiruWirelessDocCam* camera, unsigned int ownerAddress);
    bool _stealCamera(KiruWirelessDocCam* camera);
    void _disconnectWifiCamera();
    // Asks for a camera's password, saying whether one was refused or none
    // was sent.
    bool askForPassword(QString* password, bool refused);
    // Stores a password the teacher typed; says once when no keyring keeps it.
    void storeTypedPassword(const QString& password);
    void putConnectButton(int row, KiruWirelessDocCam* camera);
    bool isFavorite(const QString& mac) const;
    void foldFavoriteBox(int row, KiruWirelessDocCam* camera);
    int wirelessRowOf(KiruWirelessDocCam* camera) const;
    void setStatusItem(QTableWidget* table, int row, const QString& text, const QColor& colour, bool centred);
    // Shows "Connected" in a status cell, or takes that mark off (the cell's
    // text is then set by the caller). The mark is kept as item data, since
    // the shown text changes with the language.
    static void markConnected(QTableWidgetItem* status, bool connected);
    static bool isMarkedConnected(const QTableWidgetItem* status);

    QRecursiveMutex deviceMutex;
    DocCamManager* docCamManager = nullptr;
    VelorDataManager* dataManager = nullptr;
    QList<KiruWirelessDongle*> dongles;
    QList<KiruDocCam*> resolutionCameras;
    QList<KiruWirelessDocCam*> wirelessCameras;
    QList<KiruDocCam*> usbCameras;
    KiruWirelessDocCam* connectedWifiCamera = nullptr;
    KiruWirelessDocCam* requestedWifiCamera = nullptr;
    QTimer* connectTimeoutTimer = nullptr;
    QTimer* retryTimer = nullptr;
    QTimer waitSuggestTimer;
    WifiConnectionDialog* connectionDialog = nullptr;
    CameraVisionControl* videoControl = nullptr;
    QString currentWifiMac;
    bool stealTipShown = false;
    bool waitingForPassword = false;
    bool sessionOnlySaid = false;
    bool processing = false;
    QList<KiruDocCam*> removalQueue;
    QList<QString> favoriteMacs;
    std::optional<VelorDataManager::VISION_TYPE> mainVisionType;
    std::optional<VelorDataManager::VISION_TYPE> shownSourceType;
    QString mainVisionId;
    QString currentUsbCamId;
};
