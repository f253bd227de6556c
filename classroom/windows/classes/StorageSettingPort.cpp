#include "StorageSettingPort.h"

#include "StorageSettingStandIn.h"

StorageSettingPort::StorageSettingPort(QWidget* parent)
    : QDialog(parent)
{
}

StorageSettingPort::~StorageSettingPort() = default;

namespace StorageSettingPorts {

namespace {
Maker g_maker;
}

StorageSettingPort* make()
{
    if (g_maker)
        return g_maker();
    return new StorageSettingStandIn(nullptr);
}

void setMaker(Maker maker)
{
    g_maker = std::move(maker);
}

} // namespace StorageSettingPorts
