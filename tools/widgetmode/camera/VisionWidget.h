#pragma once
// The toolbar's picture area: paints the newest picture of the camera in use,
// scaled to the area's height and centred (a wider picture is cut equally on
// both sides), and acknowledges each painted picture to its control so that
// the next one comes. Without a stream it says so. The camera library calls
// the frame receiver in the GUI thread.

#include "CameraImage.h"
#include "QImageFrameGrabber.h"

#include <QPointer>
#include <QWidget>

class CameraVisionControl;

class VisionWidget : public QWidget, public QImageFrameGrabber
{
    Q_OBJECT
public:
    explicit VisionWidget(QWidget* parent = nullptr);

    void oneFrameFetched(CameraVisionControl* control, CameraImage image) override;
    void videoStreamAborted(CameraVisionControl* control, int code) override;

    void setStreaming(bool streaming);
    bool isStreaming() const { return m_streaming; }
    // Drops the picture and forgets its control (the control is being closed:
    // no acknowledgement may reach it).
    void clearFrame();
    // A line shown instead of "There are no cameras!" while no stream runs
    // (why the camera does not show); empty for the usual text.
    void setNotice(const QString& notice);
    QString notice() const { return m_notice; }
    // Pictures painted so far (tests).
    int paintedFrames() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_streaming = false;
    QPointer<CameraVisionControl> m_source;
    CameraImage m_frame;
    QString m_notice;
    int m_painted = 0;
};
