// Screen recordings on Wayland through a real PipeWire: a PipeWire daemon and
// its session manager run for the test, a video source on it plays the
// compositor's screen, and the portal (played on a private bus) hands out
// that PipeWire and the source's node. The recorder records the source's
// pictures to a movie; when the source goes away or the portal closes the
// sharing, the recording ends by itself, the teacher is told, and the movie
// so far is kept whole.
#include "MovieProbe.h"
#include "PipeWireVideoSource.h"
#include "PortalStandIn.h"
#include "RecorderProtocol.h"
#include "RecorderService.h"
#include "VelorDataManager.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The portal, both daemons and the movie folder are shared by all tests here. Each test therefore
// empties the folder and gives the portal its own source's node before it records.
class TestRecorderPipeWire : public QObject
{
    Q_OBJECT

    std::unique_ptr<PortalStandIn> portal;
    QProcess pipewire;
    QProcess wireplumber;
    QTemporaryDir movies;

    // Looks for an exact event and payload among everything announced so far, in any order.
    // Nothing is taken out of the spy, so one recording can be asked about several events,
    // including ones that must not have come.
    static bool saw(const QSignalSpy& spy, quint16 event, const QByteArray& payload)
    {
        for (const QList<QVariant>& e : spy)
            if (e.at(0).toUInt() == event && e.at(1).toByteArray() == payload)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        portal = std::make_unique<PortalStandIn>();
        QVERIFY2(!portal->address().isEmpty(), qPrintable(portal->error()));
        // Set before the daemons start and before a recorder is created: child processes inherit
        // it, and a session bus connection takes its address when it is first opened.
        qputenv("DBUS_SESSION_BUS_ADDRESS", portal->address().toUtf8());
        QVERIFY(portal->serve());
        portal->castMode = PortalStandIn::CastMode::PipeWire;

        const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pipewire-0");
        // A socket left by an earlier daemon would satisfy the wait below before the new one
        // listens.
        QFile::remove(socket);
        pipewire.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        pipewire.start(QStringLiteral("pipewire"), {});
        QVERIFY2(pipewire.waitForStarted(5000), "pipewire did not start (Debian package pipewire)");
        // waitForStarted() only tells that the process runs. The socket shows that clients can
        // connect, and the session manager started next is such a client.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);
        wireplumber.start(QStringLiteral("wireplumber"), {});
        QVERIFY2(wireplumber.waitForStarted(5000), "wireplumber did not start (Debian package wireplumber)");

        VelorDataManager broker;
        QTRY_VERIFY(broker.isReady());
        broker.setVisionRecordData(QStringLiteral("Screen"), movies.path(), VelorDataManager::RECORD_QUALITY_LOW,
                                   false, 0, QString(), 0);
        // Flushed before any test creates a recorder, so that the folder and quality are stored by
        // then.
        QVERIFY(broker.flush());
    }

    void cleanupTestCase()
    {
        // The session manager ends before the daemon it is connected to. Each gets five seconds to
        // finish before it is killed.
        for (QProcess* daemon : {&wireplumber, &pipewire}) {
            daemon->terminate();
            if (!daemon->waitForFinished(5000))
                daemon->kill();
        }
    }

    // KWin here: the cast's stream opens and agrees its format, but no
    // picture ever comes. Told as such (not as PipeWire missing), nothing written.
    void castOpenedWithoutPictures()
    {
        // Movies left by another test would break the check for an empty folder at the end.
        for (const QString& old : QDir(movies.path()).entryList(QDir::Files))
            QFile::remove(QDir(movies.path()).filePath(old));
        PipeWireVideoSource source(QSize(640, 360), QColor(250, 250, 250));
        // Must come before start(), which otherwise sets up the picture timer.
        source.withholdPictures();
        QString error;
        QVERIFY2(source.start(&error), qPrintable(error));
        // The node id comes from PipeWire's thread some time after start(). The portal needs it
        // before the recording is requested, as it hands this node to the recorder.
        QTRY_VERIFY_WITH_TIMEOUT(source.node() != PipeWireVideoSource::NoNode, 10000);
        portal->castNode = source.node();

        RecorderService service(nullptr, ScreenBackend::Portal);
        // A wait of 1.5 s for the first picture lets the failure arrive well within the 10 s
        // allowed below.
        service.setFirstCastFrameWait(1500);
        QSignalSpy events(&service, &RecorderService::announced);
        QByteArray reply;
        quint32 result = 0;
        // True here only means that the request was handled; how the recording went is learnt from
        // the events.
        QVERIFY(service.handleRequest(nullptr, RecorderProtocol::StartFullScreenRecording, {}, &result, &reply));
        QTRY_VERIFY_WITH_TIMEOUT(saw(events, RecorderProtocol::ScreenRecordingFailed,
                                     RecorderProtocol::encodeInt(RecorderProtocol::FailureNoFrame)),
                                 10000);
        QVERIFY(!saw(events, RecorderProtocol::ScreenRecordingFailed,
                     RecorderProtocol::encodeInt(RecorderProtocol::FailureNoPipeWire)));
        QVERIFY(saw(events, RecorderProtocol::ScreenRecordingStatus, RecorderProtocol::encodeBool(false)));
        QVERIFY(!service.isBusy());
        // Confirms that the source really sent nothing, so the failure has the cause this test is
        // about.
        QCOMPARE(source.framesSent(), 0u);
        QVERIFY(QDir(movies.path()).entryList(QDir::Files).isEmpty());
    }

    void recordsTheCast_data()
    {
        // The three endings share the recording part and differ only in who ends it and how the
        // movie is then found.
        QTest::addColumn<QString>("ending");
        QTest::newRow("stopped by the teacher") << "stop";
        QTest::newRow("stream lost: the source went away") << "source gone";
        QTest::newRow("stream lost: the sharing was stopped") << "sharing stopped";
    }
    void recordsTheCast()
    {
        QFETCH(QString, ending);
        for (const QString& old : QDir(movies.path()).entryList(QDir::Files))
            QFile::remove(QDir(movies.path()).filePath(old));
        PipeWireVideoSource source(QSize(640, 360), QColor(250, 250, 250));
        QString error;
        QVERIFY2(source.start(&error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(source.node() != PipeWireVideoSource::NoNode, 10000);
        portal->castNode = source.node();

        RecorderService service(nullptr, ScreenBackend::Portal);
        QSignalSpy events(&service, &RecorderService::announced);
        QByteArray reply;
        quint32 result = 0;
        QVERIFY(service.handleRequest(nullptr, RecorderProtocol::StartFullScreenRecording, {}, &result, &reply));
        // Either outcome ends the wait, so a stream that fails to open is reported at once by the
        // next check with its own message, not after 15 s as a mere time-out.
        QTRY_VERIFY_WITH_TIMEOUT(saw(events, RecorderProtocol::ScreenRecordingStatus, RecorderProtocol::encodeBool(true))
                                     || saw(events, RecorderProtocol::ScreenRecordingFailed,
                                            RecorderProtocol::encodeInt(RecorderProtocol::FailureNoPipeWire)),
                                 15000);
        QVERIFY2(!saw(events, RecorderProtocol::ScreenRecordingFailed,
                      RecorderProtocol::encodeInt(RecorderProtocol::FailureNoPipeWire)),
                 "the PipeWire stream did not open");
        // Two seconds of the source's pictures.
        QTest::qWait(2000);

        QString movie;
        if (ending == QLatin1String("stop")) {
            QVERIFY(service.handleRequest(nullptr, RecorderProtocol::StopFullScreenRecording,
                                          RecorderProtocol::encodeString(QString()), &result, &reply));
            // A requested stop answers with the movie's path. It must not also be announced as a
            // lost stream.
            QVERIFY(RecorderProtocol::decodeString(reply, &movie));
            QVERIFY(!saw(events, RecorderProtocol::ScreenRecordingFailed,
                         RecorderProtocol::encodeInt(RecorderProtocol::FailureStreamEnded)));
        } else {
            // Here the node itself disappears. In the other case the portal closes the session
            // while the source goes on playing.
            if (ending == QLatin1String("source gone"))
                source.stop();
            else
                portal->closeSessionNow();
            QTRY_VERIFY_WITH_TIMEOUT(saw(events, RecorderProtocol::ScreenRecordingFailed,
                                         RecorderProtocol::encodeInt(RecorderProtocol::FailureStreamEnded)),
                                     10000);
            QVERIFY(saw(events, RecorderProtocol::ScreenRecordingStatus, RecorderProtocol::encodeBool(false)));
            const QStringList written = QDir(movies.path()).entryList(QDir::Files);
            // No reply carries a path when the recording ends by itself. The folder was emptied at
            // the start, so its single file must be the movie.
            QCOMPARE(written.size(), 1);
            movie = QDir(movies.path()).filePath(written.first());
        }
        QVERIFY(!service.isBusy());
        QVERIFY(source.framesSent() > 0);

        // The movie so far, whole, of the source's (light) pictures.
        const MovieInfo info = probeMovie(movie);
        QVERIFY2(info.opened, qPrintable(movie));
        QCOMPARE(info.videoCodec, QStringLiteral("h264"));
        QCOMPARE(info.decodeErrors, 0);
        // Less than the two seconds waited, which leaves room for the delay before the first
        // recorded picture.
        QVERIFY2(info.seconds > 1.0, qPrintable(QString::number(info.seconds)));
        // The source's grey of 250 has a luma of about 231 in limited range (16 + 219 * 250 / 255)
        // and 250 in full range. Both pass 180, while a black picture would fail.
        QVERIFY2(info.lastPictureLuma > 180, qPrintable(QString::number(info.lastPictureLuma)));
        // Repeated for the ending by request, whose path came from the reply: no second or
        // temporary file may lie beside the movie.
        QCOMPARE(QDir(movies.path()).entryList(QDir::Files).size(), 1);
    }
};

QTEST_MAIN(TestRecorderPipeWire)
#include "tst_recorder_pipewire.moc"
