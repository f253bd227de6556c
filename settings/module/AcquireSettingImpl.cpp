// The module's acquire function in an object file of its own: a program or
// test that links this library for its windows alone (the host shows the
// firmware notice and the dongle popup) and brings another settings module
// does not get two of them.
#include "SettingDialog.h"
#include "SettingImpl.h"

SettingIntf* acquireSettingImpl()
{
    return ModuleInstance<SettingImpl>::acquire();
}
