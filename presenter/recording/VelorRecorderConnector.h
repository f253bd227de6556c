#pragma once

#include "BaseDiagnoseProxy.h"
#include "LocalConnector.h"
#include "LocalConnectorEventListener.h"
#include "VelorRecorderProxy.h"

#include <functional>

// How a program's link to the recorder program logs.
struct RecorderLinkFlavour
{
    // Writes one log line (level, text); the default is Corvik2's log.
    std::function<void(int, const QString&)> log;
    // Miniband logs "launchServer failed" for a launch under way.
    bool logBusyLaunch = false;
};

// The link to the recorder program, server "VelorRecorder": starts the
// program when it is not running, probes it again on request, passes the
// record page's requests on and relays the program's events as signals.
// Corvik2's record page and Miniband's toolbar each own one; they differ only
// in their log (Flavour).
class VelorRecorderConnector : public KiruTrellis::LocalConnector, public KiruTrellis::LocalConnectorEventListener
{
    Q_OBJECT
public:
    using Flavour = RecorderLinkFlavour;

    explicit VelorRecorderConnector(const QString& programPath, QObject* parent = nullptr, Flavour flavour = {});
    ~VelorRecorderConnector() override;

    // Starts or probes the link (see LocalConnector's states).
    void launchServer();
    // The result of the last start attempt (LocalConnector::LaunchResult).
    int lastLaunchResult() const { return launchResult; }

    int startFullScreenRecording();
    // Opens the movie the program reports, when it is one; answers 0 when
    // the exchange succeeded, -1 otherwise.
    int stopFullScreenRecording(const QString& path);
    int startMultiScreenRecording(int x, int y, int width, int height);
    int startVisionRecording();
    int stopRecording(const QString& path);
    int pauseRecording();
    int resumeRecording();
    bool loadRecStatus(bool& busyOne, bool& busyTwo, bool& paused, bool& fourth, int& hours, int& minutes,
                       int& seconds, bool& visionRecording);

    VelorRecorderProxy* commandProxy() { return &proxy; }

    void launchAndConnectTimeout(KiruTrellis::LocalConnector*) override;
    void sessionHelloedAndReady(KiruTrellis::LocalConnector*) override;
    void sessionHelloFailed(KiruTrellis::LocalConnector*, int code) override;
    void sessionClosed(KiruTrellis::LocalConnector*) override;

signals:
    void serverReady();
    void serverClosed();
    void triggerRecordStatusChanged(bool recording);
    void triggerScreenRecordingStart();
    void triggerScreenRecordingStop();
    void triggerMuteStatusChanged(bool muted);
    void triggerStopTimer();
    void triggerPauseStatusChanged(bool paused);
    void stopRecRequest();
    void pauseRecRequest(bool paused);
    // A screen recording could not start or stopped by itself
    // (RecorderProtocol::ScreenRecordingFailure).
    void triggerScreenRecordingFailed(int reason);

public slots:
    void revRecordStatusChanged(bool recording);
    void revScreenRecordingStart();
    void revScreenRecordingStop();
    void revMuteStatusChanged(bool muted);
    void revStopTimer();
    void revStopRecRequest();
    void recvPauseRecRequest(bool paused);
    void recvPauseStatusChanged(bool paused);

private:
    void log(int level, const QString& line);

    KiruTrellis::BaseDiagnoseProxy diagnose;
    VelorRecorderProxy proxy;
    Flavour flavour;
    int launchResult = KiruTrellis::LocalConnector::LaunchStarted;
};
