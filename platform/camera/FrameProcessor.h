#pragma once

#include <QImage>

// The software picture pipeline that every camera runs on its frames, on the
// thread that delivered them. Fields left at their neutral value cost nothing.
struct ProcessingState
{
    double zoom = 1.0;          // digital zoom, centre crop scaled back
    int deskewDegrees = 0;      // small straightening turn, size kept
    int rotation = 0;           // 0, 90, 180, 270 clockwise
    bool mirrored = false;      // left-right
    int brightnessOffset = 0;   // added to every channel, -255 .. 255
    double contrast = 1.0;      // gain around mid-grey
    double redGain = 1.0;       // white balance in software
    double blueGain = 1.0;
    double exposureGain = 1.0;  // exposure steps in software
    int colorEffect = 1;        // KiruCamera::ColorEffect
    bool textMode = false;      // grey and sharpened contrast for print

    bool needsColourPass() const;
};

namespace FrameProcessor {
// Applies `state` to `frame` (any format); the result is Format_RGB32.
QImage process(const QImage& frame, const ProcessingState& state);
} // namespace FrameProcessor
