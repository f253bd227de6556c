#pragma once

class QWidget;

// Moves `window` so that its centre is the centre of the available area of
// the primary screen.
void centerOnAvailableArea(QWidget* window);

// Corvik2's whole run: instance lock, log set-up, main window, event loop,
// shutdown. Answers the exit code (0 when another instance runs).
int runCorvik2(int argc, char** argv);
