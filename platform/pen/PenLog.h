#pragma once

#include "ModuleLog.h"

// The pen layer's module in the log system.
struct PenLogTag
{
    static constexpr const char* name = "VelorZadoz/pen";
};
using _PenLog = ModuleLog<PenLogTag>;
