#pragma once

#include "KiruPenTypes.h"

class KiruPenSet;
class KiruPen_Pen;
class KiruPenStudentPen;

// What the pens of a set report, through the GUI thread's event loop.
class KiruPen_PenStatusEventListener
{
public:
    virtual ~KiruPen_PenStatusEventListener() = default;

    virtual void firmwareVersionReported(KiruPenSet*, KiruPen_Pen*, int /*major*/, int /*minor*/) {}
    virtual void signalStatusChanged(KiruPenSet*, KiruPen_Pen*, int /*penId*/, KiruPenSignalStatus) {}
    virtual void batteryStatusChanged(KiruPenSet*, KiruPen_Pen*, int /*penId*/, KiruPenBatteryStatus) {}
    virtual void rollCallAnswered(KiruPenSet*, KiruPenStudentPen*, int /*penId*/) {}
    virtual void mouseSpeedReported(KiruPenSet*, KiruPen_Pen*, int /*penId*/, unsigned int /*speed*/) {}
    virtual void votingModuleAttached(KiruPenSet*, KiruPenStudentPen*, int /*penId*/, KiruPenVotingModuleType) {}
    virtual void votingModuleDetached(KiruPenSet*, KiruPenStudentPen*, int /*penId*/) {}
};
