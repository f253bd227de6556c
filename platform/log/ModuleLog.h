#pragma once

#include "LogSystem.h"

#include <atomic>
#include <cstdarg>

// Front of one module in the log system: registers the module name on first
// use (once per process, safe from any thread) and forwards printf-style
// lines. `Tag` supplies `static constexpr const char* name`.
template <typename Tag>
class ModuleLog
{
public:
    // Returns -1 when the module could not be registered.
    static int log(int level, const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        const int module = moduleNumber();
        if (module < 0)
            return -1;
        va_list args;
        va_start(args, format);
        const int result = LogSystem::getSysLogSystem()->log(module, level, format, args);
        va_end(args);
        return result;
    }

    static int moduleNumber()
    {
        // Function-local statics are initialised once even when threads race.
        static const int number = LogSystem::getSysLogSystem()->registerLoggedModule(QString::fromUtf8(Tag::name));
        return number;
    }
};
