#pragma once

#include "CameraImage.h"

class CameraVisionControl;

// Receives the pictures of a stream opened with KiruDocCam::openVision, in
// the GUI thread. After oneFrameFetched the next picture comes only once the
// receiver has called frameConsumed() on the control; pictures that arrive
// meanwhile replace one another, so a slow receiver always gets the newest.
class QImageFrameGrabber
{
public:
    virtual ~QImageFrameGrabber() = default;

    virtual void oneFrameFetched(CameraVisionControl*, CameraImage) {}
    // The stream ended without stopStreaming/close; `code` is one of the
    // DocCamResult stream codes. The control stays open: close() it, or
    // start it again.
    virtual void videoStreamAborted(CameraVisionControl*, int) {}
};
