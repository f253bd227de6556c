// Read aloud in the live view: the word picked for a spoken index, the
// speech view's selection and highlights, and whole readings of the
// synthetic camera's page through Tesseract and espeak-ng without an audio
// device (whole picture, an area, the bulge effect, and the failures that
// tell the teacher).
#include "CameraConstants.h"
#include "FirstLayerWidget.h"
#include "KiruVisionCameraBase.h"
#include "LiveStageFeatures.h"
#include "LiveviewFakes.h"
#include "OverlappedWidget.h"
#include "ReadAloudController.h"
#include "RecordingPrompt.h"
#include "SecondLayerWidget.h"
#include "HighlightItem.h"
#include "SelectionFrame.h"
#include "SpeechView.h"
#include "StagePartsFactory.h"
#include "TtsHighlightOptions.h"
#include "VelorTTSIntf.h"
#include "VisionMainWidget.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QList<int>)

namespace {
// A speech options panel with set answers.
class SetOptions : public StagePanel, public TtsHighlightOptions
{
public:
    explicit SetOptions(QWidget* parent)
        : StagePanel(parent)
    {
    }
    // Public so that a test can pick another highlight style. It has to be set before the reading
    // starts, as the bulge test does.
    int effect = Glass;
    int getEffect() const override { return effect; }
    void getSettings(QColor& colour, unsigned& opacity) const override
    {
        colour = Qt::yellow;
        opacity = 40;
    }
    // The two getSettings() overloads differ only in their argument types: a colour with an
    // opacity, or a scale with an invert flag.
    void getSettings(unsigned& scale, bool& invert) const override
    {
        // The bulge test relies on this value: a scale of 50 goes with a word picture drawn at 1.5
        // times its size.
        scale = 50;
        invert = false;
    }
};

// Must be installed before the stage asks for its speech options, or the panel that options()
// casts would not be a SetOptions.
class OptionsFactory : public StagePartsFactory
{
public:
    QWidget* createTtsOptionsPanel(QWidget* parent) override { return options = new SetOptions(parent); }
    // Not owned: the panel belongs to its parent widget, so this pointer is stale once the page is
    // gone.
    SetOptions* options = nullptr;
};

// Sets only the begin and end of each word. The boxes keep their defaults, so the result suits
// index lookups but not highlighting.
QList<SynthWord> wordsAt(const QList<QPair<int, int>>& spans)
{
    QList<SynthWord> words;
    for (const auto& [b, e] : spans) {
        SynthWord w;
        w.begin = b;
        w.end = e;
        words << w;
    }
    return words;
}
}

// One streaming camera serves the whole run, while the factory, prompt, controller and page are
// made anew for each test. The tests call the stage's speech entry points and then compare what
// the reader, the view and the prompt hold.
class ReadAloudTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pickWord_data();
    void pickWord();
    void selectionRules();
    void dragStartsReading();
    void highlightsFadeAndRepeatNothing();

    void wholePageIsReadWithHighlights();
    void areaIsScaledToFrameAndBoxesMoved();
    void bulgeHighlightsWordPictures();
    void failuresTellTheTeacher();
    void resetForgetsTheReading();

private:
    void makePage(bool withCamera = true);
    OverlappedWidget* stage() const { return page->overlappedWidget; }
    // Valid only after makePage(). The reader belongs to the current page's features, so fetch it
    // again after a page is replaced instead of keeping the pointer.
    ReadAloudController* reader() const
    {
        return dynamic_cast<LiveStageFeatures*>(stage()->features.get())->readAloud();
    }
    SpeechView* view() const { return qobject_cast<SpeechView*>(stage()->speechView); }
    // The row makes the options panel when it is first asked for.
    SetOptions* options() const
    {
        // The cast holds because init() installs OptionsFactory before any page exists, so the
        // panel made for this index is a SetOptions.
        return static_cast<SetOptions*>(stage()->secondLayer->getWidget(SecondLayerWidget::TtsOptions));
    }
    bool waitForFrame();
    // Runs a reading to its end; records the spoken indexes and whether each
    // report's word was the one highlighted.
    void readToEnd(QList<int>* indexes, int* mismatches);

    // Acquired once in initTestCase() and released in cleanupTestCase(). The camera below is taken
    // from its list, so it must not be used after that release.
    KiruVisionCameraBase* base = nullptr;
    CameraObjectIntf* camera = nullptr;
    std::unique_ptr<OptionsFactory> factory;
    std::unique_ptr<FakeVisionMain> controller;
    std::unique_ptr<VisionMainWidget> page;
    std::unique_ptr<RecordingPrompt> prompt;
};

void ReadAloudTest::initTestCase()
{
    base = acquireKiruVisionCameraBaseImpl(QString());
    // The list may still be empty just after the base is acquired, so this keeps the event loop
    // running until a camera turns up or the try times out.
    QTRY_VERIFY(!base->getCameraList(3).isEmpty());
    camera = base->getCameraList(3).first();
    // Zero means success here. A failure in initTestCase() keeps QtTest from running any of the
    // tests, which all need this stream.
    QCOMPARE(camera->startStreaming(), 0);
    base->setMainCamera(camera);
}

// The engine goes before the application: its camera threads would
// otherwise still be drawing frames while the process exits.
void ReadAloudTest::cleanupTestCase()
{
    if (base)
        base->release();
    base = nullptr;
}

void ReadAloudTest::init()
{
    factory = std::make_unique<OptionsFactory>();
    // The page takes its parts from this instance, so it has to be in place before makePage().
    StagePartsFactory::setInstance(factory.get());
    prompt = std::make_unique<RecordingPrompt>();
}

void ReadAloudTest::cleanup()
{
    // Cleanup also runs after a test that failed early, so there may be no page. Speech is stopped
    // while the reader and view it reports to still exist.
    if (page && stage()->features)
        stage()->features->stopSpeech();
    // The page was built with a raw pointer to the controller, so it has to go first.
    page.reset();
    controller.reset();
    prompt.reset();
    // Uninstalled before it is destroyed, so that the global instance never points at a freed
    // factory.
    StagePartsFactory::setInstance(nullptr);
    factory.reset();
    // Repeated here because a failed check in failuresTellTheTeacher() returns before its own
    // unset, and the setting would then spoil later readings.
    qunsetenv("KIRU_OCR_BACKEND");
}

// Shows a page and connects its stage. A failed check in here returns only from this helper; the
// calling test goes on.
void ReadAloudTest::makePage(bool withCamera)
{
    // This assignment destroys a previous controller at once, so a test that makes a second page
    // must first reset the old page, which still points to it.
    controller = std::make_unique<FakeVisionMain>();
    controller->cameras[VisionMainIntf::MainCamera] = withCamera ? camera : nullptr;
    page = std::make_unique<VisionMainWidget>(controller.get(), nullptr);
    page->resize(1024, 768);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    stage()->visionConnect(QString());
    QVERIFY(view());
}

// Polls until the camera hands out a picture or 30 seconds have passed. The result depends on the
// image itself, so a timeout gives false.
bool ReadAloudTest::waitForFrame()
{
    QImage frame;
    QDeadlineTimer deadline(30000); // the first picture may be slow on a loaded machine
    // Zero from getCurrentImage() ends the wait. qWait() keeps events running between the tries,
    // which a plain sleep would not.
    while (camera->getCurrentImage(frame) != 0 && !deadline.hasExpired())
        QTest::qWait(10);
    return !frame.isNull();
}

void ReadAloudTest::pickWord_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    // Words at 0-4, 6-10, 12-16.
    QTest::newRow("start of the second") << 6 << 1;
    QTest::newRow("inside the second") << 8 << 1;
    QTest::newRow("inside the first") << 3 << 0;
    QTest::newRow("start of the third") << 12 << 2;
    // A word's end counts as inside it: 16 is the end of the third word and still picks it.
    QTest::newRow("inside the last") << 16 << 2;
    QTest::newRow("past the last") << 20 << -1;
    // An index below the first word picks that word, whereas one past the last word, such as 20,
    // picks none.
    QTest::newRow("before the first") << -3 << 0;
}

void ReadAloudTest::pickWord()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(ReadAloudController::pickWord(wordsAt({{0, 4}, {6, 10}, {12, 16}}), index), expected);
    // With no words there is nothing to pick, whatever the row's index is.
    QCOMPARE(ReadAloudController::pickWord({}, index), -1);
}

void ReadAloudTest::selectionRules()
{
    SpeechView v(nullptr);
    v.scene()->setSceneRect(0, 0, 400, 300);
    QVERIFY(v.getSelection().isNull());
    // Each side is checked on its own: 4 by 100 and 100 by 4 are both refused, and a refused
    // rectangle leaves the selection null.
    QVERIFY(!v.setSelection(QRect(10, 10, 4, 100)));
    QVERIFY(!v.setSelection(QRect(10, 10, 100, 4)));
    QVERIFY(v.getSelection().isNull());
    QVERIFY(v.setSelection(QRect(10, 20, 100, 50)));
    QCOMPARE(v.getSelection(), QRect(10, 20, 100, 50));
    v.clearSelection();
    QVERIFY(v.getSelection().isNull());
}

void ReadAloudTest::dragStartsReading()
{
    SpeechView v(nullptr);
    v.resize(400, 300);
    v.scene()->setSceneRect(0, 0, 800, 600);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // The scale depends on the view's real size, so the scene is fitted only after the window is
    // shown: 800 by 600 into 400 by 300 gives one half.
    v.fitInView();
    QSignalSpy started(&v, &StageSpeechView::startTTS);
    // Without a tool the view lets the mouse through to what lies below it; the area tool makes it
    // take the mouse itself.
    v.setToolMode(SpeechView::ToolNone);
    QVERIFY(v.testAttribute(Qt::WA_TransparentForMouseEvents));
    v.setToolMode(SpeechView::ToolArea);
    QVERIFY(!v.testAttribute(Qt::WA_TransparentForMouseEvents));
    QWidget* port = v.viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, QPoint(50, 50));
    // A drag move has no button of its own but reports the left one as held, which is why NoButton
    // and LeftButton stand side by side.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 100), QPointF(port->mapToGlobal(QPoint(150, 100))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    // The reference caption shows while the frame is dragged, not after.
    QVERIFY(v.selectionFrame() && v.selectionFrame()->isCaptionShown());
    QVERIFY(v.selectionFrame()->captionText().startsWith(QLatin1String("Please be sure")));
    QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(started.size(), 1);
    QVERIFY(!v.selectionFrame()->isCaptionShown());
    // The view shows the scene at half size: the selection is in scene pixels.
    const QRect s = v.getSelection();
    // At half scale the press at 50,50 maps to 100,100 and the release at 150,100 to 300,200,
    // which makes an area of 200 by 100. The tolerances allow for rounding.
    QVERIFY2(qAbs(s.left() - 100) <= 2 && qAbs(s.top() - 100) <= 2 && qAbs(s.width() - 200) <= 3
                 && qAbs(s.height() - 100) <= 3,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(s.left()).arg(s.top()).arg(s.width()).arg(s.height())));

    // A click is no area.
    QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(10, 10));
    // The count is still 1 from the drag, so the click added no start.
    QCOMPARE(started.size(), 1);
}

void ReadAloudTest::highlightsFadeAndRepeatNothing()
{
    SpeechView v(nullptr);
    v.scene()->setSceneRect(0, 0, 400, 300);
    v.setHighlightStyle(QPen(Qt::blue), QBrush(Qt::blue), 0.8);
    v.addHighlight(0, QRectF(10, 10, 50, 20));
    QCOMPARE(v.currentHighlightId(), 0);
    // The same index reported twice must not stack a second box on the word.
    v.addHighlight(0, QRectF(10, 10, 50, 20));
    QCOMPARE(v.highlightItems().size(), 1);
    // The guarded pointer turns null when the item is deleted, which ends the sampling loop below.
    QPointer<HighlightItem> first = v.highlightItems().first();
    // A new index makes the box for 0 start fading while the new box becomes the current one.
    v.addHighlight(6, QRectF(70, 10, 50, 20));
    QCOMPARE(v.currentHighlightId(), 6);
    QCOMPARE(v.currentHighlightRect().left(), 70.0);
    // The faded word's index still counts while it fades.
    v.addHighlight(0, QRectF(10, 10, 50, 20));
    // Asking for 0 while its box still fades adds no third box, yet 6 stops being current, so two
    // items are left and neither is current.
    QCOMPARE(v.currentHighlightId(), -1);
    QCOMPARE(v.highlightItems().size(), 2);

    // A box dims by quarters of its opacity, then goes.
    QVERIFY(first->isFading());
    QList<double> seen;
    // Samples every 10 ms and keeps only changed values, so each fading step must last longer than
    // one sample to be seen.
    while (first) {
        const double o = first->opacity();
        if (seen.isEmpty() || !qFuzzyCompare(seen.last(), o))
            seen << o;
        QTest::qWait(10);
    }
    QCOMPARE(seen.size(), 4);
    // With a start of 0.8 the expected values are 0.8, 0.6, 0.4 and 0.2; the item is gone instead
    // of reaching 0.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(seen.at(i) - 0.8 * (4 - i) / 4) < 1e-9, qPrintable(QString::number(seen.at(i))));
    QTRY_COMPARE(v.highlightItems().size(), 0);

    // A word picture keeps its look and goes at the first step.
    v.addHighlight(12, QImage(10, 10, QImage::Format_RGB32), QRectF(0, 0, 5, 5));
    QPointer<HighlightItem> picture = v.highlightItems().first();
    v.speechEnded();
    QCOMPARE(v.currentHighlightId(), -1);
    // Unlike a coloured box, the picture must stay fully opaque at each sample until it is
    // deleted.
    while (picture) {
        QCOMPARE(picture->opacity(), 1.0);
        QTest::qWait(10);
    }
    v.addHighlight(13, QRectF(0, 0, 5, 5));
    // Clearing removes the items at once, without the fade that speechEnded() starts.
    v.clearHighlights();
    QCOMPARE(v.highlightItems().size(), 0);
}

void ReadAloudTest::readToEnd(QList<int>* indexes, int* mismatches)
{
    VelorTTSIntf* engine = acquireTTSImpl();
    QVERIFY(engine);
    QSignalSpy ended(engine, &VelorTTSIntf::speechEnded);
    // Comparing here is meaningful only because the view's highlight for an index is expected to
    // be in place by the time this lambda runs.
    QMetaObject::Connection c = connect(engine, &VelorTTSIntf::willSpeakIndexInString, this, [this, indexes, mismatches](int index) {
        indexes->append(index);
        const int found = ReadAloudController::pickWord(reader()->words(), index);
        // An index that picks no word is recorded but is no mismatch; the caller checks separately
        // that each index found one.
        if (found >= 0 && view()->currentHighlightId() != reader()->words().at(found).begin)
            ++*mismatches;
    });
    QVERIFY(ended.wait(60000));
    // The lambda writes through pointers to the caller's locals, so it must not stay connected
    // after they are gone.
    disconnect(c);
    // Tells a reading that ran to its end from one that ended in some other way.
    QCOMPARE(ended.first().first().toInt(), int(VelorTTSIntf::EndFinished));
}

void ReadAloudTest::wholePageIsReadWithHighlights()
{
    makePage();
    QVERIFY(waitForFrame());
    // Recognition is done when this returns, so the prompt, the text and the words can be checked
    // without waiting.
    stage()->fullVisionTTS();
    // On failure the first recorded message is printed, which shows why the reading did not start.
    QVERIFY2(prompt->asked.isEmpty(), prompt->asked.isEmpty() ? "" : qPrintable(prompt->asked.first().message.text));
    QVERIFY(view()->isVisible());

    // Tesseract found the page's printed words.
    const QString text = stage()->firstLayer->ttsCtrl->speechText();
    for (const char* line : KiruCamera::SyntheticPageLines)
        QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    QImage frame;
    camera->getCurrentImage(frame);
    // The scene takes the frame's size, so word boxes in frame pixels can be drawn without
    // conversion.
    QCOMPARE(view()->scene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(frame.size())));

    QList<int> indexes;
    int mismatches = 0;
    readToEnd(&indexes, &mismatches);
    QVERIFY(indexes.size() >= 10);
    for (int i = 1; i < indexes.size(); ++i)
        QVERIFY2(indexes.at(i) > indexes.at(i - 1), "indexes do not grow");
    // Every reported index starts a recognised word.
    for (int index : indexes) {
        // pickWord() also accepts an index inside a word, so the comparison with begin is what
        // proves that the index starts the word.
        const int found = ReadAloudController::pickWord(reader()->words(), index);
        QVERIFY(found >= 0);
        QCOMPARE(reader()->words().at(found).begin, index);
    }
    QCOMPARE(mismatches, 0);
    // At the end all highlights fade.
    QCOMPARE(view()->currentHighlightId(), -1);
}

void ReadAloudTest::areaIsScaledToFrameAndBoxesMoved()
{
    makePage();
    QVERIFY(waitForFrame());
    QImage frame;
    camera->getCurrentImage(frame);
    // The scene is half the frame's size, as after a size change.
    view()->scene()->setSceneRect(0, 0, frame.width() / 2, frame.height() / 2);
    stage()->areaTTS();
    QCOMPARE(view()->toolMode(), int(SpeechView::ToolArea));
    // The full width and the upper half of the scene, which is itself half the frame's size in
    // both directions.
    const QRect half(0, 0, frame.width() / 2, frame.height() / 4);
    QVERIFY(view()->setSelection(half));
    // Setting the selection in code starts nothing, so the reading is started by hand.
    stage()->startTTS();
    QVERIFY2(prompt->asked.isEmpty(), prompt->asked.isEmpty() ? "" : qPrintable(prompt->asked.first().message.text));

    // For a frame of 1920 by 1080 the scene is 960 by 540 and the selection 960 by 270; doubled,
    // this gives 1920 by 540.
    const QRect expected(0, 0, frame.width(), frame.height() / 2);
    QCOMPARE(reader()->selection(), expected);
    QCOMPARE(view()->getSelection(), expected);
    QCOMPARE(view()->scene()->sceneRect(), QRectF(expected.topLeft(), QSizeF(frame.size())));
    QCOMPARE(reader()->recognisedImage().size(), expected.size());
    QVERIFY(!reader()->words().isEmpty());
    // The boxes must be in frame coordinates and lie within the area that was cut out.
    for (const SynthWord& w : reader()->words())
        QVERIFY(expected.contains(w.wordRect));
    stage()->features->stopSpeech();
}

void ReadAloudTest::bulgeHighlightsWordPictures()
{
    makePage();
    QVERIFY(waitForFrame());
    // Asking for the options makes the panel now, so the effect is already set when the reading
    // starts.
    options()->effect = TtsHighlightOptions::Bulge;
    QImage frame;
    camera->getCurrentImage(frame);
    // An area away from the corner: boxes are moved by its top-left.
    const QRect area(frame.width() / 8, frame.height() / 8, frame.width() * 3 / 4, frame.height() * 3 / 4);
    // Scene and frame have the same size here, so the area is not scaled and only the move by its
    // top-left corner is tested.
    view()->scene()->setSceneRect(0, 0, frame.width(), frame.height());
    QVERIFY(view()->setSelection(area));
    stage()->startTTS();
    QVERIFY(prompt->asked.isEmpty());
    QCOMPARE(reader()->effect(), int(TtsHighlightOptions::Bulge));
    QVERIFY(!reader()->words().isEmpty());
    for (const SynthWord& w : reader()->words())
        QVERIFY(area.contains(w.wordRect));
    // A copy, so that the word can still be used whatever stopping the speech does to the reader's
    // list.
    const SynthWord first = reader()->words().first();
    // The engine is silenced and pending events run, so that only the progress reported by hand
    // below sets the highlight.
    stage()->features->stopSpeech();
    QTest::qWait(50);
    reader()->ttsProgressChanged(first.begin);
    QCOMPARE(view()->currentHighlightId(), first.begin);
    // The word's picture (its box grown by the margin on every side) at 1.5
    // times its size, centred on the box.
    const QRectF shown = view()->currentHighlightRect();
    const int margin = ReadAloudController::BulgeMargin;
    QVERIFY(qAbs(shown.center().x() - QRectF(first.wordRect).center().x()) < 2);
    // For example, a word 40 pixels wide with a margin of 5 gives 50, shown 75 wide.
    QVERIFY(qAbs(shown.width() - (first.wordRect.width() + 2 * margin) * 1.5) < 2);
}

void ReadAloudTest::failuresTellTheTeacher()
{
    makePage(false);
    // No main camera.
    stage()->fullVisionTTS();
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.last().message.icon, QMessageBox::Critical);
    QVERIFY(stage()->firstLayer->ttsCtrl->speechText().isEmpty());

    // No recognition engine: the reading stops, and a later start tries again.
    page.reset();
    controller.reset();
    makePage();
    QVERIFY(waitForFrame());
    // Set only after the page is up and a frame has arrived, so the reading gets as far as
    // recognition before it fails.
    qputenv("KIRU_OCR_BACKEND", "none");
    stage()->fullVisionTTS();
    // The prompt outlives both pages, so its count runs on: one message from the first page, a
    // second here and a third below.
    QCOMPARE(prompt->asked.size(), 2);
    QCOMPARE(prompt->asked.last().message.text,
             QStringLiteral("Unable to start Text-to-Speech because the OCR runtime cannot be initialized."));
    qunsetenv("KIRU_OCR_BACKEND");

    // A picture without text.
    QImage frame;
    camera->getCurrentImage(frame);
    // An empty corner of the page (the text sits in the middle band).
    view()->scene()->setSceneRect(0, 0, frame.width(), frame.height());
    // At 30 by 30 the area is large enough to be accepted as a selection, so the failure comes
    // from finding no text.
    QVERIFY(view()->setSelection(QRect(frame.width() - 40, frame.height() - 40, 30, 30)));
    stage()->startTTS();
    QCOMPARE(prompt->asked.size(), 3);
    QCOMPARE(prompt->asked.last().message.text, QStringLiteral("No text was found in the picture."));
    QVERIFY(stage()->firstLayer->ttsCtrl->speechText().isEmpty());
}

void ReadAloudTest::resetForgetsTheReading()
{
    makePage();
    QVERIFY(waitForFrame());
    stage()->fullVisionTTS();
    QVERIFY(!reader()->words().isEmpty());
    // Speech is stopped first; the reset then has to empty the words, the picture, the area, the
    // text and the highlight.
    stage()->features->stopSpeech();
    stage()->resetTts();
    QVERIFY(reader()->words().isEmpty());
    QVERIFY(reader()->recognisedImage().isNull());
    QVERIFY(reader()->selection().isNull());
    QVERIFY(stage()->firstLayer->ttsCtrl->speechText().isEmpty());
    QCOMPARE(view()->currentHighlightId(), -1);
}

QTEST_MAIN(ReadAloudTest)
#include "tst_readaloud.moc"
