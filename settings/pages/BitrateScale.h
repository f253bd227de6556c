#pragma once
// The wireless stream bit-rate slider: positions 0 to 13, each storing
// position x 335544 + 167772 bits per second (0.16 Mbit/s plus 0.32 per
// step, in binary megabits). The live view reads stored rates by the same
// rule, so it stays as it is.

#include <QString>

namespace BitrateScale {

constexpr int MaxPosition = 13;
constexpr unsigned Step = 335544;
constexpr unsigned Base = 167772;
// The rate shown before the broker has one: position 3.
constexpr unsigned DefaultRate = 1300234;

constexpr unsigned rateForPosition(int position)
{
    return unsigned(position < 0 ? 0 : position > MaxPosition ? MaxPosition : position) * Step + Base;
}

// 0 at or below 167771, 13 from 5033165 on, otherwise the step below the
// rate (never above 13). Every rate a position stores maps back to it.
constexpr int positionForRate(unsigned rate)
{
    if (rate < Base)
        return 0;
    if (rate >= 5033165u)
        return MaxPosition;
    const unsigned position = (rate - Base) / Step;
    return position > unsigned(MaxPosition) ? MaxPosition : int(position);
}

// The rate of `position` as the user reads it: "1.44" (Mbit/s, two decimals
// at most, no trailing zeros).
QString megabitsText(int position);

}
