/*
 * Builds the package operations around the database service's worker, gives them the cloud
 * transfer, then hands them over and registers the maker of the storage dialog.
 */
#include "ClassStorageInstall.h"

#include "ClassPackageOperations.h"
#include "KiruVisionClassDBManager.h"
#include "NetworkDataDeliver.h"
#include "StorageSetting.h"
#include "StorageSettingPort.h"

void installClassStorage()
{
    KiruVisionClassDBManager* service = KiruVisionClassDBManager::classDBManager();
    auto operations = std::make_unique<ClassPackageOperations>(service->worker());
    operations->setTransfer(std::make_unique<NetworkDataDeliver>());
    // The move leaves operations empty, so the transfer has to be set before it.
    installClassPackageOperations(std::move(operations));
    StorageSettingPorts::setMaker([] { return new StorageSetting(nullptr); });
}

extern "C" void kiru_class_storage_install()
{
    installClassStorage();
}
