#pragma once

#include "KiruPenTypes.h"

#include <atomic>

class KiruPenSet;

// A pen bound to a pen set: the teacher pen (id 0) or a student pen (id 1
// and up). Reference-counted like every object of the pen layer: a holder
// pairs incRef() with release(); the pen is deleted when the last reference
// ends. Calls are made in the GUI thread.
class KiruPen_Pen
{
public:
    KiruPen_Pen(const KiruPen_Pen&) = delete;
    KiruPen_Pen& operator=(const KiruPen_Pen&) = delete;

    void incRef();
    void release();

    int getPenID() const { return m_id; }
    KiruPenSignalStatus getSignalStatus() const { return m_signal; }
    KiruPenBatteryStatus getBatteryStatus() const { return m_battery; }

    // Library side (the backend keeps the state the pen reports).
    void setSignalStatus(KiruPenSignalStatus status) { m_signal = status; }
    void setBatteryStatus(KiruPenBatteryStatus status) { m_battery = status; }
    unsigned int mouseSpeed() const { return m_mouseSpeed; }
    void setMouseSpeed(unsigned int speed) { m_mouseSpeed = speed; }

    // Pens alive in this process (tests check for leaks).
    static int liveCount();

protected:
    explicit KiruPen_Pen(int id);
    virtual ~KiruPen_Pen();

private:
    const int m_id;
    KiruPenSignalStatus m_signal = KIRUPEN_SIGNAL_GOOD;
    KiruPenBatteryStatus m_battery = KIRUPEN_BATTERY_HIGH;
    unsigned int m_mouseSpeed = 32;
    std::atomic<int> m_refs{0};
};
