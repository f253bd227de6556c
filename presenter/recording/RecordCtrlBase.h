#pragma once

#include "HeldService.h"
#include "KiruVisionCameraBase.h"
#include "StagePorts.h"
#include "VisionMainIntf.h"
#include "ui_RecordCtrlBase.h"

#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>

class DocCamFrameSource;
class ImageComparsionIntf;
class VelorRecorder;
class VelorRecorderConnector;
class VelorRecordingIntf;
class WhiteboardUIIntf;

// What the record page would otherwise acquire or make itself; tests hand
// in their own.
struct RecordPageServices
{
    VisionMainIntf* controller = nullptr;
    KiruVisionCameraBase* cameraBase = nullptr;
    // The recorder program; empty: the helper installed with the suite.
    QString recorderProgram;
    // Taken by the page's recorder; null: a new engine.
    VelorRecordingIntf* engine = nullptr;
    // The screens' geometries, in order; empty: the desktop's.
    std::function<QList<QRect>()> screens;
};

// The record page of the first row: record or stop, pause and mute for a
// camera recording of the live picture with its annotations, made in
// process (VelorRecorder) and reported to the recorder program, which also
// makes the screen recordings the comparison and whiteboard screens ask for,
// keeps every recording's state and drives the time label.
class RecordCtrlBase : public StageRecordPage, public Ui_RecordCtrlBase
{
    Q_OBJECT
public:
    using Services = RecordPageServices;

    // The recorder program is not needed for the first picture, and starting
    // it (a fork of this large process) would compete with it: it is started
    // this long after the main camera is usable, after
    // RecorderLaunchFallbackMs when no camera is, or at once by a request
    // that needs it (a recording or a screen recording).
    static constexpr int RecorderLaunchAfterCameraMs = 300;
    static constexpr int RecorderLaunchFallbackMs = 1500;

    RecordCtrlBase(QWidget* parent, QWidget* liveViewWidget, Services services = {});
    ~RecordCtrlBase() override;

    void updateString() override;
    void macOpenUrlPatch() override;
    void getVisionRecordingStatus(bool& recording, bool& paused, int& hours, int& minutes, int& seconds) override;

    VelorRecorder* recorder() const { return videoRecorder; }
    VelorRecorderConnector* connector() const { return recorderLink.get(); }
    DocCamFrameSource* frameSource() const { return source.get(); }
    bool isCameraUsable() const { return cameraUsable; }
    // The helper beside the suite's programs.
    static QString defaultRecorderProgram();

public slots:
    void clickRecord(bool checked);
    void clickPause(bool paused);
    void clickSound(bool muted);
    void initStatusFromServer();
    void reLaunchServer();
    void recordStatusChanged(bool recording);
    void screenRecordingStart();
    void screenRecordingStop();
    void muteStatusChanged(bool muted);
    void revStopRecRequest();
    void revStopRecRequestFromVision();
    void recvPauseRecRequest(bool paused);
    void recvPauseStatusChanged(bool paused);
    void revAudEnableChanged(bool enabled);
    void revRotateChanged(uint degrees);
    void updateUIWithDoccamConnect(QString cameraId);
    void updateUIWithDoccamDisconnect(QString cameraId);
    void updateUIWithActionStatus(uint status);
    void startFullScreenRecording();

private:
    void startCameraRecording();
    void stopCameraRecording();
    // Steps 1 to 3 of a requested stop; answers the saved movie.
    QString stopForRequest();
    void setButtonsCheckable(bool checkable);
    void undoRefusedStart(long result);
    CameraObjectIntf* mainCamera() const;
    QList<QRect> screenGeometries() const;
    // Starts the recorder program within `ms` (sooner if already due).
    void launchRecorderWithin(int ms);
    // Starts it now, unless it was started before.
    void launchRecorderNow();

    HeldService<KiruVisionCameraBase> cameraBase;
    HeldService<VisionMainIntf> visionMain;
    ImageComparsionIntf* comparison = nullptr;
    WhiteboardUIIntf* whiteboard = nullptr;
    std::unique_ptr<VelorRecorderConnector> recorderLink;
    std::unique_ptr<DocCamFrameSource> source;
    VelorRecorder* videoRecorder = nullptr;
    std::function<QList<QRect>()> screensOverride;
    QTimer recorderLaunch;
    bool recorderLaunched = false;

    // The recorder program's status as loaded last.
    bool busyOne = false;
    bool busyTwo = false;
    bool paused = false;
    bool fourth = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool visionRecording = false;
    bool cameraUsable = false;
};
