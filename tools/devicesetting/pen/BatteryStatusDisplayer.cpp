/*
 * Turns pen battery states into pictures for StatusPicture, starting from the empty state. A
 * change is painted at once.
 */
#include "BatteryStatusDisplayer.h"

BatteryStatusDisplayer::BatteryStatusDisplayer(QWidget* parent)
    : StatusPicture(&BatteryStatusDisplayer::pictureOf, KIRUPEN_BATTERY_EMPTY, parent)
{
}

QString BatteryStatusDisplayer::pictureOf(int status)
{
    switch (status) {
    case KIRUPEN_BATTERY_HIGH: return QStringLiteral(":/PenSetting/Battery_High");
    case KIRUPEN_BATTERY_MIDDLE: return QStringLiteral(":/PenSetting/Battery_Mid");
    case KIRUPEN_BATTERY_LOW: return QStringLiteral(":/PenSetting/Battery_Low");
    case KIRUPEN_BATTERY_EMPTY:
    case KIRUPEN_BATTERY_UNKNOWN: return QStringLiteral(":/PenSetting/Battery_No");
    // The empty path makes StatusPicture drop its image, so an undefined value draws nothing.
    default: return {};
    }
}

void BatteryStatusDisplayer::statusChanged(KiruPenBatteryStatus status)
{
    showStatus(status, Paint::Now);
}
