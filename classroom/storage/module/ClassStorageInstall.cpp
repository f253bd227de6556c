#include "ClassStorageInstall.h"

#include "ClassPackageOperations.h"
#include "KiruVisionClassDBManager.h"
#include "StorageSetting.h"
#include "StorageSettingPort.h"

void installClassStorage()
{
    KiruVisionClassDBManager* service = KiruVisionClassDBManager::classDBManager();
    installClassPackageOperations(std::make_unique<ClassPackageOperations>(service->worker()));
    StorageSettingPorts::setMaker([] { return new StorageSetting(nullptr); });
}

extern "C" void kiru_class_storage_install()
{
    installClassStorage();
}
