// The comparison screen and module with the real annotation service and a
// controller the test sets: the module's counts and relays, start and end,
// the window and full-screen layout with its handles and poll, popups and
// the line-style shift, the hand tool, Delete, dropped files, and capture,
// push and print of the comparison picture.
#include "AnnotationBase.h"
#include "AnnotationIntf.h"
#include "CaptureSound.h"
#include "ComparsionImageItem.h"
#include "ComparsionView.h"
#include "FakeVisionMain.h"
#include "FirstLayer.h"
#include "ImageComparsionImpl.h"
#include "ImageComparsionWidget.h"
#include "ModeCapture.h"
#include "ModeServices.h"
#include "ModesDrawing.h"
#include "ModesFakes.h"
#include "PlatformUtils.h"
#include "PushImageProgressBar.h"
#include "RecordingPrompt.h"
#include "SecondLayer.h"
#include "UpperPanel.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "WhiteboardUIIntf.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Paths handed to the file opener, in call order. init() empties the list, so a test sees just its
// own captures.
QStringList g_opened;
// Stands in for the real opener: it notes the path and answers true, so the caller takes the file
// as opened while no viewer starts.
bool recordOpen(const QString& path)
{
    g_opened << path;
    return true;
}

// Disk checker whose two answers a test can change between captures. Each answer goes out both as
// the return value and through the result pointer, which may be null, so it does not matter which
// of the two a caller reads.
class SetChecker : public VelorCheck4ProjectIntf
{
public:
    int folderAnswer = Ok;
    int spaceAnswer = Ok;
    // Does nothing, because the checker is a plain member of the test object and must survive
    // being released by its users.
    void release() override {}
    int checkFolderAccess(const QString&, bool, int* result) override
    {
        if (result)
            *result = folderAnswer;
        return folderAnswer;
    }
    int checkFreeSpace(const QString&, qint64, int* result, bool) override
    {
        if (result)
            *result = spaceAnswer;
        return spaceAnswer;
    }
};

// Writes a 64 by 48 picture of one colour and returns its path. QImage::save picks the file format
// from the suffix of the name, so the name must carry one.
QString writeImage(const QTemporaryDir& dir, const QString& name, QColor colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Delivers a drop of the given URLs at (50, 80). The mime data and the event live on the stack,
// which works because the event is handled before this function returns.
void drop(QWidget* target, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent event(QPointF(50, 80), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the widget: the application routes drops only within a
    // drag the platform started.
    static_cast<QObject*>(target)->event(&event);
}

// Looks for one clearly red pixel in the square around p; the default radius of 3 covers 7 by 7 =
// 49 pixels. The loose colour limits let smoothed line edges and JPEG losses still count as red.
// Keep p at least radius pixels inside the image, or pixels outside it are asked for.
bool redNear(const QImage& image, QPoint p, int radius = 3)
{
    for (int y = p.y() - radius; y <= p.y() + radius; ++y)
        for (int x = p.x() - radius; x <= p.x() + radius; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}
}

// Each test builds its own module and screen, and cleanup() takes them down again. They are
// members rather than locals because a failed check returns from the test at once, and cleanup()
// still has to find them.
class TestComparisonScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void moduleCountsAndRelays();
    void screenComesWithTheFirstStart_data();
    void screenComesWithTheFirstStart();
    void startAndEnd();
    void windowLayout();
    void fullScreenHandlesAndPoll();
    void lineStylePopupShift_data();
    void lineStylePopupShift();
    void handToolLetsTheMouseThrough();
    void deleteWithTheSelectTool();
    void droppedFiles();
    void captureToFile_data();
    void captureToFile();
    void captureTemporaryCopy();
    void refusedCapture();
    void pushAndPrint();

private:
    ImageComparsionWidget* makeScreen(QSize size = QSize(1280, 800));
    void startWithStroke();

    // Made anew for each test, so the list of messages asked starts empty.
    std::unique_ptr<RecordingPrompt> prompt;
    // Parent window of the screen. It has to outlive the screen's release, so cleanup() resets it
    // afterwards.
    std::unique_ptr<QWidget> host;
    // A counted reference, given back with release() and not deleted here.
    ImageComparsionIntf* module = nullptr;
    // Made by the module and returned to it through releaseComparsionWidget(); a test that builds
    // no screen leaves it null.
    ImageComparsionWidget* screen = nullptr;
    QList<ModesFakeCamera*> cameras;
    // Shared by the whole run, which is why init() sets both answers back to Ok.
    SetChecker checker;
    // Lives as long as the test object, so files from earlier tests stay in it. Each capture test
    // therefore works in a subfolder of its own.
    QTemporaryDir folder;
};

// The replacements are installed once for the run. The checker is passed by address and so must
// stay alive as long as the tests do.
void TestComparisonScreen::initTestCase()
{
    ModeServices::setVisionMainSource(&acquireFakeVisionMain);
    setVelorCheck4ProjectOverride(&checker);
    setFileOpener(&recordOpen);
}

// Puts the shared fakes back to a known state. The push flag of the fake class is not among the
// things reset here, so a test that turns it on turns it off itself.
void TestComparisonScreen::init()
{
    FakeVisionMain::instance().reset();
    prompt = std::make_unique<RecordingPrompt>();
    // The two names matter: startAndEnd() looks for them in the calls recorded by the fake vision
    // main.
    cameras = {new ModesFakeCamera(0, QStringLiteral("doc-a")), new ModesFakeCamera(0, QStringLiteral("doc-b"))};
    checker.folderAnswer = checker.spaceAnswer = VelorCheck4ProjectIntf::Ok;
    g_opened.clear();
    ModesFakeClass::instance().pushed.clear();
}

// Runs after failed tests too, hence the null checks. The order counts: the screen goes back while
// the module and the host still exist, then the host goes, then the module reference, and the
// cameras are deleted last, when no screen can be using them.
void TestComparisonScreen::cleanup()
{
    if (screen)
        module->releaseComparsionWidget(screen);
    screen = nullptr;
    host.reset();
    if (module)
        module->release();
    module = nullptr;
    qDeleteAll(cameras);
    cameras.clear();
    prompt.reset();
    // A reference left over from the test fails it here instead of disturbing the next one. Both
    // counts have to be zero, for the module and for the vision main.
    QCOMPARE(ImageComparsionImpl::useCount(), 0);
    QCOMPARE(FakeVisionMain::instance().uses(), 0);
}

// Fills host, module and screen, and returns the screen. Call it once per test, since a second
// call would overwrite the pointers cleanup() needs.
ImageComparsionWidget* TestComparisonScreen::makeScreen(QSize size)
{
    host = std::make_unique<QWidget>();
    host->resize(size);
    module = acquireImageComparsionImpl();
    screen = static_cast<ImageComparsionWidget*>(module->allocateComparsioWidget(host.get()));
    // The host has no layout, so the screen gets its size by hand; the geometry checks in the
    // tests count from this size.
    screen->setGeometry(QRect(QPoint(0, 0), size));
    host->show();
    return screen;
}

// Needs makeScreen() first. It starts a comparison of two cameras and draws a straight line from
// (100, 100) to (400, 300). The midpoint is ((100 + 400) / 2, (100 + 300) / 2) = (250, 200), the
// point later checks look at for the stroke.
void TestComparisonScreen::startWithStroke()
{
    FakeVisionMain::instance().cameras[0] = cameras[0];
    FakeVisionMain::instance().cameras[1] = cameras[1];
    screen->startTwoCamComparison();
    // A comparison starts with the hand tool, which disables the drawing surface, so a drawing
    // tool has to be chosen before the stroke.
    screen->toolBar()->btnFreehand->click();
    QWidget* surface = screen->drawingSurface();
    ModesDrawing::line(surface, QPointF(100, 100), QPointF(400, 300));
}

void TestComparisonScreen::moduleCountsAndRelays()
{
    ImageComparsionIntf* first = acquireImageComparsionImpl();
    // The second acquire returns the same object and raises the count to 2; the release that
    // follows brings it back to 1.
    QCOMPARE(acquireImageComparsionImpl(), first);
    first->release();
    QCOMPARE(ImageComparsionImpl::useCount(), 1);
    // Without a screen the module answers and does nothing.
    QVERIFY(!first->isImageComparsionStart());
    first->recordStatusChanged(true);
    first->visionRecordingStatusChanged(true);
    first->release();
    QCOMPARE(ImageComparsionImpl::useCount(), 0);

    makeScreen();
    auto* impl = static_cast<ImageComparsionImpl*>(module);
    QSignalSpy started(module, &ImageComparsionIntf::imageComparsionStarted);
    QSignalSpy enter(module, &ImageComparsionIntf::requestEnterFullScreenMode);
    QSignalSpy recording(module, &ImageComparsionIntf::fullScreenRecordingRequest);
    // An empty list starts nothing, so the spy stays at 0; the two pictures after it give one
    // signal and two items.
    module->startNewComparsion({});
    QCOMPARE(started.size(), 0);
    module->startNewComparsion({QImage(40, 30, QImage::Format_RGB32), QImage(40, 30, QImage::Format_RGB32)});
    QCOMPARE(started.size(), 1);
    QCOMPARE(module->getCurrentItemNum(), 2);
    // The click happens on the screen, but the spy listens on the module, so this covers the relay
    // between them.
    screen->topBar()->btnFullScreen->click();
    QCOMPARE(enter.size(), 1);
    screen->toolBar()->btnFullScreenRecording->click();
    QCOMPARE(recording.size(), 1);

    // A screen listed twice is given back once.
    QPointer<QWidget> second = module->allocateComparsioWidget(host.get());
    // Null is ignored, and both screens stay listed.
    impl->releaseComparsionWidget(nullptr);
    QCOMPARE(impl->screens().size(), 2);
    // The QPointer is null straight after the call, so the widget is deleted within it and not
    // left for the event loop.
    impl->releaseComparsionWidget(second);
    QVERIFY(!second);
    QCOMPARE(impl->screens().size(), 1);
}

// The number selects the branch in startOnce; 3 falls to the default one, which starts with
// pictures.
void TestComparisonScreen::screenComesWithTheFirstStart_data()
{
    QTest::addColumn<int>("start");
    QTest::newRow("two cameras") << 0;
    QTest::newRow("document camera") << 1;
    QTest::newRow("web camera") << 2;
    QTest::newRow("pictures") << 3;
}

// A start that finds no screen asks the host's provider for one, once, and
// goes on on the screen made; the screen shows what happened before it: a
// recording under way, a class that takes pushed pictures.
void TestComparisonScreen::screenComesWithTheFirstStart()
{
    QFETCH(int, start);
    FakeVisionMain::instance().cameras[0] = cameras[0];
    FakeVisionMain::instance().cameras[1] = cameras[1];
    host = std::make_unique<QWidget>();
    host->resize(1024, 700);
    host->show();
    module = acquireImageComparsionImpl();
    // Run three times: with no screen and no provider, with a provider, and with the screen
    // already there.
    const auto startOnce = [&] {
        const QImage picture(40, 30, QImage::Format_RGB32);
        switch (start) {
        case 0: module->startTwoCamComparison(); break;
        case 1: module->startKiruCamComparison(); break;
        case 2: module->startWebCamComparison(); break;
        default: module->startNewComparsion({picture, picture}); break;
        }
    };
    QSignalSpy started(module, &ImageComparsionIntf::imageComparsionStarted);
    startOnce();
    // With neither a screen nor a provider the start is dropped without a signal.
    QCOMPARE(started.size(), 0);

    // Both states are set while no screen exists, so the new screen can only show them if it asks
    // for them when it is made.
    module->visionRecordingStatusChanged(true);
    ModesFakeClass::instance().setPushDataEnabled(true);
    int asked = 0;
    // The provider has to leave a screen listed in the module by the time it returns, because the
    // start goes on at once. It also fills the member, so that cleanup() gives the screen back.
    module->setScreenProvider([&] {
        ++asked;
        screen = static_cast<ImageComparsionWidget*>(module->allocateComparsioWidget(host.get()));
        screen->setGeometry(host->rect());
    });
    startOnce();
    QCOMPARE(asked, 1);
    QVERIFY(screen);
    QCOMPARE(started.size(), 1);
    QVERIFY(screen->isImageComparsionStart());
    QVERIFY2(!screen->toolBar()->btnFullScreenRecording->isEnabled(), "the recording under way shows");
    QVERIFY2(screen->topBar()->btnPushImage->isEnabled(), "the class takes pushed pictures");

    // The screen now exists, so the provider is not asked again and no second screen is made.
    startOnce();
    QCOMPARE(asked, 1);
    QCOMPARE(static_cast<ImageComparsionImpl*>(module)->screens().size(), 1);
    // The provider refers to the local counter, so it is taken out before the function ends.
    module->setScreenProvider({});
    ModesFakeClass::instance().setPushDataEnabled(false);
}

void TestComparisonScreen::startAndEnd()
{
    makeScreen();
    QSignalSpy started(screen, &ImageComparsionWidget::startImageComparsion);
    QSignalSpy ended(screen, &ImageComparsionWidget::endImageComparsion);
    QSignalSpy ended2(screen, &ImageComparsionWidget::endImageComparsion2);
    FakeVisionMain::instance().cameras[0] = cameras[0];
    FakeVisionMain::instance().cameras[1] = cameras[1];
    screen->startTwoCamComparison();
    QCOMPARE(started.size(), 1);
    QVERIFY(screen->isImageComparsionStart());
    // The first camera becomes the main picture and the second the inset one.
    QVERIFY(FakeVisionMain::instance().calls.contains("holdMain doc-a"));
    QVERIFY(FakeVisionMain::instance().calls.contains("holdPip doc-b"));
    QVERIFY2(screen->toolBar()->btnHand->isChecked(), "a comparison starts with the hand tool");
    QVERIFY(!screen->drawingSurface()->isEnabled());

    // Two ways out used one after the other still give a single pair of end signals, as the counts
    // of 1 below show.
    screen->topBar()->btnStandard->click();
    screen->backClicked();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended2.size(), 1);
    QVERIFY(!screen->isImageComparsionStart());
    QCOMPARE(screen->getCurrentItemNum(), 0);

    // On to the whiteboard: no end signal.
    screen->startNewImageComparsion({QImage(40, 30, QImage::Format_RGB32)});
    screen->topBar()->btnWhiteboard->click();
    // Still 1 from the first ending: this way out stops the comparison without adding to the
    // count.
    QCOMPARE(ended.size(), 1);
    QVERIFY(!screen->isImageComparsionStart());
}

void TestComparisonScreen::windowLayout()
{
    makeScreen(QSize(1024, 700));
    // The tool bar's own height decides the rest. With a bar 60 high, for example, the panes would
    // get 700 - 32 - 60 = 608 and the bar would start at y = 640.
    const int A = screen->toolBar()->height();
    QCOMPARE(screen->topBar()->geometry(), QRect(0, 0, 1024, 32));
    QCOMPARE(screen->layoutArea()->geometry(), QRect(0, 32, 1024, 700 - 32 - A));
    QCOMPARE(screen->drawingSurface()->geometry(), screen->layoutArea()->geometry());
    QCOMPARE(screen->toolBarFrame()->geometry(), QRect(0, 700 - A, 1024, A));
    // The frame spans the window while the tool bar keeps its own width inside it.
    QCOMPARE(screen->toolBar()->geometry(), QRect(0, 700 - A, screen->toolBar()->width(), A));
    // Without the view bar the panes gain its 32 pixels at the top; their lower edge stays where
    // it was.
    screen->showViewBar(false);
    QCOMPARE(screen->layoutArea()->geometry(), QRect(0, 0, 1024, 700 - A));
    screen->showViewBar(true);
    QCOMPARE(screen->layoutArea()->y(), 32);
}

void TestComparisonScreen::fullScreenHandlesAndPoll()
{
    makeScreen(QSize(1280, 800));
    QPoint pointer(640, 400);
    // The screen reads this variable instead of the real pointer, so the test moves the pointer by
    // assigning to it.
    screen->setCursorPosSource([&pointer] { return pointer; });
    screen->enterFullScreen();
    QVERIFY(screen->topBar()->btnFullScreen->isChecked());
    // The handles are 60 by 16 and centred: x = (1280 - 60) / 2 = 610. The lower one ends at the
    // window's edge, y = 800 - 16 = 784.
    QCOMPARE(screen->annoCallBtn->geometry(), QRect(610, 784, 60, 16));
    QCOMPARE(screen->upperCallBtn->geometry(), QRect(610, 0, 60, 16));
    QVERIFY(!screen->topBar()->isVisible() && !screen->toolBar()->isVisible() && !screen->toolBarFrame()->isVisible());
    QCOMPARE(screen->layoutArea()->geometry(), QRect(0, 0, 1280, 800));
    // With both bars hidden there is nothing to watch, so the poll starts only when a handle opens
    // a bar.
    QVERIFY(!screen->pollTimer()->isActive());

    screen->upperCallBtn->click();
    screen->annoCallBtn->click();
    QVERIFY(screen->topBar()->isVisible() && screen->toolBar()->isVisible());
    QVERIFY(screen->pollTimer()->isActive());
    QCOMPARE(screen->pollTimer()->interval(), ModeScreen::PollIntervalMs);

    // The pointer on a bar keeps it; away from it, it goes.
    pointer = QPoint(640, 10);
    // The poll step is called directly rather than waiting for the timer. At y = 10 the pointer is
    // on the top bar and off the tool bar, so only the tool bar goes and its handle returns.
    screen->checkMousePos();
    QVERIFY(screen->topBar()->isVisible());
    QVERIFY(!screen->toolBar()->isVisible() && screen->annoCallBtn->isVisible());
    screen->annoCallBtn->click();
    screen->showSubAnnoColor();
    pointer = QPoint(640, 400);
    screen->checkMousePos();
    QVERIFY(!screen->topBar()->isVisible() && screen->upperCallBtn->isVisible());
    QVERIFY2(screen->toolBar()->isVisible(), "the tool bar stays while its popup row is open");
    // Once the popup row is gone the same pointer position no longer spares the tool bar, and the
    // next step hides it.
    screen->popupRow()->hide();
    screen->checkMousePos();
    QVERIFY(!screen->toolBar()->isVisible() && screen->annoCallBtn->isVisible());

    screen->leaveFullScreen();
    QVERIFY(!screen->pollTimer()->isActive());
    QVERIFY(screen->topBar()->isVisible() && !screen->annoCallBtn->isVisible());
    screen->checkMousePos(); // does nothing outside full screen
    QVERIFY(screen->topBar()->isVisible());
}

void TestComparisonScreen::lineStylePopupShift_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("room to the right") << 1280;
    QTest::newRow("ends at the right edge") << 700;
}

void TestComparisonScreen::lineStylePopupShift()
{
    QFETCH(int, width);
    makeScreen(QSize(width, 700));
    screen->showSubAnnoLineStyle();
    const int b = screen->toolBar()->btnLineStyle->x();
    const int p = screen->popupRow()->width();
    // The row starts at the button and moves left just far enough to end at the window's edge.
    // With b = 500, p = 300 and a width of 700 the shift is 100, so the row runs from 400 to 700;
    // at a width of 1280 the sum is negative and qMax keeps the shift at 0.
    const int shift = qMax(0, b + p - width);
    // Subtracting the row's height puts its lower edge exactly on top of the tool bar.
    QCOMPARE(screen->popupRow()->pos(), QPoint(b - shift, screen->toolBar()->y() - screen->popupRow()->height()));
    QCOMPARE(screen->popupOwner(), screen->toolBar()->btnLineStyle);
    QVERIFY(screen->popupRow()->isVisible());
    // Another tool closes the row.
    screen->toolBar()->btnEraser->click();
    QVERIFY(!screen->popupRow()->isVisible());
}

void TestComparisonScreen::handToolLetsTheMouseThrough()
{
    makeScreen();
    screen->startNewImageComparsion({QImage(40, 30, QImage::Format_RGB32), QImage(40, 30, QImage::Format_RGB32)});
    QVERIFY(!screen->drawingSurface()->isEnabled());
    screen->toolBar()->btnFreehand->click();
    QVERIFY(screen->drawingSurface()->isEnabled());
    screen->toolBar()->btnSelect->click();
    QVERIFY(screen->drawingSurface()->isEnabled());
    screen->toolBar()->btnHand->click();
    QVERIFY(!screen->drawingSurface()->isEnabled());

    // With the hand, a click on a pane reaches it through the screen.
    QTest::mouseClick(screen->drawingSurface(), Qt::LeftButton, {}, QPoint(900, 200));
    // x = 900 is in the right half of the 1280 wide area, where the second of the two panes lies,
    // hence index 1.
    QCOMPARE(screen->layoutArea()->currentIndex(), 1);
}

void TestComparisonScreen::deleteWithTheSelectTool()
{
    makeScreen();
    startWithStroke();
    AnnotationIntf* annotation = acquireAnnotationImpl();
    QVERIFY(!annotation->isCanvasEmpty(*screen->drawingSurface()));
    // The freehand tool is still active from startWithStroke(), so the key must leave the stroke
    // alone.
    QTest::keyClick(screen, Qt::Key_Delete);
    QVERIFY2(!annotation->isCanvasEmpty(*screen->drawingSurface()), "Delete needs the select tool");
    screen->toolBar()->btnSelect->click();
    // Start and end are the same point, the middle of the stroke, so this acts as a click that
    // selects it.
    ModesDrawing::line(screen->drawingSurface(), QPointF(250, 200), QPointF(250, 200), 1);
    QTest::keyClick(screen, Qt::Key_Delete);
    QVERIFY(annotation->isCanvasEmpty(*screen->drawingSurface()));
}

void TestComparisonScreen::droppedFiles()
{
    makeScreen();
    QTemporaryDir dir;
    const QString red = writeImage(dir, QStringLiteral("red.png"), Qt::red);
    const QString blue = writeImage(dir, QStringLiteral("blue.png"), Qt::blue);
    // The suffix says picture but the content is text, so judging by the name alone would let this
    // file through.
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    file.open(QIODevice::WriteOnly);
    file.write("not a picture");
    // Closing flushes the text to disk before the drop reads the file.
    file.close();

    QMimeData none;
    // A web address is not a local file, so the drag is turned away on entering.
    none.setUrls({QUrl(QStringLiteral("https://example.org/a.png"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &none, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(screen, &refused);
    QVERIFY(!refused.isAccepted());

    QSignalSpy started(screen, &ImageComparsionWidget::startImageComparsion);
    // Two of the three files are readable pictures: they start one comparison with two items, and
    // the bad one between them does not stop the rest.
    drop(screen, {QUrl::fromLocalFile(red), QUrl::fromLocalFile(text), QUrl::fromLocalFile(blue)});
    QCOMPARE(started.size(), 1);
    QCOMPARE(screen->getCurrentItemNum(), 2);
    // The message is not shown inside the drop handler; it arrives once the event loop runs, which
    // is why the next check waits.
    QVERIFY(prompt->asked.isEmpty());
    QTRY_COMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("You can only compare image files."));
    QCOMPARE(prompt->asked.first().message.title, QString());

    // One picture: a new pane; with six panes it replaces the current one.
    drop(screen, {QUrl::fromLocalFile(red)});
    QCOMPARE(screen->getCurrentItemNum(), 3);
    // Three panes plus three single drops make six, the most the screen holds.
    for (int i = 0; i < 3; ++i)
        drop(screen, {QUrl::fromLocalFile(blue)});
    QCOMPARE(screen->getCurrentItemNum(), 6);
    // Makes pane 0 the current one, so the next drop has a known pane to replace.
    screen->layoutArea()->setCurrentClickIndex(0);
    drop(screen, {QUrl::fromLocalFile(blue)});
    QCOMPARE(screen->getCurrentItemNum(), 6);
    auto* first = static_cast<ComparsionImageItem*>(screen->layoutArea()->panes().at(0));
    QCOMPARE(first->image().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(prompt->asked.size(), 1);
}

// The second column is the format name the image reader reports, which is "jpeg" for a file saved
// as jpg.
void TestComparisonScreen::captureToFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("png") << "png" << QByteArray("png");
    QTest::newRow("tiff") << "tiff" << QByteArray("tiff");
    QTest::newRow("bmp") << "bmp" << QByteArray("bmp");
    QTest::newRow("jpg") << "jpg" << QByteArray("jpeg");
}

void TestComparisonScreen::captureToFile()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, written);
    VelorDataManager broker;
    // Each row gets a folder named after its format, so the file counts below are not upset by
    // earlier rows.
    const QString target = folder.filePath(format);
    // The first flag keeps the capture in the target folder and the second opens the kept file;
    // the two tests that follow use other settings.
    QCOMPARE(broker.setVisionCaptureData(QStringLiteral("Lesson"), target, true, true, format, 0), 0);
    makeScreen();
    startWithStroke();
    screen->toolBar()->btnFullScreenCapture->click();

    const QStringList files = QDir(target).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString path = QDir(target).filePath(files.first());
    QImageReader reader(path);
    QCOMPARE(reader.format(), written);
    const QImage picture = reader.read();
    QCOMPARE(picture.size(), screen->layoutArea()->size());
    // The stroke lands where it was drawn over the panes.
    QVERIFY(redNear(picture, QPoint(250, 200)));
    // This point is well below the line, so red here would mean that the picture is red all over
    // or the stroke misplaced.
    QVERIFY(!redNear(picture, QPoint(250, 400), 2));
    QCOMPARE(g_opened, QStringList{path});
    QCOMPARE(QGuiApplication::clipboard()->image().size(), picture.size());
    QVERIFY2(prompt->asked.isEmpty(), "a capture that worked says nothing");
    QVERIFY(screen->captureSaver()->sound()->playCount() > 0);

    // A second capture never replaces the first.
    screen->doCapture();
    // The count of two shows that the second capture found a free name.
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 2);
}

void TestComparisonScreen::captureTemporaryCopy()
{
    VelorDataManager broker;
    const QString target = folder.filePath(QStringLiteral("unused"));
    QCOMPARE(broker.setVisionCaptureData(QStringLiteral("Lesson"), target, false, false, QStringLiteral("png"), 0), 0);
    makeScreen();
    startWithStroke();
    screen->doCapture();
    // Both captures go to one fixed file that is opened each time, so the second overwrites the
    // first. It is a JPEG although png was set, as the format applies to kept files.
    screen->doCapture();
    QVERIFY2(!QDir(target).exists(), "nothing is written to the capture folder");
    QCOMPARE(g_opened.size(), 2);
    QCOMPARE(QFileInfo(g_opened.first()).fileName(), QStringLiteral("capture.jpg"));
    QCOMPARE(g_opened.first(), g_opened.last());
    QCOMPARE(QImageReader(g_opened.first()).format(), QByteArray("jpeg"));
}

void TestComparisonScreen::refusedCapture()
{
    VelorDataManager broker;
    const QString target = folder.filePath(QStringLiteral("refused"));
    QCOMPARE(broker.setVisionCaptureData(QStringLiteral("Lesson"), target, true, false, QStringLiteral("png"), 0), 0);
    makeScreen();
    startWithStroke();
    // The clipboard is shared by the whole process and may hold a picture from an earlier test,
    // which would make the check further down pass for nothing.
    QGuiApplication::clipboard()->clear();
    checker.folderAnswer = VelorCheck4ProjectIntf::Refused;
    screen->doCapture();
    // Just one answer is refused at a time, so each message can be traced to its own check.
    checker.folderAnswer = VelorCheck4ProjectIntf::Ok;
    checker.spaceAnswer = VelorCheck4ProjectIntf::Refused;
    screen->doCapture();
    QCOMPARE(prompt->asked.size(), 2);
    QCOMPARE(prompt->asked.at(0).message.text,
             QStringLiteral("Cannot save image because destination directory cannot be accessed."));
    QCOMPARE(prompt->asked.at(1).message.text, QStringLiteral("Cannot save image because disk is full."));
    QCOMPARE(prompt->asked.at(1).message.title, QStringLiteral("test_modes_comparisonscreen"));
    // An absent folder also lists as empty, so this holds whether or not the folder was made.
    QVERIFY(QDir(target).entryList(QDir::Files).isEmpty());
    QVERIFY2(!QGuiApplication::clipboard()->image().isNull(), "the picture is still on the clipboard");

    // A name that tries to leave the folder writes inside it or nowhere.
    checker.spaceAnswer = VelorCheck4ProjectIntf::Ok;
    QCOMPARE(broker.setVisionCaptureData(QStringLiteral("../../escape"), target, true, false, QStringLiteral("png"), 0),
             0);
    screen->doCapture();
    // The two refused captures wrote nothing, so this one file comes from the last capture and
    // lies inside the target folder.
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 1);
    QVERIFY(QDir(folder.path()).entryList({QStringLiteral("escape*")}, QDir::Files).isEmpty());
    QVERIFY2(g_opened.isEmpty(), "without the open flag a kept capture is not opened");
}

void TestComparisonScreen::pushAndPrint()
{
    makeScreen();
    startWithStroke();
    QVERIFY(!screen->topBar()->btnPushImage->isEnabled());
    // The button follows the class's state while the screen is open, with no restart of the
    // comparison.
    ModesFakeClass::instance().setPushDataEnabled(true);
    QVERIFY(screen->topBar()->btnPushImage->isEnabled());
    screen->topBar()->btnPushImage->click();
    QCOMPARE(ModesFakeClass::instance().pushed.size(), 1);
    const QImage pushed = ModesFakeClass::instance().pushed.first();
    QCOMPARE(pushed.size(), screen->layoutArea()->size());
    QVERIFY(redNear(pushed, QPoint(250, 200)));
    PushImageProgressBar* bar = screen->pushBar();
    QVERIFY(bar->isVisible());
    // The bar is centred on the screen. For 1280 by 800 the centre is (639, 399), so a bar of 200
    // by 40 would sit at (539, 379).
    QCOMPARE(bar->pos(), screen->rect().center() - QPoint(bar->width() / 2, bar->height() / 2));
    // The bar hides by itself, but only while the event loop runs, so the check waits.
    QTRY_VERIFY(!bar->isVisible());
    // The panes' frames come back after the picture was taken.
    QVERIFY(screen->layoutArea()->panes().at(0)->findChild<QLabel*>(QStringLiteral("border"))->isVisible());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("comparison.pdf"));
    // Prints to a PDF without a dialog or a device. The path is captured by value because the
    // screen keeps this function after the test's locals are gone. The printer is destroyed when
    // the function returns, so the file is complete before it is read.
    screen->setPrinter([pdf](const QImage& picture) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printQImageTo(printer, picture);
    });
    module->printImageComparsion();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith("%PDF"));
    // Counts page objects. The character after "Page" is part of the pattern so that the "/Type
    // /Pages" tree node is not counted.
    QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page "), 1);
    // init() does not reset this flag, so it is put back here for the tests that follow.
    ModesFakeClass::instance().setPushDataEnabled(false);
}

// Creates the QApplication that the widgets and the clipboard need, then runs the private slots.
QTEST_MAIN(TestComparisonScreen)
#include "tst_comparisonscreen.moc"
