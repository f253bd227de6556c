// The class command server and its student channels against simulated
// devices and the real class database: handshakes, admission, keep-alive,
// check-out and loss, student pictures, permissions and praise, framing.
#include "ClassNetTestSupport.h"
#include "ClassProtocol.h"
#include "PasswordProof.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTcpSocket>

using namespace ClassProtocol;
using namespace ClassNetTest;

namespace {
// Plays students against a command server on loopback and checks both sides: the frames a device
// receives and the events the server reports. A test opens a server for a seeded class, where
// "Math" needs no password and "Art" does, then brings devices as far through the handshake as it
// needs. Server and devices share one thread, so nothing moves until a wait or processEvents()
// runs the event loop. Time is driven by calling the alive check by hand, and a ping sent last on
// a connection shows that the frames before it have been handled.
QList<int> imageErrors(const StudentDevice& device)
{
    QList<int> errors;
    for (const StudentDevice::Frame& f : device.received())
        if (f.code == KIRU_CLASS_CMD_S_IMG_ERROR)
            errors << readI32(f.payload, 0);
    return errors;
}

// Reads the first four bytes of each matching frame, in order of arrival. A result of -1 shows up
// here as quint32(-1).
QList<quint32> u32Payloads(const StudentDevice& device, quint16 code)
{
    QList<quint32> values;
    for (const StudentDevice::Frame& f : device.received())
        if (f.code == code)
            values << readU32(f.payload, 0);
    return values;
}

// `bytes` padded with zeros to `size` (decoders stop at the end marker).
QByteArray padded(QByteArray bytes, int size)
{
    // Only ever lengthens: bytes already longer than the wanted size come back unchanged, so a
    // caller that depends on the exact size has to check it.
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}
} // namespace

class TestClassCmdServer : public QObject
{
    Q_OBJECT

    RecordingReports m_reports;
    // Ended with shutdownAndSelfDestruct(), never with delete. A test that shuts it down itself
    // must set this to null, or cleanup() would use a server that is gone.
    ClassCmdServer* m_server = nullptr;
    QList<StudentDevice*> m_devices;

    // A failed comparison in here leaves this helper but not the test that called it. That test
    // runs on and fails at its next check.
    void openServer(const QString& subject, const ClassServerConfig& config = testConfig())
    {
        m_server = new ClassCmdServer(m_reports, openClass(subject), QStringLiteral("Ann Lee"), config);
        QCOMPARE(m_server->startup(), 0);
    }

    // Returns while the connection is still being made. With autoHandshake off the device sends
    // nothing by itself, so the test must wait for the connection before it sends.
    StudentDevice* device(const QString& id, bool autoHandshake = true, const QByteArray& password = QByteArray())
    {
        StudentDevice::Plan plan;
        plan.studentId = id;
        plan.autoHandshake = autoHandshake;
        plan.password = password;
        auto* d = new StudentDevice(plan);
        m_devices << d;
        d->connectTo(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        return d;
    }

    // A device that went through hello (and the proof) and waits at check-in.
    StudentDevice* helloed(const QString& id, const QByteArray& password = QByteArray())
    {
        StudentDevice* d = device(id, false, password);
        // A device that cannot connect is returned as it is, without a hello, and the test's own
        // wait then reports the failure.
        if (!StudentDevice::waitUntil([d] { return d->isConnected(); }))
            return d;
        d->hello();
        d->waitForCount(KIRU_CLASS_CMD_HELLO_REPLY, 1);
        return d;
    }

    // Lets the device do the whole handshake by itself. The outcome of the wait is not returned,
    // so a refused device shows up in the checks that follow.
    StudentDevice* admitted(const QString& id, const QByteArray& password = QByteArray())
    {
        StudentDevice* d = device(id, true, password);
        StudentDevice::waitUntil([d] { return d->stage() == StudentDevice::Stage::Admitted; });
        return d;
    }

    // Every frame sent before it has been handled once the ping comes back.
    static bool barrier(StudentDevice* d)
    {
        // Counting the replies before the ping keeps an older reply from ending the wait too
        // early. It works because TCP keeps the order and the server answers frames in the order
        // they came. It says nothing about frames sent on another connection.
        const int before = d->countOf(KIRU_CLASS_CMD_PING_REPLY);
        d->ping();
        return d->waitForCount(KIRU_CLASS_CMD_PING_REPLY, before + 1);
    }

    // Stands in for the passing of time. Events are processed once, after the last check, so a
    // device that has to stay alive must get its ping through between two calls.
    void ticks(int n)
    {
        for (int k = 0; k < n; ++k)
            m_server->checkAlive();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { seedDatabase(); }

    void cleanup()
    {
        // The devices go first, then the server, then the deletions put off by either. The reports
        // are cleared last, so that an event caused by this teardown cannot appear in the next
        // test.
        qDeleteAll(m_devices);
        m_devices.clear();
        if (m_server)
            m_server->shutdownAndSelfDestruct();
        m_server = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_reports.events.clear();
        m_reports.images.clear();
    }

    void hello_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("agreed");
        QTest::addColumn<bool>("staysOpen");
        QByteArray both, other;
        appendU32(both, 99);
        appendU32(both, 100);
        appendU32(other, 99);
        // The payload is a list of 32-bit version numbers. Here it is ten bytes long: two whole
        // entries and two bytes over, which must be ignored rather than spoil the agreement on
        // 100.
        QTest::newRow("99 and 100, a stray short group") << "Math" << both + "\x01\x02" << 100 << true;
        QTest::newRow("password class") << "Art" << both << 100 << true;
        QTest::newRow("empty list") << "Math" << QByteArray() << -1 << false;
        QTest::newRow("other versions only") << "Art" << other << -1 << false;
    }
    void hello()
    {
        QFETCH(QString, subject);
        QFETCH(QByteArray, payload);
        QFETCH(int, agreed);
        QFETCH(bool, staysOpen);
        openServer(subject);
        StudentDevice* d = device(QStringLiteral("s1"), false);
        QVERIFY(StudentDevice::waitUntil([d] { return d->isConnected(); }));
        d->sendFrame(KIRU_CLASS_CMD_HELLO, payload);
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_HELLO_REPLY, 1));
        const QByteArray reply = d->last(KIRU_CLASS_CMD_HELLO_REPLY).payload;
        // The reply holds the agreed version or -1, then 100, then 1 if the class has a password,
        // and from byte 12 the class text with a closing zero byte. A refused hello gets the full
        // reply too, before the connection closes.
        QCOMPARE(readI32(reply, 0), agreed);
        QCOMPARE(readI32(reply, 4), 100);
        QCOMPARE(readU32(reply, 8), subject == QLatin1String("Art") ? 1u : 0u);
        QCOMPARE(reply.mid(12), (subject + QStringLiteral("ccKiruAnn Lee")).toUtf8() + QByteArray(1, '\0'));
        if (!staysOpen) {
            QVERIFY(d->waitForClose());
            return;
        }
        // Without a password the next state takes check-in at once, and a
        // password check there is answered 0 whatever it holds.
        if (subject == QLatin1String("Math")) {
            d->sendFrame(KIRU_CLASS_CMD_PASSWORD_CHECK, "junk");
            QVERIFY(d->waitForCount(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, 1));
            QCOMPARE(readI32(d->last(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY).payload, 0), 0);
            d->checkIn();
            QVERIFY(d->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 1));
            QCOMPARE(d->checkInResult(), 0);
        }
        QVERIFY(d->isConnected());
    }

    // Before check-in a command out of its state ends the connection, unanswered.
    void outOfStateCloses_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("sayHello");
        QTest::addColumn<QByteArray>("offending");
        QByteArray checkIn;
        appendU32(checkIn, 0);
        // The id has no closing zero byte, which the server accepts in a normal check-in, so only
        // the wrong state can be the reason for the close.
        checkIn.append("s1");
        QByteArray hugeHello;
        appendU32(hugeHello, 0xFFFFFFFFu);
        appendU16(hugeHello, KIRU_CLASS_CMD_HELLO);
        QTest::newRow("ping before hello") << "Math" << false << frame(KIRU_CLASS_CMD_PING, "abcd");
        QTest::newRow("check-in before hello") << "Math" << false << frame(KIRU_CLASS_CMD_CHECK_IN, checkIn);
        QTest::newRow("check-in before the proof") << "Art" << true << frame(KIRU_CLASS_CMD_CHECK_IN, checkIn);
        // The bytes 64 00 00 00 are version 100, lowest byte first. This hello would be accepted
        // as a first one and fails only because it comes second.
        QTest::newRow("second hello") << "Math" << true << frame(KIRU_CLASS_CMD_HELLO, QByteArray::fromHex("64000000"));
        QTest::newRow("unknown command") << "Math" << true << frame(0x7777, "zz");
        QTest::newRow("picture before check-in") << "Math" << true << frame(KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION, QByteArray(12, '\1'));
        // The header announces 4294967295 bytes and 2000 follow. The server has to close on what
        // it has, since the rest will never come.
        QTest::newRow("4 GiB hello") << "Math" << false << hugeHello + QByteArray(2000, 'x');
    }
    void outOfStateCloses()
    {
        QFETCH(QString, subject);
        QFETCH(bool, sayHello);
        QFETCH(QByteArray, offending);
        openServer(subject);
        StudentDevice* d = sayHello ? helloed(QStringLiteral("s1")) : device(QStringLiteral("s1"), false);
        QVERIFY(StudentDevice::waitUntil([d] { return d->isConnected(); }));
        d->sendRaw(offending);
        QVERIFY(d->waitForClose());
        // Comparing the full list of codes proves that the offending frame got no answer of any
        // kind: a device that said hello has its hello reply and nothing else.
        QCOMPARE(d->receivedCodes(), sayHello ? QList<quint16>{KIRU_CLASS_CMD_HELLO_REPLY} : QList<quint16>{});
        QVERIFY(m_reports.events.isEmpty());
    }

    void passwordChecks()
    {
        openServer(QStringLiteral("Art"));
        StudentDevice* a = helloed(QStringLiteral("s1"), "tulip");
        // Four checks on one connection: a proof for another password, a payload cut to 55 bytes,
        // the right proof, and one more after success. The expected answers are -1, -1, 0 and 0,
        // so neither a wrong nor a short proof ends the connection.
        const QByteArray nonce(32, '\x21');
        const QByteArray good = PasswordProof::make("tulip", nonce);
        a->passwordCheck(nonce, PasswordProof::make("tulips", nonce));
        a->sendFrame(KIRU_CLASS_CMD_PASSWORD_CHECK, (nonce + good).left(55));
        a->passwordCheck(nonce, good);
        a->passwordCheck(QByteArray(32, '\x22'));
        QVERIFY(a->waitForCount(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, 4));
        QCOMPARE(u32Payloads(*a, KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY), (QList<quint32>{quint32(-1), quint32(-1), 0, 0}));
        a->checkIn();
        QVERIFY(a->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 1));
        QCOMPARE(a->checkInResult(), 0);

        // The proof seen on the network does not let another device in.
        StudentDevice* b = helloed(QStringLiteral("s2"));
        b->passwordCheck(nonce, good);
        QVERIFY(b->waitForCount(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, 1));
        QCOMPARE(readI32(b->last(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY).payload, 0), -1);
        // Refused, the state stays: a check-in still ends the connection.
        b->checkIn();
        QVERIFY(b->waitForClose());
    }

    // After three refusals the replies to that connection and its address
    // come later, with the same bytes.
    void refusalsSlowReplies()
    {
        ClassServerConfig config = testConfig();
        // Long enough to tell a held reply from a normal one. The checks set only a lower limit,
        // so a slow machine cannot make them fail.
        config.refusalDelayMs = 400;
        openServer(QStringLiteral("Art"), config);
        StudentDevice* a = helloed(QStringLiteral("s1"), "wrong");
        // Waiting for each reply makes sure that exactly three refusals have been counted before
        // the timed attempt starts.
        for (int n = 1; n <= 3; ++n) {
            a->passwordCheck();
            QVERIFY(a->waitForCount(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, n));
        }
        QElapsedTimer clock;
        clock.start();
        a->passwordCheck();
        QVERIFY(a->waitForCount(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, 4));
        QVERIFY2(clock.elapsed() >= 400, "the fourth reply was not held back");

        // This device has the right password but comes from the same loopback address, so its
        // first reply is held back as well. The delay changes the time of the answer and not the
        // answer: it is 0, and the student gets in.
        StudentDevice* b = helloed(QStringLiteral("s2"), "tulip");
        clock.restart();
        b->passwordCheck();
        QVERIFY(b->waitForCount(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY, 1));
        QVERIFY2(clock.elapsed() >= 400, "the address's next reply was not held back");
        QCOMPARE(readI32(b->last(KIRU_CLASS_CMD_PASSWORD_CHECK_REPLY).payload, 0), 0);
        b->checkIn();
        QVERIFY(b->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 1));
        QCOMPARE(b->checkInResult(), 0);
    }

    void admission_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("report");
        // Builds a check-in: four bytes, the id, and by default a zero byte with "tail" behind it.
        // The id ends at the zero byte, so "s1" must be found in the class although more bytes
        // follow.
        auto request = [](const QByteArray& id, bool zero = true) {
            QByteArray p;
            appendU32(p, 0xA1B2C3D4u);
            p.append(id);
            if (zero)
                p.append('\0').append("tail");
            return p;
        };
        QTest::newRow("member") << request("s1") << 0 << "in:s1";
        QTest::newRow("member in capitals, no zero byte") << request("S2", false) << 0 << "in:s2";
        // Folding the letters must work beyond ASCII: the capital É has to match the stored
        // student, and the report shows the id in small letters.
        QTest::newRow("letters beyond ASCII") << request("ÉMILE") << 0 << QString::fromUtf8("in:émile");
        QTest::newRow("not a member") << request("outsider") << -1 << "";
        QTest::newRow("inactive member") << request("s9") << -1 << "";
        QTest::newRow("hostile id") << request("a'b\"; DROP TABLE Class;--") << -1 << "";
        QTest::newRow("empty id") << request("") << -1 << "";
        QTest::newRow("id over 256 bytes") << request(QByteArray(257, 's')) << -1 << "";
        QTest::newRow("not UTF-8") << request("s\xff\xfe") << -1 << "";
        // Two bytes cannot hold even the four that come before the id. The server must refuse this
        // without reading past the end.
        QTest::newRow("no room for an id") << QByteArray("\x01\x02", 2) << -1 << "";
    }
    void admission()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, result);
        QFETCH(QString, report);
        openServer(QStringLiteral("Math"));
        StudentDevice* d = helloed(QStringLiteral("s3"));
        d->sendFrame(KIRU_CLASS_CMD_CHECK_IN, payload);
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 1));
        const QByteArray reply = d->last(KIRU_CLASS_CMD_CHECK_IN_REPLY).payload;
        QCOMPARE(readI32(reply, 0), result);
        // The reply is the request with its first four bytes replaced by the result, and the rest
        // comes back unchanged, even for a refused id. The two-byte request has nothing to send
        // back, so its reply is the bare four bytes.
        QCOMPARE(reply.mid(4), payload.mid(4));
        QCOMPARE(reply.size(), std::max<qsizetype>(4, payload.size()));
        if (result == 0) {
            // The permission is sent after the check-in reply, so once it is here the admission is
            // complete and the report can be compared.
            QVERIFY(d->waitForCount(KIRU_CLASS_CMD_S_PUSH_PERMISSION, 1));
            QCOMPARE(m_reports.events, QStringList{report});
            return;
        }
        // Refused, the state stays: a member's check-in on the same
        // connection is admitted.
        d->checkIn();
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 2));
        QCOMPARE(d->checkInResult(), 0);
        QCOMPARE(m_reports.events, QStringList{QStringLiteral("in:s3")});
        // The hostile id left the tables alone.
        KiruVisionClass math = openClass(QStringLiteral("Math"));
        QVERIFY(acquireClassDBManager()->isStudentInClass(math, QStringLiteral("s4")));
    }

    void admittedMessagesAndDuplicates()
    {
        openServer(QStringLiteral("Math"));
        // Praise given before the student is online is kept under the id without regard to
        // letters. The two calls add up to one count, and the device gets a single message holding
        // 2 and not two messages.
        m_server->admireStudent(QStringLiteral("S1"));
        m_server->admireStudent(QStringLiteral("s1"));
        StudentDevice* first = admitted(QStringLiteral("s1"));
        QVERIFY(first->waitForCount(KIRU_CLASS_CMD_ADMIRE, 1));
        QCOMPARE(first->receivedCodes(), (QList<quint16>{KIRU_CLASS_CMD_HELLO_REPLY, KIRU_CLASS_CMD_CHECK_IN_REPLY,
                                                          KIRU_CLASS_CMD_S_PUSH_PERMISSION, KIRU_CLASS_CMD_ADMIRE}));
        QCOMPARE(u32Payloads(*first, KIRU_CLASS_CMD_S_PUSH_PERMISSION), QList<quint32>{1});
        QCOMPARE(u32Payloads(*first, KIRU_CLASS_CMD_ADMIRE), QList<quint32>{2});
        QCOMPARE(m_reports.events, QStringList{"in:s1"});

        // The same student in other letters on a second connection.
        StudentDevice* second = helloed(QStringLiteral("S1"));
        second->checkIn();
        QVERIFY(second->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 1));
        // -2 means that the student is already online on another connection, while a student who
        // may not join gets -1. The connection stays open, so the same device can try again.
        QCOMPARE(second->checkInResult(), -2);
        // Once the first connection is lost the same check-in is admitted.
        first->disconnectNow();
        // The server learns of the lost connection only when its event loop runs. Without this
        // wait the second check-in could come first and get -2 again.
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("lost:s1"); }));
        second->checkIn();
        QVERIFY(second->waitForCount(KIRU_CLASS_CMD_CHECK_IN_REPLY, 2));
        QCOMPARE(second->checkInResult(), 0);
        QCOMPARE(m_reports.events, (QStringList{"in:s1", "lost:s1", "in:s1"}));
        // A student without praise hears no 0xE000 at check-in.
        QCOMPARE(admitted(QStringLiteral("s2"))->countOf(KIRU_CLASS_CMD_ADMIRE), 0);
    }

    // The alive check drives the clock: silent students go at the 20th check,
    // connections that never check in at the 30th; nothing else does.
    void keepAliveAndDeadline()
    {
        openServer(QStringLiteral("Math"));
        StudentDevice* talker = admitted(QStringLiteral("s1"));
        StudentDevice* silent = admitted(QStringLiteral("s2"));
        StudentDevice* mute = device(QStringLiteral("s3"), false);
        StudentDevice* halfway = helloed(QStringLiteral("s4"));
        // Both unfinished connections must be known to the server before the first check, or their
        // count would start late and the 30th check would not close them.
        QVERIFY(StudentDevice::waitUntil([this] { return m_server->waitingCount() == 2; }));
        for (int check = 1; check <= 45; ++check) {
            // The ping gets through before the checks 10, 20, 30 and 40, so this student is never
            // silent for 20 checks in a row. Losing the ping at check 20 would close it together
            // with the silent one.
            if (check % 10 == 0)
                QVERIFY(barrier(talker));
            ticks(1);
            // The looks at 19 and 29 prove that nobody goes too early, and those at 20 and 30 that
            // nobody stays too long. A hello does not buy more time: the device that said it goes
            // together with the one that never spoke.
            if (check == 19)
                QVERIFY(silent->isConnected());
            if (check == 20)
                QVERIFY(silent->waitForClose());
            if (check == 29)
                QVERIFY(mute->isConnected() && halfway->isConnected());
            if (check == 30)
                QVERIFY(mute->waitForClose() && halfway->waitForClose());
        }
        QVERIFY(talker->isConnected());
        // The two connections that never checked in leave no report, because no student was ever
        // announced for them.
        QCOMPARE(m_reports.events, (QStringList{"in:s1", "in:s2", "lost:s2"}));
        QCOMPARE(m_server->onlineStudents(), QStringList{"s1"});
    }

    void checkOutLossAndShutdown()
    {
        openServer(QStringLiteral("Math"));
        StudentDevice* leaving = admitted(QStringLiteral("s1"));
        StudentDevice* lost = admitted(QStringLiteral("s2"));
        StudentDevice* staying = admitted(QStringLiteral("s3"));
        leaving->checkOut();
        // Waiting for the close fixes the order of the last two reports. Otherwise the check-out
        // and the loss, on separate connections, could be seen either way round.
        QVERIFY(leaving->waitForClose());
        lost->disconnectNow();
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.size() == 5; }));
        QCOMPARE(m_reports.events, (QStringList{"in:s1", "in:s2", "in:s3", "out:s1", "lost:s2"}));
        m_server->shutdownAndSelfDestruct();
        m_server = nullptr;
        QVERIFY(staying->waitForClose());
        // Shutting down closes the remaining connection, but s3 is reported neither as lost nor as
        // checked out.
        QCOMPARE(m_reports.events.size(), 5);
    }

    void studentPictures_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("errors");
        QTest::addColumn<QStringList>("events");
        const QString picture = QStringLiteral("picture:s1:64x48");
        const QString head = QStringLiteral("head:s1:32x32:5000:7:9");
        // Steps: "pic ID WHICH CHUNK" (P a 2560-byte JPEG, X 2560 bytes of
        // noise), "picsize ID SIZE CHUNK", "head ID CHUNK SCALE" (H a
        // 2000-byte PNG), "chunk ID WHICH CHUNK K", "raw ID K LENGTH",
        // "forbid" (everybody), "refuse" (S1 on the refusal list).
        QTest::newRow("picture in two chunks") << QStringList{"pic 1 P 1280", "chunk 1 P 1280 0", "chunk 1 P 1280 1"}
                                               << QList<int>{} << QStringList{picture};
        // A chunk ahead of its turn gets -3 and is not kept. The transfer still waits for chunk 0,
        // so chunk 1 has to be sent again afterwards.
        QTest::newRow("out of order, then in order")
            << QStringList{"pic 1 P 1280", "chunk 1 P 1280 1", "chunk 1 P 1280 0", "chunk 1 P 1280 1"} << QList<int>{-3}
            << QStringList{picture};
        // A chunk other than the last must have exactly the announced size. 1000 bytes in place of
        // 1280 get -2, and the right chunk 0 is then accepted as if nothing had happened.
        QTest::newRow("short chunk") << QStringList{"pic 1 P 1280", "raw 1 0 1000", "chunk 1 P 1280 0", "chunk 1 P 1280 1"}
                                     << QList<int>{-2} << QStringList{picture};
        // 2560 bytes in chunks of 1000 leave 560 for the last one. With 561 it gets -2, and the
        // picture is not completed.
        QTest::newRow("last chunk too long") << QStringList{"pic 1 P 1000", "chunk 1 P 1000 0", "chunk 1 P 1000 1", "raw 1 2 561"}
                                             << QList<int>{-2} << QStringList{};
        QTest::newRow("chunk of no picture") << QStringList{"chunk 5 P 1280 0"} << QList<int>{-1} << QStringList{};
        // A new announcement drops the unfinished picture before it, so the late chunk of picture
        // 1 gets -1 while picture 3 goes through.
        QTest::newRow("replaced announcement")
            << QStringList{"pic 1 P 1280", "chunk 1 P 1280 0", "pic 3 P 1280", "chunk 1 P 1280 1", "chunk 3 P 1280 0",
                           "chunk 3 P 1280 1"}
            << QList<int>{-1} << QStringList{picture};
        // Whether the bytes are a picture is known only when the last chunk is in, which gives -5.
        // The transfer is removed then, so one more chunk for it gets -1.
        QTest::newRow("undecodable, answered once, then gone")
            << QStringList{"pic 1 X 1280", "chunk 1 X 1280 0", "chunk 1 X 1280 1", "chunk 1 X 1280 1"} << QList<int>{-5, -1}
            << QStringList{};
        QTest::newRow("chunk size 0") << QStringList{"picsize 1 100 0"} << QList<int>{-6} << QStringList{};
        QTest::newRow("size 0") << QStringList{"picsize 1 0 1280"} << QList<int>{-6} << QStringList{};
        // 33554433 is 32 MiB plus one byte. Sizes of zero or above the cap are refused with -6 at
        // the announcement, before a chunk is accepted.
        QTest::newRow("over the cap") << QStringList{"picsize 1 33554433 1280"} << QList<int>{-6} << QStringList{};
        QTest::newRow("4 GiB announced") << QStringList{"picsize 1 4294967295 65535"} << QList<int>{-6} << QStringList{};
        QTest::newRow("face scale 0") << QStringList{"head 2 1000 0"} << QList<int>{-6} << QStringList{};
        QTest::newRow("head shot with its face box")
            << QStringList{"head 2 1000 5000", "chunk 2 H 1000 0", "chunk 2 H 1000 1"} << QList<int>{} << QStringList{head};
        // A picture and a head shot can be under way at once, told apart by their ids. The picture
        // is reported first because its last chunk comes first.
        QTest::newRow("picture and head shot interleaved")
            << QStringList{"pic 1 P 1280", "head 2 1000 5000", "chunk 2 H 1000 0", "chunk 1 P 1280 0", "chunk 1 P 1280 1",
                           "chunk 2 H 1000 1"}
            << QList<int>{} << QStringList{picture, head};
        // The announcement gets -4 and starts no transfer, so the chunk after it is treated like
        // one for an unknown picture and gets -1.
        QTest::newRow("nobody may push") << QStringList{"forbid", "pic 1 P 1280", "chunk 1 P 1280 0"} << QList<int>{-4, -1}
                                         << QStringList{};
        QTest::newRow("this student may not push; head shots still come")
            << QStringList{"refuse", "pic 1 P 1280", "head 2 1000 5000", "chunk 2 H 1000 0", "chunk 2 H 1000 1"}
            << QList<int>{-4} << QStringList{head};
    }
    // Plays the steps of a row on one admitted device, then compares the error codes and the
    // reports in the order they came.
    void studentPictures()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, errors);
        QFETCH(QStringList, events);
        const QByteArray p = padded(encoded(testPicture(64, 48), "JPG", 80), 2560);
        const QByteArray h = padded(encoded(testPicture(32, 32, 2), "PNG"), 2000);
        // padded() does not shorten, so an encoder that produced more bytes would break the chunk
        // counts in the rows. The sizes are checked here, since 2560 must be two chunks of 1280
        // and 2000 two of 1000.
        QVERIFY(p.size() == 2560 && h.size() == 2000);
        QByteArray x(2560, '\0');
        for (int k = 0; k < x.size(); ++k)
            x[k] = char((k * 131) ^ 0x5A);
        const QHash<QString, QByteArray> bytes{{"P", p}, {"X", x}, {"H", h}};

        openServer(QStringLiteral("Math"));
        StudentDevice* d = admitted(QStringLiteral("S1"));
        QCOMPARE(d->stage(), StudentDevice::Stage::Admitted);
        // Removes the check-in report, so that the rows need to list only what the pictures cause.
        m_reports.events.clear();
        for (const QString& step : std::as_const(steps)) {
            // The first word picks the action and the others are its numbers: "chunk 1 P 1280 1"
            // sends bytes 1280 to 2559 of P as chunk 1 of picture 1. "forbid" and "refuse" act on
            // the server at once, while frames sent before them may still be unread, so they stand
            // first in their rows.
            const QStringList w = step.split(QLatin1Char(' '));
            if (w[0] == "pic")
                d->announcePicture(w[1].toUInt(), quint32(bytes[w[2]].size()), quint16(w[3].toUInt()), 0);
            else if (w[0] == "picsize")
                d->announcePicture(w[1].toUInt(), w[2].toUInt(), quint16(w[3].toUInt()), 0);
            else if (w[0] == "head")
                d->announceHeadShot(w[1].toUInt(), quint32(h.size()), w[3].toUInt(), quint16(w[2].toUInt()), 1, 7, 9);
            else if (w[0] == "chunk")
                d->sendChunk(w[1].toUInt(), quint16(w[4].toUInt()),
                             bytes[w[2]].mid(w[4].toInt() * w[3].toInt(), w[3].toInt()));
            else if (w[0] == "raw")
                d->sendChunk(w[1].toUInt(), quint16(w[2].toUInt()), QByteArray(w[3].toInt(), 'z'));
            else if (w[0] == "forbid")
                m_server->disallowStudentPush();
            else if (w[0] == "refuse")
                m_server->disallowStudentPush({QStringLiteral("S1")});
        }
        // Some rows expect no error or no report, and there is nothing to wait for in that case.
        // The ping's reply marks the point from which both lists are final.
        QVERIFY(barrier(d));
        QCOMPARE(imageErrors(*d), errors);
        QCOMPARE(m_reports.events, events);
        for (const StudentDevice::Frame& f : d->received())
            if (f.code == KIRU_CLASS_CMD_S_IMG_ERROR)
                QCOMPARE(readU16(f.payload, 8), quint16(0xFFFF));
    }

    void permissionsAndPraise()
    {
        openServer(QStringLiteral("Math"));
        StudentDevice* s1 = admitted(QStringLiteral("s1"));
        StudentDevice* s2 = admitted(QStringLiteral("s2"));
        auto permissions = [](StudentDevice* d) { return u32Payloads(*d, KIRU_CLASS_CMD_S_PUSH_PERMISSION); };
        // A permission message is sent only when the student's right changes. The first call and
        // the repeated ones are silent, and the list with S1 and S3 is heard by s1 alone, since s3
        // is not online yet and s2 is not named.
        m_server->allowStudentPush();
        m_server->disallowStudentPush();
        m_server->disallowStudentPush();
        m_server->allowStudentPush();
        m_server->disallowStudentPush({QStringLiteral("S1"), QStringLiteral("S3")});
        m_server->disallowStudentPush({QStringLiteral("s1")});
        QVERIFY(barrier(s1) && barrier(s2));
        QCOMPARE(permissions(s1), (QList<quint32>{1, 0, 1, 0}));
        QCOMPARE(permissions(s2), (QList<quint32>{1, 0, 1}));
        // A student on the refusal list hears 0 at check-in, in any letters.
        StudentDevice* s3 = admitted(QStringLiteral("s3"));
        QVERIFY(s3->waitForCount(KIRU_CLASS_CMD_S_PUSH_PERMISSION, 1));
        QCOMPARE(permissions(s3), QList<quint32>{0});
        // Only the named student is taken off the refusal list. s3 stays on it and hears nothing
        // new, which the barrier on its own connection proves.
        m_server->allowStudentPush({QStringLiteral("S1")});
        QVERIFY(barrier(s1) && barrier(s3));
        QCOMPARE(permissions(s1), (QList<quint32>{1, 0, 1, 0, 1}));
        QCOMPARE(permissions(s3), QList<quint32>{0});

        // Praise reaches online students at once and waits for the others.
        m_server->admireStudent(QStringLiteral("s2"));
        // s4 is not online, so this praise is only counted. With the next one it makes the 2 that
        // arrives at check-in.
        m_server->admireStudent(QStringLiteral("s4"));
        QVERIFY(s2->waitForCount(KIRU_CLASS_CMD_ADMIRE, 1));
        s2->disconnectNow();
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("lost:s2"); }));
        // The message carries the total and not what was missed. The first connection of s2 saw 1,
        // this praise makes 2 while it is away, and the new connection is told 2.
        m_server->admireStudent(QStringLiteral("S2"));
        m_server->admireStudent(QStringLiteral("s4"));
        StudentDevice* s4 = admitted(QStringLiteral("s4"));
        StudentDevice* again = admitted(QStringLiteral("s2"));
        QVERIFY(s4->waitForCount(KIRU_CLASS_CMD_ADMIRE, 1) && again->waitForCount(KIRU_CLASS_CMD_ADMIRE, 1));
        QCOMPARE(u32Payloads(*s2, KIRU_CLASS_CMD_ADMIRE), QList<quint32>{1});
        QCOMPARE(u32Payloads(*s4, KIRU_CLASS_CMD_ADMIRE), QList<quint32>{2});
        QCOMPARE(u32Payloads(*again, KIRU_CLASS_CMD_ADMIRE), QList<quint32>{2});
    }

    void framing()
    {
        openServer(QStringLiteral("Math"));
        // Handshake and ping one byte at a time.
        StudentDevice::Plan plan;
        plan.studentId = QStringLiteral("s5");
        // Every byte is written by itself, so the server has to put headers and payloads together
        // from pieces.
        plan.splitBytes = true;
        auto* slow = new StudentDevice(plan);
        m_devices << slow;
        slow->connectTo(QHostAddress(QHostAddress::LocalHost), m_server->serverPort());
        QVERIFY(StudentDevice::waitUntil([slow] { return slow->stage() == StudentDevice::Stage::Admitted; }));
        QVERIFY(barrier(slow));

        StudentDevice* d = admitted(QStringLiteral("s1"));
        // One write carries many frames, so the server must find each boundary itself. If a bad
        // frame were skipped by the wrong length, the two good pings at the end would not be
        // answered.
        QByteArray unknownThenBig;
        unknownThenBig += frame(0x7777, QByteArray(10, 'u'));
        unknownThenBig += frame(KIRU_CLASS_CMD_PING, "ab");                          // too short: ignored
        unknownThenBig += frame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, "abc");            // too short
        unknownThenBig += frame(KIRU_CLASS_CMD_S_IMG_PUSH_INDICATION, "short");      // too short
        unknownThenBig += frame(KIRU_CLASS_CMD_HEAD_IMG_PUSH_INDICATION, "short");
        unknownThenBig += frame(KIRU_CLASS_CMD_S_IMG_CHUNK, "abc");
        unknownThenBig += frame(KIRU_CLASS_CMD_HELLO, QByteArray::fromHex("64000000")); // unknown after check-in
        unknownThenBig += frame(KIRU_CLASS_CMD_PING, "first") + frame(KIRU_CLASS_CMD_PING, "second");
        d->sendRaw(unknownThenBig);
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_PING_REPLY, 2));
        QCOMPARE(d->last(KIRU_CLASS_CMD_PING_REPLY).payload, QByteArray("second"));
        QCOMPARE(d->received().at(d->received().size() - 2).payload, QByteArray("first"));
        // The 1 is the hello reply of this device's own handshake. The short frames and the second
        // hello add nothing to the sum, so after check-in they are dropped without an error and
        // without closing.
        QCOMPARE(d->countOf(KIRU_CLASS_CMD_S_IMG_ERROR) + d->countOf(KIRU_CLASS_CMD_T_IMG_CHUNK_ERROR)
                     + d->countOf(KIRU_CLASS_CMD_HELLO_REPLY),
                 1);

        // No picture pushed yet: the query answers -1, a fetch -1, a resend nothing.
        QByteArray fetch;
        appendU32(fetch, 1);
        appendU16(fetch, 0);
        d->sendFrame(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID);
        d->sendFrame(KIRU_CLASS_CMD_T_IMG_RESEND_REQUEST);
        d->sendFrame(KIRU_CLASS_CMD_FETCH_T_IMG_CHUNK, fetch);
        // Waiting for the answer to the last request is enough: the frames are handled in order,
        // so the reply to the earlier query is already here.
        QVERIFY(d->waitForCount(KIRU_CLASS_CMD_T_IMG_CHUNK_ERROR, 1));
        QByteArray none;
        appendI32(none, -1);
        none.append(QByteArray(12, '\0'));
        QCOMPARE(d->last(KIRU_CLASS_CMD_CHK_LAST_T_IMG_ID_REPLY).payload, none);
        // The error holds -1, then the picture id 1 and the chunk index 0 from the request, lowest
        // byte first.
        QCOMPARE(d->last(KIRU_CLASS_CMD_T_IMG_CHUNK_ERROR).payload, QByteArray::fromHex("ffffffff010000000000"));

        // A ping announcing 4 GiB is skipped, unanswered, and the connection stays.
        QByteArray huge;
        appendU32(huge, 0xFFFFFFFFu);
        appendU16(huge, KIRU_CLASS_CMD_PING);
        const int replies = d->countOf(KIRU_CLASS_CMD_PING_REPLY);
        // The whole ping at the end lies inside the announced 4 GiB, so it counts as payload and
        // gets no answer.
        d->sendRaw(huge + QByteArray(100000, 'h') + frame(KIRU_CLASS_CMD_PING, "swallowed"));
        // This connection can no longer take a ping that is answered, so the other device provides
        // the round trip that lets the server run.
        QVERIFY(barrier(slow));
        QCOMPARE(d->countOf(KIRU_CLASS_CMD_PING_REPLY), replies);
        QVERIFY(d->isConnected());
        // Skipped bytes are no message: the device goes like a silent one.
        ticks(10);
        // Keeps the slow device from being closed: it is silent for ten checks at a time, while
        // the skipping device reaches twenty and is reported as lost.
        QVERIFY(barrier(slow));
        ticks(10);
        QVERIFY(d->waitForClose());
        QCOMPARE(m_reports.events, (QStringList{"in:s5", "in:s1", "lost:s1"}));
    }

    // The test tool plays devices from the command line.
    void simulatorTool()
    {
        openServer(QStringLiteral("Math"));
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("face.png"));
        QVERIFY(testPicture(30, 20).save(png));
        QProcess tool;
        tool.start(QStringLiteral(STUDENT_SIM_PATH), {QStringLiteral("--port"), QString::number(m_server->serverPort()),
                                                      QStringLiteral("--ids"), QStringLiteral("s1,S2,outsider")});
        QStringList lines;
        // Lines pile up in one list, so a line that came during an earlier wait is still found.
        // The wait also runs the server in this process, without which the tool would get no
        // replies.
        auto readUntil = [&](const QString& wanted) {
            return StudentDevice::waitUntil([&] {
                while (tool.canReadLine())
                    lines << QString::fromUtf8(tool.readLine()).trimmed();
                return lines.contains(wanted);
            }, 10000);
        };
        QVERIFY(readUntil(QStringLiteral("ADMITTED s1")));
        QVERIFY(readUntil(QStringLiteral("ADMITTED S2")));
        QVERIFY(readUntil(QStringLiteral("REFUSED outsider -1")));
        QVERIFY(lines.contains(QStringLiteral("PERMISSION s1 1")));
        // The tool was started with "S2" and takes the command for "s2", but it prints the id as
        // it was given at the start.
        tool.write(QStringLiteral("push s1 %1\ncheckout s2\n").arg(png).toUtf8());
        // Doing the wait apart from the check means that the failure message lists the lines read
        // by the end of the wait.
        const bool closed = readUntil(QStringLiteral("CLOSED S2"));
        QVERIFY2(closed, qPrintable(lines.join(" / ")));
        QVERIFY(StudentDevice::waitUntil([this] { return m_reports.events.contains("picture:s1:30x20"); }));
        QVERIFY(m_reports.events.contains("out:s2"));
        tool.write("quit\n");
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 0);
    }

    // Connections that never check in cannot crowd out a real device.
    void waitingConnectionsAreCapped()
    {
        ClassServerConfig config = testConfig();
        // All devices here share the loopback address, so the limit of 3 per address takes effect
        // before the total of 4.
        config.maxWaitingPerAddress = 3;
        config.maxWaiting = 4;
        openServer(QStringLiteral("Math"), config);
        QList<StudentDevice*> idle;
        for (int n = 0; n < 6; ++n) {
            idle << device(QStringLiteral("idle%1").arg(n), false);
            // Each new connection past the cap makes the oldest one go.
            if (n < 3)
                QVERIFY(StudentDevice::waitUntil([&] { return m_server->waitingCount() == n + 1; }));
            else
                QVERIFY(idle[n - 3]->waitForClose());
        }
        QVERIFY(idle[3]->isConnected() && idle[4]->isConnected() && idle[5]->isConnected());
        // The real student is also a waiting connection at first, so its arrival pushes out the
        // oldest idle one. After check-in it no longer counts as waiting, which leaves idle 4 and
        // 5 and a count of 2.
        StudentDevice* real = admitted(QStringLiteral("s1"));
        QCOMPARE(real->stage(), StudentDevice::Stage::Admitted);
        QVERIFY(idle[3]->waitForClose());
        QCOMPARE(m_server->waitingCount(), 2);
    }
};

QTEST_MAIN(TestClassCmdServer)
#include "tst_classcmdserver.moc"
