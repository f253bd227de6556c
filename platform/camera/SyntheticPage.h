#pragma once

#include <QImage>
#include <QSize>

// Draws the synthetic camera's picture: a sheet of paper on a desk carrying
// KiruCamera::SyntheticPageLines in large type, drifting a few pixels from
// frame to frame, with the frame number in the desk's top-left corner. The
// still parts are drawn once per size and reused. Safe from any thread; one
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

    bool m_webCamera;
    QSize m_size;
    QImage m_paper;   // the sheet with its text
    QRect m_paperRect;
};
