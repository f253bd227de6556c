#pragma once
// Hands a file or folder of the media library to the desktop (the default
// viewer, or the file manager for a folder) and, when no program took it (a
// machine without a desktop opener), tells the teacher so through Prompt.
// GUI thread.

#include <QString>

namespace DesktopOpening {

// Answers whether a program took `path`; a refusal has been shown when not,
// as a box of its own like the explorer's other warnings (not one that takes
// the dark style of the window it is asked from).
bool open(const QString& path);
// What the teacher is told when no program took `path`.
QString failureText(const QString& path);

}
