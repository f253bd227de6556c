#pragma once

#include "StagePorts.h"
#include "ui_TimerBase.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// The elapsed-time label of a camera recording over the live picture:
// " h:mm:ss" from the start on, paused and resumed with the recording,
// hidden when it ends. Paused time is not counted. The time shown is the
// recording's clock, not a count of ticks: each tick is aimed at the next
// whole second of that clock.
class TimerBase : public StageRecTimer, public Ui_TimerBase
{
    Q_OBJECT
public:
    static constexpr int TickMs = 1000;
    // A tick that comes this much before the second it was aimed at still
    // shows that second (timers may fire a little early).
    static constexpr int EarlyTickMs = 100;

    explicit TimerBase(QWidget* parent);
    ~TimerBase() override;

    void updateString() override;
    // The label's text for a time.
    static QString format(int hours, int minutes, int seconds);
    QString shownText() const { return timeLabel->text(); }
    bool isCounting() const { return ticker.isActive(); }
    // The time to the next tick, while counting.
    int tickIntervalMs() const { return ticker.interval(); }
    // Tests hand in their clock (milliseconds, growing); the default is a
    // stopwatch.
    void setClock(std::function<qint64()> nowMs);

public slots:
    void startRecTimer(int hours, int minutes, int seconds) override;
    void stopTimer() override;
    void pauseTimer(bool paused) override;
    void updateTime();

private:
    void writeLabel(int hours, int minutes, int seconds);
    qint64 stretchMs() const;
    // Starts (or re-aims) the ticker at the next whole second after
    // `totalMs`, which shows `shownSeconds`.
    void aimTicker(qint64 totalMs, qint64 shownSeconds);

    QTimer ticker;
    std::function<qint64()> now;
    QElapsedTimer stopwatch;
    qint64 stretchStart = 0;
    qint64 accumulatedMs = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool paused = false;
};
