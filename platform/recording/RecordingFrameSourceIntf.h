#pragma once

#include <QImage>

// Where a recording takes its pictures. The engine calls getFrame() from
// its own thread at the movie's frame rate; a null image repeats the picture
// before (or gives black at the start).
class RecordingFrameSourceIntf
{
public:
    virtual ~RecordingFrameSourceIntf() = default;
    // The next picture; any size, the engine scales it to the movie's size.
    virtual QImage getFrame() = 0;
    // The source's picture size; 0 x 0 when it has none.
    virtual void videoInfo(int& width, int& height) = 0;
    virtual void updateFrame(QImage frame) = 0;
    virtual void setRotateDegree(unsigned int degrees) = 0;
    virtual unsigned int rotateDegree() const = 0;
};
