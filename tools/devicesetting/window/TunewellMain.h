#pragma once

// Tunewell's program entry: one instance per user, the "Device Manager"
// window, the event loop. Answers the loop's exit code, or 0 at once when
// another Tunewell runs.
int runTunewell(int argc, char** argv);
