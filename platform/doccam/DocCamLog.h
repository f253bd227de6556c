#pragma once

#include "ModuleLog.h"

// The document-camera library's module in the log system.
struct DocCamLogTag
{
    static constexpr const char* name = "VelorZadoz/doccam";
};
using _DocCamLog = ModuleLog<DocCamLogTag>;
