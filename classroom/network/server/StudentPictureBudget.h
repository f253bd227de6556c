#pragma once
// The class-wide bound on what student pictures may hold of the teacher's
// memory: the announced bytes of every picture being received or waiting to
// be decoded, across all devices, and the decodes running at once. A device
// whose announcement does not fit is answered busy (SImgBusy) and announces
// again later; a finished picture waits for a decode slot, and its share is
// given back once the decoded picture has been handed on (saved). Every
// call is made on the server's (GUI) thread.

#include <QtGlobal>

#include <functional>
#include <QList>

class StudentPictureBudget
{
public:
    StudentPictureBudget(qint64 budgetBytes, int maxDecodes);
    StudentPictureBudget(const StudentPictureBudget&) = delete;
    StudentPictureBudget& operator=(const StudentPictureBudget&) = delete;

    // Takes `bytes` of the budget; false (nothing taken) when they do not fit.
    bool reserve(qint64 bytes);
    // Gives back bytes taken by reserve().
    void release(qint64 bytes);

    // Runs `start` now when fewer than maxDecodes decodes run, else when one
    // ends. Each started decode must end with decodeFinished().
    void queueDecode(std::function<void()> start);
    void decodeFinished();

    qint64 budgetBytes() const { return m_budget; }
    qint64 reservedBytes() const { return m_reserved; }
    // The most that was reserved at once, for diagnostics and the bench.
    qint64 peakReservedBytes() const { return m_peak; }
    int runningDecodes() const { return m_running; }
    int waitingDecodes() const { return int(m_waiting.size()); }

private:
    qint64 m_budget;
    int m_maxDecodes;
    qint64 m_reserved = 0;
    qint64 m_peak = 0;
    int m_running = 0;
    QList<std::function<void()>> m_waiting;
};
