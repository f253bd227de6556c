/*
 * Arms a one-shot timer at each show, so setTimer takes effect only from the next show.
 */
#include "TimingTipWidget.h"

#include <QTimer>

TimingTipWidget::TimingTipWidget(QWidget* parent)
    : QLabel(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
}

void TimingTipWidget::showEvent(QShowEvent*)
{
    QTimer::singleShot(m_timeoutMs, this, &QWidget::close);
}
