#pragma once

// Miniband's program: one instance per user, its log in the suite's log
// folder, the toolbar window until it is closed. Answers the exit code (0
// when another Miniband runs).
int runMiniband(int argc, char** argv);
