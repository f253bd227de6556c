/*
 * Keeps the pens bound to one dongle and stands between callers and the backend that plays it. A
 * request is checked here, passed to the driver and answered at once; the outcome comes back later
 * through penBound(), bindingRemoved() or a report function, which updates the pens and calls the
 * listeners. Sets and pens count references from zero, so a set's creator must take one before any
 * round of listener calls, whose own incRef() and release() would otherwise delete the set.
 * markRemoved() cuts the set off from pens, driver and listeners.
 */
#include "KiruPenSet.h"

#include "KiruPenBindingEventListener.h"
#include "KiruPenStudentPen.h"
#include "KiruPenTeacherPen.h"
#include "KiruPen_PenStatusEventListener.h"
#include "PenSetDriver.h"

using namespace KiruPen;

namespace {
std::atomic<int> g_live{0};
}

KiruPenSet::KiruPenSet(int type, const QString& name, PenSetDriver* driver)
    : m_type(type)
    , m_name(name)
    , m_driver(driver)
{
    ++g_live;
}

KiruPenSet::~KiruPenSet()
{
    // Lets go of pens still bound. After an unplug this call finds m_removed set and does nothing,
    // so no pen is released twice.
    markRemoved();
    --g_live;
}

int KiruPenSet::liveCount()
{
    return g_live.load();
}

void KiruPenSet::incRef()
{
    m_refs.fetch_add(1);
}

void KiruPenSet::release()
{
    // fetch_sub() returns the count before the subtraction, so 1 means this was the last
    // reference.
    if (m_refs.fetch_sub(1) == 1)
        delete this;
}

void KiruPenSet::registerBindingListener(KiruPenBindingEventListener* listener)
{
    // A listener registered twice is kept once and hears an event once. After an unplug,
    // registering has no effect.
    if (listener && !m_removed && !m_bindingListeners.contains(listener))
        m_bindingListeners.append(listener);
}

void KiruPenSet::unregisterBindingListener(KiruPenBindingEventListener* listener)
{
    m_bindingListeners.removeAll(listener);
}

void KiruPenSet::registerPenStatusListener(KiruPen_PenStatusEventListener* listener)
{
    if (listener && !m_removed && !m_statusListeners.contains(listener))
        m_statusListeners.append(listener);
}

void KiruPenSet::unregisterPenStatusListener(KiruPen_PenStatusEventListener* listener)
{
    m_statusListeners.removeAll(listener);
}

KiruPenTeacherPen* KiruPenSet::getTeacherPen()
{
    // Unlike pen() and getStudentPen(), this adds a reference, so a non-null answer must be paired
    // with release() by the caller.
    if (m_teacher)
        m_teacher->incRef();
    return m_teacher;
}

QList<int> KiruPenSet::getStudentPenIds() const
{
    return m_students.keys(); // QMap keeps them ascending
}

KiruPenStudentPen* KiruPenSet::getStudentPen(int penId) const
{
    return m_students.value(penId, nullptr);
}

KiruPen_Pen* KiruPenSet::pen(int penId) const
{
    if (penId == TeacherPenId)
        return m_teacher;
    return m_students.value(penId, nullptr);
}

bool KiruPenSet::validId(int penId) const
{
    if (penId < 0)
        return false;
    // Only the teacher's dongle has a teacher pen.
    return penId != TeacherPenId || m_type == SetTypeTeacherAndQl7;
}

int KiruPenSet::startBinding(int penId, int timeoutMs)
{
    // The unplugged test comes first, so a bad id on a removed set answers SetRemoved, not
    // InvalidPenId. An id that already has a pen is let through, since penBound() replaces the old
    // pen.
    if (m_removed || !m_driver)
        return SetRemoved;
    if (!validId(penId))
        return InvalidPenId;
    return m_driver->startBinding(this, penId, timeoutMs);
}

int KiruPenSet::removeBinding(int penId)
{
    if (m_removed || !m_driver)
        return SetRemoved;
    if (!validId(penId))
        return InvalidPenId;
    // Here the id must be both valid and bound: -1 gives InvalidPenId, while a free id such as 5
    // gives NotBound.
    if (!pen(penId))
        return NotBound;
    return m_driver->removeBinding(this, penId);
}

int KiruPenSet::setMouseSpeed(int penId, unsigned int speed)
{
    if (m_removed || !m_driver)
        return SetRemoved;
    // The bound-pen test also covers invalid ids, so -1 answers NotBound here. Drivers may count
    // on the pen being there when they are called.
    if (!pen(penId))
        return NotBound;
    return m_driver->setMouseSpeed(this, penId, speed);
}

int KiruPenSet::queryPen(int penId)
{
    if (m_removed || !m_driver)
        return SetRemoved;
    if (!pen(penId))
        return NotBound;
    return m_driver->queryPen(this, penId);
}

template <typename Call>
void KiruPenSet::toBindingListeners(Call call)
{
    // A listener may unregister (or the set be unplugged) inside a call.
    incRef();
    // The round walks a copy, so listeners may register or unregister during a call. One added
    // meanwhile waits for the next event; one taken out, or dropped by markRemoved(), is skipped
    // by the test before its call.
    const QList<KiruPenBindingEventListener*> listeners = m_bindingListeners;
    for (KiruPenBindingEventListener* listener : listeners)
        if (!m_removed && m_bindingListeners.contains(listener))
            call(listener);
    release();
}

template <typename Call>
void KiruPenSet::toStatusListeners(Call call)
{
    // Works as toBindingListeners() does: the extra reference keeps the set alive if a listener
    // gives up the last other one.
    incRef();
    const QList<KiruPen_PenStatusEventListener*> listeners = m_statusListeners;
    for (KiruPen_PenStatusEventListener* listener : listeners)
        if (!m_removed && m_statusListeners.contains(listener))
            call(listener);
    release();
}

void KiruPenSet::penBound(int penId)
{
    if (m_removed || !validId(penId))
        return;
    // The new pen's count goes from 0 to 1 for the set and to 2 for the round. A listener that
    // unplugs the set or binds again drops only the set's reference, so the pen stays valid for
    // the remaining calls.
    if (penId == TeacherPenId) {
        auto* teacher = new KiruPenTeacherPen;
        teacher->incRef();
        if (m_teacher)
            m_teacher->release();
        m_teacher = teacher;
        teacher->incRef(); // held for the round of calls
        toBindingListeners([&](KiruPenBindingEventListener* l) { l->teacherPenBound(this, teacher); });
        teacher->release();
        return;
    }
    auto* student = new KiruPenStudentPen(penId);
    student->incRef();
    // Only the set's reference on the old pen ends here; a caller that took its own can go on
    // using that pen.
    if (KiruPenStudentPen* old = m_students.value(penId, nullptr))
        old->release();
    m_students.insert(penId, student);
    student->incRef();
    toBindingListeners([&](KiruPenBindingEventListener* l) { l->studentPenBound(this, student, penId); });
    student->release();
}

void KiruPenSet::bindingFailed(int penId, int code)
{
    if (m_removed)
        return;
    // The pens are left as they were, so after a failed removal the pen is still bound.
    toBindingListeners([&](KiruPenBindingEventListener* l) { l->penBindingFailed(this, penId, code); });
}

void KiruPenSet::bindingRemoved(int penId)
{
    if (m_removed)
        return;
    KiruPen_Pen* gone = pen(penId);
    if (!gone)
        return;
    // The pen leaves the set before listeners are told, so a lookup from inside the call no longer
    // finds it. It also keeps markRemoved(), if called during the round, from releasing the same
    // reference.
    if (penId == TeacherPenId)
        m_teacher = nullptr;
    else
        m_students.remove(penId);
    // The set's own reference carries the pen through the calls.
    toBindingListeners([&](KiruPenBindingEventListener* l) { l->penBindingRemoved(this, gone, penId); });
    gone->release();
}

void KiruPenSet::reportSignal(int penId, KiruPenSignalStatus status)
{
    KiruPen_Pen* p = pen(penId);
    if (m_removed || !p)
        return;
    // The state is stored first, so a listener that asks the pen reads the new value.
    p->setSignalStatus(status);
    p->incRef();
    toStatusListeners([&](KiruPen_PenStatusEventListener* l) { l->signalStatusChanged(this, p, penId, status); });
    p->release();
}

void KiruPenSet::reportBattery(int penId, KiruPenBatteryStatus status)
{
    KiruPen_Pen* p = pen(penId);
    if (m_removed || !p)
        return;
    p->setBatteryStatus(status);
    p->incRef();
    toStatusListeners([&](KiruPen_PenStatusEventListener* l) { l->batteryStatusChanged(this, p, penId, status); });
    p->release();
}

void KiruPenSet::reportMouseSpeed(int penId, unsigned int speed)
{
    KiruPen_Pen* p = pen(penId);
    if (m_removed || !p)
        return;
    p->setMouseSpeed(speed);
    p->incRef();
    toStatusListeners([&](KiruPen_PenStatusEventListener* l) { l->mouseSpeedReported(this, p, penId, speed); });
    p->release();
}

void KiruPenSet::reportFirmware(int penId, int major, int minor)
{
    KiruPen_Pen* p = pen(penId);
    if (m_removed || !p)
        return;
    p->incRef();
    // The version is only passed on; the pen does not store it.
    toStatusListeners([&](KiruPen_PenStatusEventListener* l) { l->firmwareVersionReported(this, p, major, minor); });
    p->release();
}

void KiruPenSet::reportRollCall(int penId)
{
    // Looks among the students only, so id 0 is ignored even when a teacher pen is bound.
    KiruPenStudentPen* p = m_students.value(penId, nullptr);
    if (m_removed || !p)
        return;
    p->incRef();
    toStatusListeners([&](KiruPen_PenStatusEventListener* l) { l->rollCallAnswered(this, p, penId); });
    p->release();
}

void KiruPenSet::reportVotingModule(int penId, bool attached, KiruPenVotingModuleType type)
{
    KiruPenStudentPen* p = m_students.value(penId, nullptr);
    if (m_removed || !p)
        return;
    p->incRef();
    toStatusListeners([&](KiruPen_PenStatusEventListener* l) {
        // The type reaches listeners only on attaching; on detaching it is ignored.
        if (attached)
            l->votingModuleAttached(this, p, penId, type);
        else
            l->votingModuleDetached(this, p, penId);
    });
    p->release();
}

void KiruPenSet::markRemoved()
{
    if (m_removed)
        return;
    m_removed = true;
    m_driver = nullptr;
    m_bindingListeners.clear();
    m_statusListeners.clear();
    if (m_teacher)
        m_teacher->release();
    m_teacher = nullptr;
    // The map is emptied before the pens are released, so it holds no pointer to a deleted pen.
    const QList<KiruPenStudentPen*> students = m_students.values();
    m_students.clear();
    for (KiruPenStudentPen* p : students)
        p->release();
}
