#pragma once

#include <atomic>

// A wireless dongle as the camera manager would report it. Reference-counted
// like the cameras. This platform has no dongles (see
// DocCamManagerEventListener); the type exists for the listeners' signatures.
class KiruWirelessDongle
{
public:
    KiruWirelessDongle() = default;
    KiruWirelessDongle(const KiruWirelessDongle&) = delete;
    KiruWirelessDongle& operator=(const KiruWirelessDongle&) = delete;

    void incRef() { m_refs.fetch_add(1); }
    void release()
    {
        if (m_refs.fetch_sub(1) == 1)
            delete this;
    }

protected:
    virtual ~KiruWirelessDongle() = default;

private:
    std::atomic<int> m_refs{0};
};
