#pragma once
// A video source on this user's PipeWire, played by the tests where a
// compositor's screen cast would be: a driver stream of BGRx pictures at 30
// frames a second, whose node a screen cast names. The pictures are of one
// colour, or (with bars) the pattern window's four bars sliding sideways as
// its --animate does.

#include <QColor>
#include <QSize>

#include <atomic>
#include <memory>

class PipeWireVideoSource
{
public:
    PipeWireVideoSource(QSize size, QColor colour, bool bars = false);
    ~PipeWireVideoSource();

    // Before start(): the stream agrees its format but sends no picture, as
    // KWin's screen casts do on a machine without a GPU.
    void withholdPictures();
    // Connects to PipeWire; false with `error` when it cannot.
    bool start(QString* error);
    static constexpr quint32 NoNode = 0xffffffffu;
    // The stream's node once PipeWire gave it one; NoNode before.
    quint32 node() const;
    quint64 framesSent() const;
    // Ends the stream (the cast's screen goes away).
    void stop();

    struct Private;

private:
    std::unique_ptr<Private> d;
};
