#pragma once
// The modules the class views work with. A view takes them from outside
// when they are given (tests hand in fakes) and otherwise acquires each one
// it needs itself, giving back what it acquired when it ends.

#include "ClassCenterIntf.h"
#include "ClassIntf.h"
#include "ClassManagementIntf.h"
#include "KiruVisionClassDBManagerIntf.h"

struct ClassViewServices
{
    ClassIntf* classModule = nullptr;
    ClassManagementIntf* classManagement = nullptr;
    ClassCenterIntf* classCenter = nullptr;
    KiruVisionClassDBManagerIntf* database = nullptr;
};

// One counted module: the given one (not released), or one acquired here
// (released at destruction).
template <class Intf>
class ServiceRef
{
public:
    ServiceRef(Intf* given, Intf* (*acquire)())
        : m_module(given ? given : acquire())
        , m_owned(!given)
    {
    }
    ~ServiceRef()
    {
        if (m_owned && m_module)
            m_module->release();
    }
    ServiceRef(const ServiceRef&) = delete;
    ServiceRef& operator=(const ServiceRef&) = delete;

    Intf* get() const { return m_module; }
    Intf* operator->() const { return m_module; }

private:
    Intf* m_module;
    bool m_owned;
};

// The class-database service has no count: the given one or the program's.
inline KiruVisionClassDBManagerIntf* classDatabase(const ClassViewServices& services)
{
    return services.database ? services.database : acquireClassDBManager();
}
