#pragma once

#include "VelorRecordingIntf.h"

#include <QThread>
#include <QTimer>

#include <memory>
#include <optional>

class AudioCapture;
class RecordingWorker;
class VelorAudioDeviceIntf;

// The recording engine behind VelorRecordingIntf::create(): the worker on a
// thread of its own, the microphone taken from the audio service (in the
// engine's thread, as the service wants), and a watch that takes another
// microphone when the recording's one goes.
class VelorRecordingEngine : public VelorRecordingIntf
{
    Q_OBJECT
public:
    static constexpr int MicrophoneWatchMs = 1000;

    VelorRecordingEngine();
    ~VelorRecordingEngine() override;

    RecResult startRecording(RecordingFrameSourceIntf* source, RecordingSetting* setting) override;
    RecResult stopRecording(QString& path) override;
    void pauseRecording() override;
    void resumeRecording() override;
    void setMute(bool muted) override;
    void setAudioEnable(bool enabled) override;
    bool isRecording() const override { return recording; }
    bool isPaused() const override { return paused; }
    bool isMute() const override { return muted; }
    // Whether sound is recorded; until set, whether a microphone is there.
    bool isAudioEnable() const override;
    int audioDeviceCount() const override;
    Statistics statistics() const override;
    void release() override;

private:
    void watchMicrophone();
    std::shared_ptr<AudioCapture> openMicrophone();
    VelorAudioDeviceIntf* audioService() const;

    QThread thread;
    RecordingWorker* worker;
    mutable VelorAudioDeviceIntf* audio = nullptr;
    QString microphoneId;
    std::shared_ptr<AudioCapture> microphone;
    QTimer microphoneWatch;
    bool recording = false;
    bool paused = false;
    bool muted = false;
    mutable std::optional<bool> audioEnabled;
    bool errorReported = false;
};
