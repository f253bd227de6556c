/*
 * Acts as the driver of simulated pen sets, fed by script lines and by the sets' own requests.
 * start() runs lines through execute() until a wait, and a timer resumes the run after it.
 * Bookkeeping in m_sets changes at once, while most effects go through later(), which holds a
 * reference on the set and runs them from the event loop. An effect must therefore check again
 * that its set is still plugged, since an unplug can come between request and answer.
 */
#include "PenSimulator.h"

#include "KiruPenSet.h"
#include "KiruPen_Pen.h"
#include "KiruPenTypes.h"
#include "PenLog.h"

#include <QFile>
#include <QPointer>

using namespace KiruPen;

namespace {
// The simulator constructed last; the destructor clears it only if no newer one has taken its
// place.
PenSimulator* s_current = nullptr;

bool toInt(const QString& text, int* value)
{
    // Text such as "12x" gives false and leaves 0 in *value, so callers use the value only after a
    // true answer.
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}
} // namespace

PenSimulator::PenSimulator(const QString& script, int delayMs, QObject* parent)
    : QObject(parent)
    , m_lines(script.split(QLatin1Char('\n')))
{
    // With -1 passed, a variable of "50" gives 50 and "0" gives 0, while an unset, unparsable or
    // negative one gives 300. A passed delay of 0 or more ignores the environment.
    if (delayMs < 0) {
        bool ok = false;
        const int fromEnv = qEnvironmentVariableIntValue(SimulationDelayEnvVar, &ok);
        delayMs = ok && fromEnv >= 0 ? fromEnv : DefaultDelayMs;
    }
    m_delayMs = delayMs;
    m_scriptTimer.setSingleShot(true);
    s_current = this;
}

PenSimulator::~PenSimulator()
{
    if (s_current == this)
        s_current = nullptr;
    // Others may still hold these sets, so each is marked removed before it is released. That
    // clears its driver pointer, and later requests answer SetRemoved instead of calling a
    // destroyed simulator.
    for (Plugged* p : std::as_const(m_sets)) {
        p->set->markRemoved();
        p->set->release();
        delete p;
    }
    // Gives back the references of effects that will not run any more, because their timers end
    // with this object.
    for (KiruPenSet* set : std::as_const(m_held))
        set->release();
}

PenSimulator* PenSimulator::current()
{
    return s_current;
}

PenSimulator* PenSimulator::fromEnvironment(QObject* parent)
{
    const QString path = qEnvironmentVariable(SimulationEnvVar);
    QFile file(path);
    QString script;
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        _PenLog::log(3, "pen simulation script not readable: %s", qUtf8Printable(path));
    else
        script = QString::fromUtf8(file.readAll());
    return new PenSimulator(script, -1, parent);
}

QList<KiruPenSet*> PenSimulator::sets() const
{
    QList<KiruPenSet*> sets;
    for (const Plugged* p : m_sets)
        sets.append(p->set);
    return sets;
}

void PenSimulator::start()
{
    runFrom(0);
}

void PenSimulator::later(KiruPenSet* set, int ms, std::function<void()> effect)
{
    // A set appears in m_held once per waiting effect: a battery and a signal report under way
    // make two entries and two references.
    set->incRef();
    m_held.append(set);
    QPointer<PenSimulator> self(this);
    // Even 0 ms goes through the event loop, so a request returns to its caller before its outcome
    // is told.
    QTimer::singleShot(ms, this, [this, self, set, effect] {
        effect();
        // A listener may have ended the simulator during the effect; its
        // destructor gave the reference back then.
        if (self && m_held.removeOne(set))
            set->release();
    });
}

void PenSimulator::runFrom(int line)
{
    for (int i = line; i < m_lines.size(); ++i) {
        const QString text = m_lines.at(i).trimmed();
        if (text.startsWith(QLatin1String("wait "))) {
            int ms = 0;
            if (!toInt(text.section(QLatin1Char(' '), 1, 1), &ms) || ms < 0) {
                _PenLog::log(4, "pen script line %d skipped: %s", i + 1, qUtf8Printable(text));
                continue;
            }
            // The run stops here and goes on with the line after the wait: a wait at index 3
            // resumes at index 4.
            m_nextLine = i + 1;
            // Drops the connection made by an earlier wait. Otherwise the second wait would call
            // runFrom() twice on one timeout.
            m_scriptTimer.disconnect();
            connect(&m_scriptTimer, &QTimer::timeout, this, [this] { runFrom(m_nextLine); });
            m_scriptTimer.start(ms);
            return;
        }
        // A refused line is logged, counted from 1, and the run goes on with the next.
        if (!execute(text, line == 0))
            _PenLog::log(4, "pen script line %d skipped: %s", i + 1, qUtf8Printable(text));
    }
}

bool PenSimulator::command(const QString& line)
{
    // Only runFrom() knows "wait", so a wait line is refused here.
    return execute(line.trimmed(), false);
}

PenSimulator::Plugged* PenSimulator::plugged(const QString& name)
{
    // Names are unique among plugged sets, since execute() refuses a "set" line whose name is in
    // use. After an unplug the name is free again.
    for (Plugged* p : std::as_const(m_sets))
        if (p->set->name() == name)
            return p;
    return nullptr;
}

PenSimulator::Plugged* PenSimulator::pluggedOf(KiruPenSet* set)
{
    // Null means the set is no longer plugged; delayed effects use this as their test.
    for (Plugged* p : std::as_const(m_sets))
        if (p->set == set)
            return p;
    return nullptr;
}

// One script line. Effects on the listeners come later (later()); the
// simulator's own bookkeeping changes at once, so that later lines see it.
bool PenSimulator::execute(const QString& line, bool)
{
    // Blank lines and # lines count as done, so they are not logged as skipped.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return true;
    const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = w.first();
    if (verb == QLatin1String("set") && w.size() == 3) {
        int type = 0;
        // "set A 2" is taken if no plugged set is named A; "set A 3" is refused for its type.
        if (!toInt(w[2], &type) || (type != SetTypeStudentPenI && type != SetTypeTeacherAndQl7) || plugged(w[1]))
            return false;
        auto* entry = new Plugged;
        entry->set = new KiruPenSet(type, w[1], this);
        entry->set->incRef();
        m_sets.append(entry);
        KiruPenSet* set = entry->set;
        // A set unplugged before the delay ends is never announced as plugged.
        later(set, m_delayMs, [this, set] {
            if (pluggedOf(set))
                emit setPlugged(set);
        });
        return true;
    }
    // From here on the second word must name a plugged set.
    Plugged* p = w.size() >= 2 ? plugged(w[1]) : nullptr;
    if (!p)
        return false;
    KiruPenSet* set = p->set;
    // unplug() deletes the entry p points to, so p must not be used after it.
    if (verb == QLatin1String("unplug") && w.size() == 2) {
        unplug(w[1]);
        return true;
    }
    // The chosen answer applies to requests made after this line; one already under way keeps the
    // answer startBinding() copied.
    if (verb == QLatin1String("binding") && w.size() == 3) {
        const QString how = w[2];
        p->binding = how == QLatin1String("fail") ? Answer::Fail
                   : how == QLatin1String("silent") ? Answer::Silent : Answer::Accept;
        return how == QLatin1String("accept") || how == QLatin1String("fail") || how == QLatin1String("silent");
    }
    if (verb == QLatin1String("removal") && w.size() == 3) {
        p->removal = w[2] == QLatin1String("fail") ? Answer::Fail : Answer::Accept;
        return w[2] == QLatin1String("accept") || w[2] == QLatin1String("fail");
    }
    if (verb == QLatin1String("teacher") && w.size() == 2) {
        if (set->getType() != SetTypeTeacherAndQl7 || set->pen(TeacherPenId))
            return false;
        set->penBound(TeacherPenId); // bound before anyone listens: nobody hears it
        return true;
    }
    int id = 0;
    if (w.size() < 3 || !toInt(w[2], &id) || id < 0)
        return false;
    if (verb == QLatin1String("student") && w.size() == 3) {
        // Id 0 is the teacher's place. A bound id is refused here because penBound() would replace
        // its pen.
        if (id == TeacherPenId || set->pen(id))
            return false; // duplicate ids are skipped
        set->penBound(id);
        return true;
    }
    if (!set->pen(id))
        return false; // events for pens that do not exist
    // The set may be unplugged during the delay, so that is tested on delivery. A pen unbound
    // meanwhile needs no test, as the set's functions look it up again and do nothing without it.
    auto deliver = [this, set](std::function<void()> effect) {
        later(set, m_delayMs, [set, effect] {
            if (!set->isRemoved())
                effect();
        });
    };
    int value = 0;
    // "battery A 3 2" reports KIRUPEN_BATTERY_LOW for pen 3 of set A. A value that does not parse
    // falls through to the last branch and the line is refused.
    if (verb == QLatin1String("battery") && w.size() == 4 && toInt(w[3], &value)) {
        deliver([set, id, value] { set->reportBattery(id, KiruPenBatteryStatus(value)); });
    } else if (verb == QLatin1String("signal") && w.size() == 4 && toInt(w[3], &value)) {
        deliver([set, id, value] { set->reportSignal(id, KiruPenSignalStatus(value)); });
    } else if (verb == QLatin1String("speed") && w.size() == 4 && toInt(w[3], &value) && value >= 0) {
        deliver([set, id, value] { set->reportMouseSpeed(id, unsigned(value)); });
    } else if (verb == QLatin1String("firmware") && w.size() == 5) {
        int minor = 0;
        if (!toInt(w[3], &value) || !toInt(w[4], &minor))
            return false;
        deliver([set, id, value, minor] { set->reportFirmware(id, value, minor); });
    } else if (verb == QLatin1String("rollcall") && w.size() == 3) {
        deliver([set, id] { set->reportRollCall(id); });
    } else if (verb == QLatin1String("vote") && w.size() == 4 && toInt(w[3], &value)) {
        deliver([set, id, value] { set->reportVotingModule(id, true, KiruPenVotingModuleType(value)); });
    } else if (verb == QLatin1String("unvote") && w.size() == 3) {
        // The type is only a filler, since a detach does not pass it on.
        deliver([set, id] { set->reportVotingModule(id, false, KIRUPEN_VOTING_CHOICE); });
    } else if (verb == QLatin1String("unbind") && w.size() == 3) {
        // The pen's binding is dropped on the dongle itself.
        deliver([set, id] { set->bindingRemoved(id); });
    } else {
        return false;
    }
    return true;
}

void PenSimulator::unplug(const QString& name)
{
    Plugged* p = plugged(name);
    if (!p)
        return;
    // Once off the list, the set is unknown to pluggedOf(), so bindings and removals still waiting
    // end without effect.
    m_sets.removeOne(p);
    KiruPenSet* set = p->set;
    delete p;
    // Requests are refused from now on; the manager hears of it later.
    set->markRemoved();
    // Must come before the release below: later() takes its own reference, which keeps the set
    // valid until setUnplugged has been emitted.
    later(set, m_delayMs, [this, set] { emit setUnplugged(set); });
    set->release(); // the simulator's own reference (later() holds one)
}

int PenSimulator::startBinding(KiruPenSet* set, int penId, int timeoutMs)
{
    Plugged* p = pluggedOf(set);
    if (!p)
        return SetRemoved;
    // Bindings and removals share this list, so an id takes one of either at a time while other
    // ids go on independently.
    if (p->pending.contains(penId))
        return Busy;
    p->pending.insert(penId);
    const Answer answer = p->binding;
    // A silent dongle fails only when the caller's time is up: 5000 gives BindingTimedOut after
    // five seconds, and a negative time-out counts as 0. The other answers come after the usual
    // delay.
    const int wait = answer == Answer::Silent ? std::max(0, timeoutMs) : m_delayMs;
    later(set, wait, [this, set, penId, answer] {
        // The entry is looked up again, not captured, because an unplug deletes it while the
        // answer waits.
        if (Plugged* q = pluggedOf(set)) {
            // Cleared before the listeners are called, so one of them can start a new binding of
            // this id without getting Busy.
            q->pending.remove(penId);
            if (answer == Answer::Accept)
                set->penBound(penId);
            else
                set->bindingFailed(penId, answer == Answer::Fail ? BindingRefused : BindingTimedOut);
        }
    });
    return Ok;
}

int PenSimulator::removeBinding(KiruPenSet* set, int penId)
{
    Plugged* p = pluggedOf(set);
    if (!p)
        return SetRemoved;
    if (p->pending.contains(penId))
        return Busy;
    p->pending.insert(penId);
    const Answer answer = p->removal;
    later(set, m_delayMs, [this, set, penId, answer] {
        if (Plugged* q = pluggedOf(set)) {
            q->pending.remove(penId);
            // A failed removal is told through the same listener call as a failed binding, with
            // RemovalFailed as its code.
            if (answer == Answer::Accept)
                set->bindingRemoved(penId);
            else
                set->bindingFailed(penId, RemovalFailed);
        }
    });
    return Ok;
}

int PenSimulator::setMouseSpeed(KiruPenSet* set, int penId, unsigned int speed)
{
    // The pen is used below without a null test, which relies on KiruPenSet::setMouseSpeed()
    // having found it bound.
    if (!pluggedOf(set))
        return SetRemoved;
    // The pen takes the speed and reports it back.
    set->pen(penId)->setMouseSpeed(speed);
    // The pen holds the new speed already; only the report waits, and it is dropped if the pen is
    // unbound by then.
    later(set, m_delayMs, [set, penId, speed] {
        if (!set->isRemoved())
            set->reportMouseSpeed(penId, speed);
    });
    return Ok;
}

int PenSimulator::queryPen(KiruPenSet* set, int penId)
{
    // Battery and signal are read when the answer is delivered, so a change during the delay is
    // included. A pen that has reported nothing yet answers with its initial high battery and good
    // signal.
    if (!pluggedOf(set))
        return SetRemoved;
    // A queried pen answers with its battery and signal.
    later(set, m_delayMs, [set, penId] {
        // Each report looks the pen up again: a listener may unbind it.
        if (KiruPen_Pen* pen = set->isRemoved() ? nullptr : set->pen(penId))
            set->reportBattery(penId, pen->getBatteryStatus());
        if (KiruPen_Pen* pen = set->isRemoved() ? nullptr : set->pen(penId))
            set->reportSignal(penId, pen->getSignalStatus());
    });
    return Ok;
}
