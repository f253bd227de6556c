#pragma once

#include <QString>

// The stand-in run of a sibling program whose own window has not been built
// yet (Tunewell, Miniband, Freshet): it keeps the program to one instance
// under `lockName` and shows a small window that says what it will be.
// With `quietArgument` among the arguments it ends at once with 0, which is
// what a quiet background start expects of a program with nothing to do.
int runPlaceholderProgram(int argc, char** argv, const QString& title, const QString& lockName,
                          const QString& quietArgument = QString());
