#pragma once

#include "ModuleLog.h"

// The messaging layer's module in the log system.
struct ServiceLogTag
{
    static constexpr const char* name = "KiruTrellis/service";
};
using _ServiceLog = ModuleLog<ServiceLogTag>;
