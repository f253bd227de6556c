/*
 * Keeps a running total of reserved bytes below a fixed limit, and runs decode starters in a fixed
 * number of slots, with the rest waiting in arrival order until decodeFinished() frees a slot.
 */
#include "StudentPictureBudget.h"

#include <algorithm>

StudentPictureBudget::StudentPictureBudget(qint64 budgetBytes, int maxDecodes)
    : m_budget(budgetBytes)
    , m_maxDecodes(std::max(1, maxDecodes))
{
}

bool StudentPictureBudget::reserve(qint64 bytes)
{
    // Comparing with the room left avoids an overflowing sum: with a budget of 100 and 70
    // reserved, 31 is refused.
    if (bytes < 0 || bytes > m_budget - m_reserved)
        return false;
    m_reserved += bytes;
    m_peak = std::max(m_peak, m_reserved);
    return true;
}

void StudentPictureBudget::release(qint64 bytes)
{
    m_reserved = std::max<qint64>(0, m_reserved - bytes);
}

void StudentPictureBudget::queueDecode(std::function<void()> start)
{
    if (m_running < m_maxDecodes) {
        ++m_running;
        start();
        return;
    }
    m_waiting.append(std::move(start));
}

void StudentPictureBudget::decodeFinished()
{
    m_running = std::max(0, m_running - 1);
    // A start may itself finish at once (a channel that ended meanwhile),
    // which starts the next through this same function.
    if (!m_waiting.isEmpty() && m_running < m_maxDecodes) {
        // Counted before the call, because the start may re-enter this function before it returns.
        ++m_running;
        const std::function<void()> next = m_waiting.takeFirst();
        next();
    }
}
