#pragma once

#include "CameraImage.h"
#include "CameraVisionControl.h"

class KiruDocCam;
class QImageFrameGrabber;

// The picture control of a document camera. Holds a reference on its camera
// until it is closed. Pictures go to the frame receiver one at a time (see
// QImageFrameGrabber); a stream that ends by itself is reported once with
// videoStreamAborted.
class DocCamVisionControl : public CameraVisionControl
{
    Q_OBJECT
public:
    int start() override;
    int close() override;
    void frameConsumed() override;

    // Nothing to get ready on this platform; answers Ok while open.
    int prepare();
    // start() in the camera's normal format; startHighResolutionStreaming
    // switches a camera that has a high-resolution format to it first
    // (`index` 0: 1920 x 1080) and answers NotSupported for one that has none.
    int startStreaming();
    int startHighResolutionStreaming(int index);
    int stopStreaming();
    int freeze(bool frozen);

    bool isStreaming() const { return m_streaming; }

private:
    friend class KiruDocCam;
    DocCamVisionControl(KiruDocCam* camera, QImageFrameGrabber* grabber);
    ~DocCamVisionControl() override;

    void frameReady();
    void deliverNewest();
    void abort(int code);
    void cameraRemoved();
    int startWithFormat(int videoFormat);

    KiruDocCam* m_camera;
    QImageFrameGrabber* m_grabber;
    bool m_streaming = false;
    bool m_closed = false;
    // A picture was handed over and frameConsumed() has not come yet.
    bool m_awaitingConsume = false;
    quint64 m_lastSerial = 0;
};
