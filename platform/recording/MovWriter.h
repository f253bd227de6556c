#pragma once
// One movie file being written: H.264 video (libx264 when present) scaled
// from whatever pictures arrive, optional AAC sound from 16-bit samples, in
// a fragmented QuickTime file (a fragment at every key frame, one a second,
// each flushed to disk). Used from one thread at a time.

#include "RecordingTypes.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class MovWriter
{
public:
    struct Config
    {
        QString path;
        QSize size;       // even width and height
        int frameRate = 30;
        bool audio = false;
        int sampleRate = 48000;
        int channels = 1;
    };

    // The video encoder's settings; the benchmark hands the same to ffmpeg.
    static constexpr const char* Preset = "veryfast";
    static constexpr const char* Tune = "zerolatency";
    static constexpr int Crf = 23;
    static constexpr int AudioBitRate = 128000;

    MovWriter();
    ~MovWriter();
    MovWriter(const MovWriter&) = delete;
    MovWriter& operator=(const MovWriter&) = delete;

    // Creates the file (never replacing one) and writes the movie's start.
    RecResult open(const Config& config);
    // Encodes `picture` (any size or format) as frame number `index`.
    RecResult writeVideo(const QImage& picture, qint64 index);
    // Appends interleaved samples of the configured channel count.
    RecResult writeAudio(const qint16* samples, qint64 frames);
    // Flushes the encoders and completes the file; the writer is closed
    // afterwards whatever happens.
    RecResult finish();

    bool isOpen() const;
    bool hasAudio() const;
    qint64 bytesWritten() const;

    // The error code for an FFmpeg error number met while writing.
    static RecResult classify(int averror);
    // Whether an H.264 and an AAC encoder are there.
    static bool encodersPresent();

private:
    struct State;
    RecResult flushVideo();
    RecResult encodeAudioFrames(bool flush);
    RecResult drain(void* codec, void* stream);
    void close();

    std::unique_ptr<State> d;
};
