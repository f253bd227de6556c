#pragma once

#include "RecordingFrameSourceIntf.h"

#include <QMutex>
#include <QObject>
#include <QRect>
#include <QTimer>

class PipeWireStream;

// The frames of a screen recording: on X11, grabs of one area of the
// desktop, taken in the GUI thread (where screens may be grabbed) at the
// movie's frame rate; on Wayland, the latest picture of the portal's screen
// cast. Either is handed to the recording engine's thread.
class ScreenFrameSource : public QObject, public RecordingFrameSourceIntf
{
    Q_OBJECT
public:
    ScreenFrameSource(const QRect& area, int frameRate, QObject* parent = nullptr);
    // The pictures of `stream` (not owned; it outlives the source), whose
    // first picture has come.
    explicit ScreenFrameSource(PipeWireStream* stream, QObject* parent = nullptr);
    ~ScreenFrameSource() override;

    void start();
    void stop();

    QImage getFrame() override;
    void videoInfo(int& width, int& height) override;
    void updateFrame(QImage frame) override;
    void setRotateDegree(unsigned int) override {}
    unsigned int rotateDegree() const override { return 0; }

private:
    void grab();

    QRect area;
    PipeWireStream* stream = nullptr;
    QTimer grabber;
    mutable QMutex lock;
    QImage latest;
};
