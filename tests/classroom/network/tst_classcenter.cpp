// The class centre and the class module in a private network namespace, on
// the real port 3669: opening, reopening and closing classes with their
// announcements, a busy port, references, push ids across classes, the push
// flag and the module's calls into the class database.
#include "ClassCenter.h"
#include "ClassCmdServer.h"
#include "ClassImpl.h"
#include "ClassNetTestSupport.h"
#include "ModulePattern.h"
#include "Prerequisite.h"
#include "PrivateNetwork.h"
#include "SsdpProbe.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpServer>

using namespace ClassProtocol;
using namespace ClassNetTest;

// Runs the class centre and the class module as an application would, while simulated students
// connect over loopback and a probe records the class notices sent on the network. A test selects
// a class, lets devices in on the fixed port, and compares return values, signals, received frames
// and recorded notices. The centre and the module are shared objects counted by reference, so what
// a test acquires it must release, or the next test would start with a class still open. The
// database is filled once and keeps its changes from test to test.
class TestClassCenter : public QObject
{
    Q_OBJECT

    SsdpProbe* m_probe = nullptr;
    // Owns the devices made by admitted(). A test may hold the bare pointers until cleanup()
    // deletes them.
    QList<StudentDevice*> m_devices;
    KiruVisionTeacher m_teacher;

    // Connects a device and waits for its admission. The result of the wait is not passed on: a
    // device that was refused comes back too, and the caller's next check on it fails.
    StudentDevice* admitted(const QString& id, bool multicast = false)
    {
        StudentDevice::Plan plan;
        plan.studentId = id;
        if (multicast)
            plan.multicastInterface = QStringLiteral("lo");
        auto* d = new StudentDevice(plan);
        m_devices << d;
        d->connectTo(QHostAddress(QHostAddress::LocalHost), ClassProtocol::DefaultPort);
        StudentDevice::waitUntil([d] { return d->stage() == StudentDevice::Stage::Admitted; });
        return d;
    }

    // Takes one more reference with each call, to be matched by a release(). The cast reaches
    // members of the concrete class, such as commandServer(), that the tests inspect.
    static ClassCenter* center() { return static_cast<ClassCenter*>(acquireClassCenter()); }

    // Turns the recorded notices into short texts, so "MathccKiruAnn Lee" becomes "alive Math". A
    // notice goes out on port 1900 and on 19000, and counting one port keeps a single entry for
    // each notice in the order sent.
    QStringList announced() const
    {
        QStringList out;
        for (const SsdpProbe::Message& m : m_probe->messages())
            if (m.port == 1900)
                out << m.kind + QLatin1Char(' ') + m.classText.section(QStringLiteral("ccKiru"), 0, 0);
        return out;
    }

    // The count covers everything since init() cleared the probe, not just what is new, which is
    // why the numbers rise through a test.
    bool waitAnnounced(int count)
    {
        return StudentDevice::waitUntil([&] { return announced().size() >= count; });
    }

public:
    // Qt Test calls this before it creates the application object, so the process is in its own
    // network before a socket or a thread of the application exists.
    static void initMain() { PrivateNetwork::enter(); }

private slots:
    void initTestCase()
    {
        if (!PrivateNetwork::problem().isEmpty())
            SUITE_SKIP_MISSING(QStringLiteral("needs a private network namespace: ") + PrivateNetwork::problem());
        seedDatabase();
        m_teacher.firstName = QStringLiteral("Ann");
        m_teacher.lastName = QStringLiteral("Lee");
        m_probe = new SsdpProbe(QStringLiteral("lo"), this);
        QVERIFY(m_probe->listen());
    }

    void init() { m_probe->clear(); }

    void cleanup()
    {
        qDeleteAll(m_devices);
        m_devices.clear();
        // Objects given to deleteLater() would otherwise stay until an event loop gets to them.
        // Deleting them here keeps a centre released by one test from living on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openReopenAndClose()
    {
        ClassCenter* c = center();
        QSignalSpy in(c, &ClassCenterIntf::studentCheckedIn);
        QSignalSpy lost(c, &ClassCenterIntf::studentUnavailable);
        QSignalSpy out(c, &ClassCenterIntf::studentCheckedOut);
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        QCOMPARE(c->selectClass(math, m_teacher), 0);
        QVERIFY(waitAnnounced(1));
        QCOMPARE(m_probe->messages().first().classText, QStringLiteral("MathccKiruAnn Lee"));
        StudentDevice* s1 = admitted(QStringLiteral("S1"));
        QCOMPARE(s1->classText(), QStringLiteral("MathccKiruAnn Lee"));
        // The signal may have come while admitted() was still waiting. Calling wait() alone would
        // then wait for a second one and fail.
        QVERIFY(in.count() == 1 || in.wait());
        // The device signed in as "S1", and the centre reports the id in small letters.
        QCOMPARE(in.first().first().toString(), QStringLiteral("s1"));

        // The same subject in other letters changes nothing.
        ClassCmdServer* server = c->commandServer();
        KiruVisionClass shouting = openClass(QStringLiteral("MATH"));
        KiruVisionTeacher other;
        // Success here means that the open class was kept: the same server object, the subject
        // still spelt "Math" and the student still connected.
        QCOMPARE(c->selectClass(shouting, other), 0);
        QCOMPARE(c->commandServer(), server);
        QCOMPARE(c->selectedClass().subject, QStringLiteral("Math"));
        QVERIFY(s1->isConnected());

        // Another subject: the first class's byebye comes before the second's alive.
        KiruVisionClass art = openClass(QStringLiteral("Art"));
        QCOMPARE(c->selectClass(art, m_teacher), 0);
        QVERIFY(waitAnnounced(3));
        QCOMPARE(announced(), (QStringList{"alive Math", "byebye Math", "alive Art"}));
        QVERIFY(s1->waitForClose());
        c->unselectClass();
        QVERIFY(waitAnnounced(4));
        QCOMPARE(announced().last(), QStringLiteral("byebye Art"));
        QVERIFY(!c->isClassOpen());
        // The last selection can still be read after closing, so a caller must ask isClassOpen()
        // and not look for an empty subject.
        QCOMPARE(c->selectedClass().subject, QStringLiteral("Art"));
        // Closing a class reports nobody.
        QCOMPARE(lost.count() + out.count(), 0);
        QCOMPARE(c->admireStudent(QStringLiteral("s1")), -1);
        QCOMPARE(c->pushImg(testPicture(40, 30)), -1);
        QCOMPARE(c->allowStudentPush(), -1);
        QCOMPARE(c->disallowStudentPush({QStringLiteral("s1")}), -1);
        c->release();
    }

    void busyPortAnnouncesNothing()
    {
        QTcpServer squatter;
        // Holds the class port on all IPv4 addresses, so the command server cannot listen and
        // selectClass() has to return -1 with no class left open.
        QVERIFY(squatter.listen(QHostAddress::AnyIPv4, ClassProtocol::DefaultPort));
        ClassCenter* c = center();
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        QCOMPARE(c->selectClass(math, m_teacher), -1);
        QVERIFY(!c->isClassOpen());
        QCOMPARE(c->admireStudent(QStringLiteral("s1")), -1);
        QCOMPARE(c->pushImg(testPicture(40, 30)), -1);
        squatter.close();
        // The next class's alive is the first thing announced.
        KiruVisionClass art = openClass(QStringLiteral("Art"));
        QCOMPARE(c->selectClass(art, m_teacher), 0);
        QVERIFY(waitAnnounced(1));
        // An "alive Math" from the failed attempt would stand first in the list, so this also
        // proves that nothing was announced while the port was busy.
        QCOMPARE(announced().first(), QStringLiteral("alive Art"));
        c->unselectClass();
        c->release();
    }

    void referencesKeepTheClass()
    {
        ClassCenter* first = center();
        ClassCenter* second = center();
        QCOMPARE(first, second);
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        QCOMPARE(first->selectClass(math, m_teacher), 0);
        // The first release only drops a reference. The class stays open and still admits a
        // student, and the second release closes the connections and sends the byebye.
        first->release();
        QVERIFY(second->isClassOpen());
        StudentDevice* s2 = admitted(QStringLiteral("s2"));
        QCOMPARE(s2->stage(), StudentDevice::Stage::Admitted);
        second->release();
        QVERIFY(s2->waitForClose());
        QVERIFY(StudentDevice::waitUntil([this] { return announced().contains("byebye Math"); }));
        // Finishes any deletion the last release put off, so that the next center() starts from a
        // clean state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClassCenter* fresh = center();
        QVERIFY(!fresh->isClassOpen());
        fresh->release();
    }

    // Image ids count on through the program's run, across classes.
    void pushIdsAcrossClasses()
    {
        ClassCenter* c = center();
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        QCOMPARE(c->selectClass(math, m_teacher), 0);
        StudentDevice* s3 = admitted(QStringLiteral("s3"));
        // An empty picture is refused before the real pushes begin.
        QCOMPARE(c->pushImg(QImage()), -1);
        QCOMPARE(c->pushImg(testPicture(64, 48)), 0);
        QCOMPARE(c->pushImg(testPicture(64, 48, 2)), 0);
        QVERIFY(s3->waitForCount(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, 1));
        c->unselectClass();
        KiruVisionClass art = openClass(QStringLiteral("Push"));
        QCOMPARE(c->selectClass(art, m_teacher), 0);
        StudentDevice* p1 = admitted(QStringLiteral("p1"));
        QCOMPARE(c->pushImg(testPicture(64, 48, 3)), 0);
        QVERIFY(p1->waitForCount(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, 1));
        QList<quint32> ids;
        // The devices keep their received frames after the class has closed. Walking s3 before p1
        // puts the ids in push order: if the first is 5, the list must be 5, 6, 7, with the last
        // from the second class.
        for (StudentDevice* d : {s3, p1})
            for (const StudentDevice::Frame& f : d->received())
                if (f.code == KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION)
                    ids << readU32(f.payload, 0);
        QCOMPARE(ids.size(), 3);
        QCOMPARE(ids[1], ids[0] + 1);
        QCOMPARE(ids[2], ids[0] + 2);
        c->unselectClass();
        c->release();
    }

    void classModule()
    {
        ClassIntf* module = acquireClassImpl();
        QVERIFY(dynamic_cast<ClassImpl*>(module));
        QVERIFY(!module->isPushDataEnabled());
        QSignalSpy enabled(module, &ClassIntf::pushDataEnabledChanged);
        QSignalSpy shown(module, &ClassIntf::updatePushDataImage);
        module->setPushDataEnabled(true);
        // Setting the value it already has emits nothing, so three calls give two signals, true
        // and then false.
        module->setPushDataEnabled(true);
        module->setPushDataEnabled(false);
        QCOMPARE(enabled.count(), 2);
        QCOMPARE(enabled[0].first().toBool(), true);
        QCOMPARE(enabled[1].first().toBool(), false);

        // Without an open class the picture is shown and sent to nobody.
        module->pushDataToStudents(testPicture(64, 48));
        QCOMPARE(shown.count(), 1);

        // With one, it is shown first, then pushed.
        ClassCenter* c = center();
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        QCOMPARE(c->selectClass(math, m_teacher), 0);
        StudentDevice* s4 = admitted(QStringLiteral("s4"), true);
        bool shownFirst = false;
        // Runs inside pushDataToStudents(), when the picture is shown. If the push came first, the
        // device could already have counted an announcement and the flag would stay false.
        connect(module, &ClassIntf::updatePushDataImage, s4, [&] { shownFirst = s4->countOf(KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION) == 0; });
        module->pushDataToStudents(testPicture(64, 48));
        QVERIFY(shownFirst);
        QVERIFY(StudentDevice::waitUntil([s4] { return !s4->teacherPictures().isEmpty(); }));
        QCOMPARE(QImage::fromData(s4->teacherPictures().first().bytes, "JPG").size(), QSize(64, 48));

        // Students and evaluations go to the class database.
        QList<KiruVisionStudent> students;
        QCOMPARE(module->getTotalStudents(math, students), 0);
        QStringList ids;
        for (const KiruVisionStudent& s : std::as_const(students))
            ids << s.studentId;
        QCOMPARE(ids, (QStringList{"s1", "s2", "s3", "s4", "s5", "s6", QString::fromUtf8("Émile")}));
        // The list passed in must be empty. The second call is refused because it still holds the
        // seven students, and it leaves them as they were.
        QCOMPARE(module->getTotalStudents(math, students), int(KiruVisionClassDBManagerIntf::InvalidArgument));
        QCOMPARE(students.size(), 7);
        QList<KiruVisionClass> classes;
        // The evaluation is stored against the class as read back from the database. A default
        // class is refused, so exactly one evaluation is found afterwards for students[1], which
        // is s2.
        acquireClassDBManager()->queryAvailableClasses(classes, true, KiruVisionClass::SubjectAscending);
        const auto stored = std::find_if(classes.cbegin(), classes.cend(),
                                         [](const KiruVisionClass& cls) { return cls.subject == "Math"; });
        QVERIFY(stored != classes.cend());
        QCOMPARE(module->createEvaluate(*stored, students[1], KiruVisionEvaluation()), 0);
        QCOMPARE(module->createEvaluate(KiruVisionClass(), students[1], KiruVisionEvaluation()),
                 int(KiruVisionClassDBManagerIntf::InvalidArgument));
        QList<KiruVisionEvaluation> evaluations;
        QCOMPARE(acquireClassDBManager()->queryEvaluations(*stored, students[1], evaluations), 0);
        QCOMPARE(evaluations.size(), 1);

        // The stubs.
        KiruVisionClass untouched = math;
        QCOMPARE(module->getSelectClass(untouched), 0);
        QCOMPARE(untouched.subject, math.subject);
        QVERIFY(!module->isHeadShot());
        QCOMPARE(module->checkStudentStatus(students[0]), 0);
        QCOMPARE(module->updateStudentHeadShot(students[0], QImage()), 0);

        // Two holders: the first release keeps the module and its flag.
        module->setPushDataEnabled(true);
        ClassIntf* again = acquireClassImpl();
        QCOMPARE(again, module);
        module->release();
        QCOMPARE(ModuleInstance<ClassImpl>::instance(), static_cast<ClassImpl*>(module));
        QVERIFY(again->isPushDataEnabled());
        again->release();
        // The last release clears the shared instance at once, without waiting for an event loop.
        // The next acquire makes a new module, whose flag is back to false.
        QCOMPARE(ModuleInstance<ClassImpl>::instance(), nullptr);
        ClassIntf* fresh = acquireClassImpl();
        QVERIFY(!fresh->isPushDataEnabled());
        fresh->release();
        c->unselectClass();
        c->release();
    }
};

QTEST_MAIN(TestClassCenter)
#include "tst_classcenter.moc"
