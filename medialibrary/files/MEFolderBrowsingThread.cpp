/*
 * Hands the stored folder to the manager's listFolder, which run calls on this thread.
 */
#include "MEFolderBrowsingThread.h"

#include "MEFileManagerPrivate.h"

MEFolderBrowsingThread::MEFolderBrowsingThread(MEFileManagerPrivate* manager, QObject* parent)
    : QThread(parent)
    , m_manager(manager)
{
}

void MEFolderBrowsingThread::run()
{
    m_manager->listFolder(m_folder, m_folder);
}
