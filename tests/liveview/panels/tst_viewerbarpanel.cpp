// Live-view bar: favourite wireless cameras after three minutes in a slot,
// camera buttons following presence and connection, the resolution and view
// menus, full screen, the media-library toggle and the selection panels.

#include "CameraConstants.h"
#include "KiruVisionCameraBase.h"
#include "LiveviewFakes.h"
#include "MediaLibraryIntf.h"
#include "ModulePattern.h"
#include "RecordingPrompt.h"
#include "SelectCamPanel.h"
#include "VelorDataManager.h"
#include "ViewerBarPanel.h"
#include "VisionMainImpl.h"

#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

// Checks the live-view bar by sending it camera, controller and module events and reading back its
// buttons, menus, timers and stored favourites. Most tests build a bar on the fake controller, put
// a camera in a slot and then emit the notice that makes the bar look it up. Favourites are
// written and read through separate data managers, so they outlive a bar and init() empties them
// before each test. Bars are locals, so their holds on cameras and modules have ended when
// cleanup() requires every fake's count to be zero.
class TestViewerBarPanel : public QObject
{
    Q_OBJECT

private:
    KiruVisionCameraBase* base = nullptr;
    FakeVisionMain source;
    std::vector<std::unique_ptr<FakeCamera>> cameras;
    // Belongs to the camera base and not to the vector above, so cleanup() does not count the
    // holds on it.
    CameraObjectIntf* syntheticWeb = nullptr;

    FakeCamera* camera(int kind, const QString& id)
    {
        cameras.push_back(std::make_unique<FakeCamera>(kind, id));
        return cameras.back().get();
    }
    // The null first argument is where viewEntriesReachTheController() passes the real controller;
    // the camera slots come from source either way.
    std::unique_ptr<ViewerBarPanel> makeBar() { return std::make_unique<ViewerBarPanel>(nullptr, nullptr, &source); }
    // Writes through a manager of its own, as another program would. A failing QCOMPARE returns
    // from this helper only, so the calling test runs on, already marked as failed.
    static void storeFavorites(const QList<QString>& ids)
    {
        VelorDataManager writer;
        QCOMPARE(writer.setFavotiteDocCams(ids), 0);
    }
    // Reads through a fresh manager, so the result is what is stored and not the bar's own copy.
    static QList<QString> storedFavorites() { return VelorDataManager().getFavotiteDocCams(); }

private slots:
    void initTestCase()
    {
        base = acquireKiruVisionCameraBaseImpl(QString());
        QVERIFY(base);
        // The synthetic backend offers one web camera only.
        const auto present = base->getCameraList(KiruCamera::KindAllCameras);
        // Later tests build on this: a new bar has a web camera to offer and no document camera.
        QCOMPARE(present.size(), 1);
        QCOMPARE(present.first()->getCameraType(), int(KiruCamera::KindWebCamera));
        syntheticWeb = present.first();
    }
    void cleanupTestCase() { base->release(); }
    void init()
    {
        for (auto& s : source.cameras)
            s = nullptr;
        // Without this the favourites left by one test would be loaded by the next test's bar.
        storeFavorites({});
    }
    void cleanup()
    {
        for (auto& c : cameras)
            QVERIFY2(c->refs == 0, qPrintable(c->getCameraId()));
        cameras.clear();
    }

    void startsWithOnlyAWebCamera()
    {
        auto bar = makeBar();
        QVERIFY(bar->webCamButton->isEnabled());
        // Being enabled and being shown are separate: a present web camera enables the button, but
        // it stays hidden until a main camera connects or the controller asks for it.
        QVERIFY(bar->webCamButton->isHidden());
        QVERIFY(!bar->docCamButton->isEnabled());
        QCOMPARE(bar->heldCameraList(), QList<CameraObjectIntf*>{syntheticWeb});
        QVERIFY(bar->toolbarAction()->isChecked());
        QCOMPARE(bar->size(), QSize(684, 32));
        // The quality menu is attached at start and nothing is checked.
        QCOMPARE(bar->resoultionButton->menu(), bar->hq8nMenu());
        for (QAction* a : bar->zx3Actions() + bar->hq8nActions() + bar->formatActions())
            QVERIFY(!a->isChecked());
        // Qt reports no error for a missing image and just gives a null pixmap, so each icon is
        // rendered to prove that its picture loads. Buttons directly inside frame_2 are left out.
        for (QToolButton* b : bar->findChildren<QToolButton*>()) {
            if (b->parentWidget() != bar->frame_2)
                QVERIFY2(!b->icon().pixmap(28, 28).isNull(), qPrintable(b->objectName()));
        }
        QVERIFY(!bar->mainSelectPanel()->padlensBtn->icon().pixmap(92, 23).isNull());
        QVERIFY(!QPixmap(SelectCamPanel::BusyIconPath).isNull());
        // Without a stage neither display mode is checked.
        QVERIFY(!bar->fitToScreenAction()->isChecked());
        QVERIFY(!bar->originalSizeAction()->isChecked());
    }

    void camerasComeAndGo()
    {
        auto bar = makeBar();
        FakeCamera* doc = camera(0, "doc-1");
        emit base->cameraDetected(doc);
        emit base->cameraDetected(doc);
        // One hold each for the bar and its two selection panels.
        QCOMPARE(doc->refs, 3);
        QCOMPARE(bar->heldCameraList().count(doc), 1);
        QVERIFY(bar->docCamButton->isEnabled());
        QVERIFY(bar->webCamButton->isEnabled());

        // The main camera connects: the pip button shows; it goes: hidden.
        source.cameras[0] = doc;
        // The notice carries only an id, so slot 0 has to hold the camera before it is sent.
        emit doc->cameraConnected("doc-1");
        QVERIFY(!bar->webCamButton->isHidden());
        emit doc->cameraDisconnected("doc-1");
        QVERIFY(bar->webCamButton->isHidden());
        // The controller asks for it.
        emit source.showPipBtn(true);
        QVERIFY(!bar->webCamButton->isHidden());
        emit source.showPipBtn(false);
        QVERIFY(bar->webCamButton->isHidden());

        // The last document camera goes while a web camera stays.
        source.cameras[0] = nullptr;
        emit base->cameraRemoved(doc);
        // One removal signal has to end all three holds, taking the count from 3 to 0.
        QCOMPARE(doc->refs, 0);
        QVERIFY(!bar->docCamButton->isEnabled());
        QVERIFY(bar->webCamButton->isEnabled());
        // A removed camera's signals no longer reach the bar.
        source.cameras[0] = doc;
        // The slot is filled again on purpose. A document camera starts the timer too, as
        // favourites() shows, so an idle timer proves that the signal was not received.
        emit doc->cameraConnected("doc-1");
        QVERIFY(!bar->favoriteTimer(0)->isActive());

        // Removing a camera never held drops no hold.
        FakeCamera* stranger = camera(0, "doc-9");
        emit base->cameraRemoved(stranger);
        QCOMPARE(stranger->refs, 0);
    }

    // The three-minute rule, per slot and camera kind.
    void favourites_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("staysConnected");
        QTest::addColumn<QList<QString>>("before");
        QTest::addColumn<QList<QString>>("after");
        // Does not contain "cam", so the rows can show that a new favourite goes behind the
        // existing entries and that a refused one leaves them alone.
        const QList<QString> some{"AA-00-00-00-00-01"};
        QTest::newRow("wireless in main slot for 180 s: appended")
            << 0 << 1 << true << some << QList<QString>{"AA-00-00-00-00-01", "cam"};
        QTest::newRow("wireless in sub slot for 180 s: appended") << 1 << 1 << true << QList<QString>() << QList<QString>{"cam"};
        QTest::newRow("wireless in third slot for 180 s: appended") << 2 << 1 << true << some << QList<QString>{"AA-00-00-00-00-01", "cam"};
        QTest::newRow("wireless gone after 120 s: nothing") << 0 << 1 << false << some << some;
        QTest::newRow("document camera for 180 s: nothing") << 0 << 0 << true << some << some;
        QTest::newRow("web camera for 180 s: nothing") << 1 << 2 << true << some << some;
        // The second entry "x" shows that the list also keeps its order and is not rewritten with
        // "cam" at the end.
        QTest::newRow("already a favourite: nothing") << 0 << 1 << true << QList<QString>{"cam", "x"} << QList<QString>{"cam", "x"};
    }
    void favourites()
    {
        QFETCH(int, slot);
        QFETCH(int, kind);
        QFETCH(bool, staysConnected);
        QFETCH(QList<QString>, before);
        QFETCH(QList<QString>, after);
        // Must come before the bar is made, because the bar loads its favourites while it is
        // constructed.
        storeFavorites(before);
        auto bar = makeBar();
        QCOMPARE(bar->favorites(), before);
        FakeCamera* cam = camera(kind, "cam");
        emit base->cameraDetected(cam);
        // The slot is filled before the notice, which names only the camera; the bar finds the
        // timer to start by matching that id against the slots.
        source.cameras[slot] = cam;
        emit base->cameraConnected("cam");
        QTimer* timer = bar->favoriteTimer(slot);
        // The timer has to run for all kinds, also in the rows where nothing is stored. Whether
        // the camera is wireless, and whether it is already a favourite, is thus decided when the
        // timer fires.
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), ViewerBarPanel::FavoriteDelayMs);
        // Exactly one timer may run: for slot 1, timers 0 and 2 must be idle.
        for (int other = 0; other < 3; ++other)
            QCOMPARE(bar->favoriteTimer(other)->isActive(), other == slot);
        // No real time passes in either branch. The timeout signal is private to QTimer, so it is
        // invoked by name, which runs the connected slot at once.
        if (!staysConnected) {
            // Two minutes in, the camera goes: its timer stops, so it never fires.
            emit cam->cameraDisconnected("cam");
            QVERIFY(!timer->isActive());
        } else {
            // Three minutes in: the timer fires.
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        }
        // The stored list must be right at once, while the bar's own copy is updated by a later
        // notification and has to be waited for.
        QCOMPARE(storedFavorites(), after);
        QTRY_COMPARE(bar->favorites(), after);
        emit base->cameraRemoved(cam);
    }

    void favouriteAddedOnceForRepeatedNotices()
    {
        auto bar = makeBar();
        FakeCamera* cam = camera(1, "cam");
        emit base->cameraDetected(cam);
        source.cameras[0] = cam;
        // The camera base, the camera and the controller each report it.
        emit base->cameraConnected("cam");
        emit cam->cameraConnected("cam");
        emit source.cameraReConnected("cam");
        QVERIFY(bar->favoriteTimer(0)->isActive());
        // Two direct calls stand for the timer firing twice. The second must find "cam" already
        // stored and add nothing.
        bar->addMainToMyPadlens();
        bar->addMainToMyPadlens();
        QCOMPARE(storedFavorites(), QList<QString>{"cam"});
        emit base->cameraRemoved(cam);
    }

    void favouritesReadAgainBeforeAppending()
    {
        auto bar = makeBar();
        FakeCamera* cam = camera(1, "cam");
        emit base->cameraDetected(cam);
        source.cameras[0] = cam;
        // Another program stores a favourite that this bar has not seen yet.
        storeFavorites({"other-program"});
        // Forces the bar's copy to be empty while the store holds "other-program". Appending to
        // that copy would write just "cam" and lose the other program's entry.
        bar->favoriteDocCamsChanged({});
        bar->addMainToMyPadlens();
        QCOMPARE(storedFavorites(), (QList<QString>{"other-program", "cam"}));
        emit base->cameraRemoved(cam);
    }

    void favouriteTimerWithEmptySlotDoesNothing()
    {
        auto bar = makeBar();
        // Slot 2 is empty, as when a camera has left before the call, so there is no id to store.
        bar->addThirdToMyPadlens();
        QCOMPARE(storedFavorites(), QList<QString>());
        // A notice naming no slot's camera starts no timer.
        emit base->cameraConnected("nobody");
        for (int s = 0; s < 3; ++s)
            QVERIFY(!bar->favoriteTimer(s)->isActive());
    }

    void resolutionMenus()
    {
        auto bar = makeBar();
        // An accepted index does two things: it attaches this menu to the button and checks the
        // entry at that index.
        bar->updateZX3SelectedFormat(2);
        QCOMPARE(bar->resoultionButton->menu(), bar->zx3Menu());
        QVERIFY(bar->zx3Actions().at(2)->isChecked());
        // Neither 6 nor -1 may move the mark, which stays on entry 2.
        bar->updateZX3SelectedFormat(6);
        QCOMPARE(bar->resoultionButton->menu(), bar->zx3Menu());
        QVERIFY(bar->zx3Actions().at(2)->isChecked());
        bar->updateZX3SelectedFormat(-1);
        QVERIFY(bar->zx3Actions().at(2)->isChecked());

        // The three menus share one button, so each update call also replaces the menu left by the
        // previous one.
        bar->updateHQ8NSelectedFormat(1);
        QCOMPARE(bar->resoultionButton->menu(), bar->hq8nMenu());
        QVERIFY(bar->hq8nActions().at(1)->isChecked());
        // Index 3 is ignored in the same way, and entry 1 keeps its mark.
        bar->updateHQ8NSelectedFormat(3);
        QVERIFY(bar->hq8nActions().at(1)->isChecked());

        // The flag maps to an index: true checks entry 1, false checks entry 0 and clears entry 1.
        bar->updateSelectedFormat(true);
        QCOMPARE(bar->resoultionButton->menu(), bar->formatMenu());
        QVERIFY(bar->formatActions().at(1)->isChecked());
        bar->updateSelectedFormat(false);
        QVERIFY(bar->formatActions().at(0)->isChecked());
        QVERIFY(!bar->formatActions().at(1)->isChecked());
        // Both entries are disabled, including the one that is checked.
        bar->setFormatSeleteionEnabled(false);
        QVERIFY(!bar->formatActions().at(0)->isEnabled());
        QVERIFY(!bar->formatActions().at(1)->isEnabled());

        // Hiding the button closes an open menu.
        bar->show();
        bar->formatMenu()->popup(QPoint(0, 0));
        QVERIFY(bar->formatMenu()->isVisible());
        bar->setHighResolutionEnabled(false);
        QVERIFY(!bar->formatMenu()->isVisible());
        QVERIFY(bar->resoultionButton->isHidden());
        bar->setHighResolutionEnabled(true);
        QVERIFY(!bar->resoultionButton->isHidden());
    }

    void fullScreenAndTexts()
    {
        auto bar = makeBar();
        QCOMPARE(bar->fullscreenButton->toolTip(), QString("Full screen"));
        // One call has to update the menu entry and the button together. The tooltip names what
        // the next click will do, not the current state.
        bar->setFullScreenSelected(true);
        QVERIFY(bar->fullScreenAction()->isChecked());
        QVERIFY(bar->fullscreenButton->isChecked());
        QCOMPARE(bar->fullscreenButton->toolTip(), QString("Normal screen"));
        bar->setFullScreenSelected(false);
        QCOMPARE(bar->fullscreenButton->toolTip(), QString("Full screen"));
        QCOMPARE(bar->btnSideBySide->text(), QString("Side by Side"));
        QCOMPARE(bar->btnStandard->text(), QString("Doc Camera"));
        // Fixes the number of entries and the first position, so adding or moving a view entry
        // means changing this test.
        QCOMPARE(bar->viewMenu()->actions().size(), 7);
        QCOMPARE(bar->viewMenu()->actions().at(0)->text(), QString("Toolbar"));
        QCOMPARE(bar->zx3Actions().at(5)->text(), QString("2592x1944"));
    }

    void mediaLibraryFollowsTheModule()
    {
        auto bar = makeBar();
        MediaLibraryIntf* library = acquireMediaLibraryImpl();
        // Starts from a known state, since the module is shared with the bar and may already be
        // showing.
        library->hideMediaLibrary();
        QVERIFY(!bar->mediaLibraryButton->isChecked());
        // Shown or hidden elsewhere: the button and the entry follow.
        library->showMediaLibrary();
        QVERIFY(bar->mediaLibraryButton->isChecked());
        QVERIFY(bar->mediaLibraryAction()->isChecked());
        library->hideMediaLibrary();
        QVERIFY(!bar->mediaLibraryButton->isChecked());
        QVERIFY(!bar->mediaLibraryAction()->isChecked());
        // The bar's own toggle drives the module.
        bar->mediaLibraryButton->click();
        QVERIFY(library->isMediaLibraryShow());
        QVERIFY(bar->mediaLibraryAction()->isChecked());
        bar->mediaLibraryAction()->trigger();
        QVERIFY(!library->isMediaLibraryShow());
        // Pairs with the acquire above. A use left behind would keep the module alive and break
        // modulesReleasedWithTheBar().
        library->release();
    }

    // The view entries and the full-screen toggle reach the real controller,
    // which relays them to the pages.
    void viewEntriesReachTheController()
    {
        RecordingPrompt prompt;
        auto* impl = static_cast<VisionMainImpl*>(acquireVisionMainImpl());
        {
            // The inner block destroys the bar and the spies before the controller they point to
            // is released.
            ViewerBarPanel bar(impl, nullptr, &source);
            QSignalSpy toolbar(impl, &VisionMainIntf::requestShowViewPanel);
            QSignalSpy enter(impl, &VisionMainIntf::requestEnterFullScreenMode);
            QSignalSpy leave(impl, &VisionMainIntf::requestLeaveFullScreenMode);
            bar.toolbarAction()->trigger();
            QCOMPARE(toolbar.size(), 1);
            // The entry starts out checked, so the first trigger unchecks it and the request
            // carries false.
            QCOMPARE(toolbar.at(0).at(0).toBool(), false);
            bar.fullscreenButton->click();
            QCOMPARE(enter.size(), 1);
            // The button and the menu entry share one state: the first click enters, the second
            // leaves, and the entry then enters again, making two enter requests.
            bar.fullscreenButton->click();
            QCOMPARE(leave.size(), 1);
            bar.fullScreenAction()->trigger();
            QCOMPARE(enter.size(), 2);
            // Without a stage the display-mode entries do nothing.
            bar.originalSizeAction()->trigger();
            bar.fitToScreenAction()->trigger();
        }
        impl->release();
    }

    void modeTabsStartTheirScreens()
    {
        auto bar = makeBar();
        // The bar has to exist by now, because instance() gives null until something has acquired
        // the module.
        auto* comparison = ModuleInstance<FakeComparsion>::instance();
        auto* whiteboard = ModuleInstance<FakeWhiteboard>::instance();
        QVERIFY(comparison && whiteboard);
        // Drops anything recorded while the bar was being built, so the lists hold only what the
        // clicks cause.
        comparison->calls.clear();
        whiteboard->calls.clear();
        bar->btnSideBySide->click();
        bar->btnWhiteboard->click();
        bar->btnStandard->click();
        // Three clicks leave one call in each list, so the standard tab starts neither of these
        // screens.
        QCOMPARE(comparison->calls, QStringList{"startTwoCamComparison"});
        QCOMPARE(whiteboard->calls, QStringList{"startWhiteboardMode(0)"});
    }

    void modulesReleasedWithTheBar()
    {
        // Fails if an earlier test left a use of the module behind, which would spoil the counts
        // below.
        QVERIFY(!ModuleInstance<FakeMediaLibrary>::instance());
        {
            auto bar = makeBar();
            // The bar takes exactly one use of each module, so destroying it has to bring all
            // three down to none.
            QCOMPARE(ModuleInstance<FakeMediaLibrary>::useCount(), 1);
            QCOMPARE(ModuleInstance<FakeComparsion>::useCount(), 1);
            QCOMPARE(ModuleInstance<FakeWhiteboard>::useCount(), 1);
        }
        QVERIFY(!ModuleInstance<FakeMediaLibrary>::instance());
        QVERIFY(!ModuleInstance<FakeComparsion>::instance());
        QVERIFY(!ModuleInstance<FakeWhiteboard>::instance());
    }

    void selectionPanelsOpenUnderTheirButtons()
    {
        auto bar = makeBar();
        FakeCamera* doc = camera(0, "doc-1");
        emit base->cameraDetected(doc);
        bar->move(100, 50);
        bar->show();
        // No main camera is connected, so the button would be hidden; it is shown by hand to give
        // the pip panel a place to open under.
        bar->webCamButton->show();
        // Global positions are only dependable once the window is on screen, and the placement
        // check below compares them.
        QVERIFY(QTest::qWaitForWindowExposed(bar.get()));

        bar->showSelectPanelPip();
        QVERIFY(bar->pipSelectPanel()->isVisible());
        // Opening one panel must close the other.
        bar->showSelectPanel();
        QVERIFY(!bar->pipSelectPanel()->isVisible());
        SelectCamPanel* panel = bar->mainSelectPanel();
        QVERIFY(panel->isVisible());
        const QPoint corner = bar->docCamButton->mapToGlobal(QPoint(0, 0));
        // The right edges line up and the panel's top touches the button's bottom. With a button
        // 60 wide at x 300, a panel 200 wide opens at 300 + 60 - 200 = 160.
        QCOMPARE(panel->pos(), QPoint(corner.x() + bar->docCamButton->width() - panel->width(),
                                      corner.y() + bar->docCamButton->height()));
        QCOMPARE(panel->getPriority(), VisionMainIntf::MainCamera);
        QCOMPARE(bar->pipSelectPanel()->getPriority(), VisionMainIntf::SubCamera);

        // The pip panel's choice reaches the stage through the bar.
        QSignalSpy pip(bar.get(), &StageViewBar::showPipMode);
        // Emitted on the panel directly, so the single signal seen on the bar shows that the bar
        // passes it on.
        emit bar->pipSelectPanel()->showPipMode(true);
        QCOMPARE(pip.size(), 1);
        emit base->cameraRemoved(doc);
    }
};

QTEST_MAIN(TestViewerBarPanel)
#include "tst_viewerbarpanel.moc"
