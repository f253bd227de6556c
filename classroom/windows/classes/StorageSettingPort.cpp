#include "StorageSettingPort.h"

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
    // A program without class storage: an empty dialog.
    return new StorageSettingPort(nullptr);
}

void setMaker(Maker maker)
{
    g_maker = std::move(maker);
}

} // namespace StorageSettingPorts
