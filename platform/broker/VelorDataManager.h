#pragma once
// Client of the settings shared by the four programs of the suite.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class BrokerStore;

// Every holder makes a client of its own with an empty name, keeps it for its
// lifetime and deletes it. All clients of all programs of the user share one
// store; a value set through any client is returned by later reads of every
// client, and every client (the setter's own included) emits the matching
// change signal once, in other processes within a second.
//
// Results: operations answering int give 0 on success and a negative
// ResultCode on failure. Getters with output arguments leave the outputs
// untouched on failure. A client that is not ready reads nothing: its getters
// fail (int results), or answer false / 0 / an empty value, and its setters
// store nothing, until serverReady() has been emitted.
class VelorDataManager : public QObject
{
    Q_OBJECT

public:
    // Kind of the main camera. The id is the camera library's camera id for a
    // document camera and the MAC text ("AA-BB-CC-DD-EE-FF") for a wireless one.
    enum VISION_TYPE {
        VISION_DOCCAM = 0,
        VISION_WIRELESS = 1,
    };
    Q_ENUM(VISION_TYPE)

    // Which save folder a visionMediaSaveFolderChanged() is about.
    enum MEDIA_TYPE {
        MEDIA_IMAGE = 1,
        MEDIA_VIDEO = 2,
    };
    Q_ENUM(MEDIA_TYPE)

    enum RECORD_QUALITY {
        RECORD_QUALITY_HIGH = 0,
        RECORD_QUALITY_MEDIUM = 1,
        RECORD_QUALITY_LOW = 2,
    };
    Q_ENUM(RECORD_QUALITY)

    enum ResultCode {
        Ok = 0,
        NotReady = -1,       // the client has not become ready yet
        InvalidArgument = -2, // e.g. a null output pointer
        StoreFailed = -3,    // refused: the store would grow beyond what it reads
        // (A set answers Ok once the value is this process's and queued for
        // the file; the store writes it as soon as other processes let it.)
    };
    Q_ENUM(ResultCode)

    // `name` only tells clients apart in diagnostics; holders pass "".
    explicit VelorDataManager(QString name = QString(), QObject* parent = nullptr);
    ~VelorDataManager() override;

    // True: values may be read now. False: wait for serverReady().
    bool isReady() const;

    // --- Language ---------------------------------------------------------
    // The suite has one language; getCurrentLang (suite) and
    // getVisionCurrentLang (presenter) both answer it. Codes look like
    // "en_US", "zh_TW"; stored as given.
    int getCurrentLang(QString& code);
    int getVisionCurrentLang(QString& code);
    int setVisionCurrentLang(QString code);
    // Index by index a language code and its display name; equal lengths.
    int getSupportLang(QList<QString>& codes, QList<QString>& names);

    // --- Capture ----------------------------------------------------------
    // prefix, folder, alwaysSave (keep captures in the folder), openViewer
    // (open a saved capture), format ("jpg", "tiff", "png", "bmp", any case),
    // suffixStyle (0 "MM-dd-yy_hhmmss", 1 "MMM-dd-yy_hhmmss", 2 "dd-MMM-yy_hhmmss").
    int getVisionCaptureData(QString& prefix, QString& folder, bool& alwaysSave, bool& openViewer,
                             QString& format, int& suffixStyle);
    int setVisionCaptureData(QString prefix, QString folder, bool alwaysSave, bool openViewer,
                             QString format, int suffixStyle);
    // The stored capture format; false (output untouched) when none can be told.
    bool getVisionCapturedFileFormat(QString& format);
    // File name (no folder) for the next capture: prefix, date and time in the
    // stored suffix style, "." and the format's extension.
    QString getCurVisionCaptureName();
    // Program word of the last high-quality capture request ("Corvik", ...).
    int setCurHqCaptureAp(QString program);
    QString getLastHqCaptureAp();

    // --- Recording --------------------------------------------------------
    // prefix, folder, quality, openPlayer (open a finished recording),
    // suffixStyle (as for captures), microphone (audio input id, "" default
    // input), extra (kept for the caller, written back as read).
    int getVisionRecordData(QString& prefix, QString& folder, RECORD_QUALITY& quality, bool& openPlayer,
                            int& suffixStyle, QString& microphone, int& extra);
    // The first four values of the record above.
    int getVisionRecordData(QString& prefix, QString& folder, RECORD_QUALITY& quality, bool& openPlayer);
    int setVisionRecordData(QString prefix, QString folder, RECORD_QUALITY quality, bool openPlayer,
                            int suffixStyle, QString microphone, int extra);
    // File name (no folder) for the next recording with `extension` ("mov").
    QString getCurVisionRecordName(QString extension);
    // Two presentation flags; when both are true a finished recording is not opened.
    int getCurPptProperty(bool& first, bool& second);

    // --- Image processing and wireless tuning -------------------------------
    // Bit mask: 1 straighten, 2 white balance, 4 exposure, 8 contrast.
    int getVisionAutoAdjSettings();
    int setVisionAutoAdjSettings(int mask);
    // Anti-flicker frequency in hertz, 50 or 60.
    int getVisionFlickerHz();
    int setVisionFlickerHz(int hertz);
    // Wireless stream bit rate in bits per second.
    int getVisionWDCBitrate(unsigned* bitsPerSecond);
    int setVisionWDCBitrate(unsigned bitsPerSecond);
    int getVisionTextModeNoiseReduction(bool& on);
    int setVisionTextModeNoiseReduction(bool on);
    // Speech voice index and speed (-10 to 10).
    int getVisionTtsVars(int& voice, int& speed);

    // --- Cameras ------------------------------------------------------------
    // The main camera. The third argument is unused (callers pass "").
    int askForMainVision(VISION_TYPE& kind, QString& id, QString unused = QString());
    int setMainVision(VISION_TYPE kind, QString id);
    // MAC text of the wireless camera last made the main camera.
    int getCurrentPadlensMac(QString& mac);
    // Passcode of a wireless camera; empty when none is stored. A camera is
    // found under either form of its MAC text ("AA-BB-..." or "AA:BB:...").
    // Storing an empty passcode forgets the camera's passcode. Passcodes live
    // in the desktop keyring, never in the settings file nor the logs; a
    // passcode an earlier version left in the file is moved to the keyring at
    // the first read. Without a keyring a stored passcode serves this
    // program's session only (see keepsWifiVisionPasscodes()).
    int getWifiVisionPasscode(QString mac, QString& passcode);
    int setWifiVisionPasscode(QString mac, QString passcode);
    // Whether stored passcodes outlive the session (a keyring answers); the
    // programs tell the teacher when they do not.
    bool keepsWifiVisionPasscodes();
    // Ids of the favourite wireless cameras, in the order stored.
    QList<QString> getFavotiteDocCams();
    int setFavotiteDocCams(QList<QString> ids);
    // Whether the resolution choice is offered, and the choice itself
    // (true 1920 x 1080, false 1024 x 768).
    bool getVisionIsEnableResolution();
    bool getVisionIsHighResolution();
    int setVisionIsHighResolution(bool high);

    // --- Pens ---------------------------------------------------------------
    // Student-pen model: true the first model of the selector.
    bool getIsPenIPriorityPlayGame();
    int setIsPenIPriorityPlayGame(bool first);
    // Teacher pen in presenter mode (true) or mouse mode (false).
    int getTeacherPenIsPresentationMode(bool& presenter);
    int setTeacherPenIsPresentationMode(bool presenter);

    // --- Class management sort orders ----------------------------------------
    int getVisionClassDisplaySort(int& order, bool& activeOnly);
    int setVisionClassDisplaySort(int order, bool activeOnly);
    int getVisionStudentDisplaySort(int& order, bool& activeOnly);
    int setVisionStudentDisplaySort(int order, bool activeOnly);

    // --- Classroom network ----------------------------------------------------
    // Largest picture or head shot a student device may push, in MiB;
    // answered within 1 to 1024.
    int getClassStudentImageMaxMiB(int& mib);
    int setClassStudentImageMaxMiB(int mib);
    // The desktop portal's restore token of the last screen cast (Wayland).
    int getScreenCastRestoreToken(QString& token);
    int setScreenCastRestoreToken(const QString& token);
    // Seconds the desktop portal may take to answer one request (Wayland);
    // answered within 1 to 600.
    int getDesktopPortalAnswerSeconds(int& seconds);
    int setDesktopPortalAnswerSeconds(int seconds);

    // --- Updater ------------------------------------------------------------
    bool getIsOpenCheck4UpdateWhenOpenAP();
    int setIsOpenCheck4UpdateWhenOpenAP(bool open);

    // --- Messages -----------------------------------------------------------
    // False stops receiveString() on this client.
    int setIsReceiveMessage(bool receive);

    // --- For tests ----------------------------------------------------------
    // While held, clients constructed afterwards start not ready; releasing
    // makes each of them ready and emit serverReady() once. Whole programs can
    // be run the same way with KIRU_BROKER_READY_DELAY_MS=<ms> in the
    // environment: every client becomes ready that long after construction.
    static void holdReadiness();
    static void releaseReadiness();
    // How many reads this client was asked for while not ready.
    int readsWhileNotReady() const;
    // Path of the store file all clients share.
    static QString storePath();
    // Waits until the values set so far are in the file (at most
    // `timeoutMs`); answers whether they are.
    bool flush(int timeoutMs = 30000);

signals:
    void serverReady();
    void languageSettingChanged(QString code);
    void favotiteDocCamsChanged(QList<QString> ids);
    void mainVisionChanged(VelorDataManager::VISION_TYPE kind, QString id);
    void visionPasscodeChanged(QString mac, QString passcode);
    void visionMediaSaveFolderChanged(VelorDataManager::MEDIA_TYPE type, QString folder);
    void visionFlickerHzChanged(int hertz);
    void visionResolutionEnableChanged(bool enabled);
    void visionResolutionChanged(bool high);
    // Broadcast text for this client; suppressed by setIsReceiveMessage(false).
    void receiveString(QString text);

private:
    void becomeReady();
    bool canRead();
    QVariant value(const char* key) const;
    int store(const QVariantMap& values);
    void onStoreChanged(const QVariantMap& oldValues, const QVariantMap& newValues);
    // Moves the passcodes an earlier version kept in the file to the keyring.
    void moveFilePasscodesToKeyring();
    QString passcodeStamp(const QString& mac) const;

    QString m_name;
    bool m_ready = false;
    bool m_receiveMessages = true;
    int m_readsWhileNotReady = 0;
    std::shared_ptr<BrokerStore> m_store;
};
