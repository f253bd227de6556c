// Corvik2's main window and module host with the placeholder modules, the
// real settings broker and the synthetic camera: menus, module order, broker
// readiness, updater launch, full screen, close path, language switching,
// format menus and screens.
#include "AboutDialog.h"
#include "CameraObjectIntf.h"
#include "CompositeWidget.h"
#include "Corvik2Main.h"
#include "KiruVision.h"
#include "KiruVisionCameraBase.h"
#include "LanguageSwitcher.h"
#include "LogSystem.h"
#include "MemoryLogger.h"
#include "PlaceholderClassManagement.h"
#include "PlaceholderLog.h"
#include "PlaceholderImageComparsion.h"
#include "PlaceholderMediaLibrary.h"
#include "PlaceholderSetting.h"
#include "PlaceholderUpload.h"
#include "PlaceholderVisionMain.h"
#include "PlaceholderWhiteboardUI.h"
#include "RecordingLauncher.h"
#include "RecordingPrompt.h"
#include "SuiteVersion.h"
#include "UpdaterLaunch.h"
#include "VelorDataManager.h"
#include "VelorTitleWidget.h"
#include "ui_KiruVision.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Keeps the order of the log, not of the prefixes. The added space makes "release" match "release
// Setting" but not "releaseWidget MediaLibrary", so a test that wants both names both. The inner
// break enters an event once even if a prefix is given twice.
QStringList eventsStartingWith(const QStringList& prefixes)
{
    QStringList out;
    for (const QString& e : PlaceholderLog::events()) {
        for (const QString& p : prefixes) {
            if (e.startsWith(p + QLatin1Char(' '))) {
                out << e;
                break;
            }
        }
    }
    return out;
}

// A separator becomes "-", so a whole menu with its order and grouping compares as one list.
// Hidden entries are listed too, since visibility is not asked.
QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Finds the entry by the language code kept in its data, so the visible text does not matter. Null
// when the menu has no such entry, as before the broker is ready, when the menu is still empty.
QAction* languageAction(KiruVision& window, const QString& code)
{
    for (QAction* a : window.languageMenu()->actions())
        if (a->data().toString() == code)
            return a;
    return nullptr;
}

// The names are those given in KIRU_SYNTHETIC_CAMERAS in initTestCase(); renaming a camera there
// makes this return null.
CameraObjectIntf* syntheticCamera(KiruVisionCameraBase* base, const QString& name)
{
    for (CameraObjectIntf* camera : base->getCameraList(3))
        if (camera->getCameraName() == name)
            return camera;
    return nullptr;
}

// The host never releases the whiteboard module (only its widget); drop that
// use so that every test starts without modules.
void dropHostsWhiteboardUse()
{
    // Asking for the instance creates none, so a test whose host never acquired the module passes
    // through here without effect.
    if (PlaceholderWhiteboardUI* whiteboard = ModuleInstance<PlaceholderWhiteboardUI>::instance())
        whiteboard->release();
}

// `expected` without the entries of modules that recorded nothing: a module
// whose own library has replaced its placeholder records no events.
QStringList forRecordingModules(const QStringList& expected)
{
    // The part after the first space counts as the module: "allocate VisionMain" gives
    // "VisionMain", while "enableScheduledUpload off" gives "off" and is kept if any event in the
    // log ends that way. The log is read at the time of the call, so this has to run before the
    // log is cleared.
    QStringList out;
    for (const QString& entry : expected) {
        const QString module = entry.section(QLatin1Char(' '), 1);
        for (const QString& e : PlaceholderLog::events()) {
            if (e.section(QLatin1Char(' '), 1) == module) {
                out << entry;
                break;
            }
        }
    }
    return out;
}

// Writes through a data manager of its own, which has to be ready before it takes a value; 0 is
// the result of a write that worked. A failed check in here marks the test as failed but returns
// only from this helper, and the caller goes on.
void setUpdateCheck(bool on)
{
    VelorDataManager dm;
    QTRY_VERIFY(dm.isReady());
    QCOMPARE(dm.setIsOpenCheck4UpdateWhenOpenAP(on), 0);
}

// Stores the code in the broker, where the next window finds it at start. It loads no translation
// itself, so it has to run before the window is built.
void setLanguage(const QString& code)
{
    VelorDataManager dm;
    QTRY_VERIFY(dm.isReady());
    QCOMPARE(dm.setVisionCurrentLang(code), 0);
}
}

// The modules live behind ModuleInstance and the settings in the broker, so both outlast a window
// and could reach the next test. init() therefore writes the settings anew, and tests usually hold
// the window in an inner block or a unique_ptr, so that its host is gone before
// dropHostsWhiteboardUse() removes the last module.
class TestHost : public QObject
{
    Q_OBJECT

private:
    // New for each test, so that recorded calls and queued answers stay with the test that made
    // them. They exist before any window does, because a window can launch the updater while it is
    // being built.
    std::unique_ptr<RecordingLauncher> m_launcher;
    std::unique_ptr<RecordingPrompt> m_prompt;

    // Looked up at every use and not kept, because an instance comes and goes with the host's use
    // of it. The result is null before the module is acquired; upload() in particular has nothing
    // to return until the deferred modules are built.
    PlaceholderSetting* setting() { return ModuleInstance<PlaceholderSetting>::instance(); }
    PlaceholderUpload* upload() { return ModuleInstance<PlaceholderUpload>::instance(); }
    PlaceholderVisionMain* visionMain() { return ModuleInstance<PlaceholderVisionMain>::instance(); }

private slots:
    void initTestCase()
    {
        // Set before the first acquisition of the camera base.
        qputenv("KIRU_CAMERA_BACKEND", "synthetic");
        // formatMenusFollowTheMainCamera() picks its cameras by these names. "Desk Camera" offers
        // both sizes of the plain format menu, while "Small Camera" has only 640x480 and so serves
        // as the low resolution case.
        qputenv("KIRU_SYNTHETIC_CAMERAS", "doc:KiruVision ZX3:1920x1080@5;doc:KiruVision HQ8N:1920x1080@5;"
                                          "doc:Desk Camera:1920x1080|1024x768@5;web:Small Camera:640x480@5");
        QApplication::setApplicationName(QStringLiteral("Corvik2"));
        // Has to be in place before the first window or switcher loads a language.
        LanguageSwitcher::setLanguagesRoot(QStringLiteral(KIRU_BUILD_LANGUAGES));
    }

    // Runs before every test. The settings have to be written before the window is built, since it
    // reads them at start: with the update check left on, each window would add a call to the
    // launcher, and with another language left stored, the menu texts compared below would not be
    // English.
    void init()
    {
        m_launcher = std::make_unique<RecordingLauncher>();
        m_prompt = std::make_unique<RecordingPrompt>();
        PlaceholderLog::clear();
        setUpdateCheck(false);
        setLanguage(QStringLiteral("en_US"));
    }

    // QtTest runs this after a failed test as well, so the doubles go away in either case, in the
    // reverse order of their creation.
    void cleanup()
    {
        m_prompt.reset();
        m_launcher.reset();
    }

    void windowAndMenus()
    {
        KiruVision window;
        Ui::KiruVision* ui = window.form();
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvik2"));
        QCOMPARE(window.minimumSize(), QSize(912, 460));
        QCOMPARE(window.centralWidget(), window.host());

        const QList<QAction*> menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), 4);
        QCOMPARE(menus.at(0)->text(), QStringLiteral("File"));
        QCOMPARE(menus.at(1)->text(), QStringLiteral("View"));
        QCOMPARE(menus.at(2)->text(), QStringLiteral("Class"));
        QCOMPARE(menus.at(3)->text(), QStringLiteral("Languages"));
        QCOMPARE(actionTexts(ui->menuClass), QStringList{"Class Management..."});
        QCOMPARE(actionTexts(ui->menu), (QStringList{"About Corvik2", "-", "Preferences...", "-", "Print...", "-"}));
        QCOMPARE(actionTexts(ui->menuView), (QStringList{"Toolbar", "Media library", "-", "Fit to screen",
                                                         "Original size", "-", "Full screen", "Resolution"}));
        // The two plain formats stand before the six of the ZX3, so 1920x1080 and 1024x768 appear
        // twice. All eight are in the menu from the start; which group is visible depends on the
        // main camera, as formatMenusFollowTheMainCamera() checks.
        QCOMPARE(actionTexts(ui->menuResolution),
                 (QStringList{"1920x1080", "1024x768", "2592x1944", "1920x1200", "1920x1080", "1280x960",
                              "1280x720", "1024x768"}));
        QCOMPARE(ui->actPreference->menuRole(), QAction::PreferencesRole);
        QCOMPARE(ui->actAbout->menuRole(), QAction::AboutRole);
        QVERIFY(ui->actionFull_screen->isCheckable());
        QCOMPARE(ui->actionZX3_1280X720->toolTip(), QStringLiteral("1280x720"));

        // The title bar's language actions, one per language of the broker,
        // fill the window's "Languages" menu; the current one is checked.
        QCOMPARE(window.languageMenu()->actions().size(), 4);
        QAction* english = languageAction(window, QStringLiteral("en_US"));
        QVERIFY(english && english->isChecked());
        QVERIFY(!window.host()->titleWidget()->isVisible());
    }

    // The menu bar's menus drop down from it, also with the window at the
    // top of the screen, where a menu that opened upwards would cover it.
    void menusDropDown()
    {
        KiruVision window;
        window.move(window.screen()->availableGeometry().topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenuBar* bar = window.menuBar();
        QVERIFY(!bar->isDefaultUp());
        QMenu* file = window.form()->menu;
        // The entry's rectangle is in the menu bar's coordinates, the same that mouseClick()
        // expects for the bar, so no mapping is needed.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        QTRY_VERIFY(file->isVisible());
        // An open menu is a window of its own with its geometry in screen coordinates, so the
        // bar's lower edge is mapped to the screen first. With the bar at y 0 and 22 high the edge
        // is 22, and a menu whose top is at 22 passes.
        const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
        QVERIFY2(file->geometry().top() >= barBottom,
                 qPrintable(QStringLiteral("File opens at y %1, over the menu bar ending at %2")
                                .arg(file->geometry().top())
                                .arg(barBottom)));
        file->close();
    }

    // The class list window: allocated on the first use of the menu entry,
    // translated, shown as a list; released before the module at shutdown.
    void classManagementEntry()
    {
        auto window = std::make_unique<KiruVision>();
        // Building the window already records events that the filter below would let through, such
        // as the live view's "allocate". Cleared here, the log holds only what the menu entry
        // causes.
        PlaceholderLog::clear();
        window->form()->actClassManagement->trigger();
        QCOMPARE(eventsStartingWith({"allocate", "updateLanguageUI", "show"}),
                 (QStringList{"allocate ClassManagement", "updateLanguageUI ClassManagement", "show ClassManagement 1"}));
        PlaceholderLog::clear();
        // The second use must find the list window of the first one: shown again, but neither
        // allocated nor translated anew.
        window->form()->actClassManagement->trigger();
        QCOMPARE(eventsStartingWith({"allocate", "show"}), QStringList{"show ClassManagement 1"});

        PlaceholderLog::clear();
        window->show();
        QVERIFY(window->close());
        // close() returns before the host is gone. The releases are complete only once the host
        // has disappeared, so the log is read after this wait.
        QTRY_VERIFY(!window->host());
        const QStringList released = eventsStartingWith({"releaseWidget", "release"});
        // indexOf() gives -1 for an entry that is not there, which would pass as "earlier" in the
        // second condition. The first condition rules that out.
        QVERIFY2(released.indexOf("releaseWidget ClassManagement") >= 0
                     && released.indexOf("releaseWidget ClassManagement") < released.indexOf("release ClassManagement"),
                 qPrintable(released.join(", ")));
        dropHostsWhiteboardUse();
    }

    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : {":/icons/middle_left.png", ":/icons/middle_right.png",
                                 ":/icons/resources/visionMainWidget/border/bottom_center.png",
                                 ":/icons/resources/visionMainWidget/border/bottom_left.png",
                                 ":/icons/resources/visionMainWidget/border/bottom_right.png",
                                 ":/resources/top_left.png", ":/resources/top_center.png", ":/resources/top_right.png",
                                 ":/resources/restore_over.png", ":/resources/close_select.png", ":/resources/logo.png",
                                 ":/icons/mainBg", ":/resources/button_down.png"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void picturesLoad()
    {
        QFETCH(QString, path);
        KiruVision window; // registers the shell's resources
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        dropHostsWhiteboardUse();
    }

    void windowIsBoundedAndCentred()
    {
        KiruVision window;
        window.show();
        // 909 lies below the minimum width of 912 and is raised to it, while 600 is above the
        // minimum height of 460 and stays. The window is centred afterwards, because its position
        // depends on the final size.
        window.resize(909, 600);
        centerOnAvailableArea(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.width(), 912); // the form's minimum wins
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel either way is allowed, since whole-number coordinates have no exact middle for
        // an even size. On the 1600 wide screen set up in main(), a 912 wide window without a
        // frame leaves 688, which is 344 on each side.
        QVERIFY(qAbs(window.frameGeometry().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - available.center().y()) <= 1);
    }

    void modulesAcquiredAndReleasedInOrder()
    {
        auto window = std::make_unique<KiruVision>();
        QVERIFY(window->host()->childrenBuilt());
        QVERIFY(window->host()->cameraBase());
        // What the first picture needs comes first; the upload module and
        // the media library's panel follow (here without a camera, after the
        // fallback time), the mode screens when their modes first start.
        const QStringList first{"acquire MediaLibrary", "acquire ImageComparsion", "acquire WhiteboardUI",
                                "acquire ClassManagement", "acquire VisionMain", "allocate VisionMain",
                                "acquire Setting"};
        QCOMPARE(eventsStartingWith({"acquire", "allocate"}), forRecordingModules(first));
        // The event loop has not run since the window was built, so neither a picture nor the
        // fallback time can have brought the deferred modules yet. A wait placed above this line
        // would break the check.
        QVERIFY(!window->host()->deferredModulesBuilt());
        QVERIFY(!PlaceholderLog::events().contains(QStringLiteral("enableScheduledUpload on")));
        // QTRY_VERIFY gives up after five seconds by default, so the host's fallback time has to
        // stay below that.
        QTRY_VERIFY(window->host()->deferredModulesBuilt());
        QCOMPARE(eventsStartingWith({"acquire", "allocate"}),
                 forRecordingModules(first + QStringList{"acquire Upload", "allocate MediaLibrary"}));
        QVERIFY(PlaceholderLog::events().contains(QStringLiteral("enableScheduledUpload on")));
        // Each start makes its module ask the host for a screen. The order of these two calls is
        // the order of the last two "allocate" entries compared below.
        ModuleInstance<PlaceholderImageComparsion>::instance()->startTwoCamComparison();
        ModuleInstance<PlaceholderWhiteboardUI>::instance()->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
        QCOMPARE(eventsStartingWith({"acquire", "allocate"}),
                 forRecordingModules(first
                                     + QStringList{"acquire Upload", "allocate MediaLibrary",
                                                   "allocate ImageComparsion", "allocate WhiteboardUI"}));

        PlaceholderLog::clear();
        window->show();
        QVERIFY(window->close());
        QTRY_VERIFY(!window->host());
        // A module's widget is released before the module itself, because the module is what takes
        // the widget back. The scheduled upload is switched off before its module is released.
        // "release" and "releaseWidget" are both named, as neither prefix covers the other.
        QCOMPARE(eventsStartingWith({"release", "releaseWidget", "enableScheduledUpload"}),
                 forRecordingModules(QStringList{"releaseWidget MediaLibrary", "release MediaLibrary", "releaseWidget ImageComparsion",
                              "release ImageComparsion", "releaseWidget VisionMain", "release VisionMain",
                              "releaseWidget WhiteboardUI", "release ClassManagement", "release Setting",
                              "enableScheduledUpload off", "release Upload"}));
        // The whiteboard module itself is not released by the host.
        QVERIFY(ModuleInstance<PlaceholderWhiteboardUI>::instance());
        QCOMPARE(ModuleInstance<PlaceholderMediaLibrary>::instance(), nullptr);
        dropHostsWhiteboardUse();
    }

    void mediaLibraryPanelComesWhenAskedFor()
    {
        auto window = std::make_unique<KiruVision>();
        QVERIFY(!window->host()->deferredModulesBuilt());
        QVERIFY(!eventsStartingWith({"allocate"}).contains(QStringLiteral("allocate MediaLibrary")));
        // The teacher opens the library before the first picture came.
        window->host()->switchMediaLibraryVisible(true);
        // Read without a turn of the event loop: asking for the library builds the deferred
        // modules within the call, it does not only shorten the wait.
        QVERIFY(window->host()->deferredModulesBuilt());
        // The number wanted is 1, or 0 when the media library recorded nothing and
        // forRecordingModules() returns an empty list.
        QCOMPARE(eventsStartingWith({"allocate"}).count(QStringLiteral("allocate MediaLibrary")),
                 forRecordingModules({"allocate MediaLibrary"}).size());
        // The fallback time passing builds nothing twice.
        QTest::qWait(CompositeWidget::FirstPictureFallbackMs + 200);
        QCOMPARE(eventsStartingWith({"allocate"}).count(QStringLiteral("allocate MediaLibrary")),
                 forRecordingModules({"allocate MediaLibrary"}).size());
        window.reset();
        dropHostsWhiteboardUse();
    }

    // A mode's screen is placed by the first start that reaches its module,
    // in the state the host is in, and only once. Once the host is gone the
    // whiteboard module (which outlives it) asks it for nothing.
    void modeScreensComeWithTheirFirstStart_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("comparison") << QStringLiteral("ImageComparsion");
        QTest::newRow("whiteboard") << QStringLiteral("WhiteboardUI");
    }
    void modeScreensComeWithTheirFirstStart()
    {
        QFETCH(QString, module);
        // These hold the lookup functions, not instances. The window that acquires the modules is
        // only built further down, and after it is gone the lookup has to be made afresh.
        auto* comparison = ModuleInstance<PlaceholderImageComparsion>::instance;
        auto* whiteboard = ModuleInstance<PlaceholderWhiteboardUI>::instance;
        const auto start = [&] {
            if (module == QLatin1String("WhiteboardUI"))
                whiteboard()->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
            else
                comparison()->startTwoCamComparison();
        };
        const auto viewBarShown = [&] {
            return module == QLatin1String("WhiteboardUI") ? whiteboard()->viewBarShown
                                                           : comparison()->viewBarShown;
        };
        const QString allocate = QStringLiteral("allocate ") + module;
        {
            KiruVision window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            CompositeWidget* host = window.host();
            // Both states are changed before the mode first starts, so that its screen is made
            // while they differ from the defaults. It has to be given the hidden view bar and the
            // full screen when it is placed, having missed the moment they changed.
            host->switchShowViewPanel(false);
            host->enterFullScreenMode();
            // Entering full screen has just recorded events for the live view, which would
            // otherwise show up in the comparison below.
            PlaceholderLog::clear();

            start();
            // The module asks for its screen at the top of its start and notes the start at the
            // end. What the host does to set the screen up therefore stands between "allocate" and
            // "start".
            QCOMPARE(eventsStartingWith({"allocate", "enterFullScreen", "updateLanguageUI", "start"}),
                     (QStringList{allocate, "enterFullScreen " + module, "updateLanguageUI " + module,
                                  "start " + module}));
            QVERIFY(!viewBarShown());
            // Page 1 belongs to the comparison and page 2 to the whiteboard; page 0 is the live
            // view. A single item in the layout means that the screen was placed, and placed once.
            QWidget* page = host->page(module == QLatin1String("WhiteboardUI") ? 2 : 1);
            QVERIFY(page->layout() && page->layout()->count() == 1);

            PlaceholderLog::clear();
            // The module has its screen now and does not ask again, so a second start records
            // nothing but itself.
            start();
            QCOMPARE(eventsStartingWith({"allocate", "start"}), QStringList{"start " + module});
            host->leaveFullScreenMode();
        }
        PlaceholderLog::clear();
        // The module is alive but has no screen any more, which is the state in which it asks its
        // provider for one. That nothing is allocated shows that no provider leading to the old
        // host is left in it.
        whiteboard()->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
        QCOMPARE(eventsStartingWith({"allocate"}), QStringList{});
        dropHostsWhiteboardUse();
    }

    void notReadyBrokerDefersTheModules()
    {
        // Switched on so that the launcher has something to show: no call while the broker is held
        // back and exactly one afterwards means that the update check waits for the broker too.
        setUpdateCheck(true);
        PlaceholderLog::clear();
        // Has to come after setUpdateCheck(), which itself waits for a broker that is ready, and
        // before the window, whose start it is meant to hold up.
        VelorDataManager::holdReadiness();
        auto window = std::make_unique<KiruVision>();
        QVERIFY(!window->host()->childrenBuilt());
        QVERIFY(PlaceholderLog::events().isEmpty());
        QVERIFY(m_launcher->calls.isEmpty());
        // An empty log alone would not show that the host had asked the broker too early, so the
        // data manager's own count of such reads is compared as well.
        QCOMPARE(window->host()->dataManager()->readsWhileNotReady(), 0);
        QVERIFY(window->languageMenu()->actions().isEmpty());

        VelorDataManager::releaseReadiness();
        QTRY_VERIFY(window->host()->childrenBuilt());
        QTRY_COMPARE(m_launcher->calls.size(), 1);
        // The upload module comes with the deferred modules.
        QCOMPARE(eventsStartingWith({"acquire"}).size(), 6);
        QTRY_VERIFY(window->host()->deferredModulesBuilt());
        // The six from the start are the media library, the comparison, the whiteboard, the class
        // management, the live view and the settings; Upload is the seventh.
        QCOMPARE(eventsStartingWith({"acquire"}).size(), 7);
        QCOMPARE(window->languageMenu()->actions().size(), 4);
        // A second announcement builds nothing twice.
        window->host()->initWidgetsAndLanguage();
        QCOMPARE(eventsStartingWith({"acquire"}).size(), 7);
        QCOMPARE(window->languageMenu()->actions().size(), 4);
        window.reset();
        dropHostsWhiteboardUse();
    }

    void updateCheckAtStart_data()
    {
        QTest::addColumn<bool>("checkOn");
        QTest::addColumn<QStringList>("expectedArguments");
        // The check at start passes "inStealth" as its second argument. The button in the about
        // box launches the same program without it, see aboutBoxStartsTheUpdater().
        QTest::newRow("on") << true << QStringList{"KiruVision", "inStealth"};
        QTest::newRow("off") << false << QStringList{};
    }
    void updateCheckAtStart()
    {
        QFETCH(bool, checkOn);
        QFETCH(QStringList, expectedArguments);
        setUpdateCheck(checkOn);
        {
            // The broker is ready before the window is built, so the launch has happened, or not,
            // by the time the constructor returns. That is why the calls are compared without a
            // wait.
            KiruVision window;
            if (expectedArguments.isEmpty()) {
                QVERIFY(m_launcher->calls.isEmpty());
            } else {
                QCOMPARE(m_launcher->calls.size(), 1);
                QVERIFY(m_launcher->calls.at(0).first.endsWith(QStringLiteral("freshet")));
                QCOMPARE(m_launcher->calls.at(0).second, expectedArguments);
            }
        }
        dropHostsWhiteboardUse();
    }

    void aboutBoxStartsTheUpdater()
    {
        AboutDialog dialog;
        // An equal minimum and maximum give the box a fixed size.
        QCOMPARE(dialog.minimumSize(), QSize(AboutDialog::Width, AboutDialog::Height));
        QCOMPARE(dialog.maximumSize(), QSize(AboutDialog::Width, AboutDialog::Height));
        QVERIFY(dialog.productVersion->text().contains(QStringLiteral(SUITE_VERSION_STRING)));
        QVERIFY(!dialog.textBrowser->toPlainText().isEmpty());
        // The button says what it does, not the updater's name.
        QCOMPARE(dialog.btnCheck->text(), QStringLiteral("Check for Updates"));
        dialog.show();
        QTest::mouseClick(dialog.btnCheck, Qt::LeftButton);
        // The second click shows that the first neither closes the box nor uses the button up:
        // each click is a launch of its own.
        QTest::mouseClick(dialog.btnCheck, Qt::LeftButton);
        QCOMPARE(m_launcher->calls.size(), 2);
        QVERIFY(m_launcher->calls.at(0).first.endsWith(QStringLiteral("freshet")));
        QCOMPARE(m_launcher->calls.at(0).second, QStringList{QStringLiteral("KiruVision")});
        QVERIFY(dialog.isVisible());
    }

    void missingUpdaterIsLogged()
    {
        MemoryLogger memory;
        LogSystem* logSystem = LogSystem::getSysLogSystem();
        logSystem->setLogLevel(4);
        logSystem->setLogger(&memory);
        logSystem->startLog();
        m_launcher->succeed = false;
        const int result = UpdaterLaunch::launchFreshet(UpdaterLaunch::Mode::Stealth);
        // The logger is a local object, while the log system is shared and outlives it. It is
        // detached before the first check, because a failing QVERIFY leaves the function at once
        // and would otherwise leave the log system with a pointer to a destroyed logger.
        logSystem->stopLog();
        logSystem->setLogger(nullptr);
        QVERIFY(result < 0);
        QVERIFY2(memory.lines().join(QLatin1Char('\n')).contains(QStringLiteral("Launch program failed. Path: ")),
                 qPrintable(memory.lines().join(QLatin1Char('\n'))));
    }

    void fullScreenWithHint()
    {
        {
            KiruVision window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            CompositeWidget* host = window.host();
            Ui::KiruVision* ui = window.form();

            // Escape outside full screen does nothing.
            QTest::keyClick(host, Qt::Key_Escape);
            QVERIFY(!host->isFullScreenMode());

            ui->actionFull_screen->trigger();
            QVERIFY(host->isFullScreenMode());
            QVERIFY(window.windowState() & Qt::WindowFullScreen);
            QVERIFY(window.fullScreenHint()->isVisible());
            QVERIFY(window.fullScreenHintTimer().isActive());
            // The test does not wait these five seconds; it calls hideFullScreenMessage() itself
            // further down.
            QCOMPARE(window.fullScreenHintTimer().interval(), 5000);
            QVERIFY(window.fullScreenHintTimer().isSingleShot());
            QVERIFY(ui->actionFull_screen->isChecked());
            QVERIFY(PlaceholderLog::events().contains(QStringLiteral("enterFullScreen VisionMain")));

            // A module asking again while in full screen stays there.
            emit visionMain()->requestEnterFullScreenMode();
            QVERIFY(host->isFullScreenMode());
            QVERIFY(ui->actionFull_screen->isChecked());

            // The hint's timer hides it.
            window.hideFullScreenMessage();
            QVERIFY(!window.fullScreenHint()->isVisible());

            QTest::keyClick(host, Qt::Key_Escape);
            QVERIFY(!host->isFullScreenMode());
            QVERIFY(!window.fullScreenHint()->isVisible());
            // Full screen can be left before the five seconds are over. A timer still running from
            // then could hide the hint of the next full screen too early.
            QVERIFY(!window.fullScreenHintTimer().isActive());
            QVERIFY(!ui->actionFull_screen->isChecked());
            QVERIFY(PlaceholderLog::events().contains(QStringLiteral("leaveFullScreen VisionMain")));

            // The menu item toggles.
            ui->actionFull_screen->trigger();
            QVERIFY(host->isFullScreenMode());
            ui->actionFull_screen->trigger();
            QVERIFY(!host->isFullScreenMode());
            QVERIFY(!ui->actionFull_screen->isChecked());
        }
        dropHostsWhiteboardUse();
    }

    void maximiseAndRestore()
    {
        {
            KiruVision window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            CompositeWidget* host = window.host();
            const QRect normal = window.geometry();
            host->switchMaxNormal();
            QVERIFY(window.isMaximizedByHost());
            // Maximising here means filling the screen's available area by geometry. The test
            // reads the host's own flag and the rectangle, not the window state.
            QCOMPARE(window.geometry(), window.screen()->availableGeometry());
            // Saving the geometry again at this point would replace the normal rectangle with the
            // available area, and the restore below would end up there.
            window.setMaximumWindow(); // twice: the first saved geometry stays
            host->switchMaxNormal();
            QVERIFY(!window.isMaximizedByHost());
            QCOMPARE(window.geometry(), normal);
            window.setNormalWindow(); // not maximised: nothing changes
            QCOMPARE(window.geometry(), normal);

            host->enterFullScreenMode();
            host->switchMaxNormal(); // refused in full screen
            QVERIFY(!window.isMaximizedByHost());
            host->leaveFullScreenMode();
        }
        dropHostsWhiteboardUse();
    }

    void closeRefusedWhileOptionsOpen()
    {
        {
            KiruVision window;
            window.show();
            // Stands for an open options dialog. The refusal comes before any question, so the
            // prompt must stay unasked.
            setting()->busy = true;
            QVERIFY(!window.close());
            QVERIFY(window.isVisible());
            QVERIFY(window.host());
            QVERIFY(m_prompt->asked.isEmpty());
            setting()->busy = false;
        }
        dropHostsWhiteboardUse();
    }

    void closeAsksWhileRecordingOrUploading_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("closes");
        const QString rec = QStringLiteral("Recording is still running. Are you sure you want to exit Corvik2?");
        const QString up = QStringLiteral("Uploader is still running. Are you sure you want to exit Corvik2?");
        using B = QList<QMessageBox::StandardButton>;
        // An upload runs as well in this row, yet only the recording is asked about: a No to the
        // first question ends the matter and the second is never put.
        QTest::newRow("recording, no") << true << true << B{QMessageBox::No} << QStringList{rec} << false;
        QTest::newRow("recording, yes") << true << false << B{QMessageBox::Yes} << QStringList{rec} << true;
        // The answers are used in the order of the questions, recording first and upload second. A
        // Yes to the first does not settle the second, whose No keeps the window open.
        QTest::newRow("recording yes, upload no")
            << true << true << B{QMessageBox::Yes, QMessageBox::No} << QStringList{rec, up} << false;
        QTest::newRow("upload, yes") << false << true << B{QMessageBox::Yes} << QStringList{up} << true;
        // Dismissing the box without choosing a button counts as No.
        QTest::newRow("upload, box closed") << false << true << B{QMessageBox::Escape} << QStringList{up} << false;
        QTest::newRow("nothing runs") << false << false << B{} << QStringList{} << true;
    }
    void closeAsksWhileRecordingOrUploading()
    {
        QFETCH(bool, recording);
        QFETCH(bool, uploading);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, closes);

        // A use of our own keeps the camera base alive past the host's release.
        KiruVisionCameraBase* base = acquireKiruVisionCameraBaseImpl(QString());
        auto window = std::make_unique<KiruVision>();
        window->show();
        // The upload module comes after the first picture; an upload can
        // only be under way once it is there.
        window->host()->buildDeferredModules();
        if (recording)
            base->beginVisionRecording();
        // Possible only now: before the deferred modules are built there is no upload instance to
        // set this on.
        upload()->uploading = uploading;
        // Queued in advance, because close() puts its questions and needs the answers before it
        // returns. Each row supplies as many answers as it expects questions.
        for (QMessageBox::StandardButton answer : answers)
            m_prompt->buttonAnswers.enqueue(answer);

        QCOMPARE(window->close(), closes);
        QStringList texts;
        for (const RecordingPrompt::Asked& a : std::as_const(m_prompt->asked)) {
            texts << a.message.text;
            QCOMPARE(a.message.title, QStringLiteral("Corvik2"));
            QCOMPARE(a.message.buttons, QMessageBox::Yes | QMessageBox::No);
        }
        QCOMPARE(texts, asked);
        if (closes) {
            // The host goes away after close() has returned, and only then is the recording known
            // to have been ended by the shutdown and not by the test.
            QTRY_VERIFY(!window->host());
            // A recording that was still running is stopped at shutdown.
            QVERIFY(!base->isRecording());
        } else {
            // A refused close must leave the host and the visible window as they were. Recording
            // and upload are then ended by hand, so that taking the window down below does not
            // meet them still running.
            QVERIFY(window->host());
            QVERIFY(window->isVisible());
            base->endVisionRecording();
            upload()->uploading = false;
        }
        window.reset();
        base->release();
        dropHostsWhiteboardUse();
    }

    void languageChoiceIsStoredAndSurvivesARestart()
    {
        {
            KiruVision window;
            QAction* russian = languageAction(window, QStringLiteral("ru_RU"));
            QVERIFY(russian);
            // The mode screens are placed (their modes started once).
            ModuleInstance<PlaceholderImageComparsion>::instance()->startTwoCamComparison();
            // Without these starts the two screens would not exist yet, and the loop below wants a
            // translation event from all five modules.
            ModuleInstance<PlaceholderWhiteboardUI>::instance()->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
            PlaceholderLog::clear();
            // Triggering the action does what a choice in the menu does. The texts are compared
            // right after it, so the translation has to be complete within the call.
            russian->trigger();
            QVERIFY(russian->isChecked());
            QCOMPARE(window.form()->menuView->title(), QStringLiteral("Вид"));
            QCOMPARE(window.fullScreenHint()->text(), QStringLiteral("Нажмите \"ESC\", чтобы выйти из полноэкранного режима"));
            for (const char* module : {"VisionMain", "ImageComparsion", "MediaLibrary", "WhiteboardUI", "ClassManagement"})
                QVERIFY2(PlaceholderLog::events().contains(QStringLiteral("updateLanguageUI ") + QLatin1String(module)),
                         module);
            // A data manager of its own reads the value back, so the comparison is with what the
            // broker stored and not with what the window remembers.
            VelorDataManager dm;
            QString stored;
            dm.getVisionCurrentLang(stored);
            QCOMPARE(stored, QStringLiteral("ru_RU"));

            // Picking the language in force again translates again.
            PlaceholderLog::clear();
            russian->trigger();
            QVERIFY(PlaceholderLog::events().contains(QStringLiteral("updateLanguageUI VisionMain")));
        }
        dropHostsWhiteboardUse();
        {
            KiruVision restarted;
            // The new window was told nothing about the language. The checked entry and the
            // Russian title can only come from the value the first window stored.
            QVERIFY(languageAction(restarted, QStringLiteral("ru_RU"))->isChecked());
            QCOMPARE(restarted.form()->menuView->title(), QStringLiteral("Вид"));
            // Back to English: the program's own texts.
            languageAction(restarted, QStringLiteral("en_US"))->trigger();
            QCOMPARE(restarted.form()->menuView->title(), QStringLiteral("View"));
        }
        dropHostsWhiteboardUse();
    }

    void unusableLanguageCodeLoadsNothing_data()
    {
        QTest::addColumn<QString>("code");
        // The first two codes contain a slash and would lead to another folder if used as part of
        // a path. "xx_YY" has the form of a proper code, but no translation exists for it.
        QTest::newRow("path") << QStringLiteral("../../etc");
        QTest::newRow("slash") << QStringLiteral("ru_RU/x");
        QTest::newRow("empty") << QString();
        QTest::newRow("not shipped") << QStringLiteral("xx_YY");
    }
    void unusableLanguageCodeLoadsNothing()
    {
        QFETCH(QString, code);
        LanguageSwitcher switcher;
        // Russian is loaded first so that the refusal has something to undo. After the failed load
        // the program's own text and Qt's text must both be the English source again, not Russian
        // left over from before.
        QVERIFY(switcher.load(QStringLiteral("ru_RU")));
        QVERIFY(!switcher.load(code));
        QCOMPARE(QCoreApplication::translate("KiruVision", "View"), QStringLiteral("View"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    }

    // Qt's own dialogs (the file chooser of every import and export) follow.
    void qtOwnTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("translated");
        for (const char* code : {"zh_TW", "ja_JP", "ru_RU"})
            QTest::newRow(code) << QString::fromLatin1(code) << true;
        // English is the language of the source texts, so this row expects no change where the
        // others expect one.
        QTest::newRow("en_US") << QStringLiteral("en_US") << false;
    }
    void qtOwnTextsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(bool, translated);
        LanguageSwitcher switcher;
        // The result is not looked at; the row is decided by the text that a dialog would show.
        switcher.load(code);
        const QString shown = QCoreApplication::translate("QFileDialog", "File &name:");
        // One comparison serves both kinds of row: "differs from the source" must be true for the
        // translated languages and false for English. The message names the package to install,
        // since without Qt's own translations the first kind fails whatever the switcher does.
        QVERIFY2((shown != QStringLiteral("File &name:")) == translated,
                 qPrintable(QStringLiteral("%1 shows \"%2\" (Qt's translations come with Debian's "
                                           "qt6-translations-l10n: bash scripts/deps.sh)")
                                .arg(code, shown)));
    }

    void formatMenusFollowTheMainCamera_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<bool>("menuEnabled");
        QTest::addColumn<bool>("plainVisible");
        QTest::addColumn<bool>("zx3Visible");
        // The ZX3 has formats of its own, so its group replaces the plain one in the same menu.
        QTest::newRow("ZX3") << QStringLiteral("KiruVision ZX3") << true << false << true;
        QTest::newRow("other camera") << QStringLiteral("Desk Camera") << true << true << false;
        // The window's resolution menu has no group for this camera and is switched off; the title
        // bar has a separate menu for it, see titleBarState().
        QTest::newRow("HQ8N leaves the menu") << QStringLiteral("KiruVision HQ8N") << false << false << false;
        // 640x480 is neither of the two plain formats, so there is nothing to choose and the menu
        // stays off.
        QTest::newRow("low resolution camera") << QStringLiteral("Small Camera") << false << false << false;
    }
    void formatMenusFollowTheMainCamera()
    {
        QFETCH(QString, camera);
        QFETCH(bool, menuEnabled);
        QFETCH(bool, plainVisible);
        QFETCH(bool, zx3Visible);
        {
            KiruVision window;
            Ui::KiruVision* ui = window.form();
            CompositeWidget* host = window.host();
            // No main camera at start: the resolution menu is off.
            QVERIFY(!ui->menuResolution->isEnabled());
            CameraObjectIntf* object = syntheticCamera(host->cameraBase(), camera);
            QVERIFY2(object, qPrintable(camera));
            // Set before the host hears of the camera: to fill its menus the host asks the live
            // view for its main camera, and the placeholder only hands out what was put here.
            visionMain()->mainCamera = object;
            host->cameraConnected(object->getCameraId());
            QCOMPARE(ui->menuResolution->isEnabled(), menuEnabled);
            QCOMPARE(ui->action1920X1080->isVisible(), plainVisible);
            QCOMPARE(ui->action1024X768->isVisible(), plainVisible);
            QCOMPARE(ui->actionZX3_2592X1944->isVisible(), zx3Visible);
            if (zx3Visible)
                QVERIFY(ui->actionZX3_1920X1080->isChecked()); // the camera runs at 1920x1080
            if (plainVisible)
                QCOMPARE(ui->action1920X1080->isChecked(), object->isHighResolutionFormat());

            // The placeholder still holds the camera at this point, so the menus have to go off
            // because of the announcement itself, not because the main camera is null.
            host->cameraDisconnected(object->getCameraId());
            QVERIFY(!ui->menuResolution->isEnabled());
            QVERIFY(!ui->action1920X1080->isVisible());
            // The placeholder keeps a bare pointer to a camera it does not own, so it is taken
            // back while the window is still there.
            visionMain()->mainCamera = nullptr;
        }
        dropHostsWhiteboardUse();
    }

    void sourceActionsSwitchTheMainCamera()
    {
        {
            KiruVision window;
            VelorTitleWidget* bar = window.host()->titleWidget();
            // USB: the first document camera of the camera base becomes the
            // main camera through the live view.
            bar->usbAction->trigger();
            QVERIFY(PlaceholderLog::events().contains(QStringLiteral("connectAndSetCamera VisionMain")));
            // Nothing was set by the test here. The pointer is there because the host passed a
            // camera to connectAndSetCamera() on the live view.
            QVERIFY(visionMain()->mainCamera);
            QCOMPARE(visionMain()->mainCamera->getCameraType(), 0);
            // Wi-Fi without a wireless camera: nothing changes, and the check
            // goes back to the source in force.
            CameraObjectIntf* before = visionMain()->mainCamera;
            bar->wifiAction->trigger();
            QCOMPARE(visionMain()->mainCamera, before);
            // Triggering a checkable action checks it at once, so the Wi-Fi entry was already
            // marked when the host found no such camera. The host has to move the mark back, or
            // the bar would show a source that is not in use.
            QVERIFY(bar->usbAction->isChecked());
            visionMain()->mainCamera = nullptr;
        }
        dropHostsWhiteboardUse();
    }

    void viewCommandsReachTheModules()
    {
        {
            KiruVision window;
            CompositeWidget* host = window.host();
            Ui::KiruVision* ui = window.form();
            VelorTitleWidget* bar = host->titleWidget();
            // The mode screens are placed (their modes started once).
            ModuleInstance<PlaceholderImageComparsion>::instance()->startTwoCamComparison();
            ModuleInstance<PlaceholderWhiteboardUI>::instance()->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);

            // The view bar: the value in force changes nothing.
            QVERIFY(ui->actionShow_view_bar->isChecked());
            host->switchShowViewPanel(true);
            QVERIFY(visionMain()->viewBarShown);
            // trigger() flips the check before the host hears of it, so the entry goes from shown
            // to hidden. The new value has to reach the host, the modules and the title bar's
            // matching action.
            ui->actionShow_view_bar->trigger(); // unchecks
            QVERIFY(!host->isViewBarShown());
            QVERIFY(!visionMain()->viewBarShown);
            QVERIFY(!ModuleInstance<PlaceholderImageComparsion>::instance()->viewBarShown);
            QVERIFY(!bar->toolbarAction->isChecked());

            // Display mode round trip through the live view.
            ui->actionOriginal->trigger();
            // The placeholder stores the mode it is given and returns it when asked, so the checks
            // in the menu and in the title bar can be compared with one state.
            QVERIFY(visionMain()->originalSize);
            QVERIFY(ui->actionOriginal->isChecked());
            QVERIFY(!ui->actionFit_to_screen->isChecked());
            QVERIFY(bar->originalSizeAction->isChecked());
            ui->actionFit_to_screen->trigger();
            QVERIFY(!visionMain()->originalSize);
            QVERIFY(bar->fitToScreenAction->isChecked());

            // Media library shown and hidden through its module.
            QVERIFY(!host->mediaLibraryContainer()->isVisibleTo(host));
            ui->actionMedia_library->trigger();
            // The window is never shown in this test, so isVisible() would be false in every case.
            // isVisibleTo(host) asks instead whether the panel would be seen if the host were.
            QVERIFY(host->mediaLibraryContainer()->isVisibleTo(host));
            QVERIFY(bar->mediaLibraryAction->isChecked());
            ui->actionMedia_library->trigger();
            QVERIFY(!host->mediaLibraryContainer()->isVisibleTo(host));
            QVERIFY(!ui->actionMedia_library->isChecked());

            // Printing goes to the screen on show.
            PlaceholderLog::clear();
            ui->actPrint->trigger();
            ModuleInstance<PlaceholderWhiteboardUI>::instance()->started = true;
            ui->actPrint->trigger();
            // The whiteboard's flag from the step before is still set, so both modes count as
            // started for the third print. That it goes to the comparison shows that the
            // comparison comes before the whiteboard.
            ModuleInstance<PlaceholderImageComparsion>::instance()->started = true;
            ui->actPrint->trigger();
            QCOMPARE(eventsStartingWith({"print"}),
                     (QStringList{"print VisionMain", "print WhiteboardUI", "print ImageComparsion"}));

            // Options.
            ui->actPreference->trigger();
            QVERIFY(PlaceholderLog::events().contains(QStringLiteral("showDoModelSettingDialog 0")));
        }
        dropHostsWhiteboardUse();
    }

    void screensFollowTheModes()
    {
        {
            KiruVision window;
            CompositeWidget* host = window.host();
            QPushButton* close = host->titleWidget()->btnMainClose;
            auto* comparison = ModuleInstance<PlaceholderImageComparsion>::instance();
            auto* whiteboard = ModuleInstance<PlaceholderWhiteboardUI>::instance();
            // Page 0 is the live view, to which both modes return when they end. The signals are
            // emitted straight from the placeholders and handled within the call, so no wait is
            // needed between the steps.
            QCOMPARE(host->currentPage(), host->page(0));
            emit comparison->imageComparsionStarted();
            QCOMPARE(host->currentPage(), host->page(1));
            emit comparison->imageComparsionEnd();
            QCOMPARE(host->currentPage(), host->page(0));
            // The comparison ends in two steps. The first brings the live view back but keeps the
            // close button off; only the second signal allows closing again.
            QVERIFY(!close->isEnabled());
            emit comparison->imageComparsionEnd2();
            QVERIFY(close->isEnabled());
            emit whiteboard->whiteboardModeStarted();
            QCOMPARE(host->currentPage(), host->page(2));
            emit whiteboard->whiteboardModeEnd();
            QCOMPARE(host->currentPage(), host->page(0));
        }
        dropHostsWhiteboardUse();
    }

    void titleBarState()
    {
        {
            KiruVision window;
            VelorTitleWidget* bar = window.host()->titleWidget();
            const int before = bar->mainMenu->actions().size();
            // The window has already filled the menu. A call without a data manager and a further
            // one with it must both leave it alone; filling it again would give eight language
            // actions instead of four.
            bar->initialMenu(nullptr);
            bar->initialMenu(window.host()->dataManager()); // second fill changes nothing
            QCOMPARE(bar->mainMenu->actions().size(), before);
            QCOMPARE(bar->languageActions.size(), 4);

            bar->setCameraSource(1);
            QVERIFY(bar->usbAction->isChecked());
            // The sources exclude each other: choosing 2 checks Wi-Fi and has to take the check
            // from USB, which 1 had set.
            bar->setCameraSource(2);
            QVERIFY(bar->wifiAction->isChecked());
            QVERIFY(!bar->usbAction->isChecked());

            bar->updateZX3SelectedFormat(2);
            QVERIFY(bar->zx3FormatActions.at(2)->isChecked());
            // The ZX3 has six formats with the indexes 0 to 5, so 6 is the first value beyond
            // them. The call still selects which camera's menu is shown, and the check stays on
            // index 2.
            bar->updateZX3SelectedFormat(6); // out of range: menu shown, check kept
            QVERIFY(bar->zx3ResolutionMenu->menuAction()->isVisible());
            QVERIFY(!bar->resolutionMenu->menuAction()->isVisible());
            QVERIFY(!bar->hq8nResolutionMenu->menuAction()->isVisible());
            QVERIFY(bar->zx3FormatActions.at(2)->isChecked());
            bar->updateHQ8NSelectedFormat(-1);
            // Only one of the format menus is visible at a time, so showing this one has to hide
            // the ZX3's. The index -1 selects no format but still brings up the menu.
            QVERIFY(bar->hq8nResolutionMenu->menuAction()->isVisible());
            QVERIFY(!bar->zx3ResolutionMenu->menuAction()->isVisible());
            bar->setHighResolutionEnabled(false);
            QVERIFY(!bar->hq8nResolutionMenu->menuAction()->isVisible());

            // A language that is not offered changes no check.
            bar->setLanguage(QStringLiteral("xx_YY"));
            // The group always needs one checked language. Clearing the old check before looking
            // for the new code would leave none for "xx_YY".
            QVERIFY(bar->languageGroup->checkedAction());

            // The window's language menu and the bar share the actions.
            QSignalSpy chosen(bar->languageGroup, &QActionGroup::triggered);
            languageAction(window, QStringLiteral("ja_JP"))->trigger();
            // The action was triggered through the window's menu and counted at the title bar's
            // group. One signal means that both hold the same action; copies passing the choice on
            // to each other could give none or two.
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(bar->languageGroup->checkedAction()->data().toString(), QStringLiteral("ja_JP"));
            languageAction(window, QStringLiteral("en_US"))->trigger();
        }
        dropHostsWhiteboardUse();
    }
};

// Written out instead of QTEST_MAIN because the platform and its screen have to be chosen before
// the QApplication is created. The window needs at least 912 by 460, and the 1600 by 1000 screen
// leaves room around it on all sides.
int main(int argc, char** argv)
{
    // An offscreen screen larger than the window's minimum, so that centring
    // can be checked.
    const QString config = QDir::temp().filePath(QStringLiteral("tst_host_screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1600, "height": 1000,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes out what is still buffered, so the file is complete when the platform plugin
    // reads it during the construction of QApplication.
    file.close();
    // Replaces any platform set in the environment, so the run does not depend on the display it
    // is started from.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestHost test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_host.moc"
