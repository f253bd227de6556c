// The whiteboard's page set, screen and module with the real annotation
// service and a controller the test sets: page order and deletion, undo at
// page changes, a fresh page's capture, the page label and buttons, the
// cameras at the start, pages kept between visits, dropped pictures, the
// module's counts and inert page operations, and capture, push and print.
#include "AnnotationIntf.h"
#include "FakeVisionMain.h"
#include "ImageComparsionIntf.h"
#include "ModeServices.h"
#include "ModesDrawing.h"
#include "ModesFakes.h"
#include "PlatformUtils.h"
#include "PushImageProgressBar.h"
#include "RecordingPrompt.h"
#include "VelorCheck4ProjectIntf.h"
#include "VelorDataManager.h"
#include "WbAnnotationBase.h"
#include "WbUpperPanel.h"
#include "WhiteboardImpl.h"
#include "WhiteboardUIImpl.h"
#include "WhiteboardWidget.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImageReader>
#include <QMimeData>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Answers Ok both as the return value and through the optional result pointer, so folder and free
// space checks cannot turn a capture away. The release does nothing because the test object holds
// the checker as a plain member and hands out only its address.
class SetChecker : public VelorCheck4ProjectIntf
{
public:
    void release() override {}
    int checkFolderAccess(const QString&, bool, int* result) override
    {
        if (result)
            *result = Ok;
        return Ok;
    }
    int checkFreeSpace(const QString&, qint64, int* result, bool) override
    {
        if (result)
            *result = Ok;
        return Ok;
    }
};

// Claims success without opening the path, so a test run starts no viewer for a saved file.
bool openNothing(const QString&)
{
    return true;
}

// One reading of the page set and the top bar together. The index counts from 0 while the label
// counts from 1, so index 1 of 3 pages goes with "2/3".
struct PageState
{
    int count;
    int current;
    QString label;
    bool previous;
    bool next;
};

// A null page, a widget that is not a graphics view and a view without a scene all give an empty
// list, so a size comparison fails instead of the test crashing.
QList<QGraphicsItem*> itemsOf(QWidget* page)
{
    auto* view = qobject_cast<QGraphicsView*>(page);
    return view && view->scene() ? view->scene()->items() : QList<QGraphicsItem*>();
}

// Searches the 7 by 7 square around the point, which leaves room for rounding and soft edges of a
// drawn line. The point must lie at least 3 pixels inside the image, because pixelColor has no
// valid colour to give outside it.
bool darkNear(const QImage& image, QPoint p)
{
    for (int y = p.y() - 3; y <= p.y() + 3; ++y)
        for (int x = p.x() - 3; x <= p.x() + 3; ++x)
            if (image.pixelColor(x, y).green() < 100)
                return true;
    return false;
}
}

class TestWhiteboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageOrder();
    void pageDeletion();
    void undoStopsAtPageChanges();
    void freshPageCapturesWhite();

    void pageLabelAndButtons();
    void camerasAtTheStart();
    void pagesOutliveAVisit();
    void droppedPictures();
    void moduleCountsAndInertPages();
    void screenComesWithTheFirstStart();
    void captureOfThePage();
    void pushAndPrint();

private:
    WhiteboardWidget* makeScreen(QSize size = QSize(1024, 700));
    PageState state() const;
    QWidget* currentPage() const;

    std::unique_ptr<RecordingPrompt> prompt;
    std::unique_ptr<QWidget> host;
    WhiteboardUIIntf* module = nullptr;
    WhiteboardWidget* screen = nullptr;
    SetChecker checker;
    QTemporaryDir folder;
};

void TestWhiteboard::initTestCase()
{
    ModeServices::setVisionMainSource(&acquireFakeVisionMain);
    setVelorCheck4ProjectOverride(&checker);
    setFileOpener(&openNothing);
}

// The fakes are single shared instances that outlive a test, so their recorded state is cleared
// here. The class's push setting is not touched, which is why tests that switch it on also switch
// it off.
void TestWhiteboard::init()
{
    FakeVisionMain::instance().reset();
    prompt = std::make_unique<RecordingPrompt>();
    ModesFakeClass::instance().pushed.clear();
}

void TestWhiteboard::cleanup()
{
    // The screen goes back while its module and host both still exist. The pointers are then
    // nulled because Qt Test runs the slots on one object: a test that makes no screen would
    // otherwise release the previous test's again.
    if (screen)
        module->releaseWhiteboardWidget(screen);
    screen = nullptr;
    host.reset();
    if (module)
        module->release();
    module = nullptr;
    prompt.reset();
    // With the test's own references gone, a count above zero means an acquire somewhere was left
    // without its release.
    QCOMPARE(WhiteboardUIImpl::useCount(), 0);
    QCOMPARE(FakeVisionMain::instance().uses(), 0);
}

// Builds the host, module and screen that cleanup takes down. Call it at most once in a test: a
// second call would replace the host under the first screen and take a second module reference,
// while cleanup gives back only one. The host is shown because some checks depend on real
// visibility.
WhiteboardWidget* TestWhiteboard::makeScreen(QSize size)
{
    host = std::make_unique<QWidget>();
    host->resize(size);
    module = acquireWhiteboardUIImpl();
    screen = static_cast<WhiteboardWidget*>(module->allocateWhiteboardWidget(host.get()));
    screen->setGeometry(QRect(QPoint(0, 0), size));
    host->show();
    return screen;
}

PageState TestWhiteboard::state() const
{
    WbUpperPanel* bar = screen->topBar();
    return {screen->pageSet()->getAllPagesCount(), screen->pageSet()->getCurrentPageIndex(), bar->pageText->text(),
            bar->btnPrePage->isEnabled(), bar->btnNextPage->isEnabled()};
}

// Looks the page up by index at each call, since adding or deleting pages moves the indexes. Keep
// the returned pointer, not the index, to follow one page.
QWidget* TestWhiteboard::currentPage() const
{
    auto* pages = static_cast<WhiteboardImpl*>(screen->pageSet());
    return pages->page(pages->getCurrentPageIndex());
}

// --- page set ------------------------------------------------------------------------------------

void TestWhiteboard::pageOrder()
{
    QWidget holderParent;
    auto* pages = static_cast<WhiteboardImpl*>(acquireWhiteboardImpl());
    QCOMPARE(acquireWhiteboardImpl(), pages);
    // The index is -1 until getWhiteboard makes the first page.
    QCOMPARE(pages->getCurrentPageIndex(), -1);
    pages->getWhiteboard(QSize(400, 300), &holderParent);
    QCOMPARE(pages->getAllPagesCount(), 1);
    QWidget* a = pages->page(0);
    pages->newPage();
    QWidget* b = pages->page(1);
    pages->newPage();
    QWidget* c = pages->page(2);
    pages->goToPage(1);
    // A new page goes right after the current one, not at the end, and its index is returned. With
    // a, b, c and index 1 current, the order becomes a, b, new, c, so c moves from 2 to 3.
    QCOMPARE(pages->newPage(), 2);
    QCOMPARE(pages->page(0), a);
    QCOMPARE(pages->page(1), b);
    QCOMPARE(pages->page(3), c);
    QCOMPARE(pages->getCurrentPageIndex(), 2);
    // The parent is never shown, so isVisible would be false for each page. isVisibleTo asks
    // whether the page would show if its holder did.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pages->page(i)->isVisibleTo(pages->holder()), i == 2);

    // Moves past either end and jumps to an index that does not exist leave the current page as it
    // is, without wrapping round.
    pages->goToPage(3);
    pages->nextPage();
    QCOMPARE(pages->getCurrentPageIndex(), 3);
    pages->goToPage(0);
    pages->previousPage();
    QCOMPARE(pages->getCurrentPageIndex(), 0);
    pages->goToPage(7);
    QCOMPARE(pages->getCurrentPageIndex(), 0);
    pages->release();
}

void TestWhiteboard::pageDeletion()
{
    QWidget holderParent;
    auto* pages = static_cast<WhiteboardImpl*>(acquireWhiteboardImpl());
    pages->getWhiteboard(QSize(400, 300), &holderParent);
    pages->newPage();
    pages->newPage();
    // A QPointer turns null when its widget is destroyed, so it can be tested after the deletion.
    // The second page is expected to survive, and a plain pointer is enough.
    QPointer<QWidget> first = pages->page(0);
    QWidget* second = pages->page(1);
    pages->goToPage(1);
    // Removing a page in front of the current one keeps the same page current, so its index drops
    // from 1 to 0.
    pages->deletePageAtIndex(0);
    QVERIFY2(!first, "the page went back to the annotation service");
    QCOMPARE(pages->getAllPagesCount(), 2);
    QCOMPARE(pages->getCurrentPageIndex(), 0);
    QCOMPARE(pages->page(0), second);

    // Deleting the current page picks no neighbour: one page remains, but the index is -1 and
    // nothing is shown. Going to the next page from -1 lands on 0 and shows it.
    pages->deleteCurrentPage();
    QCOMPARE(pages->getAllPagesCount(), 1);
    QCOMPARE(pages->getCurrentPageIndex(), -1);
    QVERIFY2(!pages->page(0)->isVisibleTo(pages->holder()), "no page is shown");
    pages->nextPage();
    QCOMPARE(pages->getCurrentPageIndex(), 0);
    QVERIFY(pages->page(0)->isVisibleTo(pages->holder()));
    pages->deletePageAtIndex(5);
    QCOMPARE(pages->getAllPagesCount(), 1);
    pages->release();
}

void TestWhiteboard::undoStopsAtPageChanges()
{
    makeScreen();
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    screen->toolBar()->btnFreehand->click();
    ModesDrawing::line(currentPage(), QPointF(50, 50), QPointF(200, 120));
    QVERIFY(screen->toolBar()->btnUndo->isEnabled());
    screen->addPage();
    QVERIFY2(!screen->toolBar()->btnUndo->isEnabled(), "undo never crosses a page change");
    // The new page takes the tool the teacher has chosen.
    ModesDrawing::line(currentPage(), QPointF(50, 50), QPointF(200, 120));
    // One item proves two things: the freehand tool still draws after the page change, and the
    // first page's line is not in this page's scene.
    QCOMPARE(itemsOf(currentPage()).size(), 1);
    QVERIFY(screen->toolBar()->btnUndo->isEnabled());
    screen->previousPage();
    // The first page still has its line, yet undo stays off on return, so the history is dropped
    // at a page change and not kept for each page.
    QVERIFY(!screen->toolBar()->btnUndo->isEnabled());
}

void TestWhiteboard::freshPageCapturesWhite()
{
    makeScreen(QSize(900, 640));
    // The capture is taken without starting the whiteboard mode, so it depends only on the page
    // set and its layout.
    const QImage page = screen->pageSet()->capture();
    QCOMPARE(page.size(), screen->pageHolder()->size());
    QCOMPARE(page.size(), QSize(900, 640 - ModeScreen::ViewBarHeight - screen->toolBar()->height()));
    // The points are the top left corner, the middle and the bottom right corner; 899 is the last
    // column of a page 900 wide. An unpainted edge would show at one of the corners.
    for (QPoint p : {QPoint(0, 0), QPoint(450, 300), QPoint(899, page.height() - 1)})
        QCOMPARE(page.pixelColor(p), QColor(Qt::white));
}

// --- screen ----------------------------------------------------------------------------------------

void TestWhiteboard::pageLabelAndButtons()
{
    makeScreen();
    // QCOMPARE returns from the lambda only, so a failed check marks the test as failed while the
    // following steps still run.
    auto check = [this](int count, int current, const char* label, bool previous, bool next) {
        const PageState s = state();
        QCOMPARE(s.count, count);
        QCOMPARE(s.current, current);
        QCOMPARE(s.label, QString::fromLatin1(label));
        QCOMPARE(s.previous, previous);
        QCOMPARE(s.next, next);
    };
    check(1, 0, "1/1", false, false);
    screen->topBar()->btnAddPage->click();
    screen->topBar()->btnAddPage->click();
    check(3, 2, "3/3", true, false);
    screen->topBar()->btnPrePage->click();
    check(3, 1, "2/3", true, true);
    // From index 1 this goes back to 0, and the added page then becomes index 1 of 4. That gives
    // "2/4" with a page on both sides, so both buttons are enabled.
    screen->topBar()->btnPrePage->click();
    screen->topBar()->btnAddPage->click();
    check(4, 1, "2/4", true, true);
    screen->topBar()->btnNextPage->click();
    check(4, 2, "3/4", true, true);

    // The module's page operations are inert.
    QVERIFY(!module->addNewPage() && !module->removeCurrentPage() && !module->gotoNextPage()
            && !module->gotoPrevPage());
    check(4, 2, "3/4", true, true);
}

void TestWhiteboard::camerasAtTheStart()
{
    makeScreen();
    ModesFakeCamera main(0, QStringLiteral("main")), sub(2, QStringLiteral("sub")), third(0, QStringLiteral("third"));
    FakeVisionMain& controller = FakeVisionMain::instance();
    controller.cameras[0] = &main;
    controller.cameras[1] = &sub;
    controller.cameras[2] = &third;
    QSignalSpy started(module, &WhiteboardUIIntf::whiteboardModeStarted);
    module->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    // Coming from the live view, the main and second cameras are each held before their slot is
    // stopped. The order matters in this comparison, and slot 2 gets neither call.
    QCOMPARE(controller.calls, (QStringList{"holdMain main", "stop 0", "holdPip sub", "stop 1"}));
    QVERIFY2(controller.cameras[2], "the third camera keeps running");
    QCOMPARE(started.size(), 1);
    QVERIFY(module->isWhiteboardStart());
    QVERIFY2(screen->toolBar()->btnSelect->isChecked(), "the whiteboard starts with the select tool");

    controller.calls.clear();
    // The first two slots are filled again so that the second start meets the same cameras. Coming
    // from the comparison, it stops slots 0, 1 and 2 and holds none.
    controller.cameras[0] = &main;
    controller.cameras[1] = &sub;
    module->startWhiteboardMode(WhiteboardUIIntf::FromImageComparsion);
    QCOMPARE(controller.calls, (QStringList{"stop 0", "stop 1", "stop 2"}));
    // A start while the mode is already running still sends the signal.
    QCOMPARE(started.size(), 2);
}

void TestWhiteboard::pagesOutliveAVisit()
{
    makeScreen();
    QSignalSpy ended(module, &WhiteboardUIIntf::whiteboardModeEnd);
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    screen->addPage();
    screen->toolBar()->btnFreehand->click();
    ModesDrawing::line(currentPage(), QPointF(40, 40), QPointF(300, 200));
    QWidget* drawn = currentPage();

    screen->topBar()->btnStandard->click();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!screen->isWhiteboardStart());
    // The second visit comes back to the page that was current, with the same widget and its line,
    // instead of beginning with a new set.
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    QCOMPARE(state().label, QStringLiteral("2/2"));
    QCOMPARE(currentPage(), drawn);
    QCOMPARE(itemsOf(drawn).size(), 1);

    // On to the comparison: the comparison module starts, no end signal.
    ImageComparsionIntf* comparison = acquireImageComparsionImpl();
    screen->topBar()->btnSideBySide->click();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!screen->isWhiteboardStart());
    // This test took its own reference to the comparison module, and cleanup releases only the
    // whiteboard's.
    comparison->release();
}

void TestWhiteboard::droppedPictures()
{
    makeScreen();
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    file.open(QIODevice::WriteOnly);
    file.write("plain words");
    file.close();
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString picture = dir.filePath(QStringLiteral("leaf.png"));
    image.save(picture);

    QMimeData data;
    // The text file comes first, so the test also shows that a refused file does not stop the
    // picture after it from being added.
    data.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(picture)});
    QDropEvent event(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // QWidget makes event protected while QObject has it public, so the cast lets the test deliver
    // the drop directly.
    static_cast<QObject*>(screen)->event(&event);
    QVERIFY(!event.isAccepted());
    const QList<QGraphicsItem*> items = itemsOf(currentPage());
    QCOMPARE(items.size(), 1);
    const QSizeF size = items.first()->boundingRect().size();
    // The bounding rectangle may be slightly larger than the picture, so 2 pixels of difference
    // are allowed on each side length.
    QVERIFY2(qAbs(size.width() - 80) <= 2 && qAbs(size.height() - 60) <= 2, "the picture at its own size");
    // The message may come only after the event loop has run, so the test waits for it. One
    // message is expected for the whole drop.
    QTRY_COMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("You can only drag image files."));
}

// A start that finds no screen asks the host's provider for one, once, and
// goes on on the screen made, which offers pushing when the class takes it.
void TestWhiteboard::screenComesWithTheFirstStart()
{
    // The host is built here instead of through makeScreen, because the module must have no screen
    // at the first start. Without a provider that start sends no signal.
    host = std::make_unique<QWidget>();
    host->resize(1024, 700);
    host->show();
    module = acquireWhiteboardUIImpl();
    QSignalSpy started(module, &WhiteboardUIIntf::whiteboardModeStarted);
    module->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    QCOMPARE(started.size(), 0);

    // Set before the screen exists, so the new screen has to read the setting when it is made and
    // cannot rely on a later change.
    ModesFakeClass::instance().setPushDataEnabled(true);
    int asked = 0;
    module->setScreenProvider([&] {
        ++asked;
        screen = static_cast<WhiteboardWidget*>(module->allocateWhiteboardWidget(host.get()));
        screen->setGeometry(host->rect());
    });
    module->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    QCOMPARE(asked, 1);
    QVERIFY(screen);
    QCOMPARE(started.size(), 1);
    QVERIFY(module->isWhiteboardStart());
    QVERIFY2(screen->topBar()->btnPushImage->isEnabled(), "the class takes pushed pictures");

    module->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    QCOMPARE(asked, 1);
    QCOMPARE(static_cast<WhiteboardUIImpl*>(module)->screens().size(), 1);
    // The provider refers to a local counter by reference, so it must be removed before this
    // function returns.
    module->setScreenProvider({});
    ModesFakeClass::instance().setPushDataEnabled(false);
}

void TestWhiteboard::moduleCountsAndInertPages()
{
    WhiteboardUIIntf* first = acquireWhiteboardUIImpl();
    QCOMPARE(acquireWhiteboardUIImpl(), first);
    QVERIFY(!first->isWhiteboardStart());
    QVERIFY(!first->addNewPage());
    // Both acquires gave the same object but each counted, so two releases are needed to bring the
    // count to 0.
    first->release();
    first->release();
    QCOMPARE(WhiteboardUIImpl::useCount(), 0);

    makeScreen();
    auto* impl = static_cast<WhiteboardUIImpl*>(module);
    QCOMPARE(impl->screens().size(), 1);
    QSignalSpy enter(module, &WhiteboardUIIntf::requestEnterFullScreenMode);
    QSignalSpy leave(module, &WhiteboardUIIntf::requestLeaveFullScreenMode);
    QSignalSpy recording(module, &WhiteboardUIIntf::fullScreenRecordingRequest);
    // The same button asks to enter and then to leave, so two clicks give one signal of each kind.
    screen->topBar()->btnFullScreen->click();
    screen->topBar()->btnFullScreen->click();
    QCOMPARE(enter.size(), 1);
    QCOMPARE(leave.size(), 1);
    screen->toolBar()->btnFullScreenRecording->click();
    QCOMPARE(recording.size(), 1);
    module->enterFullScreen();
    QVERIFY(screen->isFullScreenMode());
    // In full screen the page area covers the whole screen, including the space of the bars, and
    // the page is resized with it.
    QCOMPARE(screen->pageHolder()->geometry(), screen->rect());
    QCOMPARE(currentPage()->size(), screen->size());
}

void TestWhiteboard::captureOfThePage()
{
    VelorDataManager broker;
    // Only the path is composed here; the folder itself has to be made by the calls under test.
    const QString target = folder.filePath(QStringLiteral("board"));
    QCOMPARE(broker.setVisionCaptureData(QStringLiteral("Board"), target, true, false, QStringLiteral("png"), 0), 0);
    makeScreen();
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    screen->toolBar()->btnFreehand->click();
    ModesDrawing::line(currentPage(), QPointF(100, 100), QPointF(500, 300));
    screen->toolBar()->btnFullScreenCapture->click();
    const QStringList files = QDir(target).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QImage picture = QImageReader(QDir(target).filePath(files.first())).read();
    QCOMPARE(picture.size(), screen->pageHolder()->size());
    // The line from (100, 100) to (500, 300) has its middle at (300, 200). The point (300, 400)
    // lies well below it and must have stayed white.
    QVERIFY(darkNear(picture, QPoint(300, 200)));
    QCOMPARE(picture.pixelColor(300, 400), QColor(Qt::white));
    QVERIFY(prompt->asked.isEmpty());
}

void TestWhiteboard::pushAndPrint()
{
    makeScreen();
    screen->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
    QVERIFY(!screen->topBar()->btnPushImage->isEnabled());
    // The screen already exists here, so its button has to follow the change. A click on a
    // disabled button would do nothing and no picture would be pushed.
    ModesFakeClass::instance().setPushDataEnabled(true);
    screen->topBar()->btnPushImage->click();
    QCOMPARE(ModesFakeClass::instance().pushed.size(), 1);
    QCOMPARE(ModesFakeClass::instance().pushed.first().size(), screen->pageHolder()->size());
    QVERIFY(screen->pushBar()->isVisible());
    // The progress bar goes away by itself after a while, hence a check that waits.
    QTRY_VERIFY(!screen->pushBar()->isVisible());
    ModesFakeClass::instance().setPushDataEnabled(false);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("board.pdf"));
    // Sends the print to a PDF file instead of a real printer. The path is captured by value
    // because the screen keeps the function, and the local printer is gone when it returns, before
    // the file is read.
    screen->setPrinter([pdf](const QImage& picture) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printQImageTo(printer, picture);
    });
    module->printWhiteboardImage();
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // Counts the page objects in the PDF. The name may be followed by a line break or a space, and
    // including that character keeps "/Type /Pages", the page tree, out of the count.
    QCOMPARE(data.count("/Type /Page\n") + data.count("/Type /Page "), 1);
}

QTEST_MAIN(TestWhiteboard)
#include "tst_whiteboard.moc"
