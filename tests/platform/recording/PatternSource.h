/*
 * Hands out numbered frames, each differing from the one before, and counts them so that a test
 * can see whether the recorder still asks. The count is atomic, because frames may be fetched in
 * another thread than the test's.
 */
#pragma once
// A frame source for recording tests: a moving pattern of a set size, or
// noise that compresses badly (to fill a disk).

#include "RecordingFrameSourceIntf.h"

#include <QAtomicInt>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

class PatternSource : public RecordingFrameSourceIntf
{
public:
    explicit PatternSource(QSize size, bool noise = false)
        : frameSize(size)
        , noisy(noise)
    {
    }

    QImage getFrame() override
    {
        const int n = served.fetchAndAddRelaxed(1);
        QImage image(frameSize, QImage::Format_RGB32);
        if (noisy) {
            // Seeded with the frame number, so a run can be repeated while the frames differ.
            QRandomGenerator random(quint32(n) + 1);
            auto* p = reinterpret_cast<quint32*>(image.bits());
            for (qsizetype i = 0; i < qsizetype(frameSize.width()) * frameSize.height(); ++i)
                p[i] = random.generate();
            return image;
        }
        image.fill(QColor(40, 90, 160));
        QPainter painter(&image);
        // The square moves 8 pixels a frame and starts again after 35 frames at a width of 320.
        // qMax avoids a remainder by zero in narrow frames.
        painter.fillRect((n * 8) % qMax(1, frameSize.width() - 40), frameSize.height() / 3, 40, 40, Qt::yellow);
        return image;
    }
    void videoInfo(int& width, int& height) override
    {
        width = frameSize.width();
        height = frameSize.height();
    }
    void updateFrame(QImage) override {}
    void setRotateDegree(unsigned int degrees) override { rotation = degrees; }
    unsigned int rotateDegree() const override { return rotation; }

    int framesServed() const { return served.loadRelaxed(); }

private:
    QSize frameSize;
    bool noisy;
    unsigned int rotation = 0;
    QAtomicInt served;
};
