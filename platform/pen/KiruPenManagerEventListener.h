#pragma once

class KiruPenSet;

// What the pen manager reports to its listener, through the GUI thread's
// event loop. A set handed over is valid for the call; keep it longer only
// with a reference.
class KiruPenManagerEventListener
{
public:
    virtual ~KiruPenManagerEventListener() = default;

    virtual void penSetDetected(KiruPenSet*) {}
    // The set was unplugged; its requests are refused from now on.
    virtual void penSetRemoved(KiruPenSet*) {}
    // The dongle switched its working mode (not reported by the simulator).
    virtual void penSetModeReset(KiruPenSet*) {}
};
