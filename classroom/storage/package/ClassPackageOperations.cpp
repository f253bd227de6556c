/*
 * Keeps the borrowed worker and the owned transfer, and drops the loaded package's database
 * connection at the end.
 */
#include "ClassPackageOperations.h"

#include "PackageDatabase.h"
#include "VisionDatabaseManager.h"

ClassPackageOperations::ClassPackageOperations(VisionDatabaseManager* worker)
    : m_worker(worker)
{
}

ClassPackageOperations::~ClassPackageOperations()
{
    // The loaded package's files stay until the next load.
    ClassPackages::dropConnection(m_backup);
}

void ClassPackageOperations::setTransfer(std::unique_ptr<PackageTransfer> transfer)
{
    // Keeps the transfer from being replaced while an operation holds the mutex.
    QMutexLocker locker(&VisionDatabaseManager::mutex);
    m_transfer = std::move(transfer);
}
