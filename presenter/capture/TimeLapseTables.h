#pragma once
// The continuous-capture popup's two slider tables and how their values
// read: plain data and functions, testable without the popup.

#include <array>

namespace TimeLapseTables {

constexpr int Steps = 20;
// Seconds between two pictures, by slider position.
constexpr std::array<int, Steps> IntervalSeconds = {5,   10,  15,   20,   30,   40,   50,   60,   120,  180,
                                                    300, 600, 1200, 1800, 2400, 3000, 3600, 7200, 10800, 21600};
// Seconds the whole series runs, by slider position.
constexpr std::array<int, Steps> TotalSeconds = {60,    120,   180,   300,    600,    1200,   1800,
                                                 2400,  3600,  4800,  6000,   7200,   10800,  21600,
                                                 43200, 86400, 129600, 172800, 216000, 259200};
// The slider position at or above which a high-quality series starts: one
// picture every 15 s at most.
constexpr int HqIntervalFloor = 2;

enum class Unit { Second, Minute, Hour };

struct Reading
{
    int number = 0;
    Unit unit = Unit::Second;
    bool operator==(const Reading&) const = default;
};

// An interval: 60 to 3000 s in minutes, 3600 to 21600 s in hours, otherwise
// in seconds.
Reading readInterval(int seconds);
// A total time: from 10800 s in hours, below that in minutes.
Reading readTotal(int seconds);
// The highest interval position whose interval is at most half the total
// time (integer half), so a series always takes at least two pictures; 0
// when none is.
int maxIntervalIndex(int totalSeconds);
// The table value at a position, clamped into the table.
int intervalAt(int index);
int totalAt(int index);

}
