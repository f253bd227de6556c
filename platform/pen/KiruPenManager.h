#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>

class KiruPenManagerEventListener;
class KiruPenSet;
class PenSimulator;

// Finds pen dongles and reports them as pen sets. Pen dongles have no driver
// on this platform: without KIRU_PEN_BACKEND=simulator the manager reports
// no set (and logs nothing). One manager per process, reference-counted:
// getKiruPenManager hands the caller one reference, release() drops it.
// Callbacks come through the GUI thread's event loop.
class KiruPenManager : public QObject
{
    Q_OBJECT
public:
    static KiruPenManager* getKiruPenManager(const QMap<QString, QString>& options = {});

    void registerListener(KiruPenManagerEventListener* listener);
    void unregisterListener(KiruPenManagerEventListener* listener);
    // Begins looking for sets; sets present are reported with penSetDetected.
    void start();
    void incRef();
    void release();

    // Sets reported and not removed (tests).
    QList<KiruPenSet*> sets() const { return m_sets; }
    static bool exists();

private:
    KiruPenManager();
    ~KiruPenManager() override;

    void setPlugged(KiruPenSet* set);
    void setUnplugged(KiruPenSet* set);

    PenSimulator* m_simulator = nullptr;
    bool m_started = false;
    QList<KiruPenManagerEventListener*> m_listeners;
    QList<KiruPenSet*> m_sets; // one reference held on each
    std::atomic<int> m_refs{0};
};
