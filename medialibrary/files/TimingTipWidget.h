#pragma once
// A frameless, always-on-top label that closes itself a set time after it is
// shown.

#include <QLabel>

class TimingTipWidget : public QLabel
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 1000;

    explicit TimingTipWidget(QWidget* parent = nullptr);

    void setTimer(int ms) { m_timeoutMs = ms; }
    int timer() const { return m_timeoutMs; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_timeoutMs = DefaultTimeoutMs;
};
