#pragma once

#include "ModuleLog.h"

// The camera layer's module in the log system.
struct CameraLogTag
{
    static constexpr const char* name = "VelorZadoz/camera";
};
using _CameraLog = ModuleLog<CameraLogTag>;
