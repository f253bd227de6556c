#pragma once
// Starts the updater freshet beside Corvik2, directly with an argument list
// (no script, no shell): "KiruVision" and, for the quiet check at start-up,
// "inStealth". A failed start is logged and otherwise ignored.

namespace UpdaterLaunch {

enum class Mode {
    Interactive, // the user asked: freshet opens its update dialog
    Stealth,     // quiet check at start-up
};

// Answers osalLunchProgram's result: 0 started, negative when it failed.
int launchFreshet(Mode mode);

}
