#pragma once

#include <QImage>
#include <QSize>

class QPainter;

// Draws the synthetic camera's picture: a sheet of paper on a desk carrying
// KiruCamera::SyntheticPageLines in large type, drifting a few pixels from
// frame to frame, with the frame number in the desk's top-left corner. The
// still parts are drawn once per size and reused, and so are the frames
// nobody holds any more. Safe from any thread; one
// object per thread.
class SyntheticPage
{
public:
    explicit SyntheticPage(bool webCamera = false);

    QImage render(const QSize& size, quint64 frameNumber);
    // The same picture without drift or counter (high-quality stills).
    QImage renderStill(const QSize& size);

private:
    void prepare(const QSize& size);
    void drawSheet(QPainter& painter, const QRect& place) const;
    // A frame of `size` to draw into: one of the last two drawn when nothing
    // else holds it any more, else a new one; keepFrame lists a drawn one.
    QImage takeFrame(const QSize& size);
    void keepFrame(const QImage& frame);

    bool m_webCamera;
    QSize m_size;
    // The sheet's text as coverage only (a quarter of the sheet in colour):
    // each frame lays the sheet's colour and darkens it by this mask.
    QImage m_text;
    QRect m_paperRect;
    QImage m_frames[2];
};
