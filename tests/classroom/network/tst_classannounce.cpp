// The SSDP class announcement in a private network namespace: alive notices
// at open and on the period, byebye at close and before the next class,
// searches answered or ignored, a flood limited, listeners that stop fast.
#include "Prerequisite.h"
#include "PrivateNetwork.h"
#include "SsdpDatagrams.h"
#include "SsdpListenerThread.h"
#include "SsdpProbe.h"
#include "StudentDevice.h"
#include "UPnPClassServer.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTest>
#include <QUdpSocket>

namespace {
// The datagrams of the class "Math" of Ann Lee, written out by hand: the
// class text is 17 UTF-16 units, 34 bytes, uuencoded with ':' as 'a'.
const QByteArray MathText = "B30!A`'0`a`!C`&,`2P!I`'(`=0!!`&X`;@`@`$P`90!E````";
const QByteArray MathAlive = "NOTIFY * HTTP/1.1\r\nCACHE-CONTROL: max-age=30\r\n"
                             "NT: urn:kiruvision-org:device:KiruClass:1\r\nNTS: ssdp:alive\r\n"
                             "USN: uuid:6e274c04-3d4d-11e3-8e7a-ce3f5508acd9\r\nKiruClass.kiruvision-org: "
    + MathText + "\r\n\r\n";
const QByteArray MathByebye = "NOTIFY * HTTP/1.1\r\nNT: urn:kiruvision-org:device:KiruClass:1\r\nNTS: ssdp:byebye\r\n"
                              "USN: uuid:6e274c04-3d4d-11e3-8e7a-ce3f5508acd9\r\nKiruClass.kiruvision-org: "
    + MathText + "\r\n\r\n";
const QByteArray MathReply = "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=30\r\nST: urn:kiruvision-org:device:KiruClass:1\r\n"
                             "USN: uuid:6e274c04-3d4d-11e3-8e7a-ce3f5508acd9\r\nKiruClass.kiruvision-org: "
    + MathText + "\r\n\r\n";

QStringList summary(const QList<SsdpProbe::Message>& messages)
{
    QStringList out;
    for (const SsdpProbe::Message& m : messages)
        out << QStringLiteral("%1 %2 %3").arg(m.kind, QString::number(m.port), m.classText);
    return out;
}
} // namespace

class TestClassAnnounce : public QObject
{
    Q_OBJECT

    UPnPClassServer* m_announcer = nullptr;
    SsdpProbe* m_probe = nullptr;

    bool waitFor(const QString& kind, int count)
    {
        return StudentDevice::waitUntil([&] { return m_probe->messagesOf(kind).size() >= count; });
    }

public:
    static void initMain() { PrivateNetwork::enter(); }

private slots:
    void initTestCase()
    {
        if (!PrivateNetwork::problem().isEmpty())
            SUITE_SKIP_MISSING(QStringLiteral("needs a private network namespace: ") + PrivateNetwork::problem());
        m_announcer = UPnPClassServer::aquireUPnPClassServer();
        m_probe = new SsdpProbe(QStringLiteral("lo"), this);
        QVERIFY(m_probe->listen());
    }
    void cleanupTestCase()
    {
        if (m_announcer)
            m_announcer->release();
    }
    void init() { m_probe->clear(); }
    void cleanup()
    {
        m_announcer->closeClass();
        m_announcer->setAliveIntervalMs(UPnPClassServer::AliveIntervalMs);
    }

    void aliveOnPeriodAndByebye()
    {
        m_announcer->setAliveIntervalMs(300);
        m_announcer->openClass(QStringLiteral("Math"), QStringLiteral("Ann Lee"));
        QVERIFY(waitFor("alive", 2));
        QStringList first = summary(m_probe->messages()).mid(0, 2);
        first.sort();
        QCOMPARE(first, (QStringList{"alive 1900 MathccKiruAnn Lee", "alive 19000 MathccKiruAnn Lee"}));
        QCOMPARE(m_probe->messages().first().raw, MathAlive);
        QCOMPARE(m_probe->messages().first().classText.size(), 17);
        QVERIFY(waitFor("alive", 4));
        m_announcer->closeClass();
        QVERIFY(waitFor("byebye", 2));
        QCOMPARE(m_probe->messagesOf("byebye").first().raw, MathByebye);
        QCOMPARE(m_probe->messages().last().kind, QStringLiteral("byebye"));
        // Closing again sends nothing more: no sockets are left.
        QVERIFY(!m_announcer->isAnnouncing());
    }

    void nextClassWithdrawsThePrevious()
    {
        m_announcer->openClass(QStringLiteral("Math"), QStringLiteral("Ann Lee"));
        m_announcer->openClass(QStringLiteral("Art"), QStringLiteral("Bo Ng"));
        QVERIFY(waitFor("alive", 4));
        // In order on each port (the two ports' sockets are read apart).
        for (const QString& port : {QStringLiteral("1900"), QStringLiteral("19000")})
            QCOMPARE(summary(m_probe->messages()).filter(QLatin1Char(' ') + port + QLatin1Char(' ')),
                     (QStringList{"alive " + port + " MathccKiruAnn Lee", "byebye " + port + " MathccKiruAnn Lee",
                                  "alive " + port + " ArtccKiruBo Ng"}));
        m_probe->send(SsdpProbe::search());
        QVERIFY(waitFor("reply", 1));
        QCOMPARE(m_probe->messagesOf("reply").first().classText, QStringLiteral("ArtccKiruBo Ng"));
    }

    // What earns a reply. Each row ends with a real search, whose reply shows
    // that the rows's own datagram has been handled before it.
    void searches_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<quint16>("port");
        QTest::addColumn<int>("replies");
        const QByteArray urn = Ssdp::urn();
        QTest::newRow("the class URN") << SsdpProbe::search() << quint16(1900) << 2;
        QTest::newRow("the class URN on 19000") << SsdpProbe::search() << quint16(19000) << 2;
        QTest::newRow("all devices") << SsdpProbe::search("ssdp:all") << quint16(1900) << 1;
        QTest::newRow("method in small letters") << SsdpProbe::search(urn, "m-search") << quint16(1900) << 1;
        QTest::newRow("URN in capitals") << SsdpProbe::search(urn.toUpper()) << quint16(1900) << 1;
        QTest::newRow("a notice with the URN") << MathAlive << quint16(1900) << 1;
        QTest::newRow("URN behind a zero byte")
            << QByteArray("M-SEARCH * HTTP/1.1\r\n") + QByteArray(1, '\0') + "ST: " + urn << quint16(1900) << 1;
        const QByteArray head = "M-SEARCH * HTTP/1.1\r\nX: ";
        const QByteArray tail = "\r\nST: " + urn;
        const QByteArray exactly = head + QByteArray(1500 - head.size() - tail.size(), 'x') + tail;
        QCOMPARE(exactly.size(), 1500);
        QTest::newRow("1500 bytes, URN at the end") << exactly << quint16(1900) << 2;
        QTest::newRow("URN past 1500 bytes") << head + QByteArray(1500, 'x') + tail << quint16(1900) << 1;
        QByteArray noise(700, '\0');
        for (int k = 0; k < noise.size(); ++k)
            noise[k] = char(k * 91 + 7);
        QTest::newRow("binary noise") << noise << quint16(19000) << 1;
        QTest::newRow("empty") << QByteArray() << quint16(1900) << 1;
    }
    void searches()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(quint16, port);
        QFETCH(int, replies);
        m_announcer->openClass(QStringLiteral("Math"), QStringLiteral("Ann Lee"));
        QVERIFY(waitFor("alive", 2));
        m_probe->send(datagram, port);
        m_probe->send(SsdpProbe::search(), port);
        QVERIFY(waitFor("reply", replies));
        if (replies == 2)
            QCOMPARE(m_probe->messagesOf("reply").first().raw, MathReply);
        // The barrier's reply came; the row's own would have come before it.
        QCOMPARE(m_probe->messagesOf("reply").size(), replies);
    }

    // One sender searching in a loop gets a few replies, not one per search.
    void floodIsLimited()
    {
        m_announcer->openClass(QStringLiteral("Math"), QStringLiteral("Ann Lee"));
        QVERIFY(waitFor("alive", 2));
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < 300; ++n)
            m_probe->send(SsdpProbe::search());
        // Another address's search, behind the flood on the same port: once
        // it is answered the flood has been handled.
        QUdpSocket other;
        QVERIFY(other.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
        other.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
        // The flood may overflow the listener's receive buffer and take a
        // barrier with it; it is sent again (within its own sender's limit).
        bool answered = false;
        for (int attempt = 0; attempt < 20 && !answered; ++attempt) {
            other.writeDatagram(SsdpProbe::search(), QHostAddress(QString::fromLatin1(Ssdp::MulticastGroup)),
                                Ssdp::Port);
            answered = StudentDevice::waitUntil([&] { return other.hasPendingDatagrams(); }, 300);
        }
        QVERIFY(answered);
        const double seconds = clock.elapsed() / 1000.0;
        const int replies = int(m_probe->messagesOf("reply").size());
        QVERIFY2(replies <= SsdpListenerThread::SearchesPerSecond * (1 + seconds) + 1,
                 qPrintable(QStringLiteral("%1 replies in %2 s").arg(replies).arg(seconds)));
    }

    void listenersStopWithinASecond()
    {
        m_announcer->openClass(QStringLiteral("Math"), QStringLiteral("Ann Lee"));
        const QList<SsdpListenerThread*> listeners = m_announcer->listeners();
        QCOMPARE(listeners.size(), 2);
        QVERIFY(!listeners[0]->failed() && !listeners[1]->failed());
        QVERIFY(StudentDevice::waitUntil([&] { return listeners[0]->isRunning() && listeners[1]->isRunning(); }));
        QElapsedTimer clock;
        clock.start();
        m_announcer->closeClass();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }
};

QTEST_GUILESS_MAIN(TestClassAnnounce)
#include "tst_classannounce.moc"
