// Camera recordings of the synthetic camera from the record page of a
// live-view stage, with the real engine and the synthetic microphone: three
// seconds at each quality give a movie of the quality's size and about three
// seconds with sound and the camera's picture; the open-after setting opens
// it once; the stage's time label counts while recording.
#include "CameraConstants.h"
#include "FirstLayerWidget.h"
#include "KiruVisionCameraBaseImpl.h"
#include "LiveviewFakes.h"
#include "MovieProbe.h"
#include "OverlappedWidget.h"
#include "PlatformUtils.h"
#include "PresenterParts.h"
#include "RecordingPrompt.h"
#include "VelorDataManager.h"
#include "VelorRecorder.h"
#include "VisionMainWidget.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
using Parts = PresenterPartsOf<StagePartsFactory>;

QStringList opened;
bool recordOpen(const QString& path)
{
    opened << path;
    return true;
}

// The live-view controller's answer for its pages: the stage's picture
// with its annotations (from another thread, the one merged last).
class PictureController : public FakeVisionMain
{
public:
    VisionMainWidget* page = nullptr;
    QImage getVisionImage(QWidget* widget) override
    {
        return page && widget == page ? page->overlappedWidget->getCurrentVisionWithCanvas() : QImage();
    }
};
}

class RecordStageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void threeSecondsAtEachQuality_data();
    void threeSecondsAtEachQuality();

private:
    KiruVisionCameraBase* base = nullptr;
    CameraObjectIntf* camera = nullptr;
    std::unique_ptr<PictureController> controller;
    std::unique_ptr<Parts> parts;
    std::unique_ptr<VisionMainWidget> page;
    std::unique_ptr<VelorDataManager> broker;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<RecordingPrompt> prompt;
};

void RecordStageTest::initTestCase()
{
    base = acquireKiruVisionCameraBaseImpl(QString());
    QTRY_VERIFY(!base->getCameraList(3).isEmpty());
    camera = base->getCameraList(3).first();
    QCOMPARE(camera->startStreaming(), 0);
    base->setMainCamera(camera);
    // The recorder sizes its movie by the camera's delivered frames; before
    // the first one it would take the screen instead.
    int width = 0;
    int height = 0;
    QTRY_VERIFY(camera->getVideoSize(&width, &height) != KiruCamera::NoVideoSize);
    setFileOpener(&recordOpen);
}

// The engine goes before the application: its camera threads would
// otherwise still be drawing frames while the process exits.
void RecordStageTest::cleanupTestCase()
{
    if (base)
        base->release();
    base = nullptr;
}

void RecordStageTest::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    broker = std::make_unique<VelorDataManager>(QString());
    QTRY_VERIFY(broker->isReady());
    prompt = std::make_unique<RecordingPrompt>();
    controller = std::make_unique<PictureController>();
    controller->cameras[VisionMainIntf::MainCamera] = camera;
    parts = std::make_unique<Parts>(controller.get());
    StagePartsFactory::setInstance(parts.get());
    page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
    controller->page = page.get();
    page->resize(1024, 768);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->overlappedWidget->visionConnect(QString());
    opened.clear();
}

void RecordStageTest::cleanup()
{
    page.reset();
    StagePartsFactory::setInstance(nullptr);
    parts.reset();
    controller.reset();
    prompt.reset();
    broker.reset();
    scratch.reset();
}

void RecordStageTest::threeSecondsAtEachQuality_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QSize>("size");
    QTest::newRow("high") << 0 << QSize(1024, 576);
    QTest::newRow("medium") << 1 << QSize(800, 450);
    QTest::newRow("low") << 2 << QSize(640, 360);
}

void RecordStageTest::threeSecondsAtEachQuality()
{
    QFETCH(int, quality);
    QFETCH(QSize, size);
    const QString folder = scratch->filePath(QStringLiteral("Videos"));
    QCOMPARE(broker->setVisionRecordData(QStringLiteral("Lesson"), folder, VelorDataManager::RECORD_QUALITY(quality),
                                         true, 0, QString(), 0),
             0);
    auto* recordPage = qobject_cast<RecordCtrlBase*>(page->overlappedWidget->firstLayer->recordCtrl);
    QVERIFY(recordPage);
    QTRY_VERIFY(recordPage->isCameraUsable());
    StageRecTimer* label = page->overlappedWidget->timerBase;
    QVERIFY(label);

    recordPage->btnRecordStop->click();
    QElapsedTimer recorded;
    recorded.start();
    QVERIFY(recordPage->recorder()->isRecording());
    // No recorder program here: the page runs the time label itself.
    QTRY_VERIFY(!label->isHidden());
    QTest::qWait(3000);
    // On a loaded machine the stop may come a little late: the movie is as
    // long as the recording was.
    const double seconds = recorded.elapsed() / 1000.0;
    recordPage->btnRecordStop->click();
    // The engine records until the stop reaches it.
    const double stopping = recorded.elapsed() / 1000.0 - seconds;
    QVERIFY(!recordPage->recorder()->isRecording());
    QVERIFY(label->isHidden());
    QVERIFY(prompt->asked.isEmpty());

    const QStringList movies = QDir(folder).entryList({QStringLiteral("Lesson*.mov")}, QDir::Files);
    QCOMPARE(movies.size(), 1);
    const QString path = QDir(folder).filePath(movies.first());
    QCOMPARE(opened, QStringList{path});
    const MovieInfo movie = probeMovie(path);
    QCOMPARE(movie.size, size);
    QVERIFY2(movie.seconds > seconds - 0.3 && movie.seconds < seconds + stopping + 0.3,
             qPrintable(QStringLiteral("a movie of %1 s from a recording of %2 s (%3 s to stop)")
                            .arg(movie.seconds)
                            .arg(seconds)
                            .arg(stopping)));
    QCOMPARE(movie.decodeErrors, 0);
    QVERIFY(movie.hasAudio);
    QVERIFY2(movie.audioPeak > 0.2, qPrintable(QString::number(movie.audioPeak)));
    // The camera's bright page, not black frames.
    QVERIFY2(movie.lastPictureLuma > 60, qPrintable(QString::number(movie.lastPictureLuma)));
    // From the first frame on.
    QVERIFY2(movie.firstPictureLuma > 60, qPrintable(QString::number(movie.firstPictureLuma)));
    // Closing the page opens nothing more.
    page.reset();
    QCOMPARE(opened.size(), 1);
}

QTEST_MAIN(RecordStageTest)
#include "tst_recordstage.moc"
