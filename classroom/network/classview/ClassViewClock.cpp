/*
 * Returns the system time unless set() has installed a function, which now() then calls on every
 * request.
 */
#include "ClassViewClock.h"

namespace ClassViewClock {

namespace {
std::function<QDateTime()>& source()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime now()
{
    return source() ? source()() : QDateTime::currentDateTime();
}

void set(std::function<QDateTime()> clock)
{
    source() = std::move(clock);
}

} // namespace ClassViewClock
