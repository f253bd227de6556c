/*
 * Turns clicks on the bar into calls on the controller, the stage and the module interfaces, and
 * takes their signals back to keep buttons, menu checks and tooltips in step. Requests leave
 * through clicked and triggered, which setChecked does not emit, so a reported state can be
 * written to the widgets without causing a new request. Camera signals feed two things: the list
 * of held cameras, and a timer per camera slot whose timeout may store that slot's camera in the
 * broker's list. The menus and both selection panels must exist before updateString runs, because
 * it writes to them.
 */
#include "ViewerBarPanel.h"

#include "CamMenu.h"
#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "ImageComparsionIntf.h"
#include "KiruVisionCameraBase.h"
#include "MacAddressText.h"
#include "MediaLibraryIntf.h"
#include "ModuleLogs.h"
#include "OverlappedWidget.h"
#include "PanelResources.h"
#include "SelectCamPanel.h"
#include "VelorDataManager.h"
#include "VisionMainImpl.h"
#include "WhiteboardUIIntf.h"

#include <QActionGroup>
#include <QFont>
#include <QTimer>

// The bar works without a media-library module (its button and entry then
// do nothing), so a program or test that has none still links the bar.
extern MediaLibraryIntf* acquireMediaLibraryImpl() __attribute__((weak));

namespace {
const char* const toolBtnStyleSheet =
    "QToolButton{border:none;}QToolButton:hover{border: 1px solid #dfdfdf; border-radius: 5px;}"
    "QToolButton:pressed{border: 1px solid grey; border-radius: 5px;}";
// Resolution entries; not translated.
const char* const Zx3Names[] = {"1024x768", "1280x720", "1280x960", "1920x1080", "1920x1200", "2592x1944"};
// Same order as hq8nSlots in buildMenus and as the index given to updateHQ8NSelectedFormat: index
// 1 shows 1280x1024 and calls ResolutionSelected_MIDDLE. A new entry also needs a slot there and a
// higher loop bound.
const char* const Hq8nNames[] = {"1024x768", "1280x1024", "1920x1080"};
} // namespace

// With neither a controller nor a given source, cameraSource is null: slotCamera then answers null
// for every slot and the source's signals are not connected.
ViewerBarPanel::ViewerBarPanel(VisionMainImpl* controller, OverlappedWidget* stage, VisionMainIntf* givenCameraSource)
    : StageViewBar(stage)
    , controller(controller)
    , cameraSource(givenCameraSource ? givenCameraSource : static_cast<VisionMainIntf*>(controller))
    , stage(stage)
{
    // 1. The form.
    initPanelResources();
    setupUi(this);
    // Visibility and enabled state are ruled apart: showPipBtn and the main camera's connection
    // show or hide the button, while the cameras present decide whether it is enabled.
    webCamButton->hide();
    webCamButton->setEnabled(false);
    docCamButton->setEnabled(false);

    // 2, 3. Menus.
    buildMenus();

    // 4. The two camera-selection panels, top-level windows.
    VisionMainIntf* panelController = givenCameraSource;
    // The panels get no parent, so Qt's parent-child cleanup does not reach them and the
    // destructor has to delete them.
    mainCamPanel = new SelectCamPanel(VisionMainIntf::MainCamera, false, nullptr, panelController);
    pipCamPanel = new SelectCamPanel(VisionMainIntf::SubCamera, true, nullptr, panelController);
    connect(pipCamPanel, &SelectCamPanel::showPipMode, this, &StageViewBar::showPipMode);

    // 5. Media library.
    mediaLibrary = acquireMediaLibraryImpl ? acquireMediaLibraryImpl() : nullptr;
    if (mediaLibrary) {
        // The library may already be open when the bar is built, so its state is read once here;
        // later changes come through the two signals.
        const bool shown = mediaLibrary->isMediaLibraryShow();
        mediaLibraryButton->setChecked(shown);
        actMediaLibrary->setChecked(shown);
        connect(mediaLibrary, &MediaLibraryIntf::mediaLibraryShowed, this, &ViewerBarPanel::onMediaLibraryShowed);
        connect(mediaLibrary, &MediaLibraryIntf::mediaLibraryHidden, this, &ViewerBarPanel::onMediaLibraryHidden);
    }

    // 6. Image comparison.
    imageComparsion = acquireImageComparsionImpl();

    // 7. Display mode.
    if (stage) {
        // The exclusive group clears the other entry, and setChecked sends no triggered, so the
        // stage is not told to set the mode it already has.
        if (stage->isCurrentOriginalMode())
            actOriginalSize->setChecked(true);
        else
            actFitToScreen->setChecked(true);
    }

    // 8. Whiteboard.
    whiteboard = acquireWhiteboardUIImpl();

    // The favourite timers of the main, sub and third slot.
    for (int s = 0; s < 3; ++s) {
        favoriteTimers[s] = new QTimer(this);
        // One uninterrupted delay gives one attempt to store the camera. Calling start on a
        // running timer begins the 180000 ms, three minutes, again.
        favoriteTimers[s]->setSingleShot(true);
        favoriteTimers[s]->setInterval(FavoriteDelayMs);
    }

    // 9. Settings broker.
    dataManager = new VelorDataManager(QString());
    // A serverReady sent before the connection exists would be missed, so readiness is asked first
    // and the signal is awaited only when the answer is no.
    if (dataManager->isReady())
        dataManagerReady();
    else
        connect(dataManager, &VelorDataManager::serverReady, this, &ViewerBarPanel::dataManagerReady);

    // 10. Camera base.
    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    connect(cameraBase, &KiruVisionCameraBase::cameraDetected, this, &ViewerBarPanel::cameraDetected);
    connect(cameraBase, &KiruVisionCameraBase::cameraRemoved, this, &ViewerBarPanel::cameraRemoved);
    connect(cameraBase, &KiruVisionCameraBase::cameraConnected, this, &ViewerBarPanel::cameraConnected);
    connect(cameraBase, &KiruVisionCameraBase::cameraDisconnected, this, &ViewerBarPanel::cameraDisconnected);

    // 11. The cameras present now.
    heldCameras = cameraBase->getCameraList(KiruCamera::KindAllCameras);
    // Cameras listed at this moment are taken on here and not through cameraDetected. The bar
    // takes one reference on each and gives it back in cameraRemoved or in the destructor.
    for (CameraObjectIntf* camera : std::as_const(heldCameras)) {
        if (camera->getCameraType() == KiruCamera::KindWebCamera)
            webCamButton->setEnabled(true);
        else
            docCamButton->setEnabled(true);
        camera->incRef();
        connectCamera(camera);
    }

    // 12.
    updateString();

    // 13. Remaining connections.
    connect(favoriteTimers[0], &QTimer::timeout, this, &ViewerBarPanel::addMainToMyPadlens);
    connect(favoriteTimers[1], &QTimer::timeout, this, &ViewerBarPanel::addSubToMyPadlens);
    connect(favoriteTimers[2], &QTimer::timeout, this, &ViewerBarPanel::addThirdToMyPadlens);
    connect(dataManager, &VelorDataManager::favotiteDocCamsChanged, this, &ViewerBarPanel::favoriteDocCamsChanged);
    if (cameraSource) {
        connect(cameraSource, &VisionMainIntf::showPipBtn, this, &ViewerBarPanel::showPipBtn);
        // Shares the slot used for the camera base's cameraConnected, so a reconnection also
        // restarts the favourite timer of a matching slot.
        connect(cameraSource, &VisionMainIntf::cameraReConnected, this, &ViewerBarPanel::cameraConnected);
    }
    // clicked passes the checked state after the click, so the slot's argument is the state
    // wanted: true enters full screen, false leaves it.
    connect(fullscreenButton, &QToolButton::clicked, this, &ViewerBarPanel::enterFullScreenSelected);
    connect(mediaLibraryButton, &QToolButton::clicked, this, &ViewerBarPanel::switchMediaLibraryVisible);
    connect(btnSideBySide, &QToolButton::clicked, this, &ViewerBarPanel::enterComparison);
    connect(btnWhiteboard, &QToolButton::clicked, this, &ViewerBarPanel::enterWhiteboard);
    connect(docCamButton, &QToolButton::clicked, this, &ViewerBarPanel::showSelectPanel);
    connect(webCamButton, &QToolButton::clicked, this, &ViewerBarPanel::showSelectPanelPip);

    // 14.
    fullscreenButton->setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));
}

// Frees what has no QObject parent and gives back the interfaces acquired in the constructor.
// Actions, action groups and timers are children of the bar and go with it.
ViewerBarPanel::~ViewerBarPanel()
{
    delete mainCamPanel;
    delete pipCamPanel;
    for (CameraObjectIntf* camera : std::as_const(heldCameras)) {
        // Disconnect comes before release, because the bar's reference may be the last one and the
        // object could be gone afterwards.
        disconnect(camera, nullptr, this, nullptr);
        camera->release();
    }
    heldCameras.clear();
    if (mediaLibrary)
        mediaLibrary->release();
    if (imageComparsion)
        imageComparsion->release();
    if (cameraBase)
        cameraBase->release();
    delete dataManager;
    if (whiteboard)
        whiteboard->release();
}

// Creates the view menu and three menus for the single resolution button. setMenu does not take
// ownership, so the menus that are not attached live on and can be swapped in later. The
// constructor must call this before it touches an action such as actMediaLibrary.
void ViewerBarPanel::buildMenus()
{
    QFont menuFont(QStringLiteral("Microsoft Sans Serif"));
    menuFont.setPointSize(9);
    viewMenuPtr = new CamMenu(this);
    viewMenuPtr->setFont(menuFont);
    formatMenuPtr = new CamMenu(this);
    viewModeGroup = new QActionGroup(this);
    // In an exclusive group, checking one action unchecks the former one. The setters rely on
    // this: they check the new choice and never clear the old.
    viewModeGroup->setExclusive(true);
    formatGroup = new QActionGroup(this);
    formatGroup->setExclusive(true);

    actToolbar = new QAction(this);
    actToolbar->setCheckable(true);
    actToolbar->setChecked(true);
    actMediaLibrary = new QAction(this);
    actMediaLibrary->setCheckable(true);
    actFitToScreen = new QAction(this);
    actFitToScreen->setCheckable(true);
    actOriginalSize = new QAction(this);
    actOriginalSize->setCheckable(true);
    viewModeGroup->addAction(actFitToScreen);
    viewModeGroup->addAction(actOriginalSize);
    actFullScreen = new QAction(this);
    actFullScreen->setCheckable(true);

    viewMenuPtr->addAction(actToolbar);
    viewMenuPtr->addAction(actMediaLibrary);
    viewMenuPtr->addSeparator();
    viewMenuPtr->addAction(actFitToScreen);
    viewMenuPtr->addAction(actOriginalSize);
    viewMenuPtr->addSeparator();
    viewMenuPtr->addAction(actFullScreen);
    viewButton->setMenu(viewMenuPtr);

    connect(actToolbar, &QAction::triggered, this, [this](bool on) {
        if (controller)
            controller->showViewBarSelected(on);
    });
    connect(actMediaLibrary, &QAction::triggered, this, &ViewerBarPanel::switchMediaLibraryVisible);
    connect(actFitToScreen, &QAction::triggered, this, &ViewerBarPanel::fitToScreenModeClicked);
    connect(actOriginalSize, &QAction::triggered, this, &ViewerBarPanel::originalModeClicked);
    connect(actFullScreen, &QAction::triggered, this, &ViewerBarPanel::enterFullScreenSelected);

    // The generic two-entry format menu (not attached yet).
    actFormatNormal = new QAction(QStringLiteral("1024x768"), this);
    actFormatNormal->setCheckable(true);
    actFormatHigh = new QAction(QStringLiteral("1920x1080"), this);
    actFormatHigh->setCheckable(true);
    formatGroup->addAction(actFormatNormal);
    formatGroup->addAction(actFormatHigh);
    formatMenuPtr->addAction(actFormatNormal);
    formatMenuPtr->addAction(actFormatHigh);
    connect(actFormatNormal, &QAction::triggered, this, [this] {
        if (stage)
            stage->normalFormatSelected();
    });
    connect(actFormatHigh, &QAction::triggered, this, [this] {
        if (stage)
            stage->highResolutionFormatSelected();
    });

    // The ZX3 model's resolutions, by index.
    zx3Group = new QActionGroup(this);
    zx3Group->setExclusive(true);
    zx3MenuPtr = new CamMenu(this);
    // Plain functions rather than pointers to members: GCC's sanitizer builds
    // take a call through a pointer to a virtual member for a read of an
    // uninitialised temporary.
    using StageSlot = void (*)(OverlappedWidget&);
    // Position i holds the call for Zx3Names[i], so index 3 shows 1920x1080 and calls
    // ResolutionSelected_1920x1080. updateZX3SelectedFormat uses the same index, so a change of
    // order must be made in both arrays.
    const StageSlot zx3Slots[] = {[](OverlappedWidget& s) { s.ResolutionSelected_1024x768(); },
                                  [](OverlappedWidget& s) { s.ResolutionSelected_1280x720(); },
                                  [](OverlappedWidget& s) { s.ResolutionSelected_1280x960(); },
                                  [](OverlappedWidget& s) { s.ResolutionSelected_1920x1080(); },
                                  [](OverlappedWidget& s) { s.ResolutionSelected_1920x1200(); },
                                  [](OverlappedWidget& s) { s.ResolutionSelected_2592x1944(); }};
    for (int i = 0; i < 6; ++i) {
        auto* action = new QAction(QString::fromLatin1(Zx3Names[i]), this);
        action->setCheckable(true);
        zx3Group->addAction(action);
        zx3MenuPtr->addAction(action);
        zx3ResolutionActions.append(action);
        // The lambda captures this pointer by value, because the local array is gone by the time
        // an entry is clicked.
        const StageSlot slot = zx3Slots[i];
        connect(action, &QAction::triggered, this, [this, slot] {
            if (stage)
                slot(*stage);
        });
    }
    // The button holds one menu at a time: the HQ8N menu set at the end of this method takes this
    // one's place until updateZX3SelectedFormat attaches it again.
    resoultionButton->setMenu(zx3MenuPtr);

    // The HQ8N model's qualities, by index; this menu is attached at start.
    hq8nGroup = new QActionGroup(this);
    hq8nGroup->setExclusive(true);
    hq8nMenuPtr = new CamMenu(this);
    const StageSlot hq8nSlots[] = {[](OverlappedWidget& s) { s.ResolutionSelected_LOW(); },
                                   [](OverlappedWidget& s) { s.ResolutionSelected_MIDDLE(); },
                                   [](OverlappedWidget& s) { s.ResolutionSelected_HIGH(); }};
    for (int i = 0; i < 3; ++i) {
        auto* action = new QAction(QString::fromLatin1(Hq8nNames[i]), this);
        action->setCheckable(true);
        hq8nGroup->addAction(action);
        hq8nMenuPtr->addAction(action);
        hq8nQualityActions.append(action);
        const StageSlot slot = hq8nSlots[i];
        connect(action, &QAction::triggered, this, [this, slot] {
            if (stage)
                slot(*stage);
        });
    }
    resoultionButton->setMenu(hq8nMenuPtr);
}

QMenu* ViewerBarPanel::viewMenu() const { return viewMenuPtr; }
QMenu* ViewerBarPanel::formatMenu() const { return formatMenuPtr; }
QMenu* ViewerBarPanel::zx3Menu() const { return zx3MenuPtr; }
QMenu* ViewerBarPanel::hq8nMenu() const { return hq8nMenuPtr; }

QTimer* ViewerBarPanel::favoriteTimer(int priority) const
{
    // A priority outside 0 to 2 gives null instead of reading beyond the array.
    return priority >= 0 && priority < 3 ? favoriteTimers[priority] : nullptr;
}

CameraObjectIntf* ViewerBarPanel::slotCamera(int priority) const
{
    // The slot is asked anew at each call and no reference is taken here, so callers use the
    // pointer at once and do not keep it. The cast needs 0, 1 and 2 to be the main, sub and third
    // camera, the order of favoriteTimers.
    return cameraSource ? cameraSource->getCameraObject(VisionMainIntf::CameraPriority(priority)) : nullptr;
}

// Call this once for each camera taken on: a second call would make the slots run twice for one
// signal. Both links end in cameraRemoved or the destructor, where a disconnect with null signal
// and slot drops every connection from the camera to the bar.
void ViewerBarPanel::connectCamera(CameraObjectIntf* camera)
{
    connect(camera, &CameraObjectIntf::cameraConnected, this, &ViewerBarPanel::cameraConnected);
    connect(camera, &CameraObjectIntf::cameraDisconnected, this, &ViewerBarPanel::cameraDisconnected);
}

// ---- operations of the stage -------------------------------------------------

void ViewerBarPanel::setHighResolutionEnabled(bool enabled)
{
    resoultionButton->setVisible(enabled);
    if (!enabled) {
        // An open menu closes with its button.
        formatMenuPtr->hide();
        zx3MenuPtr->hide();
        hq8nMenuPtr->hide();
    }
}

void ViewerBarPanel::setFormatSeleteionEnabled(bool enabled)
{
    // Touches only the generic two-entry menu; the ZX3 and HQ8N entries stay as they are.
    actFormatNormal->setEnabled(enabled);
    actFormatHigh->setEnabled(enabled);
}

void ViewerBarPanel::updateZX3SelectedFormat(int index)
{
    // The menu is attached even for an index out of range, and the check mark then stays where it
    // was. With six entries 0 to 5 are valid: 5 checks 2592x1944.
    resoultionButton->setMenu(zx3MenuPtr);
    if (index >= 0 && index < zx3ResolutionActions.size())
        zx3ResolutionActions.at(index)->setChecked(true);
}

void ViewerBarPanel::updateHQ8NSelectedFormat(int index)
{
    // Works like the ZX3 case with 0 to 2 as valid indexes; -1, for instance, attaches this menu
    // and leaves its check mark alone.
    resoultionButton->setMenu(hq8nMenuPtr);
    if (index >= 0 && index < hq8nQualityActions.size())
        hq8nQualityActions.at(index)->setChecked(true);
}

void ViewerBarPanel::updateSelectedFormat(bool highResolution)
{
    // Attaches the generic menu in place of a model's own; true then checks 1920x1080 and false
    // 1024x768.
    resoultionButton->setMenu(formatMenuPtr);
    (highResolution ? actFormatHigh : actFormatNormal)->setChecked(true);
}

void ViewerBarPanel::setFullScreenSelected(bool on)
{
    // Both controls are set, since a click changes only the one that was clicked. updateString
    // must follow, because it picks the tooltip from the button's checked state.
    actFullScreen->setChecked(on);
    fullscreenButton->setChecked(on);
    updateString();
}

void ViewerBarPanel::setDisplayModeChecked(bool originalSize)
{
    (originalSize ? actOriginalSize : actFitToScreen)->setChecked(true);
}

void ViewerBarPanel::setToolbarChecked(bool on)
{
    actToolbar->setChecked(on);
}

void ViewerBarPanel::updateString()
{
    // Must run first: it writes the form's own texts, which would otherwise overwrite the ones set
    // below.
    retranslateUi(this);
    actToolbar->setText(tr("Toolbar"));
    actMediaLibrary->setText(tr("Media library"));
    actFitToScreen->setText(tr("Fit to screen"));
    actOriginalSize->setText(tr("Original size"));
    actFullScreen->setText(tr("Full screen"));
    actFormatNormal->setText(QStringLiteral("1024x768"));
    actFormatHigh->setText(QStringLiteral("1920x1080"));
    // The bound is the number of actions built from Zx3Names, so the index stays within that
    // array.
    for (int i = 0; i < zx3ResolutionActions.size(); ++i)
        zx3ResolutionActions.at(i)->setText(QString::fromLatin1(Zx3Names[i]));
    for (int i = 0; i < hq8nQualityActions.size(); ++i)
        hq8nQualityActions.at(i)->setText(QString::fromLatin1(Hq8nNames[i]));
    fullscreenButton->setToolTip(fullscreenButton->isChecked() ? tr("Normal screen") : tr("Full screen"));
    btnSideBySide->setText(tr("Side by Side"));
    btnStandard->setText(tr("Doc Camera"));
    mainCamPanel->updateString();
    pipCamPanel->updateString();
}

// ---- slots ---------------------------------------------------------------------

void ViewerBarPanel::enterFullScreenSelected(bool on)
{
    if (!controller)
        return;
    // Only passes the request on. The button and the menu entry both come here, and
    // setFullScreenSelected brings the two into line.
    if (on)
        controller->enterFullScreenSelected();
    else
        controller->leaveFullScreenSelected();
}

void ViewerBarPanel::switchMediaLibraryVisible(bool show)
{
    if (!mediaLibrary)
        return;
    // The library's shown and hidden signals, not this call, set the button and the menu entry
    // together.
    if (show)
        mediaLibrary->showMediaLibrary();
    else
        mediaLibrary->hideMediaLibrary();
}

void ViewerBarPanel::onMediaLibraryShowed()
{
    mediaLibraryButton->setChecked(true);
    actMediaLibrary->setChecked(true);
}

void ViewerBarPanel::onMediaLibraryHidden()
{
    mediaLibraryButton->setChecked(false);
    actMediaLibrary->setChecked(false);
}

void ViewerBarPanel::originalModeClicked()
{
    if (stage)
        stage->setOriginalMode(true);
}

void ViewerBarPanel::fitToScreenModeClicked()
{
    if (stage)
        stage->setOriginalMode(false);
}

void ViewerBarPanel::enterComparison()
{
    if (imageComparsion)
        imageComparsion->startTwoCamComparison();
}

void ViewerBarPanel::enterWhiteboard()
{
    if (whiteboard)
        whiteboard->startWhiteboardMode(WhiteboardUIIntf::FromLiveView);
}

void ViewerBarPanel::placeSelectPanel(SelectCamPanel* panel, QWidget* anchor)
{
    // Right edges aligned, the panel's top on the button's bottom; no
    // adjustment at the screen's edges.
    const QPoint corner = anchor->mapToGlobal(QPoint(0, 0));
    // Shown before it is moved, because a widget without a set size gets one from its layout on
    // first show, and the width is needed below. A button 60 wide and 30 high at (800, 40) puts a
    // panel 300 wide at x = 800 + 60 - 300 = 560 and y = 70.
    panel->show();
    panel->move(corner.x() + anchor->width() - panel->width(), corner.y() + anchor->height());
    panel->raise();
}

void ViewerBarPanel::showSelectPanel()
{
    // Hides the other panel first, so that opening one by its button leaves just that one on
    // screen.
    pipCamPanel->hide();
    placeSelectPanel(mainCamPanel, docCamButton);
}

void ViewerBarPanel::showSelectPanelPip()
{
    mainCamPanel->hide();
    placeSelectPanel(pipCamPanel, webCamButton);
}

void ViewerBarPanel::showPipBtn(bool visible)
{
    webCamButton->setVisible(visible);
}

void ViewerBarPanel::dataManagerReady()
{
    // Fills the cached list; addToMyPadlens reads it again before it writes.
    favoriteCams = dataManager->getFavotiteDocCams();
}

void ViewerBarPanel::favoriteDocCamsChanged(QList<QString> ids)
{
    favoriteCams = ids;
}

void ViewerBarPanel::cameraDetected(CameraObjectIntf* camera)
{
    // A camera already held is ignored: a second pass would take a reference that cameraRemoved,
    // which releases once, could not balance.
    if (!camera || heldCameras.contains(camera))
        return;
    if (camera->getCameraType() != KiruCamera::KindWebCamera) {
        docCamButton->setEnabled(true);
        webCamButton->setEnabled(true);
    }
    camera->incRef();
    heldCameras.append(camera);
    connectCamera(camera);
}

void ViewerBarPanel::cameraRemoved(CameraObjectIntf* camera)
{
    if (!camera)
        return;
    disconnect(camera, nullptr, this, nullptr);
    // Release only if the camera was in the list; for one that was not, the bar has no reference
    // to give back.
    if (heldCameras.removeAll(camera) > 0)
        camera->release();
    // One remaining camera that is not a web camera keeps the document-camera button enabled. It
    // is disabled when the loop finds none, which includes an empty list.
    for (CameraObjectIntf* held : std::as_const(heldCameras)) {
        if (held->getCameraType() != KiruCamera::KindWebCamera)
            return;
    }
    docCamButton->setEnabled(false);
}

void ViewerBarPanel::cameraConnected(QString id)
{
    // Several notices may arrive for one connection (camera base, camera
    // object, controller): each restarts the slot's timer.
    for (int s = 0; s < 3; ++s) {
        // The loop goes on after a match, so a camera found in two slots starts both timers.
        // Notices at 0 s and 2 s move the timeout from 180 s to 182 s.
        CameraObjectIntf* camera = slotCamera(s);
        if (camera && camera->getCameraId() == id)
            favoriteTimers[s]->start();
    }
    // Only the main camera's connection shows the picture-in-picture button; the other slots
    // affect nothing but their timers.
    CameraObjectIntf* main = slotCamera(VisionMainIntf::MainCamera);
    if (main && main->getCameraId() == id)
        webCamButton->show();
}

// Stopping the timer drops the time already counted: a camera that leaves after 170 s is not
// stored, and its next connection starts again from zero. The match needs the slot to answer with
// the camera still when the notice arrives.
void ViewerBarPanel::cameraDisconnected(QString id)
{
    for (int s = 0; s < 3; ++s) {
        CameraObjectIntf* camera = slotCamera(s);
        if (camera && camera->getCameraId() == id)
            favoriteTimers[s]->stop();
    }
    CameraObjectIntf* main = slotCamera(VisionMainIntf::MainCamera);
    if (main && main->getCameraId() == id)
        webCamButton->hide();
}

// QTimer::timeout carries no argument, so each timer has a slot of its own that supplies the
// priority.
void ViewerBarPanel::addMainToMyPadlens() { addToMyPadlens(VisionMainIntf::MainCamera); }
void ViewerBarPanel::addSubToMyPadlens() { addToMyPadlens(VisionMainIntf::SubCamera); }
void ViewerBarPanel::addThirdToMyPadlens() { addToMyPadlens(VisionMainIntf::ThirdCamera); }

void ViewerBarPanel::addToMyPadlens(int priority)
{
    // Takes the camera that is in the slot at the timeout, not one remembered from the start of
    // the timer. An empty slot ends the attempt.
    CameraObjectIntf* camera = slotCamera(priority);
    if (!camera)
        return;
    // The favourites are the favourite wireless cameras everywhere else
    // (broker, options dialog, Tunewell): other kinds are never added.
    if (camera->getCameraType() != KiruCamera::KindWirelessCamera)
        return;
    // Read the list again so a change made meanwhile in another program
    // is kept.
    if (dataManager->isReady())
        favoriteCams = dataManager->getFavotiteDocCams();
    const QString id = camera->getCameraId();
    // An id already in the list ends here, so repeated connections cause neither duplicates nor
    // needless writes.
    if (MacAddressText::contains(favoriteCams, id))
        return;
    // Works on a copy: favoriteCams changes only after the broker answers Ok, so a failed write
    // leaves the cached list without the id and a later timeout can try again.
    QList<QString> updated = favoriteCams;
    updated.append(id);
    if (dataManager->setFavotiteDocCams(updated) != VelorDataManager::Ok) {
        _visionWidgetLog::log(3, "Storing the favourite cameras failed.");
        return;
    }
    favoriteCams = updated;
}

void ViewerBarPanel::enterEvent(QEnterEvent*)
{
    emit mouseEnterPanel();
}

void ViewerBarPanel::leaveEvent(QEvent*)
{
    emit mouseLeavePanel();
}
