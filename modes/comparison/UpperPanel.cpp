/*
 * Keeps a list of camera objects, two menus and a count box in step with the camera library's
 * signals, and passes the user's choices on to the live view and the comparison. A menu entry
 * carries its camera's id as object name; entries, cameras and the id-based signals are matched
 * through it. Cameras present at the start get their entries once the data manager is ready, later
 * arrivals on detection. On destruction the camera signals are cut before the camera references
 * are given back.
 */
#include "UpperPanel.h"

#include "AccessibleNames.h"
#include "AnnotationFamily.h"
#include "CamMenu.h"
#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "ImageComparsionIntf.h"
#include "KiruVisionCameraBase.h"
#include "MacAddressText.h"
#include "ModeResources.h"
#include "ModeServices.h"
#include "Prompt.h"
#include "VelorDataManager.h"
#include "VisionMainIntf.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {
// Camera names come from devices and the network: an "&" is shown, never
// taken for a shortcut mark.
QString menuText(const QString& name)
{
    // replace() changes the string it is called on, hence the copy. "R&D" becomes "R&&D", which a
    // menu shows as "R&D".
    QString text = name;
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool isWebCamera(const CameraObjectIntf* camera)
{
    return camera->getCameraType() == KiruCamera::KindWebCamera;
}
}

UpperPanel::UpperPanel(QWidget* parent)
    : QWidget(parent)
{
    ensureModeResources();
    setupUi(this);
    setStyleSheet(QString::fromLatin1(toolBtnStyleSheet));

    btnWebCam->hide();
    btnWebCam->setEnabled(false);
    btnVision->setEnabled(false);

    // The menus have no parent, and setMenu() does not take ownership, so the destructor deletes
    // both.
    camMenu = new CamMenu(nullptr);
    webMenu = new CamMenu(nullptr);
    filterGroup = new QActionGroup(this);
    filterGroup->setExclusive(true);
    allPadlens = new QAction(this);
    myPadlens = new QAction(this);
    // Both filters are in the menu from the start, hidden until a wireless camera is added.
    // allPadlens also marks the place before which document cameras are inserted.
    for (QAction* filter : {allPadlens, myPadlens}) {
        filter->setCheckable(true);
        filter->setVisible(false);
        filterGroup->addAction(filter);
        camMenu->addAction(filter);
    }
    camMenu->addSeparator();
    // An exclusive group starts with nothing checked, and addCameraToMenu() would then list only
    // favourite wireless cameras.
    allPadlens->setChecked(true);
    separator = new QAction(this);
    separator->setSeparator(true);
    setFilterTexts();
    btnVision->setMenu(camMenu);
    btnWebCam->setMenu(webMenu);

    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    connect(cameraBase, &KiruVisionCameraBase::cameraDetected, this, &UpperPanel::cameraDetected);
    connect(cameraBase, &KiruVisionCameraBase::cameraRemoved, this, &UpperPanel::cameraRemoved);
    visionMain = ModeServices::acquireVisionMain();
    // Read after the signals are connected. A camera that is both listed here and announced is
    // kept once, because cameraDetected() checks the list.
    cameraList = cameraBase->getCameraList(KiruCamera::KindAllCameras);

    broker = new VelorDataManager(QString());
    // dataManagerReady() may run right here inside the constructor, so the menus, the filters and
    // cameraList must already be in place.
    if (broker->isReady())
        dataManagerReady();
    else
        connect(broker, &VelorDataManager::serverReady, this, &UpperPanel::dataManagerReady);
    connect(broker, &VelorDataManager::favotiteDocCamsChanged, this, &UpperPanel::favoriteDocCamsChanged);

    connect(allPadlens, &QAction::triggered, this, &UpperPanel::updatePadlensList);
    connect(myPadlens, &QAction::triggered, this, &UpperPanel::updatePadlensList);
    connect(camMenu, &QMenu::triggered, this, &UpperPanel::pressKiruMenuAction);
    connect(webMenu, &QMenu::triggered, this, &UpperPanel::pressWebMenuAction);

    // Both camera buttons stay hidden while their menus are kept current:
    // the number of live cameras is chosen with the camera box.
    btnVision->hide();

    comparison = acquireImageComparsionImpl();
    // activated is emitted for a choice by the user only, so refilling the box or selecting an
    // item from code does not reach boxIndexChanged().
    connect(comboBox, &QComboBox::activated, this, &UpperPanel::boxIndexChanged);
    updateComboBox();
    comboBox->setAccessibleName(tr("Number of cameras"));
    AccessibleNames::nameTreeFromToolTips(this);
}

UpperPanel::~UpperPanel()
{
    // Disconnecting comes before the release, after which a camera object may no longer exist.
    for (CameraObjectIntf* camera : std::as_const(cameraList))
        disconnect(camera, nullptr, this, nullptr);
    for (CameraObjectIntf* camera : std::as_const(held))
        camera->release();
    held.clear();
    disconnect(cameraBase, nullptr, this, nullptr);
    cameraBase->release();
    visionMain->release();
    comparison->release();
    delete broker;
    delete camMenu;
    delete webMenu;
}

void UpperPanel::setFilterTexts()
{
    allPadlens->setText(tr("All Padlens"));
    myPadlens->setText(tr("My Padlens"));
}

void UpperPanel::updateString()
{
    retranslateUi(this);
    setFilterTexts();
    btnSideBySide->setText(tr("Side by Side"));
    btnStandard->setText(tr("Doc Camera"));
    // Refilling the box is what translates its items; the selection survives because the stored
    // index is applied again.
    updateComboBox();
    comboBox->setAccessibleName(tr("Number of cameras"));
    AccessibleNames::nameTreeFromToolTips(this);
}

void UpperPanel::hideMenus()
{
    camMenu->hide();
    webMenu->hide();
}

CameraObjectIntf* UpperPanel::cameraWithId(const QString& id) const
{
    // removeCameraFromMenu() also passes the names of filters and separators, which are empty and
    // must find no camera.
    if (id.isEmpty())
        return nullptr;
    for (CameraObjectIntf* camera : cameraList) {
        if (camera->getCameraId() == id)
            return camera;
    }
    return nullptr;
}

QAction* UpperPanel::entryOf(const QString& id) const
{
    // Filters and separators have an empty object name, so an empty id would match one of them.
    if (id.isEmpty())
        return nullptr;
    for (CamMenu* menu : {camMenu, webMenu}) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() == id)
                return action;
        }
    }
    return nullptr;
}

void UpperPanel::hold(CameraObjectIntf* camera)
{
    // The set limits the bar to one reference per camera, so a single release() balances it.
    if (held.contains(camera))
        return;
    camera->incRef();
    held.insert(camera);
}

void UpperPanel::enableButtonFor(CameraObjectIntf* camera)
{
    (isWebCamera(camera) ? btnWebCam : btnVision)->setEnabled(true);
}

// --- cameras coming and going -------------------------------------------------------------------

void UpperPanel::dataManagerReady()
{
    // The favourites come first, because addCameraToMenu() consults them when All Padlens is not
    // checked.
    favourites = broker->getFavotiteDocCams();
    for (CameraObjectIntf* camera : std::as_const(cameraList)) {
        enableButtonFor(camera);
        hold(camera);
        addCameraToMenu(camera);
    }
}

void UpperPanel::cameraDetected(CameraObjectIntf* camera)
{
    if (!camera || cameraList.contains(camera))
        return;
    enableButtonFor(camera);
    hold(camera);
    cameraList.append(camera);
    updateComboBox();
    addCameraToMenu(camera);
}

void UpperPanel::cameraRemoved(CameraObjectIntf* camera)
{
    if (!camera)
        return;
    // The entry goes first: removing it needs the camera's type and id, and the release below may
    // end the object.
    removeCameraFromMenu(camera);
    if (cameraList.removeAll(camera) > 0) {
        updateComboBox();
        if (held.remove(camera))
            camera->release();
    }
    // Looks at what is left. With one web camera remaining, docOrWireless stays false and
    // btnVision is disabled, while btnWebCam is not touched.
    bool docOrWireless = false;
    bool web = false;
    bool wireless = false;
    for (CameraObjectIntf* c : std::as_const(cameraList)) {
        const int kind = c->getCameraType();
        docOrWireless |= kind == KiruCamera::KindDocumentCamera || kind == KiruCamera::KindWirelessCamera;
        web |= kind == KiruCamera::KindWebCamera;
        wireless |= kind == KiruCamera::KindWirelessCamera;
    }
    if (!docOrWireless)
        btnVision->setEnabled(false);
    if (!web)
        btnWebCam->setEnabled(false);
    // The filters go with the last wireless camera; addCameraToMenu() shows them again for the
    // next one.
    if (!wireless && allPadlens->isVisible()) {
        allPadlens->setVisible(false);
        myPadlens->setVisible(false);
    }
}

// --- menu entries ------------------------------------------------------------------------------------

QAction* UpperPanel::makeEntry(CameraObjectIntf* camera)
{
    auto* entry = new QAction(menuText(camera->getCameraName()), this);
    entry->setCheckable(true);
    entry->setObjectName(camera->getCameraId());
    if (camera->getConnectStatus() == KiruCamera::ConnectOccupied)
        entry->setIcon(QIcon(QLatin1String(BusyIconPath)));
    return entry;
}

void UpperPanel::addCameraToMenu(CameraObjectIntf* camera)
{
    // A camera detected before dataManagerReady() already has its entry when that method walks the
    // list, and is passed over here.
    if (!camera || entryOf(camera->getCameraId()))
        return;
    // Connected before the entry is decided on. A wireless camera that the filter leaves out has
    // no entry and so passes the check above on a repeated call; the unique connections keep its
    // slots from running twice.
    connect(camera, &CameraObjectIntf::cameraConnected, this, &UpperPanel::cameraConnected, Qt::UniqueConnection);
    connect(camera, &CameraObjectIntf::cameraDisconnected, this, &UpperPanel::cameraDisconnected,
            Qt::UniqueConnection);
    connect(camera, &CameraObjectIntf::padlensIPChange, this, &UpperPanel::updatePadlensOwnStatus,
            Qt::UniqueConnection);
    connect(camera, &CameraObjectIntf::padlensNameChange, this, &UpperPanel::updatePadlensName,
            Qt::UniqueConnection);

    QAction* entry = nullptr;
    switch (camera->getCameraType()) {
    case KiruCamera::KindWebCamera:
        entry = makeEntry(camera);
        webMenu->addAction(entry);
        break;
    case KiruCamera::KindWirelessCamera:
        // With My Padlens checked, a wireless camera outside the favourites gets no entry. The
        // filters are still shown for it, so that the user can switch back to all.
        if (allPadlens->isChecked() || MacAddressText::contains(favourites, camera->getCameraId())) {
            entry = makeEntry(camera);
            camMenu->addAction(entry);
        }
        if (!allPadlens->isVisible()) {
            allPadlens->setVisible(true);
            myPadlens->setVisible(true);
        }
        break;
    case KiruCamera::KindDocumentCamera:
        // Document cameras stay together at the top, above one separator.
        entry = makeEntry(camera);
        // The separator is taken out and put back so that it follows the new entry. With A and B
        // present, adding C gives A, B, C, separator, All Padlens.
        camMenu->removeAction(separator);
        camMenu->insertAction(allPadlens, entry);
        camMenu->insertAction(allPadlens, separator);
        break;
    default:
        break;
    }
    // An entry built again after a filter change gets its check back here.
    if (entry && camera->isOccupied())
        entry->setChecked(true);
}

void UpperPanel::removeCameraFromMenu(CameraObjectIntf* camera)
{
    if (!camera)
        return;
    // Cuts every connection from this camera to the bar; addCameraToMenu() makes them anew if the
    // camera is added again.
    disconnect(camera, nullptr, this, nullptr);
    CamMenu* menu = isWebCamera(camera) ? webMenu : camMenu;
    const QString id = camera->getCameraId();
    // actions() returns a list by value, so entries can be taken out of the menu while it is
    // walked.
    for (QAction* action : menu->actions()) {
        if (!id.isEmpty() && action->objectName() == id) {
            menu->removeAction(action);
            // removeAction() does not delete, and the bar is the entry's parent, so without this
            // the entry would live as long as the bar.
            delete action;
        }
    }
    // The camera may still be in cameraList, since cameraRemoved() drops it only after this call;
    // it is therefore left out of the search for other document cameras.
    bool documentCameras = false;
    for (QAction* action : camMenu->actions()) {
        if (CameraObjectIntf* c = cameraWithId(action->objectName()))
            documentCameras |= c->getCameraType() == KiruCamera::KindDocumentCamera && c != camera;
    }
    if (!documentCameras)
        camMenu->removeAction(separator);
}

void UpperPanel::favoriteDocCamsChanged(QList<QString> ids)
{
    favourites = ids;
    updatePadlensList();
}

void UpperPanel::updatePadlensList()
{
    // Wireless entries are removed and added again so that each one passes the filter test afresh.
    // Removal has to come first, because addCameraToMenu() skips a camera that still has an entry.
    // Document and web camera entries stay untouched.
    QList<CameraObjectIntf*> wireless;
    for (CameraObjectIntf* camera : std::as_const(cameraList)) {
        if (camera->getCameraType() == KiruCamera::KindWirelessCamera)
            wireless.append(camera);
    }
    for (CameraObjectIntf* camera : std::as_const(wireless))
        removeCameraFromMenu(camera);
    for (CameraObjectIntf* camera : std::as_const(wireless))
        addCameraToMenu(camera);
}

void UpperPanel::cameraConnected(QString id)
{
    for (QAction* action : camMenu->actions()) {
        if (!id.isEmpty() && action->objectName() == id) {
            action->setIcon(QIcon());
            action->setChecked(true);
        }
    }
    for (QAction* action : webMenu->actions()) {
        if (!id.isEmpty() && action->objectName() == id)
            action->setChecked(true);
    }
}

void UpperPanel::cameraDisconnected(QString id)
{
    for (CamMenu* menu : {camMenu, webMenu}) {
        for (QAction* action : menu->actions()) {
            if (!id.isEmpty() && action->objectName() == id)
                action->setChecked(false);
        }
    }
}

void UpperPanel::updatePadlensOwnStatus(QString id)
{
    CameraObjectIntf* camera = cameraWithId(id);
    if (!camera)
        return;
    // Only the free and occupied states change the icon; with another status it stays as it is.
    const int status = camera->getConnectStatus();
    for (QAction* action : camMenu->actions()) {
        if (action->objectName() != id)
            continue;
        if (status == KiruCamera::ConnectFree)
            action->setIcon(QIcon());
        else if (status == KiruCamera::ConnectOccupied)
            action->setIcon(QIcon(QLatin1String(BusyIconPath)));
    }
}

void UpperPanel::updatePadlensName(QString id)
{
    CameraObjectIntf* camera = cameraWithId(id);
    if (!camera)
        return;
    // A camera that the filter leaves out has no entry to rename; makeEntry() reads the current
    // name when one is made.
    for (QAction* action : camMenu->actions()) {
        if (action->objectName() == id)
            action->setText(menuText(camera->getCameraName()));
    }
}

// --- choosing a camera ----------------------------------------------------------------------------------

void UpperPanel::pressKiruMenuAction(QAction* action)
{
    // The filters sit in the same menu without an object name, so their triggers end here.
    if (!action || action->objectName().isEmpty())
        return;
    CameraObjectIntf* camera = cameraWithId(action->objectName());
    if (!camera)
        return; // an entry of a camera that is gone
    // Qt toggles a checkable entry before it emits triggered, so the check of a camera already in
    // use is put back.
    if (camera->isOccupied()) {
        action->setChecked(true);
        return;
    }
    // The check follows the connection.
    action->setChecked(false);
    CameraObjectIntf* main = visionMain->getCameraObject(VisionMainIntf::MainCamera);
    CameraObjectIntf* sub = visionMain->getCameraObject(VisionMainIntf::SubCamera);
    const int inUse = (main ? 1 : 0) + (sub ? 1 : 0);
    if (inUse == 0) {
        visionMain->connectAndSetCamera(camera, VisionMainIntf::MainCamera);
        return;
    }
    if (inUse == 1) {
        // Choosing the camera that already has the main role connects it there again instead of
        // giving it the sub role as well.
        visionMain->connectAndSetCamera(camera, camera == main ? VisionMainIntf::MainCamera : VisionMainIntf::SubCamera);
        return;
    }
    // Emitted before the question opens, and so also when the user then cancels.
    emit narrowScreen();
    if (camera == main) {
        visionMain->connectAndSetCamera(camera, VisionMainIntf::MainCamera);
        return;
    }
    if (camera == sub) {
        visionMain->connectAndSetCamera(camera, VisionMainIntf::SubCamera);
        return;
    }
    // Held while the question is open: the camera may go away meanwhile.
    camera->incRef();
    const int answer = Prompt::choose(nullptr, QCoreApplication::applicationName(),
                                      tr("Which camera will you want to replace?"),
                                      {tr("Main"), tr("Sub"), tr("Cancel")}, 0);
    // The camera may have been removed while the question was open, so the list is asked again.
    // Cancel, index 2, matches neither branch and leaves both roles alone.
    if (cameraList.contains(camera)) {
        if (answer == 0)
            visionMain->connectAndSetCamera(camera, VisionMainIntf::MainCamera);
        else if (answer == 1)
            visionMain->connectAndSetCamera(camera, VisionMainIntf::SubCamera);
    }
    // Gives back the extra reference only. It is kept apart from held, so cameraRemoved() can
    // release the bar's own one in the meantime.
    camera->release();
}

void UpperPanel::pressWebMenuAction(QAction* action)
{
    if (!action || action->objectName().isEmpty())
        return;
    CameraObjectIntf* camera = cameraWithId(action->objectName());
    if (!camera)
        return;
    if (camera->isOccupied()) {
        action->setChecked(true);
        return;
    }
    action->setChecked(false);
    // A web camera goes to the sub role without a question, even when that role is taken.
    visionMain->connectAndSetCamera(camera, VisionMainIntf::SubCamera);
}

// --- camera box ---------------------------------------------------------------------------------------------

void UpperPanel::updateComboBox()
{
    comboBox->clear();
    comboBox->addItem(tr("No camera"));
    const QString items[] = {tr("1 camera"), tr("2 cameras"), tr("3 cameras")};
    // An item's index equals its number of cameras. With five cameras n is 3, and the box holds
    // four items, 0 to 3.
    const int n = int(qMin<qsizetype>(cameraList.size(), 3));
    for (int i = 0; i < n; ++i)
        comboBox->addItem(items[i]);
    // The starting value of -1 leaves the box with nothing selected, although adding items to an
    // empty box selects the first.
    comboBox->setCurrentIndex(storedIndex);
}

void UpperPanel::boxIndexChanged(int index)
{
    // Choosing the current item again is not reported to the comparison.
    if (index == storedIndex)
        return;
    storedIndex = index;
    comparison->updateVisionItemNum(index);
}

void UpperPanel::syncCameraBoxIndex(int index)
{
    // Selecting from code does not emit activated, so the comparison is not called back with the
    // index.
    comboBox->setCurrentIndex(index);
    storedIndex = index;
}

// --- pointer and size ------------------------------------------------------------------------------------------

void UpperPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    frame->resize(size());
}

void UpperPanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{btnMediaLibrary, btnVision, btnWebCam, btnFullScreen, btnStandard}) {
        // mapTo() gives the button's place in the bar at whatever depth it is nested, so it can be
        // compared with the event position. Hidden buttons, such as the two camera buttons after
        // construction, are passed over.
        const QRect r(button->mapTo(this, QPoint(0, 0)), button->size());
        if (button->isVisible() && button->isEnabled() && r.contains(p))
            button->click();
    }
}
