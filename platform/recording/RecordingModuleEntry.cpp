// The recording module's one exported function (RecordingModule.h).
#include "RecordingModule.h"

namespace {
// `w` must be a pointer handed out by the table's create(), as the cast back from void* checks
// nothing.
MovWriter* writer(void* w)
{
    return static_cast<MovWriter*>(w);
}
const MovWriter* writer(const void* w)
{
    return static_cast<const MovWriter*>(w);
}
}

// C linkage keeps the exported name unmangled, so it can be looked up by the string in
// RecordingModule::Entry.
extern "C" __attribute__((visibility("default"))) const RecordingModuleOperations* kiru_recording_operations()
{
    // Filled on the first call and kept in static storage, so callers may hold the returned
    // pointer.
    static const RecordingModuleOperations table = [] {
        RecordingModuleOperations t;
        t.create = []() -> void* { return new MovWriter; };
        // The destructor finishes a movie that is still open.
        t.destroy = [](void* w) { delete writer(w); };
        t.open = [](void* w, const MovWriter::Config& config) { return writer(w)->open(config); };
        t.writeVideo = [](void* w, const QImage& picture, qint64 index) { return writer(w)->writeVideo(picture, index); };
        t.writeAudio = [](void* w, const qint16* samples, qint64 frames) { return writer(w)->writeAudio(samples, frames); };
        t.finish = [](void* w) { return writer(w)->finish(); };
        t.isOpen = [](const void* w) { return writer(w)->isOpen(); };
        t.hasAudio = [](const void* w) { return writer(w)->hasAudio(); };
        t.bytesWritten = [](const void* w) { return writer(w)->bytesWritten(); };
        // Static methods need no writer, so their addresses fit the table directly.
        t.classify = &MovWriter::classify;
        t.encodersPresent = &MovWriter::encodersPresent;
        return t;
    }();
    return &table;
}
