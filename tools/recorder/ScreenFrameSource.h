#pragma once

#include "RecordingFrameSourceIntf.h"

#include <QMutex>
#include <QObject>
#include <QRect>
#include <QTimer>

// The frames of a screen recording: grabs of one area of the desktop, taken
// in the GUI thread (where screens may be grabbed) at the movie's frame rate
// and handed to the recording engine's thread.
class ScreenFrameSource : public QObject, public RecordingFrameSourceIntf
{
    Q_OBJECT
public:
    ScreenFrameSource(const QRect& area, int frameRate, QObject* parent = nullptr);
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
    QTimer grabber;
    mutable QMutex lock;
    QImage latest;
};
