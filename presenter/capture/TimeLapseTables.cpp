/*
 * Turns slider positions into seconds, and seconds into a number with its unit.
 */
#include "TimeLapseTables.h"

#include <algorithm>

namespace TimeLapseTables {

Reading readInterval(int seconds)
{
    if (seconds >= 60 && seconds <= 3000)
        return {seconds / 60, Unit::Minute};
    if (seconds >= 3600 && seconds <= 21600)
        return {seconds / 3600, Unit::Hour};
    return {seconds, Unit::Second};
}

Reading readTotal(int seconds)
{
    // 7200 s reads as 120 minutes, 10800 s as 3 hours.
    if (seconds >= 10800)
        return {seconds / 3600, Unit::Hour};
    return {seconds / 60, Unit::Minute};
}

int maxIntervalIndex(int totalSeconds)
{
    const int half = totalSeconds / 2;
    // The table ascends, so the first fit from the top is the highest: a total of 60 s has half 30
    // and gives position 4.
    for (int i = Steps - 1; i >= 0; --i) {
        if (IntervalSeconds[i] <= half)
            return i;
    }
    return 0;
}

int intervalAt(int index)
{
    return IntervalSeconds[std::clamp(index, 0, Steps - 1)];
}

int totalAt(int index)
{
    return TotalSeconds[std::clamp(index, 0, Steps - 1)];
}

}
