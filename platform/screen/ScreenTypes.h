#pragma once
// What the screen layer answers: which way the desktop is read, and why a
// picture or a stream did not come. The messages for the teacher live with
// the callers.

#include <QImage>
#include <QProcessEnvironment>
#include <QString>

enum class ScreenBackend {
    X11Grab, // the X11 root window, grabbed through Qt
    Portal,  // the desktop portal (Wayland sessions)
};

enum class ScreenError {
    None,
    NoPortal,    // no desktop portal answers on the session bus, or it lacks the interface
    Cancelled,   // the teacher cancelled the portal's dialog
    Failed,      // the portal answered with an error
    NoPicture,   // the picture came empty or could not be read
    NoPipeWire,  // the screen cast's PipeWire stream could not be opened
    NoFrame,     // the screen cast's stream opened but no picture came through it
    NoAnswer,    // the portal did not answer a request in time (the request was closed)
    StreamEnded, // the screen cast stopped while it was read
};

// Names for logs ("no portal", "cancelled", ...).
const char* screenErrorName(ScreenError error);

// The backend for this session. KIRU_SCREEN_BACKEND ("x11" or "portal")
// forces one; otherwise a program on Qt's Wayland platform, or an X11 client
// of a Wayland session (XWayland, where the root window holds only the X11
// windows), uses the portal, and anything else grabs the X11 root window.
ScreenBackend chooseScreenBackend(const QString& platformName, const QProcessEnvironment& environment);
// The same for this program (QGuiApplication::platformName(), its environment).
ScreenBackend currentScreenBackend();

// A still picture of the desktop, or why there is none.
struct ScreenPicture
{
    QImage image;
    ScreenError error = ScreenError::None;
    QString detail; // what the portal or the library said, for the log
};
