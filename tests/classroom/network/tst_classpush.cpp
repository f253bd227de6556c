// The teacher's picture push in a private network namespace: simulated
// devices reassemble the multicast chunks, fetch what they missed, keep
// asking for resends, or stop reading; the indication, done message and
// fetch answers on the wire.
#include "ClassNetTestSupport.h"
#include "ClassProtocol.h"
#include "Prerequisite.h"
#include "PrivateNetwork.h"
#include "TeacherImagePush.h"

#include <QCoreApplication>
#include <QImageReader>

using namespace ClassProtocol;
using namespace ClassNetTest;

// Each test opens its own server, connects simulated devices over loopback and pushes pictures to
// them. The helpers put what they create into the members below, and cleanup() tears it down after
// each test, also after a failed one.
class TestClassPush : public QObject
{
    Q_OBJECT

    RecordingReports m_reports;
    // Null while no server is open. It is disposed of through shutdownAndSelfDestruct(), not by
    // delete.
    ClassCmdServer* m_server = nullptr;
    // Owns the devices, so any device a test creates has to be added here to be freed.
    QList<StudentDevice*> m_devices;

    void openServer(const ClassServerConfig& config = testConfig())
    {
        m_server = new ClassCmdServer(m_reports, openClass(QStringLiteral("Push")), QStringLiteral("Ann Lee"), config);
        QCOMPARE(m_server->startup(), 0);
    }

    // Connects a device and waits for its admission. The device is returned even if the wait runs
    // out, so a test that depends on admission checks stage() itself.
    StudentDevice* admitted(StudentDevice::Plan plan)
    {
        // Without an interface in the plan, multicast is received on loopback, where the server is
        // reached too.
        if (plan.multicastInterface.isNull())
            plan.multicastInterface = QStringLiteral("lo");
        auto* d = new StudentDevice(plan);
        m_devices << d;
        d->connectTo(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        StudentDevice::waitUntil([d] { return d->stage() == StudentDevice::Stage::Admitted; });
        return d;
    }

    StudentDevice* admitted(const QString& id)
    {
        StudentDevice::Plan plan;
        plan.studentId = id;
        return admitted(plan);
    }

    // Waits for a reply to a new ping. Frames the server had already queued on this connection
    // arrive before that reply, so counts read afterwards include them. Counting from the earlier
    // total keeps an old reply from satisfying the wait.
    static bool barrier(StudentDevice* d)
    {
        const int before = d->countOf(KIRU_CLASS_CMD_PING_REPLY);
        d->ping();
        return d->waitForCount(KIRU_CLASS_CMD_PING_REPLY, before + 1);
    }

    static QByteArray fetchPayload(quint32 id, quint16 index)
    {
        QByteArray p;
        appendU32(p, id);
        appendU16(p, index);
        return p;
    }

public:
    // Qt Test calls this before it creates the application object, so the process is in its
    // namespace before any socket is opened.
    static void initMain() { PrivateNetwork::enter(); }

private slots:
    void initTestCase()
    {
        if (!PrivateNetwork::problem().isEmpty())
            SUITE_SKIP_MISSING(QStringLiteral("needs a private network namespace: ") + PrivateNetwork::problem());
        // Runs once for the whole suite. cleanup() leaves the database alone, so the tests share
        // these rows.
        seedDatabase();
    }

    void cleanup()
    {
        qDeleteAll(m_devices);
        m_devices.clear();
        if (m_server)
            m_server->shutdownAndSelfDestruct();
        m_server = nullptr;
        // Carries out pending deleteLater() calls now, so that no object of this test lives on
        // into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared last, so that events reported during the teardown are not seen by the next test
        // either.
        m_reports.events.clear();
    }

    void twentyDevicesGetThePicture()
    {
        openServer();
        QList<StudentDevice*> devices;
        for (int n = 1; n <= 20; ++n) {
            StudentDevice::Plan plan;
            plan.studentId = QStringLiteral("p%1").arg(n);
            // One lossy device exercises the repair by fetching, while the other nineteen show the
            // plain path.
            if (n == 20)
                plan.dropRatio = 0.1;
            devices << admitted(plan);
            QCOMPARE(devices.last()->stage(), StudentDevice::Stage::Admitted);
        }
        // A connection that has said hello only hears the indication and done.
        StudentDevice::Plan waitingPlan;
        waitingPlan.studentId = QStringLiteral("p21");
        waitingPlan.autoHandshake = false;
        auto* waiting = new StudentDevice(waitingPlan);
        m_devices << waiting;
        waiting->connectTo(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        // The push must not start before the server counts this connection as waiting, or the
        // device could miss the indication.
        QVERIFY(StudentDevice::waitUntil([this] { return m_server->waitingCount() == 1; }));

        QCOMPARE(m_server->pushTeacherImage(noisePicture(640, 480)), 0);
        const ClassCmdServer::TeacherImageInfo info = m_server->currentTeacherImage();
        const QByteArray encoded = m_server->teacherPush()->encoded();
        // More than 60 chunks makes a lossless run unlikely: if each of 61 chunks is dropped
        // independently with probability 0.1, all arrive in about 0.16 percent of runs.
        QVERIFY2(encoded.size() > 60 * TeacherChunkSize, "the picture is too small to show lost chunks");
        QCOMPARE(info.size, quint32(encoded.size()));
        for (StudentDevice* d : std::as_const(devices))
            QVERIFY2(StudentDevice::waitUntil([d] { return !d->teacherPictures().isEmpty(); }, 10000),
                     qPrintable(d->studentId()));
        for (StudentDevice* d : std::as_const(devices)) {
            QCOMPARE(d->teacherPictures().size(), 1);
            QCOMPARE(d->teacherPictures().first().imageId, info.imageId);
            QVERIFY(d->teacherPictures().first().bytes == encoded);
        }
        // Complete bytes alone would not prove the repair path ran, so the picture must hold
        // chunks that came by fetch.
        QVERIFY2(devices.last()->teacherPictures().first().viaFetch > 0, "the lossy device fetched nothing");
        QVERIFY(!QImage::fromData(encoded, "JPG").isNull());

        QVERIFY(waiting->waitForCount(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, 1));
        QByteArray indication;
        appendU32(indication, info.imageId);
        appendU32(indication, info.size);
        // Written as a literal, so the value on the wire is checked independently of the
        // TeacherChunkSize constant.
        appendU16(indication, 1280);
        appendU16(indication, 0);
        QCOMPARE(waiting->last(KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION).payload, indication);
        QCOMPARE(readU32(waiting->last(KIRU_CLASS_CMD_T_IMG_PUSH_DONE).payload, 0), info.imageId);
        // The indication must be the fourth frame a device receives. mid() gives an empty list
        // when fewer have come, which fails the comparison instead of reading past the end.
        QCOMPARE(devices.first()->receivedCodes().mid(3, 1), QList<quint16>{KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION});
    }

    // Every device asks for a resend at every indication: one rerun, and
    // every device completes.
    void resendsAreMerged()
    {
        openServer();
        QList<StudentDevice*> devices;
        for (int n = 1; n <= 6; ++n) {
            StudentDevice::Plan plan;
            plan.studentId = QStringLiteral("p%1").arg(n);
            plan.resendOnIndication = true;
            devices << admitted(plan);
        }
        QCOMPARE(m_server->pushTeacherImage(noisePicture(320, 240)), 0);
        // The second done message marks the end of the rerun.
        for (StudentDevice* d : std::as_const(devices))
            QVERIFY(d->waitForCount(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, 2, 10000));
        QVERIFY(StudentDevice::waitUntil([this] { return !m_server->teacherPush()->isRunning(); }));
        for (StudentDevice* d : std::as_const(devices)) {
            // Any further indication already on its way would arrive before the ping reply, so the
            // counts below would show a third run.
            QVERIFY(barrier(d));
            // Six requests after the first indication lead to one rerun, and those raised by the
            // second indication lead to none.
            QCOMPARE(d->countOf(KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION), 2);
            QCOMPARE(d->countOf(KIRU_CLASS_CMD_T_IMG_PUSH_DONE), 2);
            QCOMPARE(d->teacherPictures().size(), 1);
        }
    }

    void fetchAndQuery()
    {
        openServer();
        StudentDevice* d = admitted(QStringLiteral("p1"));
        // A null picture is refused and announces nothing, which is why a single indication is
        // expected below.
        QCOMPARE(m_server->pushTeacherImage(QImage()), -1);
        QCOMPARE(m_server->pushTeacherImage(testPicture(200, 150)), 0);
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, 1));
        const ClassCmdServer::TeacherImageInfo info = m_server->currentTeacherImage();
        const quint32 count = teacherChunkCount(info.size);
        const QByteArray encoded = m_server->teacherPush()->encoded();
        QCOMPARE(d->countOf(KIRU_CLASS_CMD_T_IMG_PUSH_INDICATION), 1);

        // Three fetches: the last valid index, the index one past it, and a different picture id.
        // The query sent after them is answered last, so its reply shows that all three were
        // handled.
        d->sendFrame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, fetchPayload(info.imageId, quint16(count - 1)));
        d->sendFrame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, fetchPayload(info.imageId, quint16(count)));
        d->sendFrame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, fetchPayload(info.imageId - 1, 0));
        d->sendFrame(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID);
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID_REPLY, 1));
        const QByteArray last = d->last(KIRU_CLASS_CMD_T_IMG_CHUNK_DATA).payload;
        QCOMPARE(readU32(last, 0), info.imageId);
        QCOMPARE(readU16(last, 4), quint16(count - 1));
        QCOMPARE(last.mid(6), encoded.mid(qsizetype(count - 1) * 1280));
        // The last chunk holds just the remainder: a picture of 3000 bytes in 3 chunks would end
        // with 3000 - 2 * 1280 = 440.
        QCOMPARE(last.size() - 6, int(info.size - (count - 1) * 1280));
        QList<int> refusals;
        for (const StudentDevice::Frame& f : d->received())
            if (f.code == KIRU_CLASS_CMD_T_IMG_CHUNK_ERROR)
                refusals << readI32(f.payload, 0);
        // In the order sent: -2 for the index past the end, then -1 for the other picture id.
        QCOMPARE(refusals, (QList<int>{-2, -1}));
        QByteArray query;
        // The reply starts with a 32-bit zero, followed by the same four fields as the indication.
        appendI32(query, 0);
        appendU32(query, info.imageId);
        appendU32(query, info.size);
        appendU16(query, 1280);
        appendU16(query, 0);
        QCOMPARE(d->last(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID_REPLY).payload, query);
    }

    // A device that stops reading is dropped; the others complete.
    void stalledDeviceIsDropped()
    {
        ClassServerConfig config = testConfig();
        // A small limit lets the backlog of an unread connection pass it quickly.
        config.maxSendBacklogBytes = 64 * 1024;
        openServer(config);
        StudentDevice* reader = admitted(QStringLiteral("p1"));
        StudentDevice::Plan plan;
        plan.studentId = QStringLiteral("p2");
        plan.stopReading = true;
        StudentDevice* stalled = admitted(plan);
        QCOMPARE(m_server->pushTeacherImage(noisePicture(320, 240)), 0);
        QVERIFY(reader->waitForCount(KIRU_CLASS_CMD_T_IMG_PUSH_DONE, 1));
        const quint32 id = m_server->currentTeacherImage().imageId;
        // Each answer can carry 6 + 1280 bytes, so 4000 of them come to about 5 MB. The total has
        // to exceed the limit plus whatever the socket buffers absorb.
        for (int n = 0; n < 4000; ++n)
            stalled->sendFrame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, fetchPayload(id, 0));
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("lost:p2"); }, 10000));
        // A second push after the drop shows that the server still serves the remaining device.
        QCOMPARE(m_server->pushTeacherImage(noisePicture(320, 240, 9)), 0);
        QVERIFY(StudentDevice::waitUntil([reader] { return reader->teacherPictures().size() == 2; }, 10000));
        QCOMPARE(m_server->onlineStudents(), QStringList{"p1"});
    }

    // A picture over the byte budget is encoded again, smaller.
    void oversizedPictureShrinks()
    {
        const QImage big = noisePicture(900, 700);
        const QByteArray whole = TeacherImagePush::encode(big);
        const QByteArray fitted = TeacherImagePush::encode(big, whole.size() / 3);
        QVERIFY(fitted.size() <= whole.size() / 3);
        const QImage small = QImage::fromData(fitted, "JPG");
        QVERIFY(!small.isNull());
        // Both sides must shrink, so a lower JPEG quality at the same dimensions would not pass.
        QVERIFY(small.width() < big.width() && small.height() < big.height());
        QVERIFY(TeacherImagePush::encode(QImage()).isEmpty());
    }
};

// Creates an application object, which the sockets and the waiting helpers need for event
// handling.
QTEST_MAIN(TestClassPush)
#include "tst_classpush.moc"
