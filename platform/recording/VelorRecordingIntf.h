#pragma once
// The in-process recording engine: records a frame source, and the chosen
// microphone, into a QuickTime movie (H.264 video, AAC sound) written in
// fragments, so that a movie cut short by a crash, a kill or a full disk
// plays up to its last second or so.
//
// The engine lives in the thread that created it (the GUI thread) and
// encodes on a thread of its own. Errors found while recording arrive as
// error(RecResult), once per recording, queued into the engine's thread; the
// recording then waits for stopRecording(), which keeps what was written.

#include "RecordingTypes.h"

#include <QObject>
#include <QString>

class RecordingFrameSourceIntf;
class RecordingSetting;

class VelorRecordingIntf : public QObject
{
    Q_OBJECT
public:
    struct Statistics
    {
        qint64 framesWritten = 0;
        // Frame times that passed without a frame (the encoder fell behind).
        qint64 framesDropped = 0;
        qint64 audioSamplesWritten = 0;
        bool hasAudio = false;
    };

    // A new engine; the caller ends it with release().
    static VelorRecordingIntf* create();

    // Starts recording `source` as `setting` says. RecordingCode::Ok, or the
    // reason it did not start (an error code 1 to 4, or a negative code).
    virtual RecResult startRecording(RecordingFrameSourceIntf* source, RecordingSetting* setting) = 0;
    // Ends the recording; `path` receives the movie's path (empty when none
    // was recording). Answers RecordingCode::Ok or the error that ended it.
    virtual RecResult stopRecording(QString& path) = 0;
    virtual void pauseRecording() = 0;
    virtual void resumeRecording() = 0;
    // Muted: the sound track goes on with silence.
    virtual void setMute(bool muted) = 0;
    // Disabled: no microphone is taken (the sound track, if any, is silent).
    virtual void setAudioEnable(bool enabled) = 0;
    virtual bool isRecording() const = 0;
    virtual bool isPaused() const = 0;
    virtual bool isMute() const = 0;
    virtual bool isAudioEnable() const = 0;
    // Usable audio inputs now present.
    virtual int audioDeviceCount() const = 0;
    virtual Statistics statistics() const = 0;
    virtual void release() = 0;

signals:
    void error(RecResult code);

protected:
    using QObject::QObject;
};
