#pragma once

#include "KiruPenTypes.h"
#include "StatusPicture.h"

// The signal picture of a pen: connected, or not heard (weak or none).
class SignalStatusDisplayer : public StatusPicture
{
public:
    explicit SignalStatusDisplayer(QWidget* parent = nullptr);

    void statusChange(KiruPenSignalStatus status);

    // The picture's resource for a status; empty for an undefined value.
    static QString pictureOf(int status);
};
