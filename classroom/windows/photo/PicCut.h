#pragma once
// The picture area of the photo cropper: a fixed portrait frame with a shade
// around it, and the picture under it, dragged and zoomed so that it always
// covers the frame. The picture is decoded only as large as the largest zoom
// shows it; all crops are in the full-size picture's pixels.

#include "PicCutGeometry.h"

#include <QImage>
#include <QWidget>

class PicCut : public QWidget
{
    Q_OBJECT
public:
    enum LoadState {
        NoPicture = 0,
        Loaded = 1,  // read, not laid out yet
        LaidOut = 2,
    };

    explicit PicCut(QWidget* parent);
    ~PicCut() override;

    // Reads the picture; answers whether it is one (the state is then
    // Loaded, else NoPicture).
    bool loadImage(const QString& path);
    // Forgets the crop given and shows no picture until the next load.
    void resetPicLoadState();
    // Zooms to `factor` (1.0 covers the frame exactly), around the centre.
    void zoomEvent(double factor);
    // The part of the picture under the frame, in picture pixels; null when
    // no picture is shown.
    QRect returnCropRegion();
    // The zoom slider's value matching the crop region.
    int retRatioSliderValue() const;
    void enterZooming();
    void leaveZooming();
    // Moves the picture unless that would uncover part of the frame.
    void moveImagePosition(QPoint delta);
    bool CheckImageIsFullyContained(QPoint topLeft, QSize size) const;
    void drawMask(QPainter& painter);

    // A crop to lay the next loaded picture out by, used once when
    // `cropGiven` is set.
    QRect cropRegion;
    bool cropGiven = false;

    int loadState() const { return m_loadState; }
    QSize pictureSize() const { return m_pictureSize; }
    QSize shownSize() const { return m_placement.shown; }
    QPoint imagePosition() const { return m_placement.position; }
    QRect frameRect() const { return PicCutGeometry::frame(size()); }
    double scale() const { return m_placement.scale; }
    // The shade's alpha: lighter while the picture is being placed.
    int shadeAlpha() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Lays a freshly loaded picture out (by the crop given or centred).
    void ensureLayout();

    QSize m_pictureSize;
    QImage m_working;
    QImage m_shown;
    int m_loadState = NoPicture;
    PicCutGeometry::Placement m_placement{QSize(), QPoint(10, 10), 1.0};
    bool m_dragging = false;
    bool m_zooming = false;
    QPoint m_lastPointer;
};
