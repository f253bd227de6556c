#pragma once
// The view of one still image in a comparison pane: scale, zoom steps,
// quarter turns, panning and the fit-to-screen mode, and the transform that
// paints the image into the pane. The image is centred in the pane, turned
// and scaled about the pane's centre and moved by the pan offset (the offset
// times the scale on screen, in the pointer's direction at every angle).

#include <QPoint>
#include <QSize>
#include <QTransform>

class StillPaneModel
{
public:
    static constexpr double ZoomInFactor = 1.25;
    static constexpr double ZoomOutFactor = 0.8;

    explicit StillPaneModel(QSize imageSize = QSize());

    // A resize of the pane: the fitting scale becomes the fit-mode scale
    // and the scale in fit mode; otherwise the normal fit scale, rebuilt
    // into the scale from the zoom steps at the next paint.
    void resize(QSize pane);
    void zoomIn();
    // Down to the fit scale of the current mode; reaching it resets the pan.
    // The steps go down in every case.
    void zoomOut();
    void resetZoom();
    void rotate();
    void antiRotate();
    // Entering saves pan, scale and steps and centres the image; leaving
    // restores them.
    void setFitMode(bool fit);
    void panBy(QPoint delta);

    // What a paint does first: settles the scale. False when nothing can be
    // painted yet (no scale known).
    bool prepareForPaint();
    // Image coordinates to pane coordinates, after prepareForPaint().
    QTransform transform(QSize pane) const;
    // Whether the image at the current scale fits the pane both ways (a
    // press then starts no drag).
    bool fitsIn(QSize pane) const;

    double scale() const { return m_scale; }
    double normalFitScale() const { return m_normalFit; }
    double fitModeScale() const { return m_fitModeScale; }
    int zoomSteps() const { return m_steps; }
    int angle() const { return m_angle; }
    QPoint pan() const { return m_pan; }
    bool fitMode() const { return m_fit; }
    QSize imageSize() const { return m_image; }

    // Fuzzy equality of scales: |a - b| at most 1e-12 times the smaller.
    static bool same(double a, double b);

private:
    QSize m_image;
    QPoint m_pan;
    double m_scale = -1;
    int m_angle = 0;
    bool m_fit = false;
    QPoint m_savedPan;
    double m_savedScale = -1;
    int m_savedSteps = 0;
    double m_normalFit = -1;
    double m_fitModeScale = 1;
    int m_steps = 0;
    bool m_rescale = false;
};
