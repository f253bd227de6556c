#pragma once

class KiruPenSet;

// What a pen set asks of the backend that plays its dongle. Results as
// KiruPenSet's requests answer them; the outcome comes later through the
// set's listeners.
class PenSetDriver
{
public:
    virtual ~PenSetDriver() = default;
    virtual int startBinding(KiruPenSet* set, int penId, int timeoutMs) = 0;
    virtual int removeBinding(KiruPenSet* set, int penId) = 0;
    virtual int setMouseSpeed(KiruPenSet* set, int penId, unsigned int speed) = 0;
    virtual int queryPen(KiruPenSet* set, int penId) = 0;
};
