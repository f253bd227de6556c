// The pen layer: no sets without a backend, the simulator's script (sets,
// pens, statuses, bad lines), binding answers and time-outs, removals and
// requests refused after unplugging, and every reference given back.
#include "KiruPenBindingEventListener.h"
#include "KiruPenManager.h"
#include "KiruPenManagerEventListener.h"
#include "KiruPenSet.h"
#include "KiruPenStudentPen.h"
#include "KiruPenTeacherPen.h"
#include "KiruPen_PenStatusEventListener.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "PenSimulator.h"

#include <QTemporaryFile>
#include <QTest>

using namespace KiruPen;

namespace {

// Plays all three listener roles and writes each call as a short line in the order of arrival,
// such as "battery 2 1" for pen 2 and status 1. The tests compare these lines instead of counting
// calls.
struct Recorder : KiruPenManagerEventListener, KiruPenBindingEventListener, KiruPen_PenStatusEventListener
{
    // Plain pointers without a reference of their own. penSetRemoved() takes a set out again, so a
    // test that goes on using a removed set must hold its own reference.
    QList<KiruPenSet*> sets;
    QStringList events;

    void penSetDetected(KiruPenSet* set) override
    {
        sets << set;
        events << QStringLiteral("detected %1").arg(set->name());
    }
    void penSetRemoved(KiruPenSet* set) override
    {
        sets.removeAll(set);
        events << QStringLiteral("removed %1").arg(set->name());
    }
    // Teacher and student bindings write the same kind of line. The teacher's id comes from the
    // pen, since this call does not carry one.
    void teacherPenBound(KiruPenSet*, KiruPenTeacherPen* pen) override { events << QStringLiteral("bound %1").arg(pen->getPenID()); }
    void studentPenBound(KiruPenSet*, KiruPenStudentPen*, int id) override { events << QStringLiteral("bound %1").arg(id); }
    void penBindingFailed(KiruPenSet*, int id, int code) override { events << QStringLiteral("failed %1 %2").arg(id).arg(code); }
    void penBindingRemoved(KiruPenSet*, KiruPen_Pen* pen, int id) override
    {
        QCOMPARE(pen->getPenID(), id); // still valid during the call
        events << QStringLiteral("unbound %1").arg(id);
    }
    void batteryStatusChanged(KiruPenSet*, KiruPen_Pen*, int id, KiruPenBatteryStatus s) override
    {
        // Written as a number, so a status outside the enumeration still shows up in the list.
        events << QStringLiteral("battery %1 %2").arg(id).arg(int(s));
    }
    void signalStatusChanged(KiruPenSet*, KiruPen_Pen*, int id, KiruPenSignalStatus s) override
    {
        events << QStringLiteral("signal %1 %2").arg(id).arg(int(s));
    }
    void mouseSpeedReported(KiruPenSet*, KiruPen_Pen*, int id, unsigned int speed) override
    {
        events << QStringLiteral("speed %1 %2").arg(id).arg(speed);
    }

    // Gives the first set of that name, or null when none is plugged in.
    KiruPenSet* named(const QString& name) const
    {
        for (KiruPenSet* set : sets)
            if (set->name() == name)
                return set;
        return nullptr;
    }
    // Binding and status events are registered at the set, plugging events at the manager. A test
    // sees nothing of a set's pens until it has called this.
    void listenTo(KiruPenSet* set)
    {
        set->registerBindingListener(this);
        set->registerPenStatusListener(this);
    }
};

} // namespace

class TestPen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noBackendNoSets();
    void scriptPlaysSetsAndPens();
    void badScriptLinesAreSkipped();
    void bindingAnswers_data();
    void bindingAnswers();
    void removalAndRequestsAfterUnplugging();

private:
    // Writes the script to a file, points the simulator at it through the environment and starts
    // the manager. Null means that the file could not be opened; then no manager exists and
    // cleanup() has none to release.
    KiruPenManager* startWith(const QString& script)
    {
        // Held as a member because QTemporaryFile deletes its file when destroyed; the script
        // stays on disk while the test runs.
        m_script = std::make_unique<QTemporaryFile>();
        if (!m_script->open())
            return nullptr;
        m_script->write(script.toUtf8());
        // The script is opened again by name, so the buffered text must have reached the file
        // first.
        m_script->flush();
        qputenv(BackendEnvVar, "simulator");
        qputenv(SimulationEnvVar, m_script->fileName().toLocal8Bit());
        qputenv(SimulationDelayEnvVar, "10");
        m_manager = KiruPenManager::getKiruPenManager({});
        // Registered before start(), so that no set can be reported before the recorder listens.
        m_manager->registerListener(&m_recorder);
        m_manager->start();
        return m_manager;
    }

    std::unique_ptr<QTemporaryFile> m_script;
    // The reference taken by getKiruPenManager(). cleanup() gives it back; null means that there
    // is nothing to give back.
    KiruPenManager* m_manager = nullptr;
    Recorder m_recorder;
    MemoryLogger m_log;
};

// Runs before each test and each data row. The recorder starts empty, and the log goes to m_log so
// that tests can count its lines.
void TestPen::init()
{
    m_recorder = Recorder();
    LogSystem::getSysLogSystem()->setLogger(&m_log);
    LogSystem::getSysLogSystem()->setLogLevel(7);
    LogSystem::getSysLogSystem()->startLog();
}

// Runs after a failed test too. Once the manager is released, no manager, set or pen may be left,
// so a test that takes a reference must give it back before it ends.
void TestPen::cleanup()
{
    if (m_manager) {
        m_manager->unregisterListener(&m_recorder);
        m_manager->release();
        m_manager = nullptr;
    }
    QVERIFY(!KiruPenManager::exists());
    QCOMPARE(KiruPenSet::liveCount(), 0);
    QCOMPARE(KiruPen_Pen::liveCount(), 0);
    qunsetenv(BackendEnvVar);
    LogSystem::getSysLogSystem()->stopLog();
    LogSystem::getSysLogSystem()->setLogger(nullptr);
    m_log.clear();
}

void TestPen::noBackendNoSets()
{
    qunsetenv(BackendEnvVar);
    m_manager = KiruPenManager::getKiruPenManager({});
    m_manager->registerListener(&m_recorder);
    m_manager->start();
    // Nothing is expected, so there is no event to wait for; the pause gives a wrongly detected
    // set time to show up.
    QTest::qWait(100);
    QVERIFY(m_recorder.events.isEmpty());
    QVERIFY(!PenSimulator::current());
    // No pens is the normal case here: nothing is logged.
    QVERIFY2(m_log.lines().isEmpty(), qPrintable(m_log.lines().join(QLatin1Char('\n'))));
}

void TestPen::scriptPlaysSetsAndPens()
{
    // The wait line keeps the status lines back until the test has found both sets and registered
    // with them. Without it the three events could pass before anyone listens.
    startWith(QStringLiteral("# two dongles\n"
                             "set teacher 2\n"
                             "teacher teacher\n"
                             "set class 1\n"
                             "student class 1\nstudent class 2\nstudent class 5\n"
                             "wait 400\n"
                             "battery class 2 1\n"
                             "signal teacher 0 2\n"
                             "speed teacher 0 16\n"));
    QTRY_COMPARE(m_recorder.sets.size(), 2);
    KiruPenSet* teacher = m_recorder.named(QStringLiteral("teacher"));
    KiruPenSet* kids = m_recorder.named(QStringLiteral("class"));
    QCOMPARE(teacher->getType(), 2);
    QCOMPARE(kids->getType(), 1);
    QCOMPARE(kids->getStudentPenIds(), (QList<int>{1, 2, 5}));
    // Pens are found by id, not by position: there are three pens, but none with id 3.
    QVERIFY(!kids->getStudentPen(3));
    KiruPenTeacherPen* pen = teacher->getTeacherPen(); // a reference for us
    QVERIFY(pen);
    QCOMPARE(pen->getPenID(), 0);
    QVERIFY(!kids->getTeacherPen());
    m_recorder.listenTo(teacher);
    m_recorder.listenTo(kids);
    QTRY_COMPARE(m_recorder.events.size(), 5);
    // The first two events are the detected sets, and the three status lines follow in script
    // order. The set's name is not part of the line: "battery class 2 1" arrives as "battery 2 1".
    QCOMPARE(m_recorder.events.mid(2), (QStringList{"battery 2 1", "signal 0 2", "speed 0 16"}));
    // Besides being reported, the status is kept in the pen. This pen is not released here, unlike
    // the one from getTeacherPen().
    QCOMPARE(kids->getStudentPen(2)->getBatteryStatus(), KIRUPEN_BATTERY_MIDDLE);
    // Setting the speed: the pen takes it and reports it back.
    QCOMPARE(teacher->setMouseSpeed(0, 64), int(Ok));
    QTRY_COMPARE(m_recorder.events.last(), QStringLiteral("speed 0 64"));
    QCOMPARE(teacher->setMouseSpeed(3, 64), int(NotBound));
    // Gives back the reference from getTeacherPen(); otherwise cleanup() would still count a live
    // pen.
    pen->release();
}

void TestPen::badScriptLinesAreSkipped()
{
    // Ten lines must be skipped: the second "set a", type 7, the second pen 1, the unknown set,
    // the second teacher, the unbound pen 9, the signal "x", the unknown word, the id -4 and "wait
    // soon". The last two lines are valid and show that the script goes on after the bad ones.
    startWith(QStringLiteral("set a 2\nset a 1\nset b 7\nstudent a 1\nstudent a 1\nstudent nowhere 1\nteacher a\n"
                             "teacher a\nbattery a 9 0\nsignal a 1 x\nnonsense here\nstudent a -4\nwait soon\n"
                             "wait 300\nbattery a 1 99\n"));
    QTRY_COMPARE(m_recorder.sets.size(), 1);
    KiruPenSet* a = m_recorder.sets.first();
    // Still the type of the first line, so the repeated "set a 1" changed nothing.
    QCOMPARE(a->getType(), 2);
    QCOMPARE(a->getStudentPenIds(), QList<int>{1});
    m_recorder.listenTo(a);
    m_recorder.events.clear();
    // A value outside the defined ones is passed on as it is.
    QTRY_COMPARE(m_recorder.events, QStringList{QStringLiteral("battery 1 99")});
    // One log line for each skipped line, none of them an error.
    QCOMPARE(m_log.lines().filter(QStringLiteral("skipped")).size(), 10);
    QVERIFY(m_log.lines().filter(QStringLiteral(" L3 ")).isEmpty());
}

// The last number of a failure tells the cases apart: 2 when the pen refuses and 1 when the time
// runs out.
void TestPen::bindingAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("penId");
    QTest::addColumn<QString>("event");
    QTest::newRow("teacher accepted") << "accept" << 0 << "bound 0";
    QTest::newRow("student accepted") << "accept" << 4 << "bound 4";
    QTest::newRow("refused") << "fail" << 4 << "failed 4 2";
    QTest::newRow("nobody answers") << "silent" << 4 << "failed 4 1";
}

void TestPen::bindingAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, penId);
    QFETCH(QString, event);
    startWith(QStringLiteral("set a 2\nbinding a %1\n").arg(answer));
    QTRY_COMPARE(m_recorder.sets.size(), 1);
    KiruPenSet* a = m_recorder.sets.first();
    m_recorder.listenTo(a);
    m_recorder.events.clear();
    QCOMPARE(a->startBinding(penId, 50), int(Ok));
    // Asked before the event loop has turned, so the first request is still waiting. The single
    // expected event below shows that this refused call produces none of its own.
    QCOMPARE(a->startBinding(penId, 50), int(Busy)); // one request per id at a time
    QTRY_COMPARE(m_recorder.events, QStringList{event});
    QCOMPARE(a->startBinding(-1, 50), int(InvalidPenId));
}

void TestPen::removalAndRequestsAfterUnplugging()
{
    startWith(QStringLiteral("set t 2\nteacher t\nstudent t 3\nset s 1\n"));
    QTRY_COMPARE(m_recorder.sets.size(), 2);
    KiruPenSet* t = m_recorder.named(QStringLiteral("t"));
    QCOMPARE(m_recorder.named(QStringLiteral("s"))->startBinding(0, 50), int(InvalidPenId)); // no teacher on type 1
    m_recorder.listenTo(t);
    m_recorder.events.clear();
    // Only the teacher's id 0 and student 3 are bound on this set, so there is nothing to remove
    // for id 1.
    QCOMPARE(t->removeBinding(1), int(NotBound));
    QCOMPARE(t->removeBinding(3), int(Ok));
    QTRY_COMPARE(m_recorder.events, QStringList{QStringLiteral("unbound 3")});
    QVERIFY(t->getStudentPenIds().isEmpty());

    // Unplugged while a binding waits: no answer comes, requests are refused,
    // and the manager reports the removal.
    t->incRef();
    // The long time-out keeps this request open until the set is unplugged, so a time-out cannot
    // be what ends it.
    QCOMPARE(t->startBinding(5, 5000), int(Ok));
    QVERIFY(PenSimulator::current()->command(QStringLiteral("unplug t")));
    // Refused at once, although the manager's report of the removal is still awaited below.
    QCOMPARE(t->startBinding(6, 50), int(SetRemoved));
    QCOMPARE(t->queryPen(0), int(SetRemoved));
    QTRY_VERIFY(m_recorder.events.contains(QStringLiteral("removed t")));
    QVERIFY(!m_recorder.events.contains(QStringLiteral("bound 5")));
    // The recorder has dropped the set by now; the reference taken above is what keeps it usable
    // until release().
    QVERIFY(t->isRemoved());
    QVERIFY(!t->getTeacherPen());
    t->release();
}

QTEST_MAIN(TestPen)
#include "tst_pen.moc"
