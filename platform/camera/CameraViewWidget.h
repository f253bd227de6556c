#pragma once

#include <QPointer>
#include <QWidget>

class KiruCameraObject;

// A live view: paints the newest frame of its camera stretched over the
// widget (the caller sizes the widget to the picture's aspect), black when
// there is none. Frame notices are coalesced by the camera, so a slow paint
// skips frames instead of queueing them; the view counts both.
//
// While it is shown, the view asks its camera for the frames at its own size
// in device pixels, made off the GUI thread with an area filter that keeps
// print legible, so a paint is a plain copy; it paints when the copy is
// ready. Frames smaller than the view, and the first frame after a resize,
// are scaled here with Qt's filter.
class CameraViewWidget : public QWidget
{
    Q_OBJECT
public:
    CameraViewWidget(QWidget* parent, int viewKind);
    ~CameraViewWidget() override;

    void setCamera(KiruCameraObject* camera);
    KiruCameraObject* camera() const { return m_camera; }
    int viewKind() const { return m_viewKind; }

    // Figures for benchmarks and tests: frames painted, and frames the camera
    // delivered that were replaced before they could be painted.
    quint64 framesShown() const { return m_shown; }
    quint64 framesSkipped() const { return m_skipped; }
    void resetCounters();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QSize pixelSize() const;
    // Tells the camera the size this view wants now (none while hidden).
    void updateViewSize(bool shown);

    QPointer<KiruCameraObject> m_camera;
    const int m_viewKind;
    QSize m_viewSize; // the size told to m_camera
    quint64 m_lastSerial = 0;
    quint64 m_shown = 0;
    quint64 m_skipped = 0;
};
