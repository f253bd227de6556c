// The live-view stage driven by the synthetic camera through the real camera
// base: streaming, the picture's size and turn, disconnect and reconnect.
#include "CameraViewWidget.h"
#include "FirstLayerWidget.h"
#include "KiruCameraObject.h"
#include "KiruVisionCameraBase.h"
#include "LiveviewFakes.h"
#include "MajorControlPanel.h"
#include "OverlappedWidget.h"
#include "SecondLayerWidget.h"
#include "StagePartsFactory.h"
#include "StagePorts.h"
#include "VisionMainWidget.h"

#include <QtTest>

#include <memory>

namespace {
class SpeechFeatures : public StageFeatures
{
public:
    explicit SpeechFeatures(OverlappedWidget* stage, int* stops)
        : StageFeatures(stage)
        , stops(stops)
    {
    }
    bool stopSpeech() override
    {
        ++*stops;
        return true;
    }
    int* stops;
};

class SpeechFactory : public StagePartsFactory
{
public:
    StageFeatures* createFeatures(OverlappedWidget* stage) override { return new SpeechFeatures(stage, &stops); }
    int stops = 0;
};
}

class StageCameraTest : public QObject
{
    Q_OBJECT
private slots:
    void streamingCameraDrivesTheStage();
};

void StageCameraTest::streamingCameraDrivesTheStage()
{
    SpeechFactory factory;
    StagePartsFactory::setInstance(&factory);
    KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
    QTRY_VERIFY(!base->getCameraList(3).isEmpty());
    CameraObjectIntf* camera = base->getCameraList(3).first();
    camera->incRef();
    base->setMainCamera(camera);

    auto controller = std::make_unique<FakeVisionMain>();
    controller->cameras[0] = camera;
    auto page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
    page->resize(1024, 768);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    OverlappedWidget* stage = page->overlappedWidget;
    MajorControlPanel* bar = stage->majorControlPanel;
    QVERIFY(!bar->btnControl->isEnabled());

    // Streaming for this program: the picture counts and the bar is usable.
    QCOMPARE(camera->startStreaming(), 0);
    QTRY_VERIFY(stage->visionReady);
    QTRY_VERIFY(bar->btnControl->isEnabled());
    QTRY_COMPARE(QSize(stage->visionWidth, stage->visionHeight), QSize(1920, 1080));

    stage->setOriginalMode(true);
    QCOMPARE(stage->visionRect.size(), QSize(1920, 1080));
    camera->rotateRight();
    QTRY_VERIFY(stage->quarterTurn);
    QCOMPARE(stage->visionRect.size(), QSize(1080, 1920));
    camera->rotateLeft();
    QTRY_VERIFY(!stage->quarterTurn);

    // Fitted, a turn gives the view the turned shape at once, before the
    // camera's first turned frame, and the turned frames keep coming to it.
    stage->setOriginalMode(false);
    const QSize area(stage->width(), stage->height() - stage->barTopHeight() - stage->barBottomHeight());
    const auto frameSize = [camera] {
        int w = 0, h = 0;
        camera->getVideoSize(&w, &h);
        return QSize(w, h);
    };
    QCOMPARE(stage->visionRect.size(), QSize(1920, 1080).scaled(area, Qt::KeepAspectRatio));
    auto* view = qobject_cast<CameraViewWidget*>(stage->cameraView.data());
    QVERIFY(view);
    for (const QSize turned : {QSize(1080, 1920), QSize(1920, 1080), QSize(1080, 1920), QSize(1920, 1080)}) {
        camera->rotateRight();
        QCOMPARE(stage->visionRect.size(), turned.scaled(area, Qt::KeepAspectRatio));
        QCOMPARE(view->size(), stage->visionRect.size());
        QTRY_COMPARE(frameSize(), turned);
        const quint64 shown = view->framesShown();
        QTRY_VERIFY2(view->framesShown() > shown + 2, "the live picture stands still after a turn");
    }
    QVERIFY(!stage->quarterTurn);
    stage->setOriginalMode(true);

    bar->btnAnnotation->click();
    stage->showSubAnnoColor();
    QVERIFY(stage->firstLayer->isVisible());
    QVERIFY(stage->secondLayer->isVisible());
    FakeAnnotation::instance().calls.clear();

    // The camera goes: both rows hide, speech stops, the canvas is cleared
    // keeping its undo history, the bar is disabled and unchecked.
    camera->stopStreaming();
    QTRY_VERIFY(!stage->visionReady);
    QVERIFY(!stage->firstLayer->isVisible());
    QVERIFY(!stage->secondLayer->isVisible());
    QVERIFY(factory.stops >= 1);
    QVERIFY(FakeAnnotation::instance().calls.contains(QStringLiteral("clearAll 0 1")));
    QVERIFY(!bar->btnAnnotation->isEnabled());
    QVERIFY(!bar->btnAnnotation->isChecked());
    QVERIFY(stage->isCurrentOriginalMode());

    // It comes back: the page is usable again in the mode it had.
    QCOMPARE(camera->startStreaming(), 0);
    QTRY_VERIFY(stage->visionReady);
    QTRY_VERIFY(bar->btnAnnotation->isEnabled());
    QCOMPARE(stage->visionRect, QRect(0, stage->barTopHeight(), 1920, 1080));

    page.reset();
    camera->stopStreaming();
    camera->release();
    controller.reset();
    base->release();
    StagePartsFactory::setInstance(nullptr);
}

QTEST_MAIN(StageCameraTest)
#include "tst_stagecamera.moc"
