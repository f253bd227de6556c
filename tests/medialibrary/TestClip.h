#pragma once
// Video files written with FFmpeg's libraries for the tests: short .mov clips
// of plain-coloured frames, and damaged ones.

#include <QColor>
#include <QSize>
#include <QString>

namespace TestClip {

// A clip of `frames` frames of `colour` (MPEG-4 part 2 in QuickTime), at
// `fps`. Zero frames gives a file with a video stream and no picture.
bool writeMov(const QString& path, int frames, const QSize& size, const QColor& colour, int fps = 25);
// A .mov holding only an audio stream (a second of silence).
bool writeAudioOnlyMov(const QString& path);

}
