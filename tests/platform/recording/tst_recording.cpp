// The recording engine on its own: a movie of a pattern source read back
// with libavformat (size, length, H.264 in a QuickTime file, every picture
// decodes), pause, sound from the synthetic microphone and silence when
// muted, refusals that leave files alone, errors while recording (folder
// removed, a full disk) reported once in the engine's thread with the part
// written kept, and a recording process killed with SIGKILL that still
// decodes.
#include "MovWriter.h"
#include "MovieProbe.h"
#include "RecordingModule.h"
#include "SuiteModules.h"
#include "PatternSource.h"
#include "Prerequisite.h"
#include "RecordingSetting.h"
#include "VelorRecordingIntf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
// Gives the engine back with release() instead of delete, also when a failed check leaves a test
// early.
struct EngineDeleter
{
    void operator()(VelorRecordingIntf* engine) const { engine->release(); }
};
using Engine = std::unique_ptr<VelorRecordingIntf, EngineDeleter>;

// Source and target rectangle get the same size. An empty QSize passes through unchanged, which
// the refusal test relies on.
RecordingSetting settingFor(const QString& path, QSize size)
{
    RecordingSetting setting;
    setting.setSrcRect(QRect(QPoint(0, 0), size));
    setting.setDesRect(QRect(QPoint(0, 0), size));
    setting.setOutputPath(path);
    return setting;
}

// The child of killedRecordingStillDecodes: records until it is killed.
int recordUntilKilled(const QString& path)
{
    Engine engine(VelorRecordingIntf::create());
    PatternSource source(QSize(320, 240));
    RecordingSetting setting = settingFor(path, QSize(320, 240));
    // Without a started recording the marker file below is not written, so the waiting parent
    // gives up instead of killing a child that recorded nothing.
    if (engine->startRecording(&source, &setting) != RecordingCode::Ok)
        return 2;
    // Written only after the start has succeeded. The parent counts its recording time from this
    // file, so a slow program start does not shorten the movie.
    QFile ready(path + QStringLiteral(".started"));
    ready.open(QIODevice::WriteOnly);
    ready.close();
    return QCoreApplication::exec();
}
}

class RecordingTest : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void movieHasSizeLengthAndDecodes();
    void pauseIsLeftOut();
    void soundFromTheMicrophoneAndSilenceWhenMuted();
    void withoutMicrophoneTheMovieIsSilentVideo();
    void refusalsLeaveFilesAlone_data();
    void refusalsLeaveFilesAlone();
    void removedFolderEndsTheRecordingOnce();
    void fullDiskEndsTheRecordingAndKeepsThePart();
    void killedRecordingStillDecodes();
    void missingModuleIsNamed();

private:
    // Replaced in init(). Each test and data row works in an empty folder, and the former one is
    // deleted with its movies.
    std::unique_ptr<QTemporaryDir> scratch;
};

void RecordingTest::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    // No microphone is the starting point of each test. The sound test changes the variable, and
    // the next init() sets it back.
    qputenv("KIRU_AUDIO_BACKEND", "none");
}

void RecordingTest::movieHasSizeLengthAndDecodes()
{
    Engine engine(VelorRecordingIntf::create());
    // Twice as wide and high as the setting, so a movie of 640 by 360 shows that the setting
    // decides the size and not the source.
    PatternSource source(QSize(1280, 720));
    const QString path = scratch->filePath(QStringLiteral("movie.mov"));
    RecordingSetting setting = settingFor(path, QSize(640, 360));
    // The movie's clock starts inside the start call: its length lies between
    // the time from the call's return to the stop call and the time from the
    // start call to the stop call's return (a loaded machine widens the gap
    // between the clock's start and the call's return).
    QElapsedTimer outer;
    outer.start();
    QCOMPARE(engine->startRecording(&source, &setting), RecordingCode::Ok);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(engine->isRecording());
    // The refused second start must leave the running recording alone; the length and picture
    // checks below would show a disturbance.
    QCOMPARE(engine->startRecording(&source, &setting), RecordingCode::Busy);
    QTest::qWait(2000);
    // Taken before the stop call, as the lower limit of the length. The outer clock, read after
    // the call, gives the upper limit.
    const double before = clock.elapsed() / 1000.0;
    QString written;
    QCOMPARE(engine->stopRecording(written), RecordingCode::Ok);
    const double after = outer.elapsed() / 1000.0;
    QCOMPARE(written, path);
    QVERIFY(!engine->isRecording());
    const VelorRecordingIntf::Statistics stats = engine->statistics();

    const MovieInfo movie = probeMovie(path);
    QVERIFY(movie.opened);
    QVERIFY2(movie.container.contains(QLatin1String("mov")), qPrintable(movie.container));
    QCOMPARE(movie.videoCodec, QStringLiteral("h264"));
    QCOMPARE(movie.size, QSize(640, 360));
    // As long as it recorded (a loaded machine may stop it late).
    QVERIFY2(movie.seconds > before - 0.25 && movie.seconds < after + 0.25,
             qPrintable(QStringLiteral("%1 s, recorded %2 to %3 s").arg(movie.seconds).arg(before).arg(after)));
    // Compares the engine's own count with the pictures really decoded, so a picture lost at the
    // end of the file is noticed.
    QCOMPARE(movie.pictures, int(stats.framesWritten));
    QCOMPARE(movie.decodeErrors, 0);
    QVERIFY(!movie.hasAudio);

    // Stopping again is harmless and names no movie.
    QCOMPARE(engine->stopRecording(written), RecordingCode::Ok);
    // The variable still held the first path, so the second call must have emptied it.
    QVERIFY(written.isEmpty());
}

void RecordingTest::pauseIsLeftOut()
{
    Engine engine(VelorRecordingIntf::create());
    PatternSource source(QSize(320, 240));
    const QString path = scratch->filePath(QStringLiteral("paused.mov"));
    RecordingSetting setting = settingFor(path, QSize(320, 240));
    QElapsedTimer outer;
    outer.start();
    QCOMPARE(engine->startRecording(&source, &setting), RecordingCode::Ok);
    // The movie's clock starts inside the start call (see above).
    const double startTook = outer.elapsed() / 1000.0;
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1000);
    // The pause and resume calls are timed before and after, since the movie's clock may stop or
    // start at any moment inside them.
    const double pauseFrom = clock.elapsed() / 1000.0;
    engine->pauseRecording();
    const double pauseTo = clock.elapsed() / 1000.0;
    QVERIFY(engine->isPaused());
    const int servedAtPause = source.framesServed();
    QTest::qWait(1500);
    // One more frame is allowed, because a request may already have been under way when the pause
    // began.
    QVERIFY(source.framesServed() <= servedAtPause + 1);
    const double resumeFrom = clock.elapsed() / 1000.0;
    engine->resumeRecording();
    const double resumeTo = clock.elapsed() / 1000.0;
    QTest::qWait(1000);
    const double stopFrom = clock.elapsed() / 1000.0;
    QString written;
    engine->stopRecording(written);
    const double stopTo = clock.elapsed() / 1000.0;
    const MovieInfo movie = probeMovie(written);
    // The recorded stretches, the pause left out.
    const double shortest = pauseFrom + (stopFrom - resumeTo);
    // For example, with a start of 0.05 s, pausing from 1.00 to 1.01, resuming from 2.51 to 2.52
    // and stopping from 3.52 to 3.55, the limits are 1.00 + 1.00 = 2.00 s and 0.05 + 1.01 + 1.04 =
    // 2.10 s. A movie that kept the pause would have about 3.5 s and fail.
    const double longest = startTook + pauseTo + (stopTo - resumeFrom);
    QVERIFY2(movie.seconds > shortest - 0.3 && movie.seconds < longest + 0.3,
             qPrintable(QStringLiteral("%1 s, recorded %2 to %3 s").arg(movie.seconds).arg(shortest).arg(longest)));
}

void RecordingTest::soundFromTheMicrophoneAndSilenceWhenMuted()
{
    // Set before the engine is created, as it reports its devices right afterwards.
    qputenv("KIRU_AUDIO_BACKEND", "synthetic");
    qputenv("KIRU_SYNTHETIC_AUDIO_INPUTS", "Desk microphone@80");
    for (bool muted : {false, true}) {
        Engine engine(VelorRecordingIntf::create());
        QCOMPARE(engine->audioDeviceCount(), 1);
        QVERIFY(engine->isAudioEnable());
        PatternSource source(QSize(320, 240));
        const QString path = scratch->filePath(muted ? QStringLiteral("muted.mov") : QStringLiteral("sound.mov"));
        RecordingSetting setting = settingFor(path, QSize(320, 240));
        // Muting silences the sound but keeps the track: both rounds expect an AAC stream and
        // differ only in the peak.
        setting.setMute(muted);
        QCOMPARE(engine->startRecording(&source, &setting), RecordingCode::Ok);
        QTest::qWait(1500);
        QString written;
        engine->stopRecording(written);
        const MovieInfo movie = probeMovie(written);
        QVERIFY(movie.hasAudio);
        QCOMPARE(movie.audioCodec, QStringLiteral("aac"));
        // The limits lie far apart because AAC is lossy: a muted track need not decode to exact
        // zeros, nor the tone to its exact height.
        if (muted)
            QVERIFY2(movie.audioPeak < 0.01, qPrintable(QString::number(movie.audioPeak)));
        else
            QVERIFY2(movie.audioPeak > 0.5, qPrintable(QString::number(movie.audioPeak)));
    }
    // The backend variable is set back by init(), but this one is not, so it is removed here.
    qunsetenv("KIRU_SYNTHETIC_AUDIO_INPUTS");
}

void RecordingTest::withoutMicrophoneTheMovieIsSilentVideo()
{
    Engine engine(VelorRecordingIntf::create());
    QCOMPARE(engine->audioDeviceCount(), 0);
    QVERIFY(!engine->isAudioEnable());
    PatternSource source(QSize(320, 240));
    RecordingSetting setting = settingFor(scratch->filePath(QStringLiteral("video.mov")), QSize(320, 240));
    QCOMPARE(engine->startRecording(&source, &setting), RecordingCode::Ok);
    QTest::qWait(300);
    QString written;
    engine->stopRecording(written);
    // Checked twice: what the engine says about itself and what the file really contains.
    QVERIFY(!engine->statistics().hasAudio);
    QVERIFY(!probeMovie(written).hasAudio);
}

void RecordingTest::refusalsLeaveFilesAlone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<long>("expected");
    QTest::newRow("folder missing") << QStringLiteral("absent/movie.mov") << QSize(320, 240)
                                    << long(RecordingCode::FolderMissing);
    QTest::newRow("file exists") << QStringLiteral("existing.mov") << QSize(320, 240)
                                 << long(RecordingCode::AccessDenied);
    // Only the width is odd, by one pixel; the same height is accepted in other tests.
    QTest::newRow("odd size") << QStringLiteral("odd.mov") << QSize(321, 240) << long(RecordingCode::BadSetting);
    // A default QSize is invalid, with a width and height of -1.
    QTest::newRow("no size") << QStringLiteral("none.mov") << QSize() << long(RecordingCode::BadSetting);
}

void RecordingTest::refusalsLeaveFilesAlone()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(long, expected);
    // Created in all rows, also where another name is recorded, so each refusal is checked against
    // a file that must survive.
    QFile existing(scratch->filePath(QStringLiteral("existing.mov")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    Engine engine(VelorRecordingIntf::create());
    PatternSource source(QSize(320, 240));
    RecordingSetting setting = settingFor(scratch->filePath(name), size);
    // The code travels as a long in the table and is turned back into a RecResult for the
    // comparison.
    QCOMPARE(engine->startRecording(&source, &setting), RecResult(expected));
    QVERIFY(!engine->isRecording());
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("keep me"));
    // A refused start must not leave an empty movie behind. The existing file is left out, since
    // it has to be there.
    if (name != QLatin1String("existing.mov"))
        QVERIFY(!QFile::exists(scratch->filePath(name)));
}

void RecordingTest::removedFolderEndsTheRecordingOnce()
{
    const QString folder = scratch->filePath(QStringLiteral("Videos"));
    QVERIFY(QDir().mkpath(folder));
    Engine engine(VelorRecordingIntf::create());
    // Connected before the start, so an error in the first moments is counted too.
    QSignalSpy errors(engine.get(), &VelorRecordingIntf::error);
    PatternSource source(QSize(320, 240));
    RecordingSetting setting = settingFor(folder + QStringLiteral("/gone.mov"), QSize(320, 240));
    QCOMPARE(engine->startRecording(&source, &setting), RecordingCode::Ok);
    QTest::qWait(300);
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(errors.wait(3000));
    QCOMPARE(errors.first().first().value<long>(), long(RecordingCode::FolderMissing));
    // Gives a second report time to arrive; without the wait, the count of one would hold right
    // after the first.
    QTest::qWait(1200);
    QCOMPARE(errors.size(), 1);
    QString written;
    // Called after the engine has already ended by itself. This must return, and the engine must
    // no longer count as recording.
    engine->stopRecording(written);
    QVERIFY(!engine->isRecording());
}

void RecordingTest::fullDiskEndsTheRecordingAndKeepsThePart()
{
    const QString mountPoint = scratch->filePath(QStringLiteral("small"));
    QDir().mkpath(mountPoint);
    // The mount is tried only where namespaces are not refused. If either fails, the test is
    // skipped, because a really full disk cannot be made otherwise here.
    if (Prerequisite::namespacesRefused()
        || QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=3m", "tmpfs", mountPoint}) != 0)
        SUITE_SKIP_MISSING("cannot mount a small tmpfs here (it needs root)");
    // Declared before the engine, so it runs after the engine is gone. A movie still open on the
    // mount would keep umount from working.
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });
    Engine engine(VelorRecordingIntf::create());
    QSignalSpy errors(engine.get(), &VelorRecordingIntf::error);
    // Random pixels hardly compress, so the 3 MB fill up within the 20 s allowed below. The moving
    // square would need far longer.
    PatternSource noise(QSize(640, 480), true);
    const QString path = mountPoint + QStringLiteral("/full.mov");
    RecordingSetting setting = settingFor(path, QSize(640, 480));
    QCOMPARE(engine->startRecording(&noise, &setting), RecordingCode::Ok);
    QVERIFY(errors.wait(20000));
    QCOMPARE(errors.first().first().value<long>(), long(RecordingCode::DiskFull));
    QString written;
    engine->stopRecording(written);
    // Counted after the stop call, so a second report made while closing the movie would fail as
    // well.
    QCOMPARE(errors.size(), 1);
    // The fragments written before the disk filled up still play.
    const MovieInfo movie = probeMovie(path);
    QVERIFY(movie.opened);
    QVERIFY2(movie.pictures > 0, qPrintable(QString::number(movie.pictures)));
}

void RecordingTest::killedRecordingStillDecodes()
{
    const QString path = scratch->filePath(QStringLiteral("killed.mov"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // main() looks for this variable before it runs any test, so the same program becomes the
    // recording child.
    env.insert(QStringLiteral("KIRU_TEST_RECORD_UNTIL_KILLED"), path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + QStringLiteral(".started")), 10000);
    QTest::qWait(2000);
    ::kill(pid_t(child.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the child had no chance to finish its file. Waiting for its end
    // makes sure that nothing is written while the movie is read.
    QVERIFY(child.waitForFinished());
    const MovieInfo movie = probeMovie(path);
    QVERIFY(movie.opened);
    QCOMPARE(movie.decodeErrors, 0);
    // About 2 s were recorded. The limit leaves room for losing the stretch that was not yet
    // written when the child died.
    QVERIFY2(movie.seconds >= 0.9, qPrintable(QString::number(movie.seconds)));
}

void RecordingTest::missingModuleIsNamed()
{
    // The module loads once per process: the case runs in a child of this
    // program whose SUITE_MODULE_DIR holds a recording module that does not
    // load. Opening a movie says that the module, not a codec, is missing.
    if (qEnvironmentVariableIsSet("KIRU_RECORDING_MODULE_CHILD")) {
        MovWriter writer;
        MovWriter::Config config;
        // The child has a scratch folder of its own. SUITE_MODULE_DIR still points to the
        // parent's, where the broken module lies.
        config.path = scratch->filePath(QStringLiteral("movie.mov"));
        config.size = QSize(320, 240);
        QCOMPARE(writer.open(config), RecordingCode::ModuleMissing);
        // The failed open must not leave a file, just as a refused recording does not.
        QVERIFY(!QFileInfo::exists(config.path));
        const QString error = SuiteModules::resolve(RecordingModule::Name, RecordingModule::Entry).error;
        QVERIFY2(error.startsWith(QStringLiteral("the module %1/libkiru_recording.so cannot be loaded: ")
                                      .arg(qEnvironmentVariable("SUITE_MODULE_DIR"))),
                 qPrintable(error));
        // Ends the child's part here; going on would start a child again, and so on without end.
        return;
    }
    // Has the module's real file name but no library inside, so the module is found and then fails
    // to load.
    QFile broken(scratch->filePath(QStringLiteral("libkiru_recording.so")));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a library") > 0);
    broken.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KIRU_RECORDING_MODULE_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("SUITE_MODULE_DIR"), scratch->path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this one test in the child. The merged channels put its messages into the output shown
    // on failure.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("missingModuleIsNamed")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

// Written out instead of QTEST_MAIN, because the process may have to be the recording child. The
// application object comes first, as the child's event loop and the tests' applicationFilePath()
// need it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString childPath = qEnvironmentVariable("KIRU_TEST_RECORD_UNTIL_KILLED");
    if (!childPath.isEmpty())
        return recordUntilKilled(childPath);
    RecordingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recording.moc"
