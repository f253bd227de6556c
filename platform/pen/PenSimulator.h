#pragma once

#include "PenSetDriver.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class KiruPenSet;

// Plays pen dongles and pens from a script (docs/pen-simulator.md), chosen
// with KIRU_PEN_BACKEND=simulator and KIRU_PEN_SIMULATION=<script file>.
// Every effect (a set plugged, a binding answered, a status reported) is
// delivered through the GUI thread's event loop after `delay` ms, as the
// dongle's library would. Lines that name sets or pens that do not exist,
// repeat an id, or do not parse are logged and skipped.
class PenSimulator : public QObject, public PenSetDriver
{
    Q_OBJECT
public:
    static constexpr int DefaultDelayMs = 300;

    // `script` is the text of the script; `delayMs` < 0 takes
    // KIRU_PEN_SIMULATION_DELAY_MS or the default.
    explicit PenSimulator(const QString& script, int delayMs = -1, QObject* parent = nullptr);
    ~PenSimulator() override;

    // Reads the script file named in KIRU_PEN_SIMULATION; an unreadable
    // file gives a simulator without sets (logged).
    static PenSimulator* fromEnvironment(QObject* parent = nullptr);
    // The simulator of the running pen manager, or null (tests).
    static PenSimulator* current();

    // Runs the script: its first lines up to the first "wait" describe the
    // sets present at start.
    void start();
    // Runs one more script line now (tests); false when it does not parse.
    bool command(const QString& line);
    int delay() const { return m_delayMs; }
    void setDelay(int ms) { m_delayMs = ms; }
    // The sets plugged now (tests).
    QList<KiruPenSet*> sets() const;

    int startBinding(KiruPenSet* set, int penId, int timeoutMs) override;
    int removeBinding(KiruPenSet* set, int penId) override;
    int setMouseSpeed(KiruPenSet* set, int penId, unsigned int speed) override;
    int queryPen(KiruPenSet* set, int penId) override;

signals:
    void setPlugged(KiruPenSet* set);
    void setUnplugged(KiruPenSet* set);

private:
    enum class Answer { Accept, Fail, Silent };
    struct Plugged
    {
        KiruPenSet* set = nullptr; // one reference held
        Answer binding = Answer::Accept;
        Answer removal = Answer::Accept;
        QSet<int> pending;         // ids with a binding or removal under way
    };

    void runFrom(int line);
    bool execute(const QString& line, bool atStart);
    // Runs `effect` after `ms` holding a reference on `set` until then; a
    // simulator that goes first gives the reference back itself.
    void later(KiruPenSet* set, int ms, std::function<void()> effect);
    Plugged* plugged(const QString& name);
    Plugged* pluggedOf(KiruPenSet* set);
    void unplug(const QString& name);

    QStringList m_lines;
    int m_delayMs;
    QList<Plugged*> m_sets;
    QList<KiruPenSet*> m_held; // one reference per effect still to come
    QTimer m_scriptTimer;
    int m_nextLine = 0;
};
