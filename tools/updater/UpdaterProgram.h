#pragma once
// Freshet's program frame: one instance, an empty working folder, the
// command-line rule (one word: an interactive run; two: the quiet start-up
// check, at most once a calendar day), the window, and after it the suite
// installation the user confirmed.

int runUpdater(int argc, char** argv);
