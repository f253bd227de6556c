#pragma once
// The wireless-camera simulator on a thread of its own, so that calls of the
// camera layer that wait for a camera's answer (startStreaming) get one
// while the test's thread waits. Every call is run in the simulator's
// thread and waited for; its signals arrive queued.

#include "WirelessCameraSimulator.h"

#include <QThread>

class SimulatorThread
{
public:
    SimulatorThread()
    {
        m_thread.start();
        m_simulator = new WirelessCameraSimulator;
        m_simulator->moveToThread(&m_thread);
    }
    ~SimulatorThread()
    {
        QMetaObject::invokeMethod(m_simulator, [this] { delete m_simulator; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    WirelessCameraSimulator* simulator() const { return m_simulator; }

    template <typename Call>
    auto run(Call call)
    {
        decltype(call()) result{};
        QMetaObject::invokeMethod(m_simulator, [&] { result = call(); }, Qt::BlockingQueuedConnection);
        return result;
    }

    bool listenDiscovery() { return run([this] { return m_simulator->listenDiscovery(0); }); }
    quint16 discoveryPort() { return run([this] { return m_simulator->discoveryPort(); }); }
    bool addCamera(const QString& plan)
    {
        WirelessCameraSimulator::CameraPlan parsed;
        if (!WirelessCameraSimulator::parsePlan(plan, &parsed))
            return false;
        return run([&] { return m_simulator->addCamera(parsed); });
    }
    QString command(const QString& line) { return run([&] { return m_simulator->command(line); }); }

private:
    QThread m_thread;
    WirelessCameraSimulator* m_simulator = nullptr;
};
