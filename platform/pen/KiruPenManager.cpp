/*
 * Keeps the process's single pen manager and passes pen sets from the simulator on to registered
 * listeners. The simulator exists only when the environment asks for it, and its signals drive
 * setPlugged and setUnplugged. A reported set is held by one reference from detection until
 * removal or the manager's end. The manager itself lives as long as its own count, which
 * getKiruPenManager raises.
 */
#include "KiruPenManager.h"

#include "KiruPenManagerEventListener.h"
#include "KiruPenSet.h"
#include "KiruPenTypes.h"
#include "PenSimulator.h"

namespace {
KiruPenManager* s_instance = nullptr;
}

KiruPenManager* KiruPenManager::getKiruPenManager(const QMap<QString, QString>&)
{
    if (!s_instance)
        s_instance = new KiruPenManager;
    s_instance->incRef();
    return s_instance;
}

bool KiruPenManager::exists()
{
    return s_instance != nullptr;
}

KiruPenManager::KiruPenManager()
{
    if (qEnvironmentVariable(KiruPen::BackendEnvVar).trimmed().toLower() == QLatin1String("simulator")) {
        m_simulator = PenSimulator::fromEnvironment(this);
        connect(m_simulator, &PenSimulator::setPlugged, this, &KiruPenManager::setPlugged);
        connect(m_simulator, &PenSimulator::setUnplugged, this, &KiruPenManager::setUnplugged);
    }
}

KiruPenManager::~KiruPenManager()
{
    // Emptying both lists before the simulator goes means its unplug signals find no listener and
    // no set to release twice.
    m_listeners.clear();
    for (KiruPenSet* set : std::as_const(m_sets))
        set->release();
    m_sets.clear();
    delete m_simulator; // unplugs what is left, telling nobody
    m_simulator = nullptr;
}

void KiruPenManager::registerListener(KiruPenManagerEventListener* listener)
{
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void KiruPenManager::unregisterListener(KiruPenManagerEventListener* listener)
{
    m_listeners.removeAll(listener);
}

void KiruPenManager::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_simulator)
        m_simulator->start();
}

void KiruPenManager::incRef()
{
    m_refs.fetch_add(1);
}

void KiruPenManager::release()
{
    // fetch_sub returns the count before the drop, so 1 marks the last reference.
    if (m_refs.fetch_sub(1) != 1)
        return;
    // Cleared before deletion, so a later getKiruPenManager makes a new manager.
    if (s_instance == this)
        s_instance = nullptr;
    delete this;
}

void KiruPenManager::setPlugged(KiruPenSet* set)
{
    if (m_sets.contains(set) || set->isRemoved())
        return;
    set->incRef();
    m_sets.append(set);
    // Callbacks may register or unregister listeners, so the loop walks a copy and skips those
    // gone meanwhile. It also stops reporting a set that a callback caused to be unplugged.
    const QList<KiruPenManagerEventListener*> listeners = m_listeners;
    for (KiruPenManagerEventListener* listener : listeners)
        if (m_listeners.contains(listener) && m_sets.contains(set))
            listener->penSetDetected(set);
}

void KiruPenManager::setUnplugged(KiruPenSet* set)
{
    if (!m_sets.removeOne(set))
        return; // never reported
    const QList<KiruPenManagerEventListener*> listeners = m_listeners;
    for (KiruPenManagerEventListener* listener : listeners)
        if (m_listeners.contains(listener))
            listener->penSetRemoved(set);
    // Released last, so the manager's reference covers the callbacks above.
    set->release();
}
