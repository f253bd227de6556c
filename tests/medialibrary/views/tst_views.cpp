// File cells and the explorer views: type filters, listings and monitor
// reports reaching the grid, in-place rename (suffix kept, taken and pasted
// names refused), the context menu by selection, opening, keys, drops, and
// the folder and search panels.

#include "AccessibleItems.h"
#include "FileNameEdit.h"
#include "MEBaseGraphicsItem.h"
#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "MESearchThumbnailView.h"
#include "METhumbnailView.h"
#include "MEPopupMessageCenter.h"
#include "MEViewWidget.h"
#include "MediaTestSupport.h"
#include "PanelWidget.h"
#include "PlatformUtils.h"
#include "SearchPanelWidget.h"
#include "ThumbnailViewObserver.h"
#include "UQScrollArea.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

#include <sys/stat.h>

using namespace MediaTest;

namespace {
// Both openers append here and init() empties it before each data row, so a test can compare the
// whole list and thereby also prove that nothing was opened twice.
QStringList g_opened;
// Answers true, as if a program had taken the path, without starting one. initTestCase() puts it
// in place for the whole run, and a test that swaps it must put it back.
bool recordOpen(const QString& path)
{
    g_opened.append(path);
    return true;
}
// A machine without a desktop opener: nothing takes the path.
bool openNothing(const QString& path)
{
    g_opened.append(path);
    return false;
}

// Keeps one entry per call, not a flat list of files: an upload of two files is a single inner
// list of two paths. This lets a test tell one request for two files from two requests.
struct RecordingObserver : ThumbnailViewObserver
{
    QStringList browsed;
    QList<QStringList> uploads;
    void revBrowseFolderRequest(QString path) override { browsed.append(path); }
    void revUploadRequest(QStringList paths) override { uploads.append(paths); }
};

// Returns the texts in menu order, so a comparison checks the order too. With enabledOnly the
// greyed entries drop out, which separates "not in the menu" from "there but disabled".
QStringList menuTexts(QMenu* menu, bool enabledOnly = false)
{
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!enabledOnly || action->isEnabled())
            texts.append(action->text());
    }
    return texts;
}

// Maps a grid index to a point on the canvas, three cells to a row, each 110 wide and 100 high:
// index 4 is column 1, row 1, hence (165, 150). It holds only for a grid three cells wide and not
// scrolled, which is why views are sized to 330 before it is used.
QPoint centre(int index)
{
    return QPoint((index % 3) * 110 + 55, (index / 3) * 100 + 50);
}

// No modifier key is held, yet clicks on several cells add up to a selection, and a click on a
// selected cell takes it out again. The tests below build their selections on that.
void click(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// Sends the enter event before the drop, the order a real drag has. Both go through sendEvent, so
// the widget's handlers have finished when this returns. The events only point to the mime data
// and do not own it, hence the delete comes last.
void drop(QWidget* widget, const QList<QUrl>& urls, QPoint at)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dropped);
    delete data;
}
}

// Qt Test calls init() and cleanup() around each data row, so a row starts with an empty folder,
// no recorded boxes and no opened paths. The file manager is the one thing carried over. Tests
// that list a folder build their view first, set its filter if any, and then call list(), which
// feeds the view through the manager.
class TestViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelsFilterByType_data();
    void panelsFilterByType();
    void listingShowsNamesOrderAndKinds_data();
    void listingShowsNamesOrderAndKinds();
    void newFileInTheFolderOnShowAppears();
    void renameThroughTheEditor_data();
    void renameThroughTheEditor();
    void namesElideInTheMiddleWithTheWholeNameAsToolTip();
    void namesThatDifferInTheMiddleStayApart_data();
    void namesThatDifferInTheMiddleStayApart();
    void cellsAreAccessibleItemsWithTheirMenu();
    void farCellsFollowTheFolderBeforeTheyAreShown();
    void menuFollowsSelection();
    void renameFromMenuEditsFirstSelected();
    void returnOpensFirstSelected();
    void noProgramToOpenIsToldToTheTeacher_data();
    void noProgramToOpenIsToldToTheTeacher();
    void homeScrollsToTheTop();
    void wheelNotchScrollsAboutOneRow_data();
    void wheelNotchScrollsAboutOneRow();
    void pageKeysScrollAScreenful();
    void dropsCopyAndListWhatWasSkipped();
    void panelBarAndBack();
    void folderTitleUsesTheRoomOfItsFirstShowing();
    void searchPanelLines_data();
    void searchPanelLines();
    void searchPanelRefusesEmptyKeywordAndShowsBusy();

private:
    // Names may hold slashes, as in "shown/Album". The result belongs to the current row's folder
    // only: after the next init() the same name gives a different path.
    QString path(const QString& name) const { return dir->path() + QLatin1Char('/') + name; }
    // Lists `folder` into `view` through the file manager.
    void list(const QString& folder);
    // Writes `names` into the folder, shows `view` listing it and waits for
    // the grid to hold them all.
    bool showListed(METhumbnailView& view, const QStringList& names);
    MEViewWidget* canvasOf(METhumbnailView& view) { return view.canvas(); }

    // Collects the message boxes asked for instead of having a person answer them. As init()
    // empties the list, first() is a box of the row being run.
    RecordingPrompt prompt;
    // Replacing the pointer deletes the previous temporary folder with its contents. The manager
    // must have stopped browsing that folder by then, which cleanup() sees to.
    std::unique_ptr<QTemporaryDir> dir;
    MEFileManager* manager = nullptr;
};

// Runs once, before any test. The accessible interfaces are installed before the first grid
// exists, and the recording opener is set so that no test launches a real program on the machine.
void TestViews::initTestCase()
{
    AccessibleItems::install();
    manager = MEFileManager::acquireInst();
    setFileOpener(recordOpen);
}

// Clears what the last row recorded and gives the row a fresh folder. An invalid folder fails the
// row here, before paths are built on it.
void TestViews::init()
{
    prompt.asked.clear();
    g_opened.clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Runs after a failed test as well, when the test's own views are already gone. The manager goes
// on watching a folder after its listing is complete, so without this the reports about one row's
// folder could run into the next row.
void TestViews::cleanup()
{
    manager->stopBrowseFolder();
}

// Returns once the listing is complete and the batches have been delivered, so a caller may read
// the grid at once. A failed check in here marks the test as failed but returns only from this
// helper, and the caller goes on.
void TestViews::list(const QString& folder)
{
    // The spy is made before browsing starts, so a completion sent from within startBrowseFolder()
    // is recorded too.
    QSignalSpy complete(manager, &MEFileManager::browsingComplete);
    QCOMPARE(manager->startBrowseFolder(folder, false), 0);
    // wait() answers true only for a signal that arrives while it is waiting. If the completion
    // came earlier it times out with false, and the second condition then accepts the signal
    // already recorded.
    QVERIFY(complete.wait(5000) || !complete.isEmpty());
    // The queued batches reach the views before the completion does.
    QCoreApplication::processEvents();
}

// Gives false when a file cannot be written or the grid does not reach the count in five seconds,
// so callers wrap it in QVERIFY. The count must match exactly: the folder may hold nothing but
// these names, and none that the view's filter leaves out. The width of 330 makes the three
// columns centre() reckons with.
bool TestViews::showListed(METhumbnailView& view, const QStringList& names)
{
    for (const QString& name : names) {
        if (!writeFile(path(name)))
            return false;
    }
    view.resize(330, 300);
    view.show();
    list(dir->path());
    return QTest::qWaitFor([&] { return view.canvas()->count() == names.size(); }, 5000);
}

// Folders pass in the image and the video panel but not in the one without files. "b.PNG" shows
// that the case of a suffix does not matter, and notes.txt, which the test also writes, must turn
// up in no row.
void TestViews::panelsFilterByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("image panel") << int(PanelWidget::ImagePanel) << QStringList{"Album", "a.jpg", "b.PNG"};
    QTest::newRow("video panel") << int(PanelWidget::VideoPanel) << QStringList{"Album", "clip.mov"};
    QTest::newRow("no files") << int(PanelWidget::NoFilesPanel) << QStringList{};
}

void TestViews::panelsFilterByType()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    for (const char* name : {"a.jpg", "b.PNG", "clip.mov", "notes.txt"})
        QVERIFY(writeFile(path(QString::fromLatin1(name))));
    QVERIFY(QDir().mkpath(path("Album")));
    PanelWidget panel{PanelWidget::PanelType(type)};
    list(dir->path());
    UQViewWidget* grid = panel.thumbnailView()->viewWidget();
    QStringList names;
    for (int i = 0; i < grid->count(); ++i)
        names.append(QFileInfo(static_cast<MEBaseGraphicsItem*>(grid->itemAt(i))->getFilePath()).fileName());
    // Compared without waiting, because list() has already run the event loop. For the empty row
    // this matters: waiting for zero cells would succeed before anything had arrived.
    QCOMPARE(names, shown);
}

void TestViews::listingShowsNamesOrderAndKinds_data()
{
    // Shown as "name kind" (0 folder, 1 image, 2 video, 4 other), grid order.
    QTest::addColumn<unsigned int>("filter");
    QTest::addColumn<QStringList>("shown");
    // Folders stand before files whatever their names. Within each group case is ignored, so
    // "Album" precedes "beta" and "clip.mov" precedes "Clip2.MOV"; where only case differs, the
    // capital comes first, as "A.jpg" before "a.jpg".
    const QStringList folders{"Album 0", "beta 0"};
    const QStringList images{"A.jpg 1", "a.jpg 1", "b.JPEG 1", "c.jiff 1", "d.tif 1", "e.TIFF 1", "f.png 1",
                             "g.gif 1", "h.bmp 1", "Élève.png 1"};
    // With all bits set, each kind is shown. The last suffix decides: "photo.jpg.txt" is kind 4,
    // not an image, and so are names without a suffix or with a bare dot at the end. Of the movie
    // names only those in .mov count as video; "clip3.mp4" is kind 4.
    QTest::newRow("everything") << 0xFFFFFFFFu
                                << folders + QStringList{"A.jpg 1", "a.jpg 1", "archive.tar.gz 4", "b.JPEG 1",
                                                         "c.jiff 1", "clip.mov 2", "Clip2.MOV 2", "clip3.mp4 4",
                                                         "d.tif 1", "e.TIFF 1", "f.png 1", "g.gif 1", "h.bmp 1",
                                                         "notes.txt 4", "photo.jpg.txt 4", "README 4", "trailing. 4",
                                                         "Élève.png 1"};
    QTest::newRow("image page") << (MEFileKinds::FolderBit | MEFileKinds::ImageBit) << folders + images;
    QTest::newRow("video page") << (MEFileKinds::FolderBit | MEFileKinds::VideoBit)
                                << folders + QStringList{"clip.mov 2", "Clip2.MOV 2"};
    QTest::newRow("images alone") << unsigned(MEFileKinds::ImageBit) << images;
    // The folder bit is a bit like the others: without it the two folders vanish, here and in the
    // row before.
    QTest::newRow("other files alone") << unsigned(MEFileKinds::OtherBit)
                                       << QStringList{"archive.tar.gz 4", "clip3.mp4 4", "notes.txt 4",
                                                      "photo.jpg.txt 4", "README 4", "trailing. 4"};
}

// A folder with every sort of entry a teacher's folder may hold, listed into
// a grid: which entries are shown, in which order, as which kind, and the
// same names on the accessibility bus.
void TestViews::listingShowsNamesOrderAndKinds()
{
    QFETCH(unsigned int, filter);
    QFETCH(QStringList, shown);
    // The names inside Album and beta must not appear, since a listing shows one level only.
    // Hidden entries are in no row either, not even in the one with all filter bits set.
    for (const char* name : {"a.jpg", "A.jpg", "b.JPEG", "c.jiff", "d.tif", "e.TIFF", "f.png", "g.gif", "h.bmp",
                             "clip.mov", "Clip2.MOV", "clip3.mp4", "notes.txt", "README", "photo.jpg.txt",
                             "archive.tar.gz", "trailing.", "Élève.png", ".hidden.jpg", ".hidden folder/x.jpg",
                             "Album/inside.jpg", "beta/inside.mov"})
        QVERIFY(writeFile(path(QString::fromUtf8(name))));
    // Links are not followed and special files are no files here.
    QVERIFY(QFile::link(path("a.jpg"), path("link.jpg")));
    QVERIFY(QFile::link(path("Album"), path("link to Album")));
    // The pipe bears an image's suffix, so only its file type can keep it out of the listing; the
    // links above are named and placed with the same aim. encodeName turns the path into the bytes
    // the system call expects.
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);

    METhumbnailView view;
    view.setFileTypeFilters(filter);
    view.resize(330, 300);
    view.show();
    list(dir->path());
    MEViewWidget* grid = canvasOf(view);
    QTRY_COMPARE(grid->count(), shown.size());
    // The accessible children are read by the grid's own index, so child i has to speak the name
    // of cell i. A different order on the bus would fail the last comparison even if the set of
    // names were right.
    QAccessibleInterface* bus = QAccessible::queryAccessibleInterface(grid);
    QStringList cells;
    QStringList fileNames;
    QStringList spoken;
    for (int i = 0; i < grid->count(); ++i) {
        auto* cell = qobject_cast<MEBaseGraphicsItem*>(grid->itemAt(i));
        QVERIFY(cell);
        // The path is checked against the folder plus the shown name, so a cell cannot display one
        // file while it acts on another.
        QCOMPARE(cell->getFilePath(), path(cell->fileName()));
        cells.append(QStringLiteral("%1 %2").arg(cell->fileName()).arg(cell->getFileType()));
        fileNames.append(cell->fileName());
        spoken.append(bus->child(i)->text(QAccessible::Name));
    }
    QCOMPARE(cells, shown);
    QCOMPARE(spoken, fileNames);
}

// Both changes are made on disk behind the view's back, after the listing is complete. The grid
// can learn of them only from the manager's folder monitor, hence the waits of up to five seconds
// for the count to go 1, 2, 1.
void TestViews::newFileInTheFolderOnShowAppears()
{
    QVERIFY(writeFile(path("first.jpg")));
    PanelWidget panel(PanelWidget::ImagePanel);
    list(dir->path());
    UQViewWidget* grid = panel.thumbnailView()->viewWidget();
    QCOMPARE(grid->count(), 1);
    QVERIFY(writeFile(path("captured.jpg")));
    QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 2, 5000);
    QVERIFY(QFile::remove(path("first.jpg")));
    QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 1, 5000);
}

// The typed text never includes the suffix; ".jpg" is added to it. "taken" therefore collides with
// the existing taken.jpg. Refused names and a blank one leave the file as it was, but only the
// refused ones raise a message.
void TestViews::renameThroughTheEditor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("suffix kept") << "lesson 1" << "lesson 1.final.jpg" << QString();
    QTest::newRow("case alone is a new name") << "Report.Final" << "Report.Final.jpg" << QString();
    QTest::newRow("taken name") << "taken" << "report.final.jpg" << "File already exists";
    QTest::newRow("pasted path") << "../x" << "report.final.jpg" << "File name cannot contain the following characters:";
    QTest::newRow("pasted leading dot") << ".hidden" << "report.final.jpg" << "File name cannot contain the following characters:";
    QTest::newRow("blank keeps the name") << "   " << "report.final.jpg" << QString();
    // The file system's limit is 255 bytes of UTF-8, the suffix included.
    QTest::newRow("140 Cyrillic letters") << QString(140, QChar(0x0416)) << "report.final.jpg"
                                          << "A file name, its extension included, may be at most 255 bytes long";
    // The letter U+0416 takes two bytes in UTF-8: 125 of them and ".jpg" make 254 bytes, which
    // fits, while 140 make 284. Both are below the editor's limit of 252 characters, so only a
    // count of bytes tells them apart.
    QTest::newRow("125 Cyrillic letters") << QString(125, QChar(0x0416)) << QString(125, QChar(0x0416)) + ".jpg"
                                          << QString();
}

void TestViews::renameThroughTheEditor()
{
    QFETCH(QString, typed);
    QFETCH(QString, expectedFile);
    QFETCH(QString, message);
    QVERIFY(writeFile(path("report.final.jpg")));
    QVERIFY(writeFile(path("taken.jpg")));
    METhumbnailView view;
    view.resize(330, 300);
    view.show();
    list(dir->path());
    MEViewWidget* grid = canvasOf(view);
    QTRY_COMPARE(grid->count(), 2);
    // Index 0 is report.final.jpg, as "report" sorts before "taken". The editor then offers the
    // name without its last suffix alone, so the inner ".final" stays editable.
    grid->startRename(0);
    FileNameEdit* editor = grid->renameEditor();
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("report.final"));
    QCOMPARE(editor->maxLength(), 252);
    // As pasted: the editor's key filter does not see it.
    editor->setText(typed == "lesson 1" ? "lesson 1.final" : typed);
    grid->finishEditing();
    QVERIFY(!editor->isVisible());
    const QString expected = typed == "lesson 1" ? "lesson 1.final.jpg" : expectedFile;
    // Checked without waiting: the file on disk is renamed by the time finishEditing() returns. On
    // failure the message lists what the folder really holds.
    QVERIFY2(QFileInfo::exists(path(expected)), qPrintable(QDir(dir->path()).entryList().join(',')));
    QTRY_COMPARE(static_cast<MEBaseGraphicsItem*>(grid->itemAt(0))->getFilePath(), path(expected));
    // The monitor's report of the folder's change comes before the one of a
    // file written later; the renamed cell is then still listed once.
    QVERIFY(writeFile(path("later.jpg")));
    // Three cells are the renamed file, taken.jpg and later.jpg. A cell left under the old name,
    // or a second one for the new name, would make four.
    QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 3, 5000);
    QStringList shown;
    for (int i = 0; i < grid->count(); ++i)
        shown.append(static_cast<MEBaseGraphicsItem*>(grid->itemAt(i))->fileName());
    QCOMPARE(shown.count(QFileInfo(expected).fileName()), 1);
    // Messages appear only after a delay, so an empty list right now would prove nothing. Waiting
    // 100 ms beyond the delay makes the absence of a box meaningful.
    if (message.isEmpty()) {
        QTest::qWait(MEPopupMessageCenter::ShowDelayMs + 100);
        QVERIFY(prompt.asked.isEmpty());
    } else {
        QVERIFY(waitForBoxes(prompt, 1));
        // Only the start of the text is compared, so the rows need not repeat what follows, such
        // as the characters listed after the colon.
        QVERIFY2(prompt.asked.first().message.text.startsWith(message), qPrintable(prompt.asked.first().message.text));
    }
}

// The two names differ only in the last digit before the suffix. Cutting off the end would make
// them look the same, so the shortened form must keep both that digit and ".jpg". No neighbours
// are passed here: shownName() has to manage this from the name alone.
void TestViews::namesElideInTheMiddleWithTheWholeNameAsToolTip()
{
    const QStringList files{"Capture12-18-2026 10-15-01.jpg", "Capture12-18-2026 10-15-02.jpg"};
    METhumbnailView view;
    QVERIFY(showListed(view, files));
    MEViewWidget* grid = canvasOf(view);
    // Measured with the grid's own font, since how much of a name fits depends on it.
    const QFontMetrics metrics(grid->font());
    QStringList shown;
    for (int i = 0; i < 2; ++i) {
        auto* cell = static_cast<MEBaseGraphicsItem*>(grid->itemAt(i));
        const QString name = MEBaseGraphicsItem::shownName(cell->fileName(), metrics);
        QVERIFY2(name.endsWith(QStringLiteral(".jpg")) && name.size() < cell->fileName().size(), qPrintable(name));
        shown.append(name);
        QCOMPARE(grid->toolTipAt(centre(i)), files.at(i));
    }
    QVERIFY2(shown.at(0) != shown.at(1), qPrintable(shown.join(" | ")));
    // With two files listed, the third place in the row is empty and must give no tool tip.
    QVERIFY(grid->toolTipAt(centre(2)).isEmpty());
}

void TestViews::namesThatDifferInTheMiddleStayApart_data()
{
    QTest::addColumn<QStringList>("names");
    QStringList minutes;
    // Ten names, for minutes 10 to 19, that share their start and their end: the two digits that
    // differ lie where a plain cut in the middle would remove them.
    for (int minute = 10; minute < 20; ++minute)
        minutes << QStringLiteral("Capture12-18-2026 10-%1-35.jpg").arg(minute);
    QTest::newRow("captures a minute apart") << minutes;
    // Once sorted, the middle name is the 18th at 10-15. It differs from the one before in the
    // minute and from the one after in the day, so its short form has to keep two separate places
    // apart.
    QTest::newRow("two days, same time") << QStringList{"Capture12-18-2026 10-14-35.jpg", "Capture12-19-2026 10-14-35.jpg",
                                                        "Capture12-18-2026 10-15-35.jpg"};
    QTest::newRow("movies") << QStringList{"Video12-18-2026 09-12-08.mov", "Video12-18-2026 11-47-08.mov",
                                           "Video12-18-2026 11-48-08.mov"};
    QTest::newRow("no suffix") << QStringList{"Recording of the lesson, part one", "Recording of the lesson, part two"};
    QTest::newRow("differ at the start") << QStringList{"A recording of the third lesson.mov",
                                                        "B recording of the third lesson.mov"};
    QTest::newRow("short names whole") << QStringList{"a.jpg", "b.jpg"};
    // U+1F438 and U+1F422 differ in their second UTF-16 unit only.
    QTest::newRow("beyond the BMP") << QStringList{QString::fromUtf8("Урок \U0001F438 лягушки, часть первая.jpg"),
                                                   QString::fromUtf8("Урок \U0001F422 лягушки, часть первая.jpg")};
}

// Checks shownName() directly first, on a sorted list, and then what a real grid paints. Each name
// is shortened knowing only the names next to it in order, yet all results must be distinct, not
// just adjacent ones.
void TestViews::namesThatDifferInTheMiddleStayApart()
{
    QFETCH(QStringList, names);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    const QFontMetrics metrics(QApplication::font());
    QSet<QString> shown;
    for (int i = 0; i < sorted.size(); ++i) {
        // The first and last name have one neighbour each, those between have two. Sorting puts
        // the names most alike side by side, so the neighbours are the ones a short form is
        // likeliest to be confused with.
        QStringList neighbours;
        if (i > 0)
            neighbours << sorted.at(i - 1);
        if (i + 1 < sorted.size())
            neighbours << sorted.at(i + 1);
        const QString name = MEBaseGraphicsItem::shownName(sorted.at(i), metrics, neighbours);
        QVERIFY2(metrics.horizontalAdvance(name) <= MEBaseGraphicsItem::NameStripWidth, qPrintable(name));
        // The two frogs and turtles of the last row are the pairs D83D DC38 and D83D DC22. A cut
        // between the halves would leave a lone surrogate, which this check rejects.
        QVERIFY2(name.isValidUtf16(), qPrintable(name)); // no character cut in half
        // A dot at position 0 or none at all (-1) means no suffix to keep, as in the row of
        // recordings.
        const int dot = sorted.at(i).lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            QVERIFY2(name.endsWith(sorted.at(i).mid(dot)), qPrintable(name));
        if (metrics.horizontalAdvance(sorted.at(i)) <= MEBaseGraphicsItem::NameStripWidth)
            QCOMPARE(name, sorted.at(i));
        shown.insert(name);
    }
    // The set drops duplicates, so its size falls below the number of names as soon as two short
    // forms coincide.
    QVERIFY2(shown.size() == names.size(), qPrintable(QStringList(shown.begin(), shown.end()).join(" | ")));

    // The grid hands each cell its neighbours: what it paints stays apart too.
    METhumbnailView view;
    QVERIFY(showListed(view, names));
    MEViewWidget* grid = canvasOf(view);
    // Painting happens inside grab(), so each cell drawn has its painted name when the loop below
    // reads it; no paint event has to be awaited.
    grid->grab();
    QSet<QString> painted;
    for (int i = 0; i < grid->count(); ++i) {
        auto* cell = static_cast<MEBaseGraphicsItem*>(grid->itemAt(i));
        if (cell->paintedName().isEmpty())
            continue; // below the fold: not painted
        painted.insert(cell->paintedName());
        // The painted form must be one computed above, which requires the grid to use the same
        // font and the same neighbours, and so the same order, as the direct calls did.
        QVERIFY(shown.contains(cell->paintedName()));
    }
    // Guards against a loop that passes because nothing was painted. Six is two full rows: of ten
    // names at least six must have been drawn, of two names both.
    QVERIFY(painted.size() >= qMin(int(names.size()), 6));
}

// A screen reader reaches one thumbnail, opens its context menu and renames
// it, through the accessible interfaces alone.
// A listing longer than the screen: the cells far below are made only when
// asked for, yet the grid counts them, they are accessible, and a file
// removed or renamed on disk leaves or changes its cell before it is shown.
void TestViews::farCellsFollowTheFolderBeforeTheyAreShown()
{
    METhumbnailView view;
    QStringList names;
    // The number is padded to three digits, so sorting by name equals sorting by number and index
    // 290 is Capture_290.jpg.
    for (int i = 0; i < 300; ++i)
        names.append(QStringLiteral("Capture_%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    QVERIFY(showListed(view, names));
    MEViewWidget* grid = canvasOf(view);
    // This has to come before the loops over itemAt(), because asking for a cell makes it.
    QVERIFY(!grid->isMade(290));
    QCOMPARE(grid->accessibleDescription(), QStringLiteral("300 items"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(list && list->childCount() >= 300);

    QVERIFY(QFile::remove(path("Capture_280.jpg")));
    QVERIFY(QFile::rename(path("Capture_290.jpg"), path("Later.jpg")));
    // The removal takes one away, the rename takes one and adds one: 300 becomes 299. The count
    // may already be 299 when only the removal has been reported, so it does not prove that the
    // rename has arrived; the wait for "Later.jpg" below does.
    QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 299, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(grid->accessibleDescription() == QStringLiteral("299 items"), 5000);
    names.removeAll("Capture_280.jpg");
    names.removeAll("Capture_290.jpg");
    names.append("Later.jpg");
    QStringList shown;
    // The lambda is called on each try and refills the list from scratch, so names from an earlier
    // try cannot linger. Both lists are sorted before they are compared: this checks which files
    // are there, not the grid's order.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            shown.clear();
            for (int i = 0; i < grid->count(); ++i)
                shown.append(static_cast<MEBaseGraphicsItem*>(grid->itemAt(i))->fileName());
            shown.sort();
            return shown.contains("Later.jpg");
        }(),
        5000);
    names.sort();
    QCOMPARE(shown, names);
    QAccessibleInterface* last = list->child(grid->count() - 1);
    QVERIFY(last && last->isValid());
    QCOMPARE(last->text(QAccessible::Name),
             static_cast<MEBaseGraphicsItem*>(grid->itemAt(grid->count() - 1))->fileName());
}

// Drives the grid as a screen reader would: find a cell, press it, open its menu, choose Rename.
// Each step is then checked on the grid itself, so the accessible tree and the widget cannot drift
// apart unnoticed.
void TestViews::cellsAreAccessibleItemsWithTheirMenu()
{
    METhumbnailView view;
    QVERIFY(showListed(view, {"a.jpg", "b.jpg", "c.jpg"}));
    MEViewWidget* grid = canvasOf(view);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    // At least three, not exactly three: the grid may expose further children after its cells. The
    // loops are bounded by the number of cells for the same reason.
    QVERIFY(list->childCount() >= 3);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* cell = list->child(i);
        QVERIFY(cell && cell->isValid());
        QCOMPARE(cell->role(), QAccessible::ListItem);
        QCOMPARE(cell->parent()->object(), grid);
        QCOMPARE(list->indexOfChild(cell), i);
        QVERIFY(cell->state().selectable && !cell->state().selected);
        // Accessible rectangles are in screen coordinates, so the cell's place on the canvas is
        // mapped to the screen before the comparison.
        QCOMPARE(cell->rect(), QRect(grid->mapToGlobal(grid->itemGeometry(i).topLeft()), UQGraphicsItem::ItemSize));
        names.append(cell->text(QAccessible::Name));
    }
    QCOMPARE(names, (QStringList{"a.jpg", "b.jpg", "c.jpg"}));

    QAccessibleInterface* second = list->child(1);
    QVERIFY(second->actionInterface());
    QCOMPARE(second->actionInterface()->actionNames(),
             (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}));
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(grid->getSelectedItems(), QList<int>{1});
    QVERIFY(second->state().selected);
    // A second press soon after is a click of its own: it opens nothing.
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(g_opened.isEmpty());
    // Presses toggle: the first selected the cell, the second took it out again, and this third
    // one selects it once more. The menu below needs that selection to offer all four entries.
    second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    second->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(grid->contextMenu()->isVisible());
    // The menu is a window of its own, not a child of the grid, so it is looked for among the
    // application's children, where a screen reader would meet it.
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* menu = nullptr;
    for (int i = 0; i < app->childCount(); ++i) {
        if (app->child(i)->object() == grid->contextMenu())
            menu = app->child(i);
    }
    QVERIFY2(menu, "the context menu is not in the application's tree");
    QAccessibleInterface* rename = nullptr;
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        items.append(menu->child(i)->text(QAccessible::Name));
        if (items.last() == QLatin1String("Rename"))
            rename = menu->child(i);
    }
    QCOMPARE(items, (QStringList{"Preview", "Upload", "Delete", "Rename"}));
    // The spy is in place before the press and is read right after it: the choice must reach the
    // menu within doAction() itself.
    QSignalSpy triggered(grid->contextMenu(), &QMenu::triggered);
    rename->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The menu closes as a mouse choice closes it.
    QCOMPARE(triggered.size(), 1);
    QVERIFY(!grid->contextMenu()->isVisible());
    // (Without a window system the closing popup leaves no window with the
    // focus, which ends an edit at once; the journey screen_reader_rename
    // walks the same path on a display.) The editor is asked for again.
    QTRY_VERIFY(!grid->isRenaming());
    QCoreApplication::processEvents();
    grid->startRename(1);
    QTRY_VERIFY(grid->isRenaming());
    QCOMPARE(grid->renameEditor()->text(), QStringLiteral("b"));
    grid->renameEditor()->setText(QStringLiteral("board"));
    grid->finishEditing();
    QTRY_VERIFY(QFileInfo::exists(path("board.jpg")));
    // "board.jpg" sorts between "a.jpg" and "c.jpg", so the renamed cell is still child 1 and its
    // spoken name must have followed the rename.
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("board.jpg"));
    // Once the monitor has told of the folder's change, the new name is still
    // listed once.
    QVERIFY(writeFile(path("later.jpg")));
    QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 4, 5000);
    QCOMPARE(grid->getSelectedItems().size(), 0);
    QStringList shown;
    for (int i = 0; i < list->childCount() && i < grid->count(); ++i)
        shown.append(list->child(i)->text(QAccessible::Name));
    QCOMPARE(shown, (QStringList{"a.jpg", "board.jpg", "c.jpg", "later.jpg"}));
}

// arrangePopupMenu() fits the menu to the selection without opening it, so the entries can be read
// at once. With nothing selected, Delete and Rename are there but disabled; two images allow all
// four; a folder among them takes Preview and Upload away.
void TestViews::menuFollowsSelection()
{
    QVERIFY(writeFile(path("a.jpg")));
    QVERIFY(writeFile(path("b.jpg")));
    QVERIFY(QDir().mkpath(path("Album")));
    METhumbnailView view;
    view.resize(330, 300);
    view.show();
    list(dir->path());
    MEViewWidget* grid = canvasOf(view);
    QTRY_COMPARE(grid->count(), 3); // Album, a.jpg, b.jpg
    grid->arrangePopupMenu();
    QCOMPARE(menuTexts(grid->contextMenu()), (QStringList{"Delete", "Rename"}));
    QVERIFY(menuTexts(grid->contextMenu(), true).isEmpty());
    click(grid, centre(1));
    click(grid, centre(2));
    grid->arrangePopupMenu();
    QCOMPARE(menuTexts(grid->contextMenu(), true), (QStringList{"Preview", "Upload", "Delete", "Rename"}));
    click(grid, centre(0));
    grid->arrangePopupMenu();
    QCOMPARE(menuTexts(grid->contextMenu(), true), (QStringList{"Delete", "Rename"}));

    RecordingObserver observer;
    // Registering the same observer twice is deliberate: the upload below must still reach it as
    // one request, and one unregistration at the end has to be enough.
    view.regObserver(&observer);
    view.regObserver(&observer);
    // A second press on a cell within the double-click interval would open it.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The folder was selected last, so this click takes it out and leaves the two images to be
    // uploaded.
    click(grid, centre(0));
    grid->uploadSelectedFile();
    QCOMPARE(observer.uploads, (QList<QStringList>{{path("a.jpg"), path("b.jpg")}}));
    // The observer is declared after the view and so is destroyed before it; unregistering keeps
    // the view from holding a pointer to a dead object.
    view.unregObserver(&observer);
}

void TestViews::renameFromMenuEditsFirstSelected()
{
    METhumbnailView view;
    QVERIFY(showListed(view, {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    MEViewWidget* grid = canvasOf(view);
    // The cells are picked in the order 3, 1, 2, so the "b" expected below shows that the lowest
    // index is edited, not the cell clicked first.
    for (int index : {3, 1, 2})
        click(grid, centre(index));
    grid->renameFirstSelectedFile();
    QVERIFY(grid->getSelectedItems().isEmpty());
    QCOMPARE(grid->renameEditor()->text(), QStringLiteral("b"));
    // The second column starts at x = 110 and is 110 wide. The editor covers the name strip at the
    // foot of the cell: from y = 74, 25 high, it ends within the row's 100 pixels.
    QCOMPARE(grid->renameEditor()->geometry(), QRect(110, 74, 110, 25));
}

// "z-folder" comes before "a.jpg" because folders lead. With both selected, Return acts on the
// first alone, so the folder is browsed and no file is opened. The selection survives the key,
// which lets a single click leave just the image for the second half, done with the keypad's
// Enter.
void TestViews::returnOpensFirstSelected()
{
    QVERIFY(writeFile(path("a.jpg")));
    QVERIFY(QDir().mkpath(path("z-folder")));
    METhumbnailView view;
    view.resize(330, 300);
    view.show();
    list(dir->path());
    MEViewWidget* grid = canvasOf(view);
    QTRY_COMPARE(grid->count(), 2); // z-folder, a.jpg
    RecordingObserver observer;
    view.regObserver(&observer);
    click(grid, centre(0));
    click(grid, centre(1));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(observer.browsed, QStringList{path("z-folder")});
    QVERIFY(g_opened.isEmpty());
    click(grid, centre(0)); // the folder leaves the selection: the image is first
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(g_opened, QStringList{path("a.jpg")});
    view.unregObserver(&observer);
}

void TestViews::noProgramToOpenIsToldToTheTeacher_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double click") << "double click";
    QTest::newRow("Return") << "return";
    QTest::newRow("Preview") << "preview";
}

// Three ways of opening a file must end in the same message, and the opener must have been asked
// exactly once in each.
void TestViews::noProgramToOpenIsToldToTheTeacher()
{
    QFETCH(QString, how);
    METhumbnailView view;
    QVERIFY(showListed(view, {"lesson 1.jpg"}));
    MEViewWidget* grid = canvasOf(view);
    setFileOpener(openNothing);
    if (how == "double click") {
        // A double click reaches a widget after a first press and release, so these are sent
        // first. The single path expected in g_opened shows that the whole sequence opens the file
        // once.
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, centre(0));
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, centre(0));
        QTest::mouseDClick(grid, Qt::LeftButton, Qt::NoModifier, centre(0));
    } else {
        click(grid, centre(0));
        if (how == "return")
            QTest::keyClick(grid, Qt::Key_Return);
        else
            grid->previewSelectedFile();
    }
    // Put back before the comparisons: a failing one returns from the test, and the later tests
    // would otherwise run with an opener that refuses everything.
    setFileOpener(recordOpen);
    QCOMPARE(g_opened, QStringList{path("lesson 1.jpg")});
    // Read without waiting, since this box is asked for during the open attempt itself. The text
    // names the file without its folder.
    QCOMPARE(prompt.asked.size(), 1);
    const Prompt::Message& box = prompt.asked.first().message;
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QStringLiteral("No program on this computer could open \"lesson 1.jpg\"."));
}

void TestViews::homeScrollsToTheTop()
{
    METhumbnailView view;
    MEViewWidget* grid = canvasOf(view);
    for (int i = 0; i < 40; ++i)
        grid->addItem(new MultiSelectGraphicsItem(i));
    QSignalSpy scrolls(grid, &UQViewWidget::changeSliderOffSetRequest);
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Down);
    // Each key sends one request, so entry 0 belongs to Home and entry 1 to Down, and the second
    // argument is the one compared. Forty cells, three to a row, are 14 rows or 1400 pixels, less
    // than the 3000 Home asks for.
    QCOMPARE(scrolls.at(0).at(1).toInt(), -3000);
    QCOMPARE(scrolls.at(1).at(1).toInt(), 75);
}

void TestViews::wheelNotchScrollsAboutOneRow_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("expected");
    // A row is 100 px; a line a third of it.
    QTest::newRow("desktop default, 1 notch") << 3 << 1 << 99;
    QTest::newRow("desktop default, 3 notches") << 3 << 3 << 297;
    QTest::newRow("1 line a notch") << 1 << 1 << 33;
    QTest::newRow("6 lines a notch") << 6 << 1 << 198;
    // Two notches away from the user while already at the top: the offset must stay 0 and not turn
    // negative.
    QTest::newRow("back up") << 3 << -2 << 0;
}

// The expected offsets come from a line of 33 pixels, a third of a row rounded down: 3 lines make
// 99 a notch, and three notches 297. A remainder carried from notch to notch would show up in that
// last sum.
void TestViews::wheelNotchScrollsAboutOneRow()
{
    QFETCH(int, lines);
    QFETCH(int, notches);
    QFETCH(int, expected);
    // The lines per notch are a setting of the whole application, so the old value is kept and
    // restored before the offsets are compared.
    const int before = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(lines);
    METhumbnailView view;
    MEViewWidget* grid = canvasOf(view);
    for (int i = 0; i < 60; ++i) // 20 rows of 3
        grid->addItem(new MultiSelectGraphicsItem(i));
    view.resize(330, 300);
    view.show();
    // Until the layout has given the bar a range there is nothing to scroll and the offset would
    // stay 0. Twenty rows are 2000 pixels against a view of 300, so the bar has to become enabled.
    QTRY_VERIFY(view.scrollArea()->isScrollBarEnable(Qt::Vertical));
    for (int i = 0; i < qAbs(notches); ++i) {
        // Towards the user (negative) scrolls down. The canvas leaves the
        // notch to its parents, as Qt hands a real one up from the cell
        // under the pointer to the view that scrolls.
        const QPoint delta(0, notches > 0 ? -120 : 120);
        // Qt counts 120 units of angle for one notch of an ordinary wheel. The pixel delta is left
        // null, as for a mouse, so only the angle can determine the distance.
        QWheelEvent onCell(QPointF(centre(1)), grid->mapToGlobal(QPointF(centre(1))), QPoint(), delta, Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &onCell);
        QVERIFY(!onCell.isAccepted());
        const QPointF at = grid->mapTo(&view, QPointF(centre(1)));
        QWheelEvent onView(at, view.mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                           false);
        QApplication::sendEvent(&view, &onView);
    }
    QApplication::setWheelScrollLines(before);
    // The scroll area and the canvas each hold an offset; both must agree, or cells would be drawn
    // and hit in different places.
    QCOMPARE(view.scrollArea()->offset(Qt::Vertical), expected);
    QCOMPARE(grid->verticalOffset(), expected);
}

void TestViews::pageKeysScrollAScreenful()
{
    METhumbnailView view;
    MEViewWidget* grid = canvasOf(view);
    for (int i = 0; i < 60; ++i)
        grid->addItem(new MultiSelectGraphicsItem(i));
    view.resize(330, 300);
    view.show();
    QTRY_VERIFY(view.scrollArea()->isScrollBarEnable(Qt::Vertical));
    // The height is measured rather than taken as 300, since the area inside the view may be
    // smaller. Two screenfuls stay far from the end of the 2000 pixels, so the second Page Down is
    // not cut short.
    const int screen = view.scrollArea()->viewportSize().height();
    QVERIFY(screen > 200);
    QTest::keyClick(grid, Qt::Key_PageDown);
    QTRY_COMPARE(view.scrollArea()->offset(Qt::Vertical), screen);
    QTest::keyClick(grid, Qt::Key_PageDown);
    QTRY_COMPARE(view.scrollArea()->offset(Qt::Vertical), 2 * screen);
    QTest::keyClick(grid, Qt::Key_PageUp);
    QTRY_COMPARE(view.scrollArea()->offset(Qt::Vertical), screen);
    // The bar's own page (a click beside its handle) is a screenful too.
    QCOMPARE(view.scrollArea()->verticalBar()->pageStep(), screen);
}

// "elsewhere" lies next to the folder on show, not in it, so a file seen in "shown" can only have
// come from a drop.
void TestViews::dropsCopyAndListWhatWasSkipped()
{
    QVERIFY(QDir().mkpath(path("shown/Album")));
    QVERIFY(writeFile(path("shown/photo.jpg")));
    QVERIFY(writeFile(path("elsewhere/new.jpg"), "new"));
    QVERIFY(writeFile(path("elsewhere/into-album.jpg"), "album"));
    METhumbnailView view;
    view.resize(330, 300);
    view.show();
    list(path("shown"));
    MEViewWidget* grid = canvasOf(view);
    QTRY_COMPARE(grid->count(), 2); // Album, photo.jpg
    // On empty space: into the folder on show. A URL of the web and the folder
    // on show itself are skipped and listed.
    drop(grid, {QUrl::fromLocalFile(path("elsewhere/new.jpg")), QUrl("https://example.org/x.jpg"),
                QUrl::fromLocalFile(path("shown"))},
         QPoint(300, 250));
    // The copy is finished when drop() returns, so no wait is needed. The next check makes sure
    // the source is still there: the file is copied, not moved.
    QVERIFY(QFileInfo::exists(path("shown/new.jpg")));
    QVERIFY(QFileInfo::exists(path("elsewhere/new.jpg")));
    QVERIFY(waitForBoxes(prompt, 1));
    // One box covers the whole drop and names both skipped entries, while the valid file in the
    // same drop was copied all the same.
    const QString text = prompt.asked.first().message.text;
    QVERIFY2(text.contains("https://example.org/x.jpg") && text.contains("shown"), qPrintable(text));
    // On a folder cell: into that folder.
    drop(grid, {QUrl::fromLocalFile(path("elsewhere/into-album.jpg"))}, centre(0));
    // Album is still cell 0 after new.jpg has joined the grid, because folders come first.
    QVERIFY(QFileInfo::exists(path("shown/Album/into-album.jpg")));
}

// The bar shows when the current folder differs from the root. The paths are compared with their
// case, and they need not exist on disk.
void TestViews::panelBarAndBack()
{
    PanelWidget panel(PanelWidget::ImagePanel);
    QVERIFY(!panel.isBarShown());
    QSignalSpy browse(&panel, &PanelWidget::browseFolderRequest);
    panel.setRootFolderPath("/A");
    panel.setCurrentFolderPath("/a");
    // Two folders on Linux: the bar shows and Back goes up.
    QVERIFY(panel.isBarShown());
    panel.setCurrentFolderPath("/A/B");
    // cdup() only asks for the parent folder. The panel's own path stays "/A/B" until someone
    // answers the request by calling setCurrentFolderPath(), which the test then does itself.
    panel.cdup();
    QCOMPARE(browse.size(), 1);
    QCOMPARE(browse.first().first().toString(), QStringLiteral("/A"));
    QCOMPARE(panel.getCurrentFolderPath(), QStringLiteral("/A/B"));
    panel.setCurrentFolderPath("/A");
    QVERIFY(!panel.isBarShown());
    // At the root there is nowhere to go up to, so no second request may be sent.
    panel.cdup();
    QCOMPARE(browse.size(), 1);
}

// Root and current folder start out equal, which keeps the bar hidden while the panel is first
// shown. Entering a subfolder then makes the title appear and get its width at the same moment as
// its text.
void TestViews::folderTitleUsesTheRoomOfItsFirstShowing()
{
    PanelWidget panel(PanelWidget::ImagePanel);
    panel.setRootFolderPath(dir->path());
    panel.setCurrentFolderPath(dir->path());
    panel.resize(420, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The bar first shows with this folder: its title is laid out after the name was set.
    const QString name = QStringLiteral("Урок биологии, 5 класс");
    panel.setCurrentFolderPath(path(name));
    // The label is found by its object name, so renaming the object breaks this test.
    auto* title = panel.findChild<QLabel*>("currentFolderlabel");
    QVERIFY(title);
    QTRY_COMPARE(title->text(), name);
    // Narrowed, it is elided to what its new width holds, and widened again it is whole.
    panel.resize(140, 300);
    QTRY_VERIFY2(title->text().endsWith(QChar(0x2026)), qPrintable(title->text()));
    // The room for the text is the label's contents less its margin on both sides. The waits
    // around this are needed because the resize reaches the label through the layout.
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width() - 2 * title->margin());
    panel.resize(420, 300);
    QTRY_COMPARE(title->text(), name);
}

// A count of one takes the singular, and a kind with no hits is left out of the line instead of
// being shown as zero. "lesson2.MOV" counts as a video like the others.
void TestViews::searchPanelLines_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("total");
    QTest::newRow("one photo") << QStringList{"lesson.jpg"} << "Total 1 photo";
    QTest::newRow("photos and a video") << QStringList{"lesson1.jpg", "lesson2.png", "lesson.mov"} << "Total 2 photos, 1 video";
    QTest::newRow("videos only") << QStringList{"lesson1.mov", "lesson2.MOV", "lesson3.mov"} << "Total 3 videos";
}

// The keyword is typed with blanks around it and a capital: the title shows it trimmed, and
// "lesson.jpg" must match it regardless of case. other.jpg is there to be left out of the total
// and the view.
void TestViews::searchPanelLines()
{
    QFETCH(QStringList, files);
    QFETCH(QString, total);
    for (const QString& name : files)
        QVERIFY(writeFile(path(name)));
    QVERIFY(writeFile(path("other.jpg")));
    SearchPanelWidget panel;
    panel.resize(281, 315);
    panel.show();
    panel.findChild<QLineEdit*>("keywordEdit")->setText("  Lesson ");
    QSignalSpy complete(manager, &MEFileManager::searchComplete);
    // The same folder twice: each file counted once.
    panel.startSearch(QStringList{dir->path(), dir->path()});
    QTRY_COMPARE(panel.totalText(), total);
    QCOMPARE(panel.titleText(), QStringLiteral("Search result: Lesson"));
    QTRY_COMPARE(panel.searchView()->viewWidget()->count(), int(files.size()));
}

void TestViews::searchPanelRefusesEmptyKeywordAndShowsBusy()
{
    QVERIFY(writeFile(path("lesson.jpg")));
    SearchPanelWidget panel;
    panel.resize(281, 315);
    panel.show();
    auto* field = panel.findChild<QLineEdit*>("keywordEdit");
    QSignalSpy requests(&panel, &SearchPanelWidget::searchRequest);
    field->setText("lesson");
    panel.startSearch(QStringList{dir->path()});
    // Read straight after startSearch(), before any event is handled: the busy sign has to be
    // switched on by the call itself, not by the first result.
    QVERIFY(panel.isBusyShown());
    QTRY_COMPARE(panel.totalText(), QStringLiteral("Total 1 photo"));
    QTRY_VERIFY(!panel.isBusyShown());
    // Blanks only: nothing starts; the view and total empty, the title stays.
    field->setText("   ");
    panel.startSearch(QStringList{dir->path()});
    QVERIFY(!panel.isBusyShown());
    QCOMPARE(panel.totalText(), QString());
    QCOMPARE(panel.titleText(), QStringLiteral("Search result: lesson"));
    QCOMPARE(panel.searchView()->viewWidget()->count(), 0);
    // A refused search keeps the old title; only the reset clears title and keyword together.
    panel.resetSearch();
    QCOMPARE(panel.titleText(), QString());
    QCOMPARE(field->text(), QString());
    // The magnifier asks for a search.
    panel.searchIcon()->click();
    // The one request comes from the click: the direct calls to startSearch() above sent none. The
    // field is empty at this point, so the icon asks for a search regardless, and it is
    // startSearch() that turns an empty keyword down.
    QTRY_COMPARE(requests.size(), 1);
}

// Supplies a main() with a QApplication, which the widgets, fonts and accessibility queries above
// need. The moc output is included after it because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
