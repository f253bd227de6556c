#pragma once
// The online-service layer's log. Lines never carry a password, a token or a
// URL with credentials; user text goes in as an argument.

#include "ModuleLog.h"

namespace ModuleLogNames {
struct Social { static constexpr const char* name = "velorZadoz/socialNetwork"; };
}
using SocialLog = ModuleLog<ModuleLogNames::Social>;
