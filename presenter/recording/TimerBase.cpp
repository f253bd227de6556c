/*
 * Shows a recording's elapsed time, computed from a millisecond clock instead of counted ticks.
 * The total is accumulatedMs, banked at each pause, plus the running stretch since stretchStart.
 * Each tick recomputes the label from that total and aims the single ticker at the next whole
 * second, so late ticks do not add up.
 */
#include "TimerBase.h"

#include <QFont>

#include <algorithm>

TimerBase::TimerBase(QWidget* parent)
    : StageRecTimer(parent)
{
    setupUi(this);
    setText(QString());
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSize(14);
    timeLabel->setFont(font);
    stopwatch.start();
    now = [this] { return stopwatch.elapsed(); };
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(TickMs);
    connect(&ticker, &QTimer::timeout, this, &TimerBase::updateTime);
    hide();
}

TimerBase::~TimerBase() = default;

void TimerBase::setClock(std::function<qint64()> nowMs)
{
    // Another clock has its own zero, so the stretch must restart from its reading; banked time
    // stays.
    now = std::move(nowMs);
    stretchStart = now();
}

void TimerBase::updateString()
{
    retranslateUi(this);
}

QString TimerBase::format(int h, int m, int s)
{
    return QStringLiteral(" %1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

void TimerBase::writeLabel(int h, int m, int s)
{
    timeLabel->setText(format(h, m, s));
}

qint64 TimerBase::stretchMs() const
{
    return paused ? 0 : now() - stretchStart;
}

void TimerBase::aimTicker(qint64 totalMs, qint64 shownSeconds)
{
    // With 2950 ms and 3 already shown, the next tick is due in 4000 - 2950 = 1050 ms. The lower
    // bound of 1 keeps the ticker from spinning at a zero interval.
    ticker.start(int(std::clamp<qint64>((shownSeconds + 1) * 1000 - totalMs, 1, TickMs + EarlyTickMs)));
}

void TimerBase::updateTime()
{
    const qint64 total = accumulatedMs + stretchMs();
    // A tick at 2950 ms counts as 3 seconds: (2950 + 100) / 1000.
    const qint64 shown = (total + EarlyTickMs) / 1000;
    seconds = int(shown % 60);
    minutes = int((shown / 60) % 60);
    hours = int(shown / 3600);
    writeLabel(hours, minutes, seconds);
    if (ticker.isActive())
        aimTicker(total, shown);
}

void TimerBase::startRecTimer(int h, int m, int s)
{
    // 1, 2, 3 becomes 3723000 ms. All zeros leave the kept time as it is, so a new recording
    // starts at zero because stopTimer() cleared it.
    if (h != 0 || m != 0 || s != 0) {
        // A recording that was running already: count on from its time.
        hours = h;
        minutes = m;
        seconds = s;
        accumulatedMs = (qint64(h) * 3600 + qint64(m) * 60 + s) * 1000;
    }
    // Shown at once, 0:00:00 for a new recording, not blank until a tick.
    writeLabel(hours, minutes, seconds);
    paused = false;
    stretchStart = now();
    aimTicker(accumulatedMs, accumulatedMs / 1000);
    QWidget::show();
}

void TimerBase::pauseTimer(bool pause)
{
    writeLabel(hours, minutes, seconds);
    // A second pause (or a resume of a running label) changes nothing, so
    // no time is counted twice or lost.
    if (pause == paused)
        return;
    if (pause) {
        // Bank the stretch before paused is set, since stretchMs() answers 0 from then on.
        accumulatedMs += now() - stretchStart;
        paused = true;
        ticker.stop();
    } else {
        paused = false;
        stretchStart = now();
        // The banked fraction counts: resuming at 2400 ms puts the next tick 600 ms away.
        aimTicker(accumulatedMs, accumulatedMs / 1000);
    }
}

void TimerBase::stopTimer()
{
    ticker.stop();
    hide();
    hours = minutes = seconds = 0;
    accumulatedMs = 0;
    paused = false;
    stretchStart = now();
    writeLabel(0, 0, 0);
}
