#pragma once

// Miniband's program: one instance per user, its log in the suite's log
// folder, the toolbar window until it is closed. Answers the exit code (0
// when another Miniband runs).
int runMiniband(int argc, char** argv);

#include <QByteArray>
#include <QProcessEnvironment>

// The Qt platform Miniband asks for before its application starts: on a
// Wayland session with XWayland (DISPLAY set) "xcb", because a Wayland
// client cannot place its window nor keep it above the others, while the
// toolbar belongs at the top right, above every window (its window then
// bypasses the window manager); empty (Qt's own choice) elsewhere or when
// QT_QPA_PLATFORM is set. Captures and recordings
// still go through the desktop portal there (see chooseScreenBackend).
QByteArray minibandPlatform(const QProcessEnvironment& environment);
