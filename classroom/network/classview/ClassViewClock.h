#pragma once
// The clock of the class views' file names, captions and folder dates, so
// that tests can fix the time instead of waiting for it.

#include <QDateTime>

#include <functional>

namespace ClassViewClock {
QDateTime now();
// An empty function restores the system clock.
void set(std::function<QDateTime()> clock);
}
