#pragma once
// The area-capture overlay over the camera view: in area-capture mode the
// teacher drags a rectangle (shown as a rubber band) and, on release, the
// overlay reports it in its own coordinates. Escape leaves the mode, also
// half-way through a drag, and reports nothing.

#include "StagePorts.h"

class QRubberBand;

class AreaCaptureWidget : public StageAreaCapture
{
    Q_OBJECT
public:
    explicit AreaCaptureWidget(QWidget* parent);
    ~AreaCaptureWidget() override;

    void enterAreaCaptureMode() override;
    void leaveAreaCaptureMode() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Escape: out of area capture, as the capture page's button does.
    void cancel();

    QRubberBand* band;
    QPoint origin;
    bool dragging = false;
};
