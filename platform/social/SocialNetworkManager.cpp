/*
 * Creates the single manager on first request and builds a network when its service name is first
 * asked for, keeping it in m_networks so that later calls return the same pointer. The account
 * store reaches the networks that exist when it is set and those created afterwards. release()
 * just lowers a counter; deletion comes from a Qt post routine, which shuts the networks down,
 * deletes them and then drops the store reference.
 */
#include "SocialNetworkManager.h"

#include "FtpNetwork.h"
#include "RC4SimpleSNAccountFileStore.h"
#include "WebNetwork.h"

#include <QCoreApplication>

namespace {
SocialNetworkManager* g_manager = nullptr;
}

SocialNetworkManager* SocialNetworkManager::getSocialNetworkManager()
{
    if (!g_manager) {
        g_manager = new SocialNetworkManager;
        // Networks hold Qt objects: they go before the application does.
        qAddPostRoutine(&SocialNetworkManager::destroyAtExit);
    }
    ++g_manager->m_holders;
    return g_manager;
}

void SocialNetworkManager::destroyAtExit()
{
    delete g_manager;
    g_manager = nullptr;
}

SocialNetworkManager::~SocialNetworkManager()
{
    // Shutdown runs over the whole table before the first delete, so no network is removed while
    // another has yet to stop its work.
    for (SocialNetwork* network : std::as_const(m_networks))
        network->shutdown();
    qDeleteAll(m_networks);
    if (m_store)
        m_store->release();
}

void SocialNetworkManager::configure(int jobSeconds, int parallel)
{
    m_jobSeconds = jobSeconds;
    m_parallel = parallel > 0 ? parallel : 10;
}

void SocialNetworkManager::release()
{
    // The networks stay for the program's life (holders keep pointers to
    // them); the count only tells who still uses the manager.
    if (m_holders > 0)
        --m_holders;
}

SocialNetwork* SocialNetworkManager::getSocialNetwork(const QString& serviceName)
{
    if (SocialNetwork* existing = m_networks.value(serviceName))
        return existing;
    SocialNetwork* network = nullptr;
    if (serviceName == QLatin1String("ftp"))
        network = new FtpNetwork(this);
    else if (const WebSiteProfile* profile = WebSiteProfile::byServiceName(serviceName))
        network = new WebNetwork(*profile);
    if (!network)
        return nullptr;
    if (m_store)
        network->attachStore(m_store);
    m_networks.insert(serviceName, network);
    return network;
}

void SocialNetworkManager::setAccountStore(RC4SimpleSNAccountFileStore* store)
{
    // The new store is retained before the old one is released: when both are the same object,
    // releasing first could drop its last reference.
    if (store)
        store->retain();
    if (m_store)
        m_store->release();
    m_store = store;
    for (SocialNetwork* network : std::as_const(m_networks))
        network->attachStore(store);
}
