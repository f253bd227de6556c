// The presenter's pages on a live-view stage with the synthetic camera, the
// real camera base, annotation module, overlay modules, Tesseract and
// espeak-ng (no audio device): captures from the capture page hold the
// stroke, a continuous series on disk with its progress label and a stop
// part-way, a capture with the visor and the spotlight on, and reading the
// page aloud from the text-to-speech page with the effect the popup shows.
#include "AnnotationIntf.h"
#include "BulgeEffectOptions.h"
#include "FirstLayerWidget.h"
#include "GlassEffectOptions.h"
#include "KiruVisionCameraBaseImpl.h"
#include "LiveStageFeatures.h"
#include "LiveviewFakes.h"
#include "OverlappedWidget.h"
#include "PlatformUtils.h"
#include "PresenterParts.h"
#include "ReadAloudController.h"
#include "RecordingPrompt.h"
#include "SecondLayerWidget.h"
#include "SpeechView.h"
#include "SpotlightWidget.h"
#include "VelorDataManager.h"
#include "VelorTTSIntf.h"
#include "VisionMainWidget.h"
#include "VisorWidget.h"

#include <QDir>
#include <QGraphicsView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
using Parts = PresenterPartsOf<StagePartsFactory>;

bool isRed(QRgb p)
{
    return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
}

// Share of a block's pixels that are the overlays' grey (150, 150, 150),
// allowing for JPEG.
double greyShare(const QImage& image, QPoint centre, int half = 6)
{
    int grey = 0;
    int all = 0;
    for (int y = centre.y() - half; y <= centre.y() + half; ++y) {
        for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
            const QRgb p = image.pixel(x, y);
            ++all;
            if (qAbs(qRed(p) - 150) <= 14 && qAbs(qGreen(p) - 150) <= 14 && qAbs(qBlue(p) - 150) <= 14)
                ++grey;
        }
    }
    return double(grey) / all;
}

void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

void drag(QWidget* on, QPoint from, QPoint to)
{
    send(on, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        send(on, QEvent::MouseMove, from + (to - from) * i / 10, Qt::NoButton, Qt::LeftButton);
    send(on, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

bool recordOpen(const QString&)
{
    return true;
}
}

class PresenterStageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void captureButtonsWriteTheStroke();
    void continuousSeriesOnDisk();
    void continuousSeriesStoppedPartWay();
    void captureShowsVisorAndSpotlight();
    void readAloudFromTheSpeechPage();
    void capturePagesMadeLateShowWhatEarlyOnesShow();

private:
    OverlappedWidget* stage() const { return page->overlappedWidget; }
    FirstLayerWidget* row() const { return stage()->firstLayer; }
    CaptureBaseCtrl* capturePage() const { return qobject_cast<CaptureBaseCtrl*>(row()->captureCtrl); }
    LiveStageFeatures* features() const { return dynamic_cast<LiveStageFeatures*>(stage()->features.get()); }
    CapCtrlContinue* contPopup() const
    {
        return qobject_cast<CapCtrlContinue*>(stage()->secondLayer->getWidget(SecondLayerWidget::ContCapture));
    }
    void makePage();
    QStringList files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    QImage waitForFrame();

    KiruVisionCameraBaseImpl* base = nullptr;
    CameraObjectIntf* camera = nullptr;
    std::unique_ptr<FakeVisionMain> controller;
    std::unique_ptr<Parts> parts;
    std::unique_ptr<VisionMainWidget> page;
    std::unique_ptr<VelorDataManager> broker;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<RecordingPrompt> prompt;
    QString folder;
};

void PresenterStageTest::initTestCase()
{
    base = dynamic_cast<KiruVisionCameraBaseImpl*>(acquireKiruVisionCameraBaseImpl(QString()));
    QVERIFY(base);
    QTRY_VERIFY(!base->getCameraList(3).isEmpty());
    camera = base->getCameraList(3).first();
    QCOMPARE(camera->startStreaming(), 0);
    base->setMainCamera(camera);
    setFileOpener(&recordOpen);
}

// The engine goes before the application: its camera threads would
// otherwise still be drawing frames while the process exits.
void PresenterStageTest::cleanupTestCase()
{
    if (base)
        base->release();
    base = nullptr;
}

void PresenterStageTest::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    folder = scratch->path() + QStringLiteral("/Captures");
    broker = std::make_unique<VelorDataManager>(QString());
    QTRY_VERIFY(broker->isReady());
    QCOMPARE(broker->setVisionCaptureData(QStringLiteral("Cap"), folder, true, false, QStringLiteral("jpg"), 0), 0);
    prompt = std::make_unique<RecordingPrompt>();
    base->setTimeLapseUnitMs(1000);
}

void PresenterStageTest::cleanup()
{
    if (page && stage()->features)
        stage()->features->stopSpeech();
    page.reset();
    StagePartsFactory::setInstance(nullptr);
    parts.reset();
    controller.reset();
    prompt.reset();
    broker.reset();
    scratch.reset();
}

void PresenterStageTest::makePage()
{
    controller = std::make_unique<FakeVisionMain>();
    controller->cameras[VisionMainIntf::MainCamera] = camera;
    parts = std::make_unique<Parts>(controller.get());
    StagePartsFactory::setInstance(parts.get());
    page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
    page->resize(1024, 768);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    stage()->visionConnect(QString());
    QVERIFY(capturePage());
    QVERIFY(contPopup());
    QVERIFY(qobject_cast<TeachToolCtrlBase*>(row()->teachToolCtrl));
    QVERIFY(qobject_cast<TTSBaseCtrl*>(row()->ttsCtrl));
}

QImage PresenterStageTest::waitForFrame()
{
    QImage frame;
    QDeadlineTimer deadline(30000); // the first picture may be slow on a loaded machine
    while ((camera->getCurrentImage(frame) != 0 || frame.isNull()) && !deadline.hasExpired())
        QTest::qWait(10);
    return frame;
}

void PresenterStageTest::captureButtonsWriteTheStroke()
{
    makePage();
    // A stroke drawn before the stage learnt the picture's size is cleared.
    const QImage picture = waitForFrame();
    QVERIFY(!picture.isNull());
    QTRY_COMPARE(QSize(stage()->visionWidth, stage()->visionHeight), picture.size());
    AnnotationIntf* annotation = stage()->annotation;
    annotation->setFreehandColor(Qt::red);
    annotation->setFreehandWidth(16);
    annotation->switchToFreehand();
    QWidget* surface = stage()->canvasWidget;
    QWidget* port = static_cast<QGraphicsView*>(surface)->viewport();
    drag(port, QPoint(surface->width() / 4, surface->height() / 2), QPoint(surface->width() * 3 / 4, surface->height() / 2));
    annotation->switchToNone();

    stage()->switchAreaCapture();
    QVERIFY(stage()->areaCapture->isAreaCaptureMode());
    capturePage()->btnCapture->click();
    // Any capture leaves area capture.
    QVERIFY(!stage()->areaCapture->isAreaCaptureMode());
    QTRY_COMPARE(files().size(), 1);
    capturePage()->btnHqCapture->click();
    QTRY_COMPARE(files().size(), 2);
    for (const QString& name : files()) {
        const QImage written(folder + QLatin1Char('/') + name);
        QVERIFY2(isRed(written.pixel(written.width() / 2, written.height() / 2)), qPrintable(name));
    }
}

void PresenterStageTest::continuousSeriesOnDisk()
{
    makePage();
    waitForFrame();
    base->setTimeLapseUnitMs(10);
    capturePage()->btnContCapture->click();
    CapCtrlContinue* popup = contPopup();
    QVERIFY(!popup->isHidden());
    QVERIFY(!stage()->secondLayer->isHidden());
    // One minute, a picture every 20 "seconds": three pictures.
    popup->sliderInterval->setValue(3);
    auto* progress = qobject_cast<TimeLapseStatus*>(stage()->timeLapseStatus);
    QVERIFY(progress);
    QStringList seen;
    connect(base, &KiruVisionCameraBase::timeLapseCaptureProgressUpdated, progress,
            [&seen, progress] { seen << progress->progressText(); });
    popup->btnStartStop->click();
    QTRY_VERIFY(!popup->btnStartStop->isChecked());
    QCOMPARE(files().size(), 3);
    QCOMPARE(seen, (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3")}));
    QVERIFY(progress->isHidden());
    QVERIFY(popup->sliderInterval->isEnabled());
    QVERIFY(prompt->asked.isEmpty());
}

void PresenterStageTest::continuousSeriesStoppedPartWay()
{
    makePage();
    waitForFrame();
    base->setTimeLapseUnitMs(40);
    CapCtrlContinue* popup = contPopup();
    popup->btnStartStop->click(); // 12 pictures, one every 200 ms
    QTRY_VERIFY(files().size() >= 2);
    popup->btnStartStop->click();
    QVERIFY(!base->isTimeLapseCaptureRunning());
    const int taken = int(files().size());
    QVERIFY(taken < 12);
    QTest::qWait(400);
    QCOMPARE(int(files().size()), taken);
    QVERIFY(stage()->timeLapseStatus->isHidden());
    QVERIFY(popup->hqCheckBox->isEnabled());
}

void PresenterStageTest::captureShowsVisorAndSpotlight()
{
    makePage();
    waitForFrame();
    // The page as wide as the picture, which then fills the picture area:
    // the visor's buttons in the sheet's top right corner stand on it.
    page->resize(stage()->visionRect.width(), page->height());
    QTRY_COMPARE(stage()->visionRect.width(), stage()->width());
    auto* teach = qobject_cast<TeachToolCtrlBase*>(row()->teachToolCtrl);
    auto* sheet = qobject_cast<VisorWidget*>(stage()->visorWidget);
    auto* spot = qobject_cast<SpotlightWidget*>(stage()->spotlightWidget);
    QVERIFY(sheet && spot);

    // The visor slid to uncover the left half of the picture ...
    teach->btnVisor->click();
    QTRY_VERIFY(!sheet->model().needsInit);
    const QRect picture = stage()->visionRect.translated(0, -stage()->barTopHeight());
    const QPoint mid(picture.center().x(), sheet->height() / 2);
    // The sheet's edge moves as far as the pointer does.
    drag(sheet, QPoint(20, mid.y()), QPoint(20 + mid.x(), mid.y()));
    QTRY_COMPARE(sheet->sheetRect().left(), mid.x());
    const int sheetLeft = sheet->sheetRect().left();
    // ... and the spotlight shown over it (not through the page, which
    // keeps one at a time).
    stage()->spotlight->resetSpotlightArgument(spot);
    stage()->spotlight->showSpotlightWidget(spot);
    QTRY_VERIFY(!spot->model().needsInit);
    const QPointF hole = spot->model().centre;

    capturePage()->btnCapture->click();
    QTRY_COMPARE(files().size(), 1);
    const QImage written(folder + QLatin1Char('/') + files().first());
    QVERIFY(!written.isNull());
    auto toImage = [&](QPointF p) {
        return QPoint(int((p.x() - picture.x()) * written.width() / picture.width()),
                      int((p.y() - picture.y()) * written.height() / picture.height()));
    };
    // Covered by the spotlight: grey. In the hole left of the sheet: the
    // camera's page. In the hole on the sheet: grey again.
    QVERIFY2(greyShare(written, toImage(QPointF(picture.x() + 10, picture.y() + 10))) > 0.9, "corner not grey");
    const double open = greyShare(written, toImage(hole - QPointF(60, 0)));
    QVERIFY2(open < 0.3, qPrintable(QString::number(open)));
    QVERIFY(hole.x() + 60 > sheetLeft);
    QVERIFY2(greyShare(written, toImage(hole + QPointF(60, 0))) > 0.9, "visor not in the capture");
    // The visor's buttons are the suite's, not the teacher's: with the
    // spotlight gone, where they stand on the sheet a capture holds the sheet.
    stage()->spotlight->hideSpotlightWidget(spot);
    const QString first = files().first();
    capturePage()->btnCapture->click();
    QTRY_COMPARE(files().size(), 2);
    const QString second = files().first() == first ? files().last() : files().first();
    const QImage visorOnly(folder + QLatin1Char('/') + second);
    QVERIFY(!visorOnly.isNull());
    int looked = 0;
    for (QWidget* button : {static_cast<QWidget*>(sheet->propertyButton()), static_cast<QWidget*>(sheet->closeButton())}) {
        const QRect shown = button->geometry().intersected(picture);
        if (!button->isVisible() || shown.width() < 8 || shown.height() < 8)
            continue;
        const QPoint at = toImage(shown.center());
        QVERIFY2(greyShare(visorOnly, at, 3) > 0.9,
                 qPrintable(QStringLiteral("the capture holds a button at %1, %2").arg(at.x()).arg(at.y())));
        ++looked;
    }
    QVERIFY(looked > 0);
}

void PresenterStageTest::readAloudFromTheSpeechPage()
{
    makePage();
    waitForFrame();
    auto* speech = qobject_cast<TTSBaseCtrl*>(row()->ttsCtrl);
    auto* options = qobject_cast<TTSCtrlOptions*>(stage()->secondLayer->getWidget(SecondLayerWidget::TtsOptions));
    QVERIFY(options);
    // The speech page is reached from the teaching tools.
    row()->teachToolCtrl->findChild<QAbstractButton*>(QStringLiteral("btnTTS"))->click();
    QTRY_COMPARE(row()->currentPageWidget(), static_cast<QWidget*>(speech));

    // Bulge chosen before reading reaches the speech view.
    speech->btnOptions->click();
    QVERIFY(!options->isHidden());
    options->comboBox->setCurrentIndex(1);
    options->bulgePage()->sliderScale->setValue(35);
    options->bulgePage()->checkBox->setChecked(true);

    speech->btnFullTTS->click();
    QVERIFY2(prompt->asked.isEmpty(), prompt->asked.isEmpty() ? "" : qPrintable(prompt->asked.first().message.text));
    auto* view = qobject_cast<SpeechView*>(stage()->speechView);
    ReadAloudController* reader = features()->readAloud();
    QCOMPARE(reader->effect(), 1);
    QCOMPARE(view->highlightScale(), 1.35);
    QVERIFY(view->isInvertingHighlights());
    QVERIFY(!speech->speechText().isEmpty());
    QVERIFY(speech->btnSwitchPlay->isEnabled());

    // The page follows the engine: speaking, paused, speaking, idle.
    QTRY_COMPARE(speech->playState(), uint(VelorTTSIntf::StatusSpeaking));
    QCOMPARE(speech->playIconName(), QLatin1String(TTSBaseCtrl::PauseIcon));
    QVERIFY(!speech->btnOptions->isEnabled());
    QVERIFY(options->isHidden());
    QTRY_VERIFY(view->currentHighlightId() >= 0);
    speech->btnSwitchPlay->click();
    QTRY_COMPARE(speech->playState(), uint(VelorTTSIntf::StatusPaused));
    speech->btnSwitchPlay->click();
    QTRY_COMPARE(speech->playState(), uint(VelorTTSIntf::StatusSpeaking));
    stage()->features->stopSpeech();
    QTRY_COMPARE(speech->playState(), uint(VelorTTSIntf::StatusIdle));

    // Glass chosen now reaches the view when play repeats the text.
    options->comboBox->setCurrentIndex(0);
    options->glassPage()->btnColor1->click();
    options->glassPage()->sliderOpacity->setValue(40);
    speech->btnSwitchPlay->click();
    QTRY_COMPARE(speech->playState(), uint(VelorTTSIntf::StatusSpeaking));
    QCOMPARE(reader->effect(), 0);
    QCOMPARE(view->highlightOpacity(), 0.40);
    QCOMPARE(view->highlightBrush().color(), QColor(255, 0, 0));
    QTRY_VERIFY(view->currentHighlightId() >= 0);
    stage()->features->stopSpeech();
    QTRY_COMPARE(speech->playState(), uint(VelorTTSIntf::StatusIdle));
    QCOMPARE(speech->playIconName(), QLatin1String(TTSBaseCtrl::PlayIcon));
}

// The capture page and the continuous-capture popup are made when first
// shown; made after the camera announced its status, they show what pages
// made before it show.
void PresenterStageTest::capturePagesMadeLateShowWhatEarlyOnesShow()
{
    base->setMainCamera(nullptr);
    makePage(); // makes the page's capture page and popup now
    base->setMainCamera(camera);
    QVERIFY(base->announcedState().statusAnnounced);
    QTRY_VERIFY(!camera->isAdjusting());

    SecondLayerWidget lateSecond(nullptr, controller.get());
    FirstLayerWidget lateFirst(&lateSecond, nullptr, page.get(), controller.get());
    QVERIFY(!lateFirst.captureCtrl.madeOrNull());
    QVERIFY(!lateSecond.madeWidget(SecondLayerWidget::ContCapture));
    QCOMPARE(panelShownState(lateFirst.captureCtrl), panelShownState(capturePage()));
    QCOMPARE(panelShownState(lateSecond.getWidget(SecondLayerWidget::ContCapture)), panelShownState(contPopup()));
}

QTEST_MAIN(PresenterStageTest)
#include "tst_presenterstage.moc"
