#pragma once

#include "KiruPenTypes.h"

#include <QImage>
#include <QWidget>

// The battery picture of a pen: high, middle, low or empty, drawn into a
// 30 x 30 square in the middle of the widget, nothing while disabled. A
// value the pen layer does not define shows no picture (the state is not
// known).
class BatteryStatusDisplayer : public QWidget
{
public:
    explicit BatteryStatusDisplayer(QWidget* parent = nullptr);

    void statusChanged(KiruPenBatteryStatus status);
    void enableStatusChange(bool enabled);

    // The picture's resource for a status; empty for an undefined value.
    static QString pictureOf(int status);
    int status() const { return m_status; }
    bool isStatusEnabled() const { return m_statusEnabled; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    int m_status = KIRUPEN_BATTERY_EMPTY;
    bool m_statusEnabled = false;
};
