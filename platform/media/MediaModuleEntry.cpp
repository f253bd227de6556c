// The media module's one exported function (MediaModule.h).
#include "MediaModule.h"

// Fills the table once, at the first call, and returns the same static object each time; callers
// must not free it.
extern "C" __attribute__((visibility("default"))) const MediaModuleOperations* kiru_media_operations()
{
    static const MediaModuleOperations table = [] {
        MediaModuleOperations t;
        t.durationMs = &VideoSplitter::durationMs;
        t.split = &VideoSplitter::split;
        t.grab = &VideoFrameGrabber::grab;
        return t;
    }();
    return &table;
}
