#pragma once
// A shared, counted service (the camera base, the live-view controller) that
// an object either was handed by its maker, and only borrows, or acquired
// itself, and then releases when it goes. Handing a service in is how the
// live-view stage shares its controller and how tests bring their own.

#include <utility>

template <class Service>
class HeldService
{
public:
    HeldService() = default;
    HeldService(const HeldService&) = delete;
    HeldService& operator=(const HeldService&) = delete;
    ~HeldService() { reset(); }

    // Borrows `given`, or when it is null takes what `acquire()` returns.
    template <class Acquire>
    void hold(Service* given, Acquire&& acquire)
    {
        reset();
        if (given) {
            service = given;
            owned = false;
        } else {
            service = std::forward<Acquire>(acquire)();
            owned = service != nullptr;
        }
    }

    void reset()
    {
        if (owned && service)
            service->release();
        service = nullptr;
        owned = false;
    }

    Service* get() const { return service; }
    Service* operator->() const { return service; }
    explicit operator bool() const { return service != nullptr; }

private:
    Service* service = nullptr;
    bool owned = false;
};
