/*
 * Builds the window's pages and keeps one pair of folders, m_rootFolder and m_currentFolder, in
 * step with either the image or the video panel. Changes to the pair come from the data broker, a
 * tab switch, a browse request or the periodic folder check, and those that need a new listing end
 * in startBrowsing(). That function stops the former listing before it asks the file manager for
 * the next. The constructor must create the panels and acquire the modules before the connect
 * functions run, as those use the pointers directly.
 */
#include "MediaLibraryWidget.h"

#include "ClassPagePorts.h"
#include "ImageComparsionIntf.h"
#include "MEFileManager.h"
#include "MEPopupMessageCenter.h"
#include "METhumbnailManager.h"
#include "MediaFolders.h"
#include "MediaLibraryImpl.h"
#include "MediaLibraryResources.h"
#include "NeighbourModules.h"
#include "PanelWidget.h"
#include "PlatformUtils.h"
#include "SearchPanelWidget.h"
#include "UploadIntf.h"
#include "UploadPopupWidget.h"
#include "WhiteboardUIIntf.h"
#include "ui_MediaLibraryWidget.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QTabBar>

namespace {
const char* const ToolButtonStyle = "QToolButton{border:none;}"
                                    "QToolButton:hover{border: 1px solid #dfdfdf; border-radius: 5px;}"
                                    "QToolButton:pressed{border: 1px solid grey; border-radius: 5px;}";

// Drops a trailing slash and dot parts, so "/home/a/Picture/" becomes "/home/a/Picture". An empty
// path yields the process's working directory.
QString absolute(const QString& path)
{
    return QDir(path).absolutePath();
}

// Folders are compared exactly: on Linux "/A" and "/a" are two folders.
bool same(const QString& a, const QString& b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}
}

// The comma expression runs initMediaLibraryResources() before the form object is made. The parts
// are then created, given the default folders and connected, and only after that are the broker's
// folders applied, since each stage relies on what the one before has set.
MediaLibraryWidget::MediaLibraryWidget(MediaLibraryImpl& module, QWidget* parent)
    : QWidget(parent)
    , ui((initMediaLibraryResources(), new Ui::MediaLibraryWidget))
    , m_module(module)
{
    // Neither this popup nor the roll-call window below is given a parent, so the destructor must
    // delete both.
    m_uploadPopup = new UploadPopupWidget(nullptr);
    ui->setupUi(this);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    setPalette(colours);
    ui->uploadManagerBtn->init();

    m_broker = new VelorDataManager(QString());
    m_upload = NeighbourModules::acquireUpload();
    m_comparison = NeighbourModules::acquireComparison();

    m_imagePanel = new PanelWidget(PanelWidget::ImagePanel, this);
    m_videoPanel = new PanelWidget(PanelWidget::VideoPanel, this);
    m_classPanel = ClassPagePorts::createClassPanel(this);
    m_searchPanel = new SearchPanelWidget(this);
    m_rollCall = ClassPagePorts::createRollCallDialog(nullptr);
    m_fileManager = MEFileManager::acquireInst();

    ui->tabWidget->addTab(m_imagePanel, QString());
    ui->tabWidget->addTab(m_videoPanel, QString());
    ui->tabWidget->addTab(m_classPanel, QString());
    ui->tabWidget->addTab(m_searchPanel, QString());
    // Every page's name stays whole: the library's least width (what the main
    // window's splitter gives it at least) grows with the desktop's font
    // instead of hiding tabs behind scroll arrows.
    ui->tabWidget->tabBar()->setUsesScrollButtons(false);
    setPageTitles();

    // The defaults, video first; the broker's folders replace them when it is ready.
    for (PanelWidget* panel : {m_videoPanel, m_imagePanel}) {
        const QString folder = panel == m_videoPanel ? MediaFolders::defaultVideoFolder() : MediaFolders::defaultImageFolder();
        MediaFolders::ensureFolder(folder);
        panel->setRootFolderPath(folder);
        panel->setCurrentFolderPath(folder);
    }
    // The window starts out with the image panel's folders, the same pair that panel was just
    // given.
    m_rootFolder = m_currentFolder = MediaFolders::defaultImageFolder();

    ui->rollCallBtn->hide();
    ui->classManagementBtn->hide();
    ui->classLogoutBtn->hide();
    // Disabled before the connections and checkClassExist(), so that a classExist signal raised
    // during that check is not undone here.
    ui->rollCallBtn->setEnabled(false);

    connectPanels();
    connectButtons();
    connectModules();
    // The class page starts in the layout of the class on show (none yet).
    m_classPanel->checkClassExist();
    m_folderCheck.start(FolderCheckMs);
    ui->comparisonBtn->setEnabled(false);

    m_whiteboard = NeighbourModules::acquireWhiteboard();
    if (m_whiteboard)
        connect(m_whiteboard, &WhiteboardUIIntf::whiteboardModeStarted, this, &MediaLibraryWidget::whiteboardModeStarted);

    // A ready broker is read at once; otherwise the defaults stay in use until serverReady
    // arrives. Later folder changes are followed in both cases.
    if (m_broker->isReady())
        setMediaLibPath();
    else
        connect(m_broker, &VelorDataManager::serverReady, this, &MediaLibraryWidget::setMediaLibPath, Qt::QueuedConnection);
    connect(m_broker, &VelorDataManager::visionMediaSaveFolderChanged, this, &MediaLibraryWidget::revMediaLibPathChanged);
    setStyleSheet(QString::fromLatin1(ToolButtonStyle));
}

// The timer, file manager, popup, tabs and folder panels are disconnected first, so that they
// cannot call into a window being taken apart. The file manager is left alive, while each module
// acquired in the constructor is released once and a null one is skipped. Objects without a parent
// are deleted by hand; the pages go with their Qt parents.
MediaLibraryWidget::~MediaLibraryWidget()
{
    m_folderCheck.stop();
    m_folderCheck.disconnect(this);
    m_fileManager->disconnect(this);
    m_uploadPopup->disconnect(this);
    ui->tabWidget->disconnect(this);
    delete m_uploadPopup;
    m_imagePanel->disconnect(this);
    m_videoPanel->disconnect(this);
    m_broker->disconnect(this);
    if (m_upload) {
        m_upload->disconnect(this);
        m_upload->release();
    }
    if (m_comparison)
        m_comparison->release();
    if (m_whiteboard)
        m_whiteboard->release();
    delete m_broker;
    delete m_rollCall;
    delete ui;
}

void MediaLibraryWidget::connectPanels()
{
    // Queued delivery lets a panel return from the code that emitted the signal before
    // startBrowsing() clears its thumbnails.
    for (PanelWidget* panel : {m_imagePanel, m_videoPanel}) {
        connect(panel, &PanelWidget::browseFolderRequest, this, &MediaLibraryWidget::revBrowseFolderRequest,
                Qt::QueuedConnection);
        // The overload taking a path list is named here because the panel sends its own files. The
        // upload button is connected to the one without arguments, which gathers the selection
        // first.
        connect(panel, &PanelWidget::uploadRequest, this,
                qOverload<QStringList>(&MediaLibraryWidget::revUploadRequest), Qt::QueuedConnection);
    }
    connect(m_classPanel, &ClassPanelWidget::uploadRequest, this,
            qOverload<QStringList>(&MediaLibraryWidget::revUploadRequest), Qt::QueuedConnection);
    connect(m_searchPanel, &SearchPanelWidget::uploadRequest, this,
            qOverload<QStringList>(&MediaLibraryWidget::revUploadRequest), Qt::QueuedConnection);
    connect(m_classPanel, &ClassPanelWidget::classExist, this, &MediaLibraryWidget::rollCallBtnEnable);
    connect(m_classPanel, &ClassPanelWidget::classNotExist, this, &MediaLibraryWidget::rollCallBtnDisable);
    connect(m_classPanel, &ClassPanelWidget::openPushImageFolder, this, &MediaLibraryWidget::openPushImageFolder);
    connect(m_searchPanel, &SearchPanelWidget::searchRequest, this, &MediaLibraryWidget::revSearchRequest,
            Qt::QueuedConnection);
    connect(m_fileManager, &MEFileManager::browsingComplete, this, &MediaLibraryWidget::revBrowsingCompleted,
            Qt::QueuedConnection);
    connect(m_fileManager, &MEFileManager::searchingFolder, this, &MediaLibraryWidget::revSearchingFolder,
            Qt::QueuedConnection);
    connect(m_fileManager, &MEFileManager::searchComplete, this, &MediaLibraryWidget::revSearchComplete,
            Qt::QueuedConnection);
    connect(&m_folderCheck, &QTimer::timeout, this, &MediaLibraryWidget::checkCurrentFolderExist, Qt::QueuedConnection);
    // Connected after the pages were added, so filling the tab widget does not call
    // switchTabWidget(). That is why the constructor hides the class buttons itself.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MediaLibraryWidget::switchTabWidget, Qt::QueuedConnection);
}

void MediaLibraryWidget::connectButtons()
{
    connect(ui->comparisonBtn, &QToolButton::clicked, this, &MediaLibraryWidget::doComparison);
    connect(ui->explorerBtn, &QToolButton::clicked, this, &MediaLibraryWidget::openFileExplorer);
    connect(ui->uploadBtn, &QToolButton::clicked, this, qOverload<>(&MediaLibraryWidget::revUploadRequest));
    connect(ui->newFolderBtn, &QToolButton::clicked, this, &MediaLibraryWidget::createNewFolder);
    connect(ui->uploadManagerBtn, &QToolButton::clicked, this, &MediaLibraryWidget::showUploadManager);
    connect(ui->rollCallBtn, &QToolButton::clicked, this, &MediaLibraryWidget::showRollCallDialog);
    connect(ui->classManagementBtn, &QToolButton::clicked, m_classPanel, &ClassPanelWidget::showAdvancedClassManagement);
    connect(ui->classLogoutBtn, &QToolButton::clicked, m_classPanel, &ClassPanelWidget::deleteClass);
    connect(m_uploadPopup, &UploadPopupWidget::uploadSelected, this, &MediaLibraryWidget::revSocialNetworkSelected,
            Qt::QueuedConnection);
}

void MediaLibraryWidget::connectModules()
{
    // A module that could not be acquired stays null, and its signals are left unconnected.
    if (m_upload)
        connect(m_upload, &UploadIntf::notifyNewUploadEvent, this, &MediaLibraryWidget::revUploadNewEvent,
                Qt::QueuedConnection);
    if (m_comparison) {
        connect(m_comparison, &ImageComparsionIntf::imageComparsionStarted, this, &MediaLibraryWidget::imageComparsionStarted);
        connect(m_comparison, &ImageComparsionIntf::imageComparsionEnd, this, &MediaLibraryWidget::imageComparsionEnd);
    }
}

void MediaLibraryWidget::setPageTitles()
{
    const QList<QPair<QWidget*, QString>> titles{{m_imagePanel, tr("Image")},
                                                 {m_videoPanel, tr("Video")},
                                                 {m_classPanel, tr("Class")},
                                                 {m_searchPanel, tr("Search")}};
    // Titles are matched to pages by pointer, so they do not depend on the tab order. A page that
    // is not in the tab widget gives -1 and is passed over.
    for (const auto& [page, title] : titles) {
        const int index = ui->tabWidget->indexOf(page);
        if (index >= 0)
            ui->tabWidget->setTabText(index, title);
    }
}

// Both the root and the current folder must match the video panel. If the two panels hold the same
// folders the video panel wins, and a mismatch in either folder gives the image panel. Code about
// to change a panel's folders must therefore ask before it does so.
PanelWidget* MediaLibraryWidget::panelOfFolders() const
{
    return same(m_rootFolder, m_videoPanel->getRootFolderPath()) && same(m_currentFolder, m_videoPanel->getCurrentFolderPath())
               ? m_videoPanel
               : m_imagePanel;
}

// Null on the Class and Search pages, so callers must test the result or only compare it.
PanelWidget* MediaLibraryWidget::currentPanel() const
{
    return qobject_cast<PanelWidget*>(ui->tabWidget->currentWidget());
}

// --- folders ------------------------------------------------------------------------------

void MediaLibraryWidget::startBrowsing()
{
    // The former listing and the waiting thumbnail requests are dropped before the new listing
    // starts. Both panels are cleared, because after a tab switch the former thumbnails belong to
    // the other panel.
    m_fileManager->stopBrowseFolder();
    METhumbnailManager::acquireInst()->clearThumbnailRequestQueue();
    m_imagePanel->clearThumbnailWidget();
    m_videoPanel->clearThumbnailWidget();
    const int result = m_fileManager->startBrowseFolder(m_currentFolder, false);
    // Each listing sets the notice anew: a missing folder turns it on, and other results turn it
    // off.
    panelOfFolders()->setFolderMissing(result == MEFileManager::FolderMissing);
    if (QWidget* page = ui->tabWidget->currentWidget())
        page->update();
}

void MediaLibraryWidget::showEvent(QShowEvent* event)
{
    // Listing on each showing also picks up changes made in the folder while the window was
    // hidden.
    QWidget::showEvent(event);
    startBrowsing();
}

void MediaLibraryWidget::setMediaLibPath()
{
    if (!m_broker->isReady())
        return;
    QString prefix, pictureFolder, format, videoFolder, microphone;
    bool alwaysSave = false, openViewer = false, openPlayer = false;
    int suffixStyle = 0, extra = 0;
    VelorDataManager::RECORD_QUALITY quality = VelorDataManager::RECORD_QUALITY_HIGH;
    m_broker->getVisionCaptureData(prefix, pictureFolder, alwaysSave, openViewer, format, suffixStyle);
    m_broker->getVisionRecordData(prefix, videoFolder, quality, openPlayer, suffixStyle, microphone, extra);
    // Empty names are replaced before absolute() sees them, as it would turn them into the working
    // directory.
    if (pictureFolder.isEmpty())
        pictureFolder = MediaFolders::defaultImageFolder();
    if (videoFolder.isEmpty())
        videoFolder = MediaFolders::defaultVideoFolder();

    // Asked before the loop below, because once the video panel has new paths it may no longer
    // match the window's old pair.
    const bool mirroredVideo = panelOfFolders() == m_videoPanel;
    // Only the default folders are made here: a folder elsewhere (on a drive
    // that is not connected, say) is never made in its place; its page says
    // it cannot be found until it appears.
    for (auto [panel, folder] : {std::pair{m_videoPanel, videoFolder}, std::pair{m_imagePanel, pictureFolder}}) {
        MediaFolders::ensureFolder(folder);
        panel->setRootFolderPath(absolute(folder));
        panel->setCurrentFolderPath(absolute(folder));
    }
    // A folder page on show decides which panel the window follows. On the Class or Search page it
    // stays with the panel it mirrored before.
    PanelWidget* chosen = currentPanel() == m_videoPanel || currentPanel() == m_imagePanel
                              ? currentPanel()
                              : (mirroredVideo ? m_videoPanel : m_imagePanel);
    const bool sameRoot = m_rootFolder == chosen->getRootFolderPath();
    m_rootFolder = chosen->getRootFolderPath();
    m_currentFolder = chosen->getCurrentFolderPath();
    if (sameRoot || isVisible())
        startBrowsing();
}

void MediaLibraryWidget::revMediaLibPathChanged(VelorDataManager::MEDIA_TYPE type, QString path)
{
    path = absolute(path);
    const bool mirroredVideo = panelOfFolders() == m_videoPanel;
    PanelWidget* panel = type == VelorDataManager::MEDIA_IMAGE ? m_imagePanel
                         : type == VelorDataManager::MEDIA_VIDEO ? m_videoPanel
                                                                 : nullptr;
    if (!panel)
        return;
    // News of the root already in use leaves the panel in its subfolder: with root "/m" and
    // current folder "/m/a", the path "/m/" counts as unchanged and "/m/a" stays open.
    const bool changed = !same(panel->getRootFolderPath(), path);
    MediaFolders::ensureFolder(path);
    panel->setRootFolderPath(path);
    if (changed)
        panel->setCurrentFolderPath(path);
    // Only the panel the window mirrors may change the window's pair. The other panel just stores
    // its new path, which setCurrentToPanel() picks up when its tab is opened.
    const bool mirrors = panel == m_videoPanel ? mirroredVideo : !mirroredVideo;
    if (mirrors) {
        m_rootFolder = panel->getRootFolderPath();
        if (changed)
            m_currentFolder = panel->getCurrentFolderPath();
    }
    if (changed && mirrors)
        startBrowsing();
}

void MediaLibraryWidget::setCurrentToPanel(PanelWidget* panel, bool* changed)
{
    *changed = !same(m_currentFolder, panel->getCurrentFolderPath());
    m_rootFolder = panel->getRootFolderPath();
    m_currentFolder = panel->getCurrentFolderPath();
}

void MediaLibraryWidget::switchTabWidget()
{
    QWidget* page = ui->tabWidget->currentWidget();
    const bool folderPage = page == m_imagePanel || page == m_videoPanel;
    const bool classPage = page == m_classPanel;
    ui->explorerBtn->setVisible(folderPage);
    ui->newFolderBtn->setVisible(folderPage);
    ui->rollCallBtn->setVisible(classPage);
    ui->classManagementBtn->setVisible(classPage);
    ui->classLogoutBtn->setVisible(classPage);
    // The Class and Search pages leave the folder pair as it is, so going back to the same panel
    // finds its folder unchanged and needs no new listing.
    if (!folderPage)
        return;
    bool changed = false;
    setCurrentToPanel(static_cast<PanelWidget*>(page), &changed);
    if (changed)
        startBrowsing();
}

void MediaLibraryWidget::revBrowseFolderRequest(QString path)
{
    // The root is not touched, so entering a subfolder keeps the way home that
    // checkCurrentFolderExist() uses. The path goes to the video panel only while its page is on
    // show, and otherwise to the image panel.
    m_currentFolder = absolute(path);
    (currentPanel() == m_videoPanel ? m_videoPanel : m_imagePanel)->setCurrentFolderPath(m_currentFolder);
    startBrowsing();
}

// Runs on the timer every 3000 ms. A folder that exists is listed again only when its missing
// notice is up, so an ordinary check costs one look at the disk. A current folder that has gone,
// and is not the root, sends the window back to the root.
void MediaLibraryWidget::checkCurrentFolderExist()
{
    PanelWidget* panel = panelOfFolders();
    if (QFileInfo(m_currentFolder).isDir()) {
        // A folder that was missing has appeared (its drive was connected,
        // or the first capture made it): list it.
        if (panel->isFolderMissingShown())
            startBrowsing();
        return;
    }
    if (!same(m_currentFolder, m_rootFolder)) {
        revBrowseFolderRequest(m_rootFolder);
        return;
    }
    // A home that cannot be found (and is not a default folder, which is
    // made) stays on show with its notice rather than being replaced behind
    // the teacher's back; it is listed again once, not every check.
    if (MediaFolders::ensureFolder(m_rootFolder) || !panel->isFolderMissingShown())
        revBrowseFolderRequest(m_rootFolder);
}

// --- language and painting --------------------------------------------------------------

void MediaLibraryWidget::retranslate()
{
    // Reached from changeEvent() as well as from the module's updateLanguageUI(), so one change of
    // language can run it twice.
    setPageTitles();
    ui->retranslateUi(this);
    MEPopupMessageCenter::acquireInst()->retranslate();
    if (m_upload)
        m_upload->updateLanguageUI();
    m_classPanel->updateString();
    m_rollCall->updateString();
    m_searchPanel->retranslate();
    update();
}

void MediaLibraryWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MediaLibraryWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Draws a grey line along the right edge, at x 299 for a width of 300. The painter is ended
    // before the base class runs, since a widget can have only one active painter at a time.
    painter.setPen(QColor(100, 100, 100));
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    painter.end();
    QWidget::paintEvent(event);
}
