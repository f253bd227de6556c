// Screen recordings on a Wayland session: the recorder asks the desktop
// portal (played on a private bus) for a screen cast. A cast that cannot
// start (no portal, the teacher cancelled, no PipeWire remote, a remote
// nobody serves, the session closed by the portal) is told with its reason
// and leaves nothing in the recording folder; the portal's restore token is
// kept and handed back at the next cast.
#include "PortalStandIn.h"
#include "RecorderProtocol.h"
#include "RecorderService.h"
#include "ServiceWire.h"
#include "VelorDataManager.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(PortalStandIn::CastMode)

class TestRecorderPortal : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortalStandIn> portal;
    QTemporaryDir movies;

    static int failureOf(const QSignalSpy& spy)
    {
        for (const QList<QVariant>& event : spy)
            if (event.at(0).toUInt() == RecorderProtocol::ScreenRecordingFailed) {
                int reason = 0;
                RecorderProtocol::decodeInt(event.at(1).toByteArray(), &reason);
                return reason;
            }
        return 0;
    }

private slots:
    void initTestCase()
    {
        portal = std::make_unique<PortalStandIn>();
        QVERIFY2(!portal->address().isEmpty(), qPrintable(portal->error()));
        // The recorder asks the session bus: this test's is the stand-in's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", portal->address().toUtf8());
        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        broker.setVisionRecordData(QStringLiteral("Screen"), movies.path(), VelorDataManager::RECORD_QUALITY_LOW,
                                   false, 0, QString(), 0);
        broker.setScreenCastRestoreToken(QString());
        // The portal's answer is awaited 1 s (the "no answer" row).
        broker.setDesktopPortalAnswerSeconds(1);
        QVERIFY(broker.flush());
    }

    void castThatCannotStart_data()
    {
        QTest::addColumn<bool>("portalPresent");
        QTest::addColumn<PortalStandIn::CastMode>("mode");
        QTest::addColumn<int>("reason");
        QTest::newRow("teacher cancelled") << true << PortalStandIn::CastMode::Cancel
                                           << int(RecorderProtocol::FailureCancelled);
        QTest::newRow("no PipeWire remote") << true << PortalStandIn::CastMode::NoRemote
                                            << int(RecorderProtocol::FailureNoPipeWire);
        QTest::newRow("remote nobody serves") << true << PortalStandIn::CastMode::DeadRemote
                                              << int(RecorderProtocol::FailureNoPipeWire);
        QTest::newRow("stream lost: session closed") << true << PortalStandIn::CastMode::CloseSession
                                                     << int(RecorderProtocol::FailureStreamEnded);
        QTest::newRow("no answer: the dialog left open") << true << PortalStandIn::CastMode::SilentStart
                                                         << int(RecorderProtocol::FailureNoAnswer);
        QTest::newRow("no portal") << false << PortalStandIn::CastMode::DeadRemote
                                   << int(RecorderProtocol::FailureNoPortal);
    }
    void castThatCannotStart()
    {
        QFETCH(bool, portalPresent);
        QFETCH(PortalStandIn::CastMode, mode);
        QFETCH(int, reason);
        portal->castMode = mode;
        if (portalPresent)
            QVERIFY(portal->serve());
        else
            portal->withdraw();
        const int selectsBefore = portal->selectOptions.size();
        const int closedBefore = portal->sessionsClosed;

        RecorderService service(nullptr, ScreenBackend::Portal);
        QSignalSpy events(&service, &RecorderService::announced);
        QByteArray reply;
        quint32 result = 0;
        QVERIFY(service.handleRequest(nullptr, RecorderProtocol::StartFullScreenRecording, {}, &result, &reply));
        int started = -1;
        QVERIFY(RecorderProtocol::decodeInt(reply, &started));
        QCOMPARE(started, 0); // asked; the answer comes as events
        QVERIFY(service.isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(failureOf(events), reason, 15000);
        QVERIFY(!service.isBusy());
        QVERIFY(!service.screenRecording());
        // The Record buttons are told the recording is off.
        bool toldOff = false;
        for (const QList<QVariant>& event : std::as_const(events))
            if (event.at(0).toUInt() == RecorderProtocol::ScreenRecordingStatus)
                toldOff = event.at(1).toByteArray() == RecorderProtocol::encodeBool(false);
        QVERIFY(toldOff);
        const QStringList left = QDir(movies.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(','))));

        if (portalPresent) {
            QCOMPARE(portal->selectOptions.size(), selectsBefore + 1);
            const QVariantMap options = portal->selectOptions.last();
            QCOMPARE(options.value(QStringLiteral("types")).toUInt(), 1u);              // a monitor
            QCOMPARE(options.value(QStringLiteral("persist_mode")).toUInt(), 2u);       // kept until revoked
            QCOMPARE(options.value(QStringLiteral("cursor_mode")).toUInt(), 2u);        // drawn into the picture
        }
        if (mode == PortalStandIn::CastMode::SilentStart) {
            // The unanswered Start closed, and the session with it (which
            // takes the portal's dialog away).
            QTRY_COMPARE(portal->requestsClosed.size(), 1);
            QVERIFY2(portal->requestsClosed.first().contains(QLatin1String("/request/")),
                     qPrintable(portal->requestsClosed.first()));
            QTRY_COMPARE(portal->sessionsClosed, closedBefore + 1);
        }
    }

    void restoreTokenKeptAndHandedBack()
    {
        QVERIFY(portal->serve());
        portal->castMode = PortalStandIn::CastMode::NoRemote;
        portal->restoreTokenToGive = QStringLiteral("screen-one");
        {
            VelorDataManager broker;
            QTRY_VERIFY(broker.isReady());
            broker.setScreenCastRestoreToken(QString());
            QVERIFY(broker.flush());
        }
        for (const QString& expected : {QString(), QStringLiteral("screen-one")}) {
            RecorderService service(nullptr, ScreenBackend::Portal);
            QSignalSpy events(&service, &RecorderService::announced);
            QByteArray reply;
            quint32 result = 0;
            service.handleRequest(nullptr, RecorderProtocol::StartFullScreenRecording, {}, &result, &reply);
            QTRY_VERIFY(failureOf(events) != 0);
            QCOMPARE(portal->selectOptions.last().value(QStringLiteral("restore_token")).toString(), expected);
        }
        // A cast stopped by the teacher before the portal answered writes nothing.
        portal->castMode = PortalStandIn::CastMode::CloseSession;
        RecorderService service(nullptr, ScreenBackend::Portal);
        QByteArray reply;
        quint32 result = 0;
        service.handleRequest(nullptr, RecorderProtocol::StartFullScreenRecording, {}, &result, &reply);
        QVERIFY(service.isBusy());
        service.handleRequest(nullptr, RecorderProtocol::StopFullScreenRecording, RecorderProtocol::encodeString({}),
                              &result, &reply);
        QString path = QStringLiteral("x");
        QVERIFY(RecorderProtocol::decodeString(reply, &path));
        QVERIFY(path.isEmpty());
        QVERIFY(!service.isBusy());
        QVERIFY(QDir(movies.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
};

QTEST_MAIN(TestRecorderPortal)
#include "tst_recorder_portal.moc"
