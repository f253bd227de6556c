#pragma once

#include <QObject>

// The control of one opened camera picture (KiruDocCam::openVision). Calls
// are made in the GUI thread. After close() the control sends nothing more
// to its frame receiver and is deleted by the library.
class CameraVisionControl : public QObject
{
    Q_OBJECT
public:
    // Starts the stream in the camera's current format. Ok, or
    // PasswordRefused, Busy (try again later), Unavailable, Failed.
    virtual int start() = 0;
    // Stops the stream and ends the control.
    virtual int close() = 0;
    // The receiver is done with the last picture handed to it; the newest
    // picture that arrived meanwhile follows.
    virtual void frameConsumed() = 0;

protected:
    using QObject::QObject;
    ~CameraVisionControl() override = default;
};
