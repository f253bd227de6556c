#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// What one recording is to be: the source area it takes, the frame size it
// encodes, the file, the microphone (an input identifier of the audio
// service; empty: the default input), muted or not, and the frame rate.
class RecordingSetting
{
public:
    static constexpr int DefaultFrameRate = 30;

    // The encoded frame size of a recording quality (0 high, 1 medium, any
    // other low) for a source area: 1024, 800 or 640 wide, the height in
    // proportion (4:3 for an area without size), raised to the next even
    // number.
    static QSize encodedSizeFor(const QRect& sourceArea, int quality);

    void setSrcRect(const QRect& rect) { source = rect; }
    QRect sourceRect() const { return source; }
    void setDesRect(const QRect& rect) { destination = rect; }
    QRect desRect() const { return destination; }
    void setOutputPath(const QString& path) { output = path; }
    QString outputPath() const { return output; }
    void setInAudioSource(const QString& id) { microphone = id; }
    QString inAudioSource() const { return microphone; }
    void setMute(bool on) { muted = on; }
    bool isMute() const { return muted; }
    void setFrameRate(int fps) { rate = fps; }
    int frameRate() const { return rate; }

private:
    QRect source;
    QRect destination;
    QString output;
    QString microphone;
    bool muted = false;
    int rate = DefaultFrameRate;
};
