// The media-library module and window: counting, show and hide, locks; the
// broker's folders (ready at once, late, changed, missing), captures
// appearing, a deleted folder on show, new folders, the upload hand-off by
// site, comparison, the upload-manager animation, pages and their buttons.

#include "MEFileManager.h"
#include "MEPopupMessageCenter.h"
#include "MESearchThumbnailView.h"
#include "MediaFakes.h"
#include "MediaFolders.h"
#include "MediaLibraryImpl.h"
#include "MediaLibraryWidget.h"
#include "MediaTestSupport.h"
#include "METhumbnailView.h"
#include "PanelWidget.h"
#include "PlatformUtils.h"
#include "SearchPanelWidget.h"
#include "UQAnimateButton.h"
#include "UQViewWidget.h"
#include "UploadPopupWidget.h"
#include "VelorDataManager.h"
#include "ui_MediaLibraryWidget.h"
#include "ui_UploadPopupWidget.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace MediaTest;

namespace {
// Paths passed to recordOpen. init() empties the list before each test, so a test can compare the
// whole list and not just its last entry.
QStringList g_opened;
// Stands in for the desktop's opener, so a click on the explorer button launches nothing.
// Returning true reports success, which keeps the "no file manager" message away.
bool recordOpen(const QString& path)
{
    g_opened.append(path);
    return true;
}

// Makes the parent folders first, because QImage::save does not create them. The format comes from
// the suffix, so the path needs one that Qt can write. If mkpath fails, the save fails too and the
// caller sees false.
bool writePicture(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path);
}

// Listings fill in while events run, so callers that wait for files poll this count with
// QTRY_COMPARE.
int cellsOf(PanelWidget* panel)
{
    return panel->thumbnailView()->viewWidget()->count();
}
}

// Qt Test runs initTestCase once and then wraps every test, and every data row, in init() and
// cleanup(). The module, the file manager, the fakes and the default media folders outlive a
// single test. A test must therefore undo what init() does not reset.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void moduleCountsAndShowsOnce();
    void moduleLocksEveryPath();
    void brokerFoldersListedAtOnce();
    void brokerReadyLate();
    void changedFolderIsListed();
    void missingFolderIsCreatedOnlyWhenDefault();
    void captureAppearsWithoutRefresh();
    void deletedFolderOnShowReturnsToRoot();
    void newFolderNames_data();
    void newFolderNames();
    void uploadHandOff();
    void popupSiteIds();
    void comparisonHandOff();
    void uploadManagerAnimation();
    void pagesShowTheirButtons();
    void searchCoversBothFolders();
    void animateButtonPaths();

private:
    std::unique_ptr<MediaLibraryWidget> makeWidget();

    RecordingPrompt prompt;
    // Replaced in init(). The assignment destroys the previous object, which deletes its folder
    // and everything the last test wrote there.
    std::unique_ptr<QTemporaryDir> dir;
    // Holds the one reference taken in initTestCase, so the use count rests at 1 between tests.
    MediaLibraryImpl* module = nullptr;
};

void TestWindow::initTestCase()
{
    setFileOpener(recordOpen);
    module = static_cast<MediaLibraryImpl*>(acquireMediaLibraryImpl());
}

// Clears what earlier tests left in the shared fakes. FakeUpload's holds and managerShown and
// FakeComparison's items are not reset here, so tests read the counters first and compare
// differences, or set items themselves.
void TestWindow::init()
{
    prompt.asked.clear();
    g_opened.clear();
    FakeUpload::instance().tasks.clear();
    FakeComparison::instance().calls.clear();
    FakeComparison::instance().started = false;
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Puts both folders back to their defaults, since several tests point the capture folder into
    // their own temporary folder. Settings written through this short-lived object are seen by
    // widgets built later.
    VelorDataManager broker;
    QVERIFY(broker.isReady());
    QVERIFY(broker.setVisionCaptureData("Capture", MediaFolders::defaultImageFolder(), true, false, "jpg", 0) == 0);
    QVERIFY(broker.setVisionRecordData("Recording", MediaFolders::defaultVideoFolder(), VelorDataManager::RECORD_QUALITY_HIGH,
                                       false, 0, QString(), 0) == 0);
}

void TestWindow::cleanup()
{
    // The file manager is shared and outlives the test's widget. Browsing is stopped here, before
    // the next init() deletes the folder that may still be being read.
    MEFileManager::acquireInst()->stopBrowseFolder();
}

// Builds the window without showing it. The folders are taken up during construction, so a test
// that wants other folders from the start must write them to the broker before this call.
std::unique_ptr<MediaLibraryWidget> TestWindow::makeWidget()
{
    auto widget = std::make_unique<MediaLibraryWidget>(*module);
    widget->resize(420, 520);
    return widget;
}

void TestWindow::moduleCountsAndShowsOnce()
{
    // A second acquire returns the same object and lifts the count from 1 to 2. The release below
    // has to balance it, or the count would stay too high for the rest of the run.
    MediaLibraryIntf* second = acquireMediaLibraryImpl();
    QCOMPARE(second, module);
    QCOMPARE(ModuleInstance<MediaLibraryImpl>::useCount(), 2);
    second->release();
    QCOMPARE(ModuleInstance<MediaLibraryImpl>::useCount(), 1);

    QWidget host;
    QWidget* panel = module->allocateMediaLibraryWidget(&host);
    host.show();
    QVERIFY(qobject_cast<MediaLibraryWidget*>(panel));
    QSignalSpy showed(module, &MediaLibraryIntf::mediaLibraryShowed);
    QSignalSpy hidden(module, &MediaLibraryIntf::mediaLibraryHidden);
    // Nothing has been shown through the module yet, so this hide must send no signal.
    module->hideMediaLibrary();
    QVERIFY(hidden.isEmpty());
    // Hidden by hand, so that the isHidden() check further down proves that showMediaLibrary()
    // made the panel visible again. The second show call must not send a second signal.
    panel->hide();
    module->showMediaLibrary();
    module->showMediaLibrary();
    QCOMPARE(showed.size(), 1);
    QVERIFY(!panel->isHidden());
    QVERIFY(module->isMediaLibraryShow());
    module->hideMediaLibrary();
    QCOMPARE(hidden.size(), 1);
    QVERIFY(panel->isHidden());
    // QPointer turns null when its widget is destroyed. No events run between the release and the
    // check, so the panel has to be deleted at once and not through deleteLater(). Releasing null
    // must leave it alone.
    QPointer<QWidget> watched = panel;
    module->releaseMediaLibraryWidget(nullptr);
    QVERIFY(watched);
    module->releaseMediaLibraryWidget(panel);
    QVERIFY(!watched);
    QVERIFY(module->panels().isEmpty());
    // Not in the list, still deleted.
    QPointer<QWidget> stray = new QWidget(&host);
    module->releaseMediaLibraryWidget(stray);
    QVERIFY(!stray);
}

void TestWindow::moduleLocksEveryPath()
{
    const QString first = dir->path() + "/one.jpg";
    const QString third = dir->path() + "/three.jpg";
    QVERIFY(writeFile(first) && writeFile(third));
    // The missing path in the middle makes the result -1, yet the third file must still end up
    // locked: one failure does not end the walk through the list.
    QCOMPARE(module->lockFile({first, dir->path() + "/missing.jpg", third}), -1);
    MEFileManager::LockReason reason;
    QVERIFY(MEFileManager::acquireInst()->isFileLocked(third, reason));
    // An empty list counts as success and gives 1.
    QCOMPARE(module->lockFiles({}), 1);
    QCOMPARE(module->unlockFiles({first, third}), 1);
    // The line above has already unlocked this file, so a second unlock reports -1.
    QCOMPARE(module->unlockFile(first), -1);
}

void TestWindow::brokerFoldersListedAtOnce()
{
    QVERIFY(writePicture(MediaFolders::defaultImageFolder() + "/ready.jpg"));
    auto widget = makeWidget();
    QCOMPARE(widget->currentFolder(), MediaFolders::defaultImageFolder());
    QCOMPARE(widget->videoPanel()->getRootFolderPath(), MediaFolders::defaultVideoFolder());
    QTRY_COMPARE(cellsOf(widget->imagePanel()), 1);
    QVERIFY(QFileInfo(MediaFolders::defaultVideoFolder()).isDir());
    // The default folder is not inside the temporary one and survives the test. A picture left
    // here would upset the exact cell counts of later tests.
    QVERIFY(QFile::remove(MediaFolders::defaultImageFolder() + "/ready.jpg"));
}

void TestWindow::brokerReadyLate()
{
    const QString captures = dir->path() + "/captures";
    QVERIFY(writePicture(captures + "/late.jpg"));
    VelorDataManager().setVisionCaptureData("Capture", captures, true, false, "jpg", 0);
    // Must come before the widget is built. While readiness is held, the widget falls back to the
    // default folder, although another one is already stored.
    VelorDataManager::holdReadiness();
    auto widget = makeWidget();
    widget->show();
    QCOMPARE(widget->imagePanel()->getRootFolderPath(), MediaFolders::defaultImageFolder());
    VelorDataManager::releaseReadiness();
    QTRY_COMPARE(widget->imagePanel()->getRootFolderPath(), captures);
    QCOMPARE(widget->currentFolder(), captures);
    QTRY_COMPARE(cellsOf(widget->imagePanel()), 1);
}

void TestWindow::changedFolderIsListed()
{
    auto widget = makeWidget();
    widget->show();
    const QString elsewhere = dir->path() + "/elsewhere";
    QVERIFY(writePicture(elsewhere + "/moved.jpg"));
    // Written through a separate broker object while the window is open. The picture is already in
    // place, so the listing that follows the change must find exactly one cell.
    VelorDataManager().setVisionCaptureData("Capture", elsewhere, true, false, "jpg", 0);
    QTRY_COMPARE(widget->currentFolder(), elsewhere);
    QTRY_COMPARE(cellsOf(widget->imagePanel()), 1);
}

void TestWindow::missingFolderIsCreatedOnlyWhenDefault()
{
    // A folder on a stick that is not in: never made in its place, and said so.
    const QString stick = dir->path() + "/stick/Captures";
    VelorDataManager().setVisionCaptureData("Capture", stick, true, false, "jpg", 0);
    // The default video folder is removed so that its presence after construction proves that it
    // was made again. The capture folder, which is not a default one, must stay missing.
    QDir(MediaFolders::defaultVideoFolder()).removeRecursively();
    auto widget = makeWidget();
    widget->show();
    QVERIFY(!QFileInfo::exists(stick));
    QVERIFY(widget->imagePanel()->isFolderMissingShown());
    QVERIFY(QFileInfo(MediaFolders::defaultVideoFolder()).isDir());
    // A later check must neither create the missing root nor leave it for the default folder. That
    // differs from a deleted subfolder, where the window goes back to its root.
    widget->checkCurrentFolderExist();
    QVERIFY(!QFileInfo::exists(stick));
    QCOMPARE(widget->currentFolder(), stick);
    // The stick comes back: listed at the next check, the notice gone.
    QVERIFY(writePicture(stick + "/back.jpg"));
    widget->checkCurrentFolderExist();
    QVERIFY(!widget->imagePanel()->isFolderMissingShown());
    QTRY_COMPARE(cellsOf(widget->imagePanel()), 1);
}

void TestWindow::captureAppearsWithoutRefresh()
{
    auto widget = makeWidget();
    widget->show();
    // Waits for the first listing to end, so that the count taken next is settled. The expected
    // value is relative, because the default folder may already hold pictures.
    QTRY_VERIFY(!MEFileManager::acquireInst()->isBrowsingFolder());
    const int before = cellsOf(widget->imagePanel());
    QVERIFY(writePicture(MediaFolders::defaultImageFolder() + "/Capture_new.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(cellsOf(widget->imagePanel()), before + 1, 5000);
    QVERIFY(QFile::remove(MediaFolders::defaultImageFolder() + "/Capture_new.jpg"));
}

void TestWindow::deletedFolderOnShowReturnsToRoot()
{
    const QString sub = MediaFolders::defaultImageFolder() + "/Trip";
    QVERIFY(QDir().mkpath(sub));
    auto widget = makeWidget();
    widget->show();
    widget->revBrowseFolderRequest(sub);
    QCOMPARE(widget->currentFolder(), sub);
    QVERIFY(widget->imagePanel()->isBarShown());
    QVERIFY(QDir(sub).removeRecursively());
    // Called directly in place of hiding and showing the window. The folder has gone but its root
    // still exists, so the page returns to the root and the bar, shown only below it, disappears.
    widget->checkCurrentFolderExist();
    QCOMPARE(widget->currentFolder(), MediaFolders::defaultImageFolder());
    QVERIFY(!widget->imagePanel()->isBarShown());
}

// Each row gives the folders and files that already exist and the name expected next. With "New
// folder" and "New folder(1)" taken, the first free number is 2. A plain file blocks a name just
// as a folder does.
void TestWindow::newFolderNames_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("made");
    QTest::newRow("free") << QStringList{} << QStringList{} << "New folder";
    QTest::newRow("two taken") << QStringList{"New folder", "New folder(1)"} << QStringList{} << "New folder(2)";
    QTest::newRow("a file takes the name") << QStringList{} << QStringList{"New folder"} << "New folder(1)";
}

void TestWindow::newFolderNames()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, made);
    const QString root = dir->path() + "/folders";
    for (const QString& name : folders)
        QVERIFY(QDir().mkpath(root + "/" + name));
    for (const QString& name : files)
        QVERIFY(writeFile(root + "/" + name));
    // Needed for the first row, where both loops are empty and nothing has made the root yet.
    QVERIFY(QDir().mkpath(root));
    auto widget = makeWidget();
    widget->revBrowseFolderRequest(root);
    widget->createNewFolder();
    QVERIFY(QFileInfo(root + "/" + made).isDir());
}

void TestWindow::uploadHandOff()
{
    const QString photo1 = dir->path() + "/a.jpg";
    const QString photo2 = dir->path() + "/b.png";
    const QString video = dir->path() + "/c.mov";
    QVERIFY(writePicture(photo1) && writePicture(photo2) && writeFile(video, "movie"));
    QVERIFY(QDir().mkpath(dir->path() + "/Folder"));
    auto widget = makeWidget();
    // Only folders: message 12 and no popup; nothing at all: nothing.
    widget->revUploadRequest(QStringList{dir->path() + "/Folder"});
    QVERIFY(!widget->uploadPopup()->isVisible());
    // The number is the total of boxes since init() cleared the prompt, not the boxes since the
    // last call, so it grows from 1 to 3 through this test.
    QVERIFY(waitForBoxes(prompt, 1));
    QCOMPARE(prompt.asked.last().message.text, QStringLiteral("Selected file type cannot be uploaded"));
    widget->revUploadRequest(QStringList{});
    QVERIFY(!widget->uploadPopup()->isVisible());

    widget->revUploadRequest(QStringList{photo1, dir->path() + "/Folder", photo2, video});
    QVERIFY(widget->uploadPopup()->isVisible());
    // The folder is dropped from the middle of the selection and the files keep their order.
    QCOMPARE(widget->uploadPopup()->getPathList(), (QStringList{photo1, photo2, video}));
    // YouTube takes the video only, and says why.
    widget->revSocialNetworkSelected(UploadIntf::YouTube);
    QCOMPARE(FakeUpload::instance().tasks.last(), qMakePair(int(UploadIntf::YouTube), QStringList{video}));
    QVERIFY(waitForBoxes(prompt, 2));
    QCOMPARE(prompt.asked.last().message.text, QStringLiteral("You cannot upload an image file to YouTube."));
    // The popup's list is unchanged by the YouTube choice, so Dropbox still receives all three
    // files, including the two pictures that YouTube refused.
    widget->revSocialNetworkSelected(UploadIntf::Dropbox);
    QCOMPARE(FakeUpload::instance().tasks.last(), qMakePair(int(UploadIntf::Dropbox), QStringList{photo1, photo2, video}));
    // Pictures only to YouTube: the message and no task.
    const int tasks = FakeUpload::instance().tasks.size();
    widget->uploadPopup()->setPathList({photo1});
    widget->revSocialNetworkSelected(UploadIntf::YouTube);
    QCOMPARE(FakeUpload::instance().tasks.size(), tasks);
    QVERIFY(waitForBoxes(prompt, 3));
    // Destroying the widget must give back exactly one hold. The counter runs on across tests, so
    // only the difference is compared.
    const int holds = FakeUpload::instance().holds;
    widget.reset();
    QCOMPARE(FakeUpload::instance().holds, holds - 1);
}

void TestWindow::popupSiteIds()
{
    UploadPopupWidget popup;
    QSignalSpy chosen(&popup, &UploadPopupWidget::uploadSelected);
    popup.show();
    // Pairs each button's object name with the site number its click must send. The names have to
    // match the form, since findChild returns null for an unknown one.
    const QList<QPair<const char*, int>> buttons{{"dropboxBtn", 2}, {"picasaBtn", 3}, {"youtubeBtn", 0},
                                                 {"facebookBtn", 1}, {"ftpBtn", 5}, {"googledriveBtn", 6}};
    for (const auto& [name, site] : buttons) {
        // Each click closes the popup, so it is shown again for the next button.
        popup.show();
        popup.findChild<QToolButton*>(name)->click();
        QVERIFY(!popup.isVisible());
        QCOMPARE(chosen.last().first().toInt(), site);
    }
    QCOMPARE(chosen.size(), 6);
}

void TestWindow::comparisonHandOff()
{
    const QString photo = dir->path() + "/p.jpg";
    const QString video = dir->path() + "/v.mov";
    QVERIFY(writePicture(photo) && writeFile(video, "movie"));
    auto widget = makeWidget();
    QVERIFY(!widget->form()->comparisonBtn->isEnabled());
    // The button starts disabled, the comparison's announcement enables it and the whiteboard's
    // disables it again.
    FakeComparison::instance().announceStart();
    QVERIFY(widget->form()->comparisonBtn->isEnabled());
    FakeWhiteboard::instance().announceStart();
    QVERIFY(!widget->form()->comparisonBtn->isEnabled());

    // One picture and one video: message 11, the picture goes on.
    widget->revBrowseFolderRequest(dir->path());
    QTRY_COMPARE(cellsOf(widget->imagePanel()), 1);
    // The image page lists p.jpg but not v.mov, so this selection is a single picture and no
    // message may follow.
    widget->imagePanel()->thumbnailView()->viewWidget()->itemAt(0)->setSelected(true);
    FakeComparison& comparison = FakeComparison::instance();
    widget->doComparison();
    QCOMPARE(comparison.calls, QStringList{"start 1"});
    // Running with six panes: one picture is inserted; two start anew.
    comparison.started = true;
    // The selection stays the same single picture; only the fake's state changes. Not started
    // gives "start 1", started with 6 items gives "insert", and started with 2 gives "add".
    comparison.items = 6;
    widget->doComparison();
    QCOMPARE(comparison.calls.last(), QStringLiteral("insert"));
    comparison.items = 2;
    widget->doComparison();
    QCOMPARE(comparison.calls.last(), QStringLiteral("add"));

    // Boxes appear only after a delay, so an immediate check would pass too early. value(0) gives
    // a default entry when the list is empty, where at(0) would be out of range.
    QTest::qWait(MEPopupMessageCenter::ShowDelayMs + 100);
    QVERIFY2(prompt.asked.isEmpty(), qPrintable(prompt.asked.value(0).message.text));
    // The search page's selection: a picture and a video.
    widget->searchPanel()->findChild<QLineEdit*>("keywordEdit")->setText(".");
    // The search page has to be the current one, as doComparison() takes its selection from the
    // page on show.
    widget->form()->tabWidget->setCurrentWidget(widget->searchPanel());
    widget->searchPanel()->startSearch(QStringList{dir->path()});
    UQViewWidget* results = widget->searchPanel()->searchView()->viewWidget();
    QTRY_COMPARE(results->count(), 2);
    // Both results are selected, so the order in which they arrive does not matter. The video is
    // left out with a message and "start 1" counts only the picture.
    results->itemAt(0)->setSelected(true);
    results->itemAt(1)->setSelected(true);
    comparison.started = false;
    widget->doComparison();
    QCOMPARE(comparison.calls.last(), QStringLiteral("start 1"));
    QVERIFY(waitForBoxes(prompt, 1));
    QCOMPARE(prompt.asked.last().message.text, QStringLiteral("You can only compare image file"));
}

void TestWindow::uploadManagerAnimation()
{
    auto widget = makeWidget();
    UQAnimateButton* button = widget->form()->uploadManagerBtn;
    FakeUpload::instance().announceNewUpload();
    QTRY_VERIFY(button->isAnimeRunning());
    // Waits until the animation is a few steps in, since a restart at step 0 could not be told
    // apart any earlier.
    QTRY_VERIFY(button->step() > 2);
    const int step = button->step();
    FakeUpload::instance().announceNewUpload();
    QCoreApplication::processEvents();
    QVERIFY(button->step() >= step); // not restarted
    const int shown = FakeUpload::instance().managerShown;
    // One click does two things: it ends the animation and shows the upload manager.
    button->click();
    QVERIFY(!button->isAnimeRunning());
    QCOMPARE(FakeUpload::instance().managerShown, shown + 1);
}

void TestWindow::pagesShowTheirButtons()
{
    auto widget = makeWidget();
    widget->show();
    Ui::MediaLibraryWidget* ui = widget->form();
    QCOMPARE(ui->tabWidget->count(), 4);
    QCOMPARE(ui->tabWidget->tabText(0), QStringLiteral("Image"));
    QCOMPARE(ui->tabWidget->tabText(3), QStringLiteral("Search"));
    QVERIFY(ui->explorerBtn->isVisible() && ui->newFolderBtn->isVisible() && !ui->rollCallBtn->isVisible());
    ui->tabWidget->setCurrentIndex(2);
    QTRY_VERIFY(ui->rollCallBtn->isVisible());
    QVERIFY(!ui->rollCallBtn->isEnabled() && ui->classLogoutBtn->isVisible() && !ui->explorerBtn->isVisible());
    ui->tabWidget->setCurrentIndex(3);
    QTRY_VERIFY(!ui->rollCallBtn->isVisible());
    QVERIFY(!ui->newFolderBtn->isVisible() && ui->uploadBtn->isVisible() && ui->comparisonBtn->isVisible());
    ui->tabWidget->setCurrentIndex(1);
    // The current folder follows the page on show, so changing to the video page changes what the
    // explorer button will open.
    QTRY_COMPARE(widget->currentFolder(), MediaFolders::defaultVideoFolder());
    // The desktop's file manager, in Linux words.
    QCOMPARE(ui->explorerBtn->toolTip(), QStringLiteral("Open in the file manager"));
    ui->explorerBtn->click();
    QCOMPARE(g_opened, QStringList{MediaFolders::defaultVideoFolder()});
    QVERIFY(prompt.asked.isEmpty());
    // Without a file manager on the machine the teacher is told so.
    setFileOpener([](const QString&) { return false; });
    ui->explorerBtn->click();
    // The opener is restored before the checks, because a failed QCOMPARE leaves the function at
    // once and would pass the refusing opener on to later tests.
    setFileOpener(recordOpen);
    // Compared without waiting: this box is asked for during the click itself, unlike the delayed
    // messages that need waitForBoxes.
    QCOMPARE(prompt.asked.size(), 1);
    QCOMPARE(prompt.asked.first().message.text,
             QStringLiteral("No file manager on this computer could open the folder \"%1\".")
                 .arg(MediaFolders::defaultVideoFolder()));
}

void TestWindow::searchCoversBothFolders()
{
    QVERIFY(writePicture(MediaFolders::defaultImageFolder() + "/lesson.jpg"));
    QVERIFY(writeFile(MediaFolders::defaultVideoFolder() + "/lesson.mov", "movie"));
    auto widget = makeWidget();
    widget->show();
    widget->searchPanel()->findChild<QLineEdit*>("keywordEdit")->setText("lesson");
    // No folder is named here, unlike the startSearch() call in comparisonHandOff. The total of
    // one photo and one video shows that both default folders were searched.
    widget->revSearchRequest();
    QTRY_COMPARE(widget->searchPanel()->totalText(), QStringLiteral("Total 1 photo, 1 video"));
    QFile::remove(MediaFolders::defaultImageFolder() + "/lesson.jpg");
    QFile::remove(MediaFolders::defaultVideoFolder() + "/lesson.mov");
}

void TestWindow::animateButtonPaths()
{
    UQAnimateButton button;
    button.resize(40, 40);
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Before init() a start has no effect; the same call further down, after init(), sets the
    // picture in motion.
    button.start(picture, 45);
    QVERIFY(!button.isAnimeRunning()); // not armed
    button.init();
    QCOMPARE(button.paths().size(), 4); // defined twice; only the first two are used
    QCOMPARE(button.paths().at(0).size(), 17);
    QCOMPARE(button.paths().at(1).size(), 48);
    button.start(picture, 45);
    // The picture begins centred just under the button: x is (40 - 20) / 2 = 10, and y is 40, the
    // button's height.
    QCOMPARE(button.pictureRect(), QRect(10, 40, 20, 20));
    // Drives the steps by hand, with no events running in between, so the timer cannot add any.
    // The first path has 17 points, and the 17th call moves on to path 1 at step 0.
    for (int i = 0; i < 17; ++i)
        button.animateTimeout();
    QCOMPARE(button.pathIndex(), 1);
    QCOMPARE(button.step(), 0);
    QCOMPARE(button.pictureRect().top(), 1);
    // start() goes back to the first path even while running. The check in uploadManagerAnimation
    // that a second announcement does not restart therefore depends on the window not calling it
    // again.
    button.start(picture, 45);
    QCOMPARE(button.pathIndex(), 0);
    button.stop();
    QVERIFY(button.pictureRect().isNull());
    QVERIFY(!button.isAnimeRunning());
}

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
