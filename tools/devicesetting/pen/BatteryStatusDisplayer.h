#pragma once

#include "KiruPenTypes.h"
#include "StatusPicture.h"

// The battery picture of a pen: high, middle, low or empty (also for a state
// the pen does not know).
class BatteryStatusDisplayer : public StatusPicture
{
public:
    explicit BatteryStatusDisplayer(QWidget* parent = nullptr);

    void statusChanged(KiruPenBatteryStatus status);

    // The picture's resource for a status; empty for an undefined value.
    static QString pictureOf(int status);
};
