#pragma once

#include "KiruPenTypes.h"

#include <QList>
#include <QMap>
#include <QString>

#include <atomic>

class KiruPenBindingEventListener;
class KiruPen_Pen;
class KiruPen_PenStatusEventListener;
class KiruPenStudentPen;
class KiruPenTeacherPen;
class PenSetDriver;

// One pen dongle: its type, the pens bound to it, binding and status
// listeners. Reference-counted (incRef/release). Requests answer 0 when
// taken (the outcome follows through the listeners, in the GUI thread) or a
// negative KiruPen::Result. After the set was unplugged every request
// answers SetRemoved and no listener hears from it again.
class KiruPenSet
{
public:
    KiruPenSet(const KiruPenSet&) = delete;
    KiruPenSet& operator=(const KiruPenSet&) = delete;

    void incRef();
    void release();

    int getType() const { return m_type; }
    // A name for logs and tests (the simulator's set name).
    QString name() const { return m_name; }

    void registerBindingListener(KiruPenBindingEventListener* listener);
    void unregisterBindingListener(KiruPenBindingEventListener* listener);
    void registerPenStatusListener(KiruPen_PenStatusEventListener* listener);
    void unregisterPenStatusListener(KiruPen_PenStatusEventListener* listener);

    // The bound teacher pen with one reference for the caller, or null.
    KiruPenTeacherPen* getTeacherPen();
    // Ids of the bound student pens, ascending.
    QList<int> getStudentPenIds() const;
    // The bound student pen of `penId`, or null; no reference is handed over.
    KiruPenStudentPen* getStudentPen(int penId) const;

    int startBinding(int penId, int timeoutMs);
    int removeBinding(int penId);
    int setMouseSpeed(int penId, unsigned int speed);
    int queryPen(int penId);

    bool isRemoved() const { return m_removed; }
    // Sets alive in this process (tests check for leaks).
    static int liveCount();

    // ---- library side: the backend that plays the dongle ------------------
    KiruPenSet(int type, const QString& name, PenSetDriver* driver);
    // A pen is bound (new, or replacing the pen of that id); listeners hear it.
    void penBound(int penId);
    void bindingFailed(int penId, int code);
    // The pen of `penId` is let go; listeners hear it while it is still valid.
    void bindingRemoved(int penId);
    KiruPen_Pen* pen(int penId) const;
    void reportSignal(int penId, KiruPenSignalStatus status);
    void reportBattery(int penId, KiruPenBatteryStatus status);
    void reportMouseSpeed(int penId, unsigned int speed);
    void reportFirmware(int penId, int major, int minor);
    void reportRollCall(int penId);
    void reportVotingModule(int penId, bool attached, KiruPenVotingModuleType type);
    // Unplugged: pens let go, listeners forgotten, requests refused.
    void markRemoved();

private:
    ~KiruPenSet();
    template <typename Call>
    void toBindingListeners(Call call);
    template <typename Call>
    void toStatusListeners(Call call);
    bool validId(int penId) const;

    const int m_type;
    const QString m_name;
    PenSetDriver* m_driver;
    bool m_removed = false;
    KiruPenTeacherPen* m_teacher = nullptr; // one reference held
    QMap<int, KiruPenStudentPen*> m_students; // one reference held on each
    QList<KiruPenBindingEventListener*> m_bindingListeners;
    QList<KiruPen_PenStatusEventListener*> m_statusListeners;
    std::atomic<int> m_refs{0};
};
