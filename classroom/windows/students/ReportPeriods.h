#pragma once
// The periods of the Reports tab. Every period is made of whole calendar
// days, from the start of its first day to the end of today, so a period
// across a daylight-saving change still counts whole days.

#include <QDateTime>

namespace ReportPeriods {

struct Period
{
    QDateTime from;
    QDateTime to;
};

// Today, from its first to its last millisecond.
Period today(const QDateTime& now);
// The last 7 x (index + 1) days, today included.
Period pastWeeks(const QDateTime& now, int index);
// The last index + 1 calendar months, today included: from the day after
// the same day (index + 1) months ago (the last valid day of a shorter
// month), to the end of today.
Period pastMonths(const QDateTime& now, int index);

} // namespace ReportPeriods
