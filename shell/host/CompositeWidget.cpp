/*
 * Hosts the program's modules in one widget and passes menu choices, language, full screen and
 * camera state between them. Once the data manager is ready, initWidgetsAndLanguage() acquires and
 * connects the modules, a single time. The comparison and whiteboard screens are placed when their
 * modules ask for them, the uploader and the library panel a little after the first picture; a
 * late screen is given the state it missed. The title bar and the main window's menu offer the
 * same choices, so slots update both. The destructor hands widgets back to their modules before it
 * releases those.
 */
#include "CompositeWidget.h"

#include "ShellResources.h"
#include "AboutDialog.h"
#include "AccessibleNames.h"
#include "ClassManagementIntf.h"
#include "ClassStorageHook.h"
#include "ImageComparsionIntf.h"
#include "KiruVision.h"
#include "KiruVisionCameraBase.h"
#include "MediaLibraryIntf.h"
#include "ModuleLogs.h"
#include "Prompt.h"
#include "DongleProgressWidget.h"
#include "SettingIntf.h"
#include "UpdateAvailableDialog.h"
#include "UpdaterLaunch.h"
#include "UploadIntf.h"
#include "VelorDataManager.h"
#include "VelorTitleWidget.h"
#include "VisionMainIntf.h"
#include "WhiteboardUIIntf.h"
#include "ui_CompositeWidget.h"
#include "ui_KiruVision.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>

namespace {
// These names are compared exactly with getCameraName() in setUpFormatMenus(). A camera with
// another name gets the plain choice of two resolutions.
const QString ZX3CameraName = QStringLiteral("KiruVision ZX3");
const QString HQ8NCameraName = QStringLiteral("KiruVision HQ8N");
}

CompositeWidget::CompositeWidget(KiruVision* mainWindow, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CompositeWidget)
    , m_mainWindow(mainWindow)
{
    // Must come before setupUi(), which loads the form's pictures from these resources.
    ensureShellResources();
    ui->setupUi(this);

    QPalette black = palette();
    black.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::black, Qt::SolidPattern));
    setPalette(black);
    // A child widget does not paint its palette's Window brush unless this is on.
    setAutoFillBackground(true);

    // Made without a parent, so its end is up to the destructor, which deletes it ahead of the
    // modules.
    m_dataManager = new VelorDataManager(QString());

    // When the window grows, the second part of the splitter takes the extra width and the first
    // keeps its own.
    ui->splitter->setStretchFactor(0, 0);
    ui->splitter->setStretchFactor(1, 1);
    ui->stackedWidget->setCurrentWidget(ui->visionMainWidget);
    // Lets the host take the keyboard focus, which keyPressEvent() needs to see Escape.
    setFocusPolicy(Qt::StrongFocus);

    connectTitleBar();
    // Hidden, yet its actions stay connected and are kept in step with the window's menu.
    ui->titleWidget->hide();

    Ui::KiruVision* window = m_mainWindow->form();
    m_displayModeGroup = new QActionGroup(this);
    m_displayModeGroup->addAction(window->actionFit_to_screen);
    m_displayModeGroup->addAction(window->actionOriginal);
    m_displayModeGroup->setExclusive(true);
    // The eight actions share one group although just the plain two or the six for the ZX3 are
    // shown at a time. Checking one therefore also clears a mark left by a camera of the other
    // kind.
    m_resolutionGroup = new QActionGroup(this);
    for (QAction* action : windowResolutionActions())
        m_resolutionGroup->addAction(action);
    m_resolutionGroup->setExclusive(true);

    // Last, so that a broker that is ready at once finds the title bar and
    // the window's action groups in place.
    if (m_dataManager->isReady()) {
        initWidgetsAndLanguage();
        openCheckForUpdate();
    } else {
        // Qt calls slots in the order they were connected, so the modules are built before the
        // update check runs.
        connect(m_dataManager, &VelorDataManager::serverReady, this, &CompositeWidget::initWidgetsAndLanguage);
        connect(m_dataManager, &VelorDataManager::serverReady, this, &CompositeWidget::openCheckForUpdate);
    }
}

// The screen providers are cleared first because they capture this object. A module is then taken
// down in steps: its widget leaves the layout, goes back to the module that made it, and after
// that the module is released. A widget pointer is null when its screen was never placed, so that
// step is skipped while the release still happens.
CompositeWidget::~CompositeWidget()
{
    // The modes' modules may outlive the host (the whiteboard does).
    if (m_imageComparsion)
        m_imageComparsion->setScreenProvider({});
    if (m_whiteboard)
        m_whiteboard->setScreenProvider({});

    delete m_dataManager;
    // With null here, initWidgetsAndLanguage() and openCheckForUpdate() return at once should they
    // still be called.
    m_dataManager = nullptr;

    // Keeps signals that these modules send while they are taken down from reaching slots of a
    // host that is half gone. Before initChildWidgets() has run there is nothing to disconnect.
    if (m_childrenBuilt)
        disconnectModules();

    if (m_mediaLibrary) {
        if (m_mediaLibraryChild) {
            m_mediaLibraryLayout->removeWidget(m_mediaLibraryChild);
            m_mediaLibrary->releaseMediaLibraryWidget(m_mediaLibraryChild);
        }
        m_mediaLibrary->release();
        m_mediaLibrary = nullptr;
    }
    delete m_mediaLibraryLayout;

    if (m_imageComparsion) {
        if (m_comparsionChild) {
            m_comparsionLayout->removeWidget(m_comparsionChild);
            m_imageComparsion->releaseComparsionWidget(m_comparsionChild);
        }
        m_imageComparsion->release();
        m_imageComparsion = nullptr;
    }
    delete m_comparsionLayout;

    // A running recording is ended while the live view still exists, and well before the camera
    // module is released.
    if (m_cameraBase && m_cameraBase->isRecording())
        m_cameraBase->stopRecording();

    if (m_visionMain) {
        if (m_visionMainChild) {
            m_visionMainLayout->removeWidget(m_visionMainChild);
            m_visionMain->releaseVisionMainWidget(m_visionMainChild);
        }
        m_visionMain->release();
        m_visionMain = nullptr;
    }
    delete m_visionMainLayout;

    // The whiteboard widget goes back; the module keeps its use (the
    // comparison screen holds one of its own and ends with it).
    if (m_whiteboard && m_whiteboardChild) {
        m_whiteboardLayout->removeWidget(m_whiteboardChild);
        m_whiteboard->releaseWhiteboardWidget(m_whiteboardChild);
    }
    delete m_whiteboardLayout;

    if (m_classManagement) {
        if (m_classManagementWindow)
            m_classManagement->releaseClassManagementWidget(m_classManagementWindow);
        m_classManagement->release();
    }
    // After the live view, because switchSource() hands that view camera objects which come from
    // this module.
    if (m_cameraBase)
        m_cameraBase->release();
    if (m_setting)
        m_setting->release();
    if (m_upload) {
        // Undoes the enabling in buildDeferredModules() before the module is given up.
        m_upload->enableScheduledUpload(false);
        m_upload->release();
    }
    delete ui;
}

VelorTitleWidget* CompositeWidget::titleWidget() const
{
    return ui->titleWidget;
}

QWidget* CompositeWidget::currentPage() const
{
    return ui->stackedWidget->currentWidget();
}

// Null for an index without a page, as QStackedWidget answers.
QWidget* CompositeWidget::page(int index) const
{
    return ui->stackedWidget->widget(index);
}

QWidget* CompositeWidget::mediaLibraryContainer() const
{
    return ui->mediaLibraryWidget;
}

// The two plain actions come first, then the six of the ZX3 in the order of their setResolution()
// index, 0 to 5.
QList<QAction*> CompositeWidget::windowResolutionActions() const
{
    Ui::KiruVision* w = m_mainWindow->form();
    return {w->action1024X768,      w->action1920X1080,     w->actionZX3_1024X768, w->actionZX3_1280X720,
            w->actionZX3_1280X960,  w->actionZX3_1920X1080, w->actionZX3_1920X1200, w->actionZX3_2592X1944};
}

// Called before initialMenu() fills the bar, so the actions and groups used here have to exist
// once setupUi() is done.
void CompositeWidget::connectTitleBar()
{
    VelorTitleWidget* bar = ui->titleWidget;
    connect(bar->btnMainMax, &QPushButton::clicked, this, &CompositeWidget::switchMaxNormal);
    connect(bar->btnMainMin, &QPushButton::clicked, m_mainWindow, &QWidget::showMinimized);
    connect(bar->btnMainClose, &QPushButton::clicked, m_mainWindow, &QWidget::close);
    connect(bar->exitAction, &QAction::triggered, m_mainWindow, &QWidget::close);
    connect(bar->printAction, &QAction::triggered, this, &CompositeWidget::printCurrentDoccamVision);
    // Connected to the group, not to single actions, so languages added to the menu later are
    // covered as well.
    connect(bar->languageGroup, &QActionGroup::triggered, this, &CompositeWidget::languageSelected);
    connect(bar->optionsAction, &QAction::triggered, this, &CompositeWidget::showSettingDialog);
    connect(bar->aboutAction, &QAction::triggered, this, &CompositeWidget::openAboutDialog);
    connect(bar->toolbarAction, &QAction::triggered, this, &CompositeWidget::switchShowViewPanel);
    connect(bar->fullScreenAction, &QAction::triggered, this, &CompositeWidget::enterFullScreenMode);
    connect(bar->originalSizeAction, &QAction::triggered, this, &CompositeWidget::originalModeClicked);
    connect(bar->fitToScreenAction, &QAction::triggered, this, &CompositeWidget::fitToScreenModeClicked);
    connect(bar->format1024x768Action, &QAction::triggered, this, &CompositeWidget::normalFormatSelected);
    connect(bar->format1920x1080Action, &QAction::triggered, this, &CompositeWidget::highResolutionFormatSelected);
    connect(bar->usbAction, &QAction::triggered, this, &CompositeWidget::sourceUSBClicked);
    connect(bar->wifiAction, &QAction::triggered, this, &CompositeWidget::sourceWifiClicked);
    using Slot = void (CompositeWidget::*)();
    // Entry i belongs to action i of the bar, and its slot passes i to setResolution(): entry 3 is
    // 1920x1080. Change the order in both places together, and keep the bar's list to at most
    // these six.
    const Slot zx3Slots[] = {&CompositeWidget::ResolutionSelected_1024x768, &CompositeWidget::ResolutionSelected_1280x720,
                             &CompositeWidget::ResolutionSelected_1280x960, &CompositeWidget::ResolutionSelected_1920x1080,
                             &CompositeWidget::ResolutionSelected_1920x1200,
                             &CompositeWidget::ResolutionSelected_2592x1944};
    for (int i = 0; i < bar->zx3FormatActions.size(); ++i)
        connect(bar->zx3FormatActions.at(i), &QAction::triggered, this, zx3Slots[i]);
    // The same pairing for the three quality steps, which reach the camera through setQuality() as
    // 0, 1 and 2.
    const Slot hq8nSlots[] = {&CompositeWidget::ResolutionSelected_LOW, &CompositeWidget::ResolutionSelected_MIDDLE,
                              &CompositeWidget::ResolutionSelected_HIGH};
    for (int i = 0; i < bar->hq8nFormatActions.size(); ++i)
        connect(bar->hq8nFormatActions.at(i), &QAction::triggered, this, hq8nSlots[i]);
}

// Without spacing and margins the module's widget fills its container to the edge. The container
// takes the layout as its own when it is passed to the constructor.
QGridLayout* CompositeWidget::makeContainerLayout(QWidget* container)
{
    auto* layout = new QGridLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

void CompositeWidget::initChildWidgets()
{
    if (m_childrenBuilt)
        return;
    // Set before the work starts, so a call that comes in while the modules are being acquired
    // returns at once.
    m_childrenBuilt = true;
    Ui::KiruVision* window = m_mainWindow->form();

    // Class storage before any module: the class windows (which the media
    // library's class page already builds) take their storage dialog from it
    // when they are made, and the database its package operations.
    if (kiru_class_storage_install)
        kiru_class_storage_install();

    // The module now (the live view's bar reaches it), its panel later.
    m_mediaLibrary = acquireMediaLibraryImpl();
    m_mediaLibraryLayout = makeContainerLayout(ui->mediaLibraryWidget);
    if (m_mediaLibrary) {
        // The library module knows whether it is to be shown. Both menus and the container take
        // over that state; the container stays empty until buildDeferredModules() puts the panel
        // in.
        const bool shown = m_mediaLibrary->isMediaLibraryShow();
        ui->titleWidget->mediaLibraryAction->setChecked(shown);
        window->actionMedia_library->setChecked(shown);
        ui->mediaLibraryWidget->setVisible(shown);
    } else {
        ui->mediaLibraryWidget->hide();
    }

    // The modules now (the live view's bar, the library and each other's
    // screens start them), their screens when a mode first starts.
    m_imageComparsion = acquireImageComparsionImpl();
    m_comparsionLayout = makeContainerLayout(ui->comparsionWidget);
    if (m_imageComparsion)
        m_imageComparsion->setScreenProvider([this] { placeComparisonScreen(); });

    m_whiteboard = acquireWhiteboardUIImpl();
    m_whiteboardLayout = makeContainerLayout(ui->whiteboardWidget);
    if (m_whiteboard)
        m_whiteboard->setScreenProvider([this] { placeWhiteboardScreen(); });

    m_classManagement = acquireClassManagementImpl();

    // The live view is the one screen built right away, since its page is the current one from the
    // constructor on.
    m_visionMain = acquireVisionMainImpl();
    if (m_visionMain)
        m_visionMainChild = m_visionMain->allocateVisionMainWidget(ui->visionMainWidget);
    m_visionMainLayout = makeContainerLayout(ui->visionMainWidget);
    if (m_visionMainChild)
        m_visionMainLayout->addWidget(m_visionMainChild);

    m_cameraBase = acquireKiruVisionCameraBaseImpl(QString());

    m_setting = acquireSettingImpl();

    // A child of the host that is in no layout, so showDongleProgress() has to place it by hand.
    m_dongleProgress = new DongleProgressWidget(this);
    m_dongleProgress->hide();

    // Comes after the modules are acquired, so what they signalled before this point was not seen.
    // initWidgetsAndLanguage() therefore asks for the display mode and the camera's state itself.
    connectModules();
    // Makes sure the rest is built even when no camera connects. cameraConnected() may start a
    // shorter wait of its own; whichever timer fires first does the work.
    QTimer::singleShot(FirstPictureFallbackMs, this, &CompositeWidget::buildDeferredModules);
}

// The comparison module calls this through its provider when it needs its screen. Once the child
// exists, further calls return at once; after a failed allocation the child is still null and the
// next call tries again.
void CompositeWidget::placeComparisonScreen()
{
    if (!m_imageComparsion || m_comparsionChild)
        return;
    m_comparsionChild = m_imageComparsion->allocateComparsioWidget(ui->comparsionWidget);
    if (!m_comparsionChild)
        return;
    m_comparsionLayout->addWidget(m_comparsionChild);
    // The slots for the view bar, full screen and language skip a screen that is not there yet.
    // The current state is therefore applied here, or the new screen would show old settings
    // beside the others.
    m_imageComparsion->showViewBar(m_viewBarShown);
    if (m_fullScreen)
        m_imageComparsion->enterFullScreen();
    m_imageComparsion->updateLanguageUI();
    AccessibleNames::nameTreeFromToolTips(m_comparsionChild);
}

// The counterpart of placeComparisonScreen() for the whiteboard, with the same guard and the same
// catching up. A state added to one of them usually belongs in the other too.
void CompositeWidget::placeWhiteboardScreen()
{
    if (!m_whiteboard || m_whiteboardChild)
        return;
    m_whiteboardChild = m_whiteboard->allocateWhiteboardWidget(ui->whiteboardWidget);
    if (!m_whiteboardChild)
        return;
    m_whiteboardLayout->addWidget(m_whiteboardChild);
    m_whiteboard->showViewBar(m_viewBarShown);
    if (m_fullScreen)
        m_whiteboard->enterFullScreen();
    m_whiteboard->updateLanguageUI();
    AccessibleNames::nameTreeFromToolTips(m_whiteboardChild);
}

// Reached from the fallback timer, from the timer that cameraConnected() starts, and from showing
// the library. A call before the modules exist leaves m_deferredBuilt unset, so a later one still
// does the work.
void CompositeWidget::buildDeferredModules()
{
    if (m_deferredBuilt || !m_childrenBuilt)
        return;
    // Set ahead of the work, so a signal from the modules built below cannot start a second round.
    m_deferredBuilt = true;
    // The upload module builds its (hidden) window and reads its queue when
    // acquired; queued uploads go on from here, just after the first picture.
    m_upload = acquireUploadImpl();
    if (m_upload)
        m_upload->enableScheduledUpload(true);
    if (m_mediaLibrary) {
        m_mediaLibraryChild = m_mediaLibrary->allocateMediaLibraryWidget(ui->mediaLibraryWidget);
        if (m_mediaLibraryChild) {
            m_mediaLibraryLayout->addWidget(m_mediaLibraryChild);
            // The language was loaded before this panel existed, so its texts have to be fetched
            // now.
            m_mediaLibrary->updateLanguageUI();
            AccessibleNames::nameTreeFromToolTips(m_mediaLibraryChild);
        }
    }
}

// A module that could not be acquired is null, and its group of connections is left out; the rest
// work without it.
void CompositeWidget::connectModules()
{
    // triggered() comes from the user's action and not from setChecked(). The slots can thus
    // correct the check marks without calling themselves again.
    connect(ui->titleWidget->mediaLibraryAction, &QAction::triggered, this,
            &CompositeWidget::switchMediaLibraryVisible);
    if (m_mediaLibrary) {
        connect(m_mediaLibrary, &MediaLibraryIntf::mediaLibraryShowed, this, &CompositeWidget::mediaLibraryShowed);
        connect(m_mediaLibrary, &MediaLibraryIntf::mediaLibraryHidden, this, &CompositeWidget::mediaLibraryHidden);
    }
    if (m_imageComparsion) {
        connect(m_imageComparsion, &ImageComparsionIntf::requestEnterFullScreenMode, this,
                &CompositeWidget::enterFullScreenMode);
        connect(m_imageComparsion, &ImageComparsionIntf::requestLeaveFullScreenMode, this,
                &CompositeWidget::leaveFullScreenMode);
        connect(m_imageComparsion, &ImageComparsionIntf::imageComparsionStarted, this,
                &CompositeWidget::showImageComparsion);
        connect(m_imageComparsion, &ImageComparsionIntf::imageComparsionEnd, this,
                &CompositeWidget::hideImageComparsion);
        connect(m_imageComparsion, &ImageComparsionIntf::imageComparsionEnd2, this,
                &CompositeWidget::imageComparsionEnd2);
    }
    if (m_whiteboard) {
        connect(m_whiteboard, &WhiteboardUIIntf::whiteboardModeStarted, this, &CompositeWidget::showWhiteboard);
        connect(m_whiteboard, &WhiteboardUIIntf::whiteboardModeEnd, this, &CompositeWidget::hideWhiteboard);
        // Requests from three modules and two menu actions end in the same slot, which tells them
        // apart by sender().
        connect(m_whiteboard, &WhiteboardUIIntf::requestEnterFullScreenMode, this,
                &CompositeWidget::enterFullScreenMode);
        connect(m_whiteboard, &WhiteboardUIIntf::requestLeaveFullScreenMode, this,
                &CompositeWidget::leaveFullScreenMode);
    }
    if (m_visionMain) {
        connect(m_visionMain, &VisionMainIntf::requestShowViewPanel, this, &CompositeWidget::switchShowViewPanel);
        connect(m_visionMain, &VisionMainIntf::requestEnterFullScreenMode, this,
                &CompositeWidget::enterFullScreenMode);
        connect(m_visionMain, &VisionMainIntf::requestLeaveFullScreenMode, this,
                &CompositeWidget::leaveFullScreenMode);
        connect(m_visionMain, &VisionMainIntf::currentDisplayModeChange, this, &CompositeWidget::displayModeChanged);
    }
    if (m_cameraBase) {
        KiruVisionCameraBase* base = m_cameraBase;
        connect(base, &KiruVisionCameraBase::cameraConnected, this, &CompositeWidget::cameraConnected);
        connect(base, &KiruVisionCameraBase::cameraDisconnected, this, &CompositeWidget::cameraDisconnected);
        connect(base, &KiruVisionCameraBase::videoResolutionSwitchAllow, this, &CompositeWidget::enableSwitchFormat);
        connect(base, &KiruVisionCameraBase::openVideoFormatChanged, this,
                &CompositeWidget::onOpenVideoResolutionChanged);
        connect(base, &KiruVisionCameraBase::openZX3VideoFormatChanged, this,
                &CompositeWidget::onOpenZX3VideoResolutionChanged);
        connect(base, &KiruVisionCameraBase::openHQ8NVideoFormatChanged, this,
                &CompositeWidget::onOpenHQ8NVideoResolutionChanged);
        connect(base, &KiruVisionCameraBase::cameraSourceChanged, this, &CompositeWidget::cameraSourceChanged);
        connect(base, &KiruVisionCameraBase::newWDCFwAvailable, this, &CompositeWidget::showFwAvailableMessage);
        // Queued because the slot opens a modal dialog. The camera module's code that sent the
        // signal returns first instead of waiting inside the dialog.
        connect(base, &KiruVisionCameraBase::haveNoUserPreferPadlens, this,
                &CompositeWidget::showSettingDialog2WifiTab, Qt::QueuedConnection);
    }
}

void CompositeWidget::disconnectModules()
{
    // The element type is written out because the pointers have different classes and the compiler
    // could not deduce a common one. The order does not matter here.
    for (QObject* module : std::initializer_list<QObject*>{m_cameraBase, m_mediaLibrary, m_imageComparsion,
                                                            m_visionMain}) {
        // Drops the connections from this module to the host; those to other objects stay.
        if (module)
            module->disconnect(this);
    }
}

// Runs from the constructor or on serverReady(). It builds the modules first, then fills the menus
// from their state and applies the language last, when there is something to translate.
void CompositeWidget::initWidgetsAndLanguage()
{
    if (!m_dataManager || !m_dataManager->isReady())
        return;
    // serverReady() comes once; a second call must not build a second set
    // of menus or modules.
    const bool firstTime = !m_childrenBuilt;
    initChildWidgets();
    if (!firstTime)
        return;

    VelorTitleWidget* bar = ui->titleWidget;
    Ui::KiruVision* window = m_mainWindow->form();
    bar->initialMenu(m_dataManager);
    bar->setMacLangMenu(m_mainWindow, m_dataManager);

    bar->toolbarAction->setChecked(m_viewBarShown);
    window->actionShow_view_bar->setChecked(m_viewBarShown);

    // Asked for once here, since the live view's change signal was not connected while the view
    // was being made.
    if (m_visionMain && m_visionMainChild)
        displayModeChanged(m_visionMain->getVisionDisplayMode(m_visionMainChild));

    CameraObjectIntf* camera = mainCamera();
    // A camera that connected before connectModules() ran sent no signal to this host, so its
    // menus are set up here. The checks run left to right, which keeps a null camera from being
    // used.
    if (!camera || !camera->isConnected() || !camera->hasHighResolutionFormat())
        disableResolutionMenus();
    else
        setUpFormatMenus(camera);

    updateCurrentLanguage();
}

// Applies the stored language at start. The translators are loaded before updateString(), because
// retranslating fetches the texts from whatever is loaded at that moment.
void CompositeWidget::updateCurrentLanguage()
{
    QString code;
    if (m_dataManager)
        m_dataManager->getVisionCurrentLang(code);
    ui->titleWidget->setLanguage(code);
    m_language.load(code);
    if (m_cameraBase)
        m_cameraBase->setLanguage(code);
    updateString();
}

void CompositeWidget::languageSelected(QAction* action)
{
    if (!action)
        return;
    // The menu action carries its language code as data, for example "ru_RU".
    const QString code = action->data().toString();
    // Stored so that updateCurrentLanguage() finds the choice when it next reads the language.
    if (m_dataManager)
        m_dataManager->setVisionCurrentLang(code);
    m_language.load(code);
    updateString();
    if (m_cameraBase)
        m_cameraBase->setLanguage(code);
}

// The check made at start, if the user's setting allows it. It uses the stealth mode, while the
// About box starts the same updater interactively.
void CompositeWidget::openCheckForUpdate()
{
    if (!m_dataManager || !m_dataManager->isReady() || !m_dataManager->getIsOpenCheck4UpdateWhenOpenAP())
        return;
    UpdaterLaunch::launchFreshet(UpdaterLaunch::Mode::Stealth);
}

void CompositeWidget::updateString()
{
    // Puts the form's own texts back in the current language first; the bar, the window and the
    // modules then follow with theirs.
    ui->retranslateUi(this);
    // Forms name some controls only after they were polished; name the whole
    // window once its texts are in place.
    const auto nameWindow = qScopeGuard([this] { AccessibleNames::nameTreeFromToolTips(window()); });
    // The guard above runs when this method returns, so the accessible names are built from the
    // tool tips that the calls below have set.
    ui->titleWidget->updateString();
    m_mainWindow->updateString();
    if (m_visionMain && m_visionMainChild)
        m_visionMain->updateLanguageUI(m_visionMainChild);
    // A comparison or whiteboard screen not yet placed is skipped here and translated when it is
    // placed.
    if (m_imageComparsion && m_comparsionChild)
        m_imageComparsion->updateLanguageUI();
    if (m_mediaLibrary)
        m_mediaLibrary->updateLanguageUI();
    if (m_whiteboard && m_whiteboardChild)
        m_whiteboard->updateLanguageUI();
    if (m_classManagement)
        m_classManagement->updateLanguageUI();
}

// Answers whether the program may close, and changes nothing itself. Busy settings refuse without
// a question. A recording and a running upload are asked about one after the other, so with both
// running the user has to say Yes twice.
bool CompositeWidget::exitAPCheck()
{
    if (m_setting && m_setting->isSettingIntfBusy())
        return false;
    const QString title = QCoreApplication::applicationName();
    if (m_cameraBase && m_cameraBase->isRecording()) {
        const auto answer = Prompt::question(
            this, title, tr("Recording is still running. Are you sure you want to exit Corvik2?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // Before buildDeferredModules() has run there is no uploader and so nothing to ask about.
    if (!m_upload)
        return true;
    if (m_upload->isUploadProcess()) {
        const auto answer = Prompt::question(
            this, title, tr("Uploader is still running. Are you sure you want to exit Corvik2?"),
            QMessageBox::Yes | QMessageBox::No);
        return answer == QMessageBox::Yes;
    }
    return true;
}

// --- Dialogs ---------------------------------------------------------------

void CompositeWidget::openAboutDialog()
{
    AboutDialog dialog(this);
    dialog.exec();
}

void CompositeWidget::showSettingDialog()
{
    if (m_setting)
        m_setting->showDoModelSettingDialog(this, SettingIntf::ImagePage);
}

void CompositeWidget::showSettingDialog2WifiTab()
{
    if (m_setting)
        m_setting->showDoModelSettingDialog(this, SettingIntf::PadlensPage);
}

// Shown if the settings still ask for the notice. The check box in it is written back and decides
// whether the next report shows it again.
void CompositeWidget::showFwAvailableMessage()
{
    if (m_fwNoticeOpen || !m_setting || !m_setting->getIsShowPadlensUpdateMessage())
        return;
    // exec() runs an event loop in which the camera module can report again. The flag keeps a
    // second notice from opening on top of the first.
    m_fwNoticeOpen = true;
    UpdateAvailableDialog notice(this);
    notice.exec();
    // The module may have gone while the notice ran its own event loop.
    if (m_setting)
        m_setting->setIsShowPadlensUpdateMessage(notice.isShowUpNextTimeChecked());
    m_fwNoticeOpen = false;
}

void CompositeWidget::showDongleProgress()
{
    if (!m_dongleProgress)
        return;
    m_dongleProgress->setText(DongleProgressWidget::startingApModeText());
    m_dongleProgress->show();
    // Puts the notice above its sibling widgets, which could otherwise cover it.
    m_dongleProgress->raise();
    // Centres by half the free space: in a host of 1000x600 a notice of 300x100 goes to 350,250.
    // This is worked out at show time and not repeated on a resize.
    m_dongleProgress->move((width() - m_dongleProgress->width()) / 2, (height() - m_dongleProgress->height()) / 2);
}

void CompositeWidget::endDongleProgress()
{
    if (m_dongleProgress)
        m_dongleProgress->hide();
}

void CompositeWidget::showClassManagement()
{
    if (!m_classManagement)
        return;
    // The class views of the classroom allocate the class list window they
    // drive; until one has, the host allocates one for its menu entry, on
    // first use, and translates it like the rest.
    if (!m_classManagementWindow) {
        m_classManagementWindow = m_classManagement->allocateClassManagementWidget(nullptr);
        m_classManagement->updateLanguageUI();
    }
    m_classManagement->showClassManagement(nullptr, 1);
}

// --- View ------------------------------------------------------------------

void CompositeWidget::switchMaxNormal()
{
    // Full screen overrides both sizes, so m_maximized keeps the state from before it.
    if (m_fullScreen)
        return;
    if (!m_maximized) {
        ui->titleWidget->updateMaxButton(true);
        m_mainWindow->setMaximumWindow();
    } else {
        ui->titleWidget->updateMaxButton(false);
        m_mainWindow->setNormalWindow();
    }
    // Tracked by hand from the clicks handled here, not read from the window.
    m_maximized = !m_maximized;
}

// Prints what is in use. The live view is tested last because its widget exists during the other
// two modes as well and would otherwise win.
void CompositeWidget::printCurrentDoccamVision()
{
    if (m_imageComparsion && m_comparsionChild && m_imageComparsion->isImageComparsionStart())
        m_imageComparsion->printImageComparsion();
    else if (m_whiteboard && m_whiteboardChild && m_whiteboard->isWhiteboardStart())
        m_whiteboard->printWhiteboardImage();
    else if (m_visionMain && m_visionMainChild)
        m_visionMain->printVisionImage(m_visionMainChild);
}

void CompositeWidget::switchShowViewPanel(bool on)
{
    if (on == m_viewBarShown)
        return;
    // Remembered apart from the screens, so that one placed later can start with the same setting.
    m_viewBarShown = on;
    // Both menus are set because the request can come from either of them or from the live view.
    ui->titleWidget->toolbarAction->setChecked(on);
    m_mainWindow->form()->actionShow_view_bar->setChecked(on);
    if (m_visionMain && m_visionMainChild)
        m_visionMain->showViewBar(m_visionMainChild, on);
    if (m_imageComparsion && m_comparsionChild)
        m_imageComparsion->showViewBar(on);
    if (m_whiteboard && m_whiteboardChild)
        m_whiteboard->showViewBar(on);
}

void CompositeWidget::enterFullScreenMode()
{
    // The menu item toggles. A module's request to enter while already in
    // full screen arrives from its own signal, not from the menu; telling the
    // two apart by the sender keeps such a request from leaving full screen.
    if (m_fullScreen) {
        // sender() is null when this is called directly and not through a signal; such a call
        // counts as a module's request and does not leave full screen.
        const bool fromMenu = sender() == m_mainWindow->form()->actionFull_screen
                              || sender() == ui->titleWidget->fullScreenAction;
        if (fromMenu)
            leaveFullScreenMode();
        else
            m_mainWindow->form()->actionFull_screen->setChecked(true);
        return;
    }
    // Set before the modules are told, so a request one of them sends in answer takes the branch
    // above.
    m_fullScreen = true;
    ui->titleWidget->hide();
    m_mainWindow->form()->actionFull_screen->setChecked(true);
    // Without margins the content covers the frame that paintEvent() draws.
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
    if (m_visionMain && m_visionMainChild)
        m_visionMain->enterFullScreen(m_visionMainChild);
    if (m_imageComparsion && m_comparsionChild)
        m_imageComparsion->enterFullScreen();
    if (m_whiteboard && m_whiteboardChild)
        m_whiteboard->enterFullScreen();
    // The window changes last, when bar, margins and screens are already in their full-screen
    // form.
    m_mainWindow->setFullScreenMode(true);
}

void CompositeWidget::leaveFullScreenMode()
{
    // Escape, the menu and the modules can each ask to leave, so a request outside full screen is
    // ignored.
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    // No margin at the top, because the frame has pictures for the left, right and bottom edges
    // alone.
    ui->verticalLayout->setContentsMargins(FrameWidth, 0, FrameWidth, FrameWidth);
    if (m_visionMain && m_visionMainChild)
        m_visionMain->leaveFullScreen(m_visionMainChild);
    if (m_imageComparsion && m_comparsionChild)
        m_imageComparsion->leaveFullScreen();
    if (m_whiteboard && m_whiteboardChild)
        m_whiteboard->leaveFullScreen();
    m_mainWindow->setFullScreenMode(false);
}

void CompositeWidget::switchMediaLibraryVisible(bool on)
{
    if (!m_mediaLibrary)
        return;
    // The panel has to be in place before the module is told to show it. Hiding does not need it,
    // so that case builds nothing.
    if (on)
        buildDeferredModules();
    if (on)
        m_mediaLibrary->showMediaLibrary();
    else
        m_mediaLibrary->hideMediaLibrary();
}

void CompositeWidget::mediaLibraryShowed()
{
    // Another module may show the library before its panel was placed.
    buildDeferredModules();
    // The check marks follow the module's signal and not the click, so they are also right when
    // another module opened the library.
    ui->titleWidget->mediaLibraryAction->setChecked(true);
    m_mainWindow->form()->actionMedia_library->setChecked(true);
    ui->mediaLibraryWidget->show();
}

void CompositeWidget::mediaLibraryHidden()
{
    ui->titleWidget->mediaLibraryAction->setChecked(false);
    m_mainWindow->form()->actionMedia_library->setChecked(false);
    ui->mediaLibraryWidget->hide();
}

// Changes the mode in the live view and leaves the check marks alone; these follow in
// displayModeChanged() when the view reports the change.
void CompositeWidget::originalModeClicked()
{
    if (m_visionMain && m_visionMainChild)
        m_visionMain->setVisionDisplayMode(m_visionMainChild, true);
}

void CompositeWidget::fitToScreenModeClicked()
{
    if (m_visionMain && m_visionMainChild)
        m_visionMain->setVisionDisplayMode(m_visionMainChild, false);
}

// The flag means the same as in setVisionDisplayMode(): true is original size, false is fit to
// screen.
void CompositeWidget::displayModeChanged(bool originalSize)
{
    Ui::KiruVision* window = m_mainWindow->form();
    (originalSize ? ui->titleWidget->originalSizeAction : ui->titleWidget->fitToScreenAction)->setChecked(true);
    window->actionOriginal->setChecked(originalSize);
    window->actionFit_to_screen->setChecked(!originalSize);
}

// --- Screens ---------------------------------------------------------------

void CompositeWidget::showImageComparsion()
{
    ui->stackedWidget->setCurrentWidget(ui->comparsionWidget);
}

// The comparison ends in two steps. This first signal brings the live view back and locks the
// title bar's close button; imageComparsionEnd2() unlocks it on the second.
void CompositeWidget::hideImageComparsion()
{
    ui->stackedWidget->setCurrentWidget(ui->visionMainWidget);
    ui->titleWidget->btnMainClose->setEnabled(false);
}

void CompositeWidget::imageComparsionEnd2()
{
    ui->titleWidget->btnMainClose->setEnabled(true);
}

void CompositeWidget::showWhiteboard()
{
    ui->stackedWidget->setCurrentWidget(ui->whiteboardWidget);
}

// The whiteboard ends in one step, so the close button is left as it is.
void CompositeWidget::hideWhiteboard()
{
    ui->stackedWidget->setCurrentWidget(ui->visionMainWidget);
}

// --- Camera format and source -------------------------------------------------

CameraObjectIntf* CompositeWidget::mainCamera() const
{
    // Looked up anew at each call, because switchSource() can replace the main camera. Null
    // without a live view, so callers have to test the result.
    return m_visionMain ? m_visionMain->getCameraObject(VisionMainIntf::MainCamera) : nullptr;
}

// Visibility says which kind of camera the menu is for; whether the choices can be used is set
// apart from it, in enableSwitchFormat().
void CompositeWidget::setPlainResolutionActionsVisible(bool visible)
{
    Ui::KiruVision* window = m_mainWindow->form();
    window->action1024X768->setVisible(visible);
    window->action1920X1080->setVisible(visible);
}

void CompositeWidget::setZX3ResolutionActionsVisible(bool visible)
{
    Ui::KiruVision* w = m_mainWindow->form();
    for (QAction* action : {w->actionZX3_1024X768, w->actionZX3_1280X720, w->actionZX3_1280X960,
                            w->actionZX3_1920X1080, w->actionZX3_1920X1200, w->actionZX3_2592X1944})
        action->setVisible(visible);
}

// The index is the one setResolution() takes, so 3 checks 1920x1080. Outside 0 to 5 the present
// mark stays.
void CompositeWidget::checkZX3Action(int index)
{
    Ui::KiruVision* w = m_mainWindow->form();
    const QList<QAction*> actions{w->actionZX3_1024X768,  w->actionZX3_1280X720,  w->actionZX3_1280X960,
                                  w->actionZX3_1920X1080, w->actionZX3_1920X1200, w->actionZX3_2592X1944};
    if (index >= 0 && index < actions.size())
        actions.at(index)->setChecked(true);
}

// Used when there is no camera, when it disconnects, and when it has no high resolution to offer.
void CompositeWidget::disableResolutionMenus()
{
    ui->titleWidget->setHighResolutionEnabled(false);
    m_mainWindow->form()->menuResolution->setEnabled(false);
    setPlainResolutionActionsVisible(false);
    setZX3ResolutionActionsVisible(false);
}

// Expects a camera that is not null and has a high-resolution format; callers test both. The
// camera's name then picks one of three menus: the six ZX3 resolutions, the HQ8N's quality steps,
// or the plain pair.
void CompositeWidget::setUpFormatMenus(CameraObjectIntf* camera)
{
    Ui::KiruVision* window = m_mainWindow->form();
    ui->titleWidget->setHighResolutionEnabled(true);
    const QString name = camera->getCameraName();
    if (name == ZX3CameraName) {
        window->menuResolution->setEnabled(true);
        setPlainResolutionActionsVisible(false);
        setZX3ResolutionActionsVisible(true);
        // Both menus show the resolution the camera runs at (at start-up too,
        // rather than always 1024x768).
        const int setting = camera->getVideoSetting();
        checkZX3Action(setting);
        ui->titleWidget->updateZX3SelectedFormat(setting);
    } else if (name == HQ8NCameraName) {
        // The HQ8N's choices live in the title bar only; the window's menu
        // stays as it was.
        ui->titleWidget->updateHQ8NSelectedFormat(camera->getVideoSetting());
    } else {
        window->menuResolution->setEnabled(true);
        setPlainResolutionActionsVisible(true);
        setZX3ResolutionActionsVisible(false);
        // The plain kind knows just two states, so a flag takes the place of the index that the
        // other kinds use.
        const bool high = camera->isHighResolutionFormat();
        (high ? window->action1920X1080 : window->action1024X768)->setChecked(true);
        ui->titleWidget->updateSelectedFormat(high);
    }
}

void CompositeWidget::cameraConnected(QString)
{
    // The signal's argument is not used: the menus follow the main camera, whichever camera was
    // reported.
    CameraObjectIntf* camera = mainCamera();
    if (!camera)
        return;
    // The delay lets the live view get going before the uploader and the library panel are built.
    // If the camera connects again before the timer fires, the extra timer finds the work done.
    if (!m_deferredBuilt)
        QTimer::singleShot(AfterFirstPictureMs, this, &CompositeWidget::buildDeferredModules);
    if (!camera->hasHighResolutionFormat())
        disableResolutionMenus();
    else
        setUpFormatMenus(camera);
}

void CompositeWidget::cameraDisconnected(QString)
{
    disableResolutionMenus();
}

// The title bar follows the permission alone. The window's menu also needs a camera with a high
// resolution, and keeps its state while there is no camera.
void CompositeWidget::enableSwitchFormat(bool allow)
{
    ui->titleWidget->setFormatSeleteionEnabled(allow);
    CameraObjectIntf* camera = mainCamera();
    if (!camera)
        return;
    const bool enabled = allow && camera->hasHighResolutionFormat();
    for (QAction* action : windowResolutionActions())
        action->setEnabled(enabled);
    m_mainWindow->form()->menuResolution->setEnabled(enabled);
}

// Sent by the camera module, so the marks show the format it reports, not merely the one that was
// clicked.
void CompositeWidget::onOpenVideoResolutionChanged(bool high)
{
    ui->titleWidget->updateSelectedFormat(high);
    Ui::KiruVision* window = m_mainWindow->form();
    (high ? window->action1920X1080 : window->action1024X768)->setChecked(true);
}

void CompositeWidget::onOpenZX3VideoResolutionChanged(int index)
{
    ui->titleWidget->updateZX3SelectedFormat(index);
    checkZX3Action(index);
}

void CompositeWidget::onOpenHQ8NVideoResolutionChanged(int index)
{
    ui->titleWidget->updateHQ8NSelectedFormat(index);
}

void CompositeWidget::cameraSourceChanged(int source)
{
    ui->titleWidget->setCameraSource(source);
}

// This and the next slot hand the format to the camera, 0 for normal and 1 for high. The marks in
// both menus are brought up to date by onOpenVideoResolutionChanged().
void CompositeWidget::normalFormatSelected()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setVideoFormat(0);
}

void CompositeWidget::highResolutionFormatSelected()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setVideoFormat(1);
}

// The six slots from here on pass the index that checkZX3Action() uses, 0 for 1024x768 up to 5 for
// 2592x1944. They take no argument so that they fit the table in connectTitleBar(). Without a main
// camera a click does nothing.
void CompositeWidget::ResolutionSelected_1024x768()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setResolution(0);
}

void CompositeWidget::ResolutionSelected_1280x720()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setResolution(1);
}

void CompositeWidget::ResolutionSelected_1280x960()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setResolution(2);
}

void CompositeWidget::ResolutionSelected_1920x1080()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setResolution(3);
}

void CompositeWidget::ResolutionSelected_1920x1200()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setResolution(4);
}

void CompositeWidget::ResolutionSelected_2592x1944()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setResolution(5);
}

// The three HQ8N slots set a quality step instead of a resolution: 0 low, 1 middle, 2 high.
void CompositeWidget::ResolutionSelected_LOW()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setQuality(0);
}

void CompositeWidget::ResolutionSelected_MIDDLE()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setQuality(1);
}

void CompositeWidget::ResolutionSelected_HIGH()
{
    if (CameraObjectIntf* camera = mainCamera())
        camera->setQuality(2);
}

// The kind is 0 from the USB entry and 1 from the Wi-Fi entry. Both the camera module, which lists
// the cameras, and the live view, which uses them, are needed.
void CompositeWidget::switchSource(int kind)
{
    if (!m_cameraBase || !m_visionMain)
        return;
    const QList<CameraObjectIntf*> cameras = m_cameraBase->getCameraList(kind);
    if (cameras.isEmpty()) {
        // Nothing to switch to: the check goes back to the source in force.
        CameraObjectIntf* camera = mainCamera();
        // The bar counts from one: a main camera of type 1 is shown as source 2, another type or
        // no camera as source 1.
        ui->titleWidget->setCameraSource(camera && camera->getCameraType() == 1 ? 2 : 1);
        return;
    }
    // Takes the first camera of the list; with several of one kind the others are not considered.
    m_visionMain->connectAndSetCamera(cameras.first(), VisionMainIntf::MainCamera);
}

void CompositeWidget::sourceUSBClicked()
{
    switchSource(0);
}

void CompositeWidget::sourceWifiClicked()
{
    switchSource(1);
}

// --- Events ----------------------------------------------------------------

void CompositeWidget::paintEvent(QPaintEvent*)
{
    // The frame pictures are loaded at the first paint and kept. The flag is set whether or not
    // they loaded, so a missing one is not looked for at each repaint.
    if (!m_framesLoaded) {
        m_frameLeft.load(QStringLiteral(":/icons/middle_left.png"));
        m_frameRight.load(QStringLiteral(":/icons/middle_right.png"));
        m_frameBottom.load(QStringLiteral(":/icons/resources/visionMainWidget/border/bottom_center.png"));
        m_frameBottomLeft.load(QStringLiteral(":/icons/resources/visionMainWidget/border/bottom_left.png"));
        m_frameBottomRight.load(QStringLiteral(":/icons/resources/visionMainWidget/border/bottom_right.png"));
        m_framesLoaded = true;
    }
    const int w = width();
    const int h = height();
    const int f = FrameWidth;
    QPainter painter(this);
    // The pictures are stretched to their strips. With a frame of 10 in a host of 800x600 the
    // bottom strip covers x 10 to 789 from y 590 on. The corners are drawn last, over the lower
    // ends of the side strips.
    painter.drawPixmap(QRect(0, 0, f, h), m_frameLeft, m_frameLeft.rect());
    painter.drawPixmap(QRect(w - f, 0, f, h), m_frameRight, m_frameRight.rect());
    painter.drawPixmap(QRect(f, h - f, w - 2 * f, f), m_frameBottom, m_frameBottom.rect());
    painter.drawPixmap(QRect(0, h - f, f, f), m_frameBottomLeft, m_frameBottomLeft.rect());
    painter.drawPixmap(QRect(w - f, h - f, f, f), m_frameBottomRight, m_frameBottomRight.rect());
}

void CompositeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Lets the live view move its select panel to fit the new size.
    if (m_visionMain)
        m_visionMain->syncSelectPanelLocation();
}

// The base class is not called, so a key event stays accepted and does not travel on to the
// parent.
void CompositeWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_fullScreen)
        leaveFullScreenMode();
    // Other keys go no further.
}

// Empty on purpose of its effect: the base class would pass the double click on to the parent,
// while here it ends.
void CompositeWidget::mouseDoubleClickEvent(QMouseEvent*)
{
}
