/*
 * Works out report periods by calendar-day arithmetic.
 */
#include "ReportPeriods.h"

namespace ReportPeriods {

Period today(const QDateTime& now)
{
    const QDate day = now.date();
    return {day.startOfDay(), day.endOfDay()};
}

Period pastWeeks(const QDateTime& now, int index)
{
    const QDate day = now.date();
    // For index 1 the offset is -(7 * 2) + 1 = -13 days: on 20 March, 7 to 20 March, 14 days.
    return {day.addDays(-(7 * (index + 1)) + 1).startOfDay(), day.endOfDay()};
}

Period pastMonths(const QDateTime& now, int index)
{
    const QDate day = now.date();
    return {day.addMonths(-(index + 1)).addDays(1).startOfDay(), day.endOfDay()};
}

} // namespace ReportPeriods
