#pragma once

#include <QSize>

// What a document camera can stream: the size it streams now (or last
// streamed; invalid before the first picture) and its high-resolution size
// (invalid when it has none).
struct DocCamVideoFormat
{
    QSize size;
    QSize highResolutionSize;

    bool hasHighResolution() const { return highResolutionSize.isValid(); }
};
