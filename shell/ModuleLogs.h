#pragma once
// The module log classes: each writes under one fixed module name.
//   _visionWidgetLog::log(3, "Save image failed. %s", qUtf8Printable(path));

#include "ModuleLog.h"

namespace ModuleLogNames {
struct VisionWidget { static constexpr const char* name = "VelorZadoz/visionWidget"; };
struct UPnPClass { static constexpr const char* name = "velorZadoz/UPnPClass"; };
struct KCDB { static constexpr const char* name = "velorZadoz/classDBManager"; };
struct CmdServer { static constexpr const char* name = "classCenter/cmdServer"; };
struct Miniband { static constexpr const char* name = "velorZadoz/Miniband"; };
}

// Corvik2's own code: shell, live view, presenter tools, class windows, updater launch.
using _visionWidgetLog = ModuleLog<ModuleLogNames::VisionWidget>;
// The class announcer of the classroom network.
using _UPnPClassLog = ModuleLog<ModuleLogNames::UPnPClass>;
// The class database.
using _KCDBLog = ModuleLog<ModuleLogNames::KCDB>;
// The class command server.
using _CmdServerLog = ModuleLog<ModuleLogNames::CmdServer>;
// Miniband.
using _Log = ModuleLog<ModuleLogNames::Miniband>;
