#pragma once

#include "BaseProxy.h"
#include "RecorderProtocol.h"

#include <QHash>

// The recorder program's command proxy (service 0x8003, version 100): sends
// the requests and waits for their replies (about 3 s at most), and turns
// the program's events into signals through one dispatch table, shared by
// every proxy of the process and filled once.
class VelorRecorderProxy : public KiruTrellis::BaseProxy
{
    Q_OBJECT
public:
    explicit VelorRecorderProxy(QObject* parent = nullptr);
    ~VelorRecorderProxy() override;

    QList<quint16> getSupportedProtocolVersionList() const override;
    void dispatchServiceMessage(quint16 id, QByteArray payload) override;

    // Integer replies: the program's value, -1 when the exchange failed.
    int startFullScreenRecording();
    // The movie the program wrote, empty when none or the exchange failed;
    // `*exchange` receives the exchange's result code.
    QString stopFullScreenRecording(const QString& path, quint32* exchange = nullptr);
    int startMultiScreenRecording(int x, int y, int width, int height);
    int startVisionRecording();
    int stopRecording(const QString& path);
    int pauseRecording();
    int resumeRecording();
    // True (and the outputs set) only for a reply whose result is Ok.
    bool loadRecStatus(bool& busyOne, bool& busyTwo, bool& paused, bool& fourth, int& hours, int& minutes,
                       int& seconds, bool& visionRecording);

    // The ids the dispatch table knows.
    static QList<quint16> handledEvents();

signals:
    void emitRecordingStatusChanged(bool recording);
    void emitScreenRecordingStart();
    void emitScreenRecordingStop();
    void emitMuteStatusChange(bool muted);
    void emitAudioEnableChange(bool enabled);
    void emitStopedTimer();
    void stopRecRequest();
    void pauseRecRequest(bool paused);
    void pauseStatusChanged(bool paused);
    void screenRecordingFailed(int reason);

private:
    using Handler = void (VelorRecorderProxy::*)(const QByteArray&);
    static QHash<quint16, Handler>& serverEvtHandlers();

    int intRequest(quint16 id, const QByteArray& payload);
    void screenRecordingStatusChanged(const QByteArray& payload);
    void recordingStatusChanged(const QByteArray& payload);
    void stopedTimer(const QByteArray& payload);
    void openURLForVelorRecorder(const QByteArray& payload);
    void recvPauseStatusChanged(const QByteArray& payload);
    void receiveStopRecRequest(const QByteArray& payload);
    void recvPauseRecRequest(const QByteArray& payload);
    void recvScreenRecordingFailed(const QByteArray& payload);
};
