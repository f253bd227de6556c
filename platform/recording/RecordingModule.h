#pragma once
// The recording module: the movie writer that uses FFmpeg's libraries
// (MovWriter.cpp) is built into lib/kiru/libkiru_recording.so and loaded when
// the first movie is opened (SuiteModules.h), so that the codec libraries
// stay out of the programs' start. The program's MovWriter forwards to the
// module's through this table; each binary binds its own MovWriter (the
// module is linked with -Bsymbolic and exports only its entry). The module
// writes its log lines through the program's LogSystem, which every program
// linking this layer exports for it.

#include "MovWriter.h"

struct RecordingModuleOperations
{
    // Changes whenever the table does; a module of another build is refused.
    static constexpr int CurrentVersion = 1;
    int version = CurrentVersion;
    void* (*create)() = nullptr;
    void (*destroy)(void* writer) = nullptr;
    RecResult (*open)(void* writer, const MovWriter::Config& config) = nullptr;
    RecResult (*writeVideo)(void* writer, const QImage& picture, qint64 index) = nullptr;
    RecResult (*writeAudio)(void* writer, const qint16* samples, qint64 frames) = nullptr;
    RecResult (*finish)(void* writer) = nullptr;
    bool (*isOpen)(const void* writer) = nullptr;
    bool (*hasAudio)(const void* writer) = nullptr;
    qint64 (*bytesWritten)(const void* writer) = nullptr;
    RecResult (*classify)(int averror) = nullptr;
    bool (*encodersPresent)() = nullptr;
};

namespace RecordingModule {
inline constexpr char Name[] = "recording";
inline constexpr char Entry[] = "kiru_recording_operations";
using EntryFunction = const RecordingModuleOperations* (*)();

// The module's table, loaded at the first call; null when the module cannot
// be loaded (logged once).
const RecordingModuleOperations* operations();
}
