#pragma once

#include "ModuleLog.h"

// The recording layer's module in the log system.
struct RecordingLogTag
{
    static constexpr const char* name = "VelorRecording/engine";
};
using _RecordingLog = ModuleLog<RecordingLogTag>;
