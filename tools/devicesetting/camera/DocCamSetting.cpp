// The camera page: frame, USB cameras, the choice of the main camera,
// resolution, flicker and saving. The wireless half is in
// DocCamSettingWireless.cpp.
#include "DocCamSetting.h"

#include "CameraConnetBtn.h"
#include "CameraVisionControl.h"
#include "DeviceSettingResources.h"
#include "DocCamManager.h"
#include "DocCamResult.h"
#include "KiruDocCam.h"
#include "KiruWirelessDocCam.h"
#include "KiruWirelessDongle.h"
#include "MacAddressText.h"
#include "ProgramLauncher.h"
#include "Prompt.h"
#include "SuitePaths.h"
#include "WifiConnectionDialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>

using VDM = VelorDataManager;

namespace {
const QColor Blue(Qt::blue);
} // namespace

DocCamSetting::DocCamSetting(QWidget* parent)
    : QWidget(parent)
{
    ensureDeviceSettingResources();
    setupUi(this);
    // Stays disabled until the broker allows a choice, either in setDataManager or later through
    // visionResolutionEnableChanged.
    resolutionSelector->setEnabled(false);
    // Shown once a camera named ResolutionModel is listed and the USB list is the one on display.
    resolutionWidget->hide();
    placeResolutionSelector();

    connectTimeoutTimer = new QTimer(this);
    connectTimeoutTimer->setSingleShot(true);
    connectTimeoutTimer->setInterval(ConnectTimeoutMs);
    connectionDialog = new WifiConnectionDialog(this, WifiConnectionDialog::Variant::DeviceSetting);
    connectionDialog->hide();
    retryTimer = new QTimer(this);
    retryTimer->setSingleShot(true);
    retryTimer->setInterval(RetryDelayMs);
    waitSuggestTimer.setSingleShot(true);
    waitSuggestTimer.setInterval(WaitSuggestMs);

    padlensTable->setColumnWidth(0, 30);
    padlensTable->setColumnWidth(1, 130);
    padlensTable->setColumnWidth(2, 110);
    padlensTable->setColumnWidth(4, 100);
    usbCamTable->setColumnWidth(0, 30);
    usbCamTable->setColumnWidth(1, 130);
    usbCamTable->setColumnWidth(2, 110);
    for (QTableWidget* table : {padlensTable, usbCamTable}) {
        table->horizontalHeader()->show();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }

    // Queued, because these signals are emitted while deviceMutex is held or in the middle of a
    // change of state. The slots then run from the event loop, after the emitting method has
    // finished.
    connect(this, &DocCamSetting::startConnection, this, &DocCamSetting::_connectWifiCamera, Qt::QueuedConnection);
    connect(this, &DocCamSetting::startConnectionUsbCam, this, &DocCamSetting::_connectUsbCam, Qt::QueuedConnection);
    connect(this, &DocCamSetting::wifiCamConnectSucessed, this, &DocCamSetting::cameraConnected, Qt::QueuedConnection);
    connect(this, &DocCamSetting::wifiCamPasswordFailed, this, &DocCamSetting::requireWifiPassword, Qt::QueuedConnection);
    connect(retryTimer, &QTimer::timeout, this, &DocCamSetting::_connectWifiCamera);
    connect(connectTimeoutTimer, &QTimer::timeout, this, &DocCamSetting::connectionTimeout);
    connect(btnNetworkSetting, &QPushButton::clicked, this, &DocCamSetting::openNetworkSetting);
    connect(btnPadlensSetting, &QPushButton::clicked, this, &DocCamSetting::openPadlensSetting);
    connect(connectionDialog, &WifiConnectionDialog::connectionCanceled, this, &DocCamSetting::connectionCanceled);
    connect(&waitSuggestTimer, &QTimer::timeout, this, &DocCamSetting::waitSuggestUsbCam);
}

DocCamSetting::~DocCamSetting()
{
    disconnect(this, &DocCamSetting::startConnection, nullptr, nullptr);
    disconnect(this, &DocCamSetting::startConnectionUsbCam, nullptr, nullptr);
    disconnect(this, &DocCamSetting::wifiCamConnectSucessed, nullptr, nullptr);
    disconnect(this, &DocCamSetting::wifiCamPasswordFailed, nullptr, nullptr);
    if (videoControl) {
        videoControl->close();
        videoControl = nullptr;
    }
    // The page holds a reference on every camera and dongle it lists; they
    // are given back here (the lists are not emptied by the closing itself).
    for (KiruWirelessDocCam* camera : std::as_const(wirelessCameras)) {
        // The listener goes before the reference, so the camera cannot call back into a page that
        // is being destroyed.
        camera->removeWDCListener(this);
        camera->release();
    }
    for (KiruDocCam* camera : std::as_const(usbCameras))
        camera->release();
    for (KiruWirelessDongle* dongle : std::as_const(dongles))
        dongle->release();
    if (docCamManager) {
        docCamManager->unregisterListener(this);
        docCamManager->release();
    }
    // These three are children of the page. Deleting them here takes them off its child list, so
    // QObject does not delete them a second time.
    delete connectTimeoutTimer;
    delete retryTimer;
    delete connectionDialog;
}

void DocCamSetting::setTimings(int connectTimeoutMs, int retryDelayMs, int waitSuggestMs)
{
    // The values are milliseconds. A timer that is already running starts over with its new
    // interval.
    connectTimeoutTimer->setInterval(connectTimeoutMs);
    retryTimer->setInterval(retryDelayMs);
    waitSuggestTimer.setInterval(waitSuggestMs);
}

// ---- broker ---------------------------------------------------------------

void DocCamSetting::setDataManager(VelorDataManager* dm)
{
    dataManager = dm;
    if (!dataManager)
        return;
    if (dataManager->getVisionIsEnableResolution())
        resolutionSelector->setEnabled(true);
    // Index 0 is the high resolution and index 1 the low one; switchResolution and save use the
    // same mapping.
    resolutionSelector->setCurrentIndex(dataManager->getVisionIsHighResolution() ? 0 : 1);
    if (dataManager->getVisionFlickerHz() == 50)
        lowFlickerButton->setChecked(true);
    else
        highFlickerButton->setChecked(true);

    // Malformed entries are dropped, so that only valid values are written back.
    favoriteMacs = MacAddressText::cleanList(dataManager->getFavotiteDocCams());
    // Cameras may have been listed before the broker was set, so their boxes in column 4 are
    // brought in line with the favourites just read. A row without a check box there is skipped.
    for (int row = 0; row < wirelessCameras.size(); ++row)
        if (auto* box = qobject_cast<QCheckBox*>(padlensTable->cellWidget(row, 4)))
            box->setChecked(isFavorite(getPadlensMac(wirelessCameras.at(row))));

    // Type and id go in as the default, a USB camera without an id; the code below works with
    // whatever askForMainVision leaves in them.
    VDM::VISION_TYPE type = VDM::VISION_DOCCAM;
    QString id;
    dataManager->askForMainVision(type, id, QString());
    if (type == VDM::VISION_WIRELESS) {
        id = MacAddressText::normalized(id);
    } else if (type != VDM::VISION_DOCCAM) {
        // A kind the suite does not know: the default, a USB camera.
        type = VDM::VISION_DOCCAM;
        id.clear();
    }
    // Gives the stored USB camera time to appear. _connectUsbCam stops the timer when that camera
    // arrives; if it runs out, waitSuggestUsbCam stores the camera marked in the meantime.
    if (type == VDM::VISION_DOCCAM)
        waitSuggestTimer.start();
    visionSourceChanged(type, id);
    // visionSourceChanged returns early when type and id are already the current ones, and on the
    // first call the selector is not connected yet. The list to show is therefore set here
    // directly.
    if (type == VDM::VISION_DOCCAM)
        tableDisplayChange(0);
    else
        tableDisplayChange(isFavorite(id) ? 2 : 1);
    // Read after visionSourceChanged, which also writes currentWifiMac for a wireless main camera;
    // the address read here is the one that stays.
    QString mac;
    dataManager->getCurrentPadlensMac(mac);
    currentWifiMac = MacAddressText::normalized(mac);

    // Registered after the main camera is known, since kiruDocCamDetected decides by
    // mainVisionType and mainVisionId whether an arrival gets connected. The reference taken here
    // is given back in stopDocCamManager or the destructor.
    if (!docCamManager) {
        docCamManager = DocCamManager::getDocCamManager({});
        docCamManager->registerListener(this);
        docCamManager->incRef();
    }

    // Unique connections let setDataManager run again with the same broker without a slot being
    // called twice per signal.
    connect(dataManager, &VDM::visionResolutionEnableChanged, this, &DocCamSetting::checkVisionIsEnaleResolution,
            Qt::UniqueConnection);
    connect(dataManager, &VDM::visionResolutionChanged, this, &DocCamSetting::switchResolution, Qt::UniqueConnection);
    connect(dataManager, &VDM::visionFlickerHzChanged, this, &DocCamSetting::wifiFlickerChanged, Qt::UniqueConnection);
    connect(dataManager, &VDM::visionPasscodeChanged, this, &DocCamSetting::wifiPasswordChanged, Qt::UniqueConnection);
    connect(dataManager, &VDM::mainVisionChanged, this, &DocCamSetting::visionSourceChanged, Qt::UniqueConnection);
    connect(dataManager, &VDM::favotiteDocCamsChanged, this, &DocCamSetting::udpateFavorirePadlenss,
            Qt::UniqueConnection);
    connect(connectionSelector_2, &QComboBox::currentIndexChanged, this, &DocCamSetting::tableDisplayChange,
            Qt::UniqueConnection);
}

void DocCamSetting::changeLanguage()
{
    const int source = connectionSelector_2->currentIndex();
    const int resolution = resolutionSelector->currentIndex();
    {
        // Retranslating the selectors re-sets their items; the choice stays.
        const QSignalBlocker blockSource(connectionSelector_2);
        const QSignalBlocker blockResolution(resolutionSelector);
        retranslateUi(this);
        connectionSelector_2->setCurrentIndex(source);
        resolutionSelector->setCurrentIndex(resolution);
    }
    connectionDialog->updateLanguage();
    // The translated label can be longer or shorter than before, so the place of the selector is
    // worked out again.
    placeResolutionSelector();
    // Texts the page put into the rows itself.
    for (QTableWidget* table : {usbCamTable, padlensTable})
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem* status = table->item(row, 2); status && isMarkedConnected(status))
                markConnected(status, true);
            if (auto* button = qobject_cast<CameraConnetBtn*>(table->cellWidget(row, 3)))
                button->setText(tr("Connect"));
        }
    // Free and occupied rows get their text from the camera's present owner, not from the old
    // text, which is still in the previous language. Connected rows were handled above.
    QMutexLocker lock(&deviceMutex);
    for (int row = 0; row < wirelessCameras.size(); ++row) {
        QTableWidgetItem* status = padlensTable->item(row, 2);
        if (!status || isMarkedConnected(status))
            continue;
        // Preset to free, so a getOwnerIP that leaves the value untouched makes the row read as
        // free.
        unsigned int owner = DocCamResult::OwnerFree;
        wirelessCameras.at(row)->getOwnerIP(&owner);
        // A camera held by this computer can still be picked here, so it counts as free; another
        // owner makes it occupied.
        const bool free = owner == DocCamResult::OwnerFree || owner == DocCamResult::OwnerThisComputer;
        status->setText(free ? tr("Free") : tr("Occupied"));
    }
}

// The selector stands at its form place unless the label's text, in this
// language and font, reaches into it; then it moves right of the text.
void DocCamSetting::placeResolutionSelector()
{
    // With the label at x 150 and a text 90 wide, the text ends at 150 + 90 + 12 = 252 and the
    // selector stays at 263. A text 120 wide gives 282, and the selector moves there. The width is
    // at least 101, more if the size hint asks for it.
    const QFontMetrics metrics(resolutionLab_2->font());
    const int textEnd = resolutionLab_2->x() + metrics.horizontalAdvance(resolutionLab_2->text()) + 12;
    const int width = std::max(101, resolutionSelector->sizeHint().width());
    resolutionSelector->setGeometry(std::max(263, textEnd), resolutionSelector->y(), width, resolutionSelector->height());
}

void DocCamSetting::checkVisionIsEnaleResolution(bool enabled)
{
    resolutionSelector->setEnabled(enabled);
}

void DocCamSetting::switchResolution(bool high)
{
    resolutionSelector->setCurrentIndex(high ? 0 : 1);
}

void DocCamSetting::wifiFlickerChanged(int hertz)
{
    if (hertz == 60)
        highFlickerButton->setChecked(true);
    else
        lowFlickerButton->setChecked(true);
}

void DocCamSetting::save()
{
    if (!dataManager || !shownSourceType)
        return; // nothing to store before the broker has been read
    dataManager->setVisionIsHighResolution(resolutionSelector->currentIndex() == 0);
    dataManager->setVisionFlickerHz(lowFlickerButton->isChecked() ? 50 : 60);
    const VDM::VISION_TYPE shown = *shownSourceType;
    // The id belongs to the list on display, which need not be the kind of the current main
    // camera: switching the list and saving changes the main camera's kind.
    const QString id = shown == VDM::VISION_DOCCAM ? currentUsbCamId : currentWifiMac;
    // The flicker choice is offered with either list, so a teacher saves
    // with the wireless list shown who never chose a wireless camera. "A wireless camera, none in
    // particular" is nothing the programs could show: the main camera then
    // stays as it is (a wireless camera becomes the main one by its Connect
    // button, which stores it at once).
    if (shown != VDM::VISION_WIRELESS || !id.isEmpty()) {
        // The choice is applied to the page before it is stored. Type and id then equal the
        // members, so a mainVisionChanged coming back with the same pair ends at the comparison in
        // visionSourceChanged.
        visionSourceChanged(shown, id);
        mainVisionId = id;
        mainVisionType = shown;
        dataManager->setMainVision(shown, id);
    }
    QMutexLocker lock(&deviceMutex);
    // Takes over the check boxes of the listed rows before the favourites are written; without
    // this step a box ticked since the last save would be missed.
    for (int row = 0; row < wirelessCameras.size(); ++row)
        foldFavoriteBox(row, wirelessCameras.at(row));
    dataManager->setFavotiteDocCams(favoriteMacs);
}

// ---- source selector and main camera ----------------------------------------

void DocCamSetting::tableDisplayChange(int index)
{
    // Index 0 shows the USB cameras, 1 the wireless ones and 2 just the favourites among them. A
    // combo box reports -1 when nothing is selected, which changes nothing here.
    if (index < 0 || index > 2)
        return;
    if (index == 0) {
        shownSourceType = VDM::VISION_DOCCAM;
        if (!resolutionCameras.isEmpty())
            resolutionWidget->show();
        wifiSettingFrame->hide();
        msgNoWifiCam->hide();
        usbCamFrame->show();
        usbCamWidget->show();
    } else {
        shownSourceType = VDM::VISION_WIRELESS;
        QMutexLocker lock(&deviceMutex);
        // Row n of the table belongs to entry n of wirelessCameras. With three cameras and one
        // favourite, index 2 hides two rows and index 1 shows all three again.
        for (int row = 0; row < padlensTable->rowCount() && row < wirelessCameras.size(); ++row) {
            const bool hide = index == 2 && !isFavorite(getPadlensMac(wirelessCameras.at(row)));
            padlensTable->setRowHidden(row, hide);
        }
        padlensFrame->show();
        wifiSettingFrame->show();
        resolutionWidget->hide();
        usbCamFrame->hide();
        usbCamWidget->hide();
        msgNoWifiCam->setVisible(wirelessCameras.isEmpty());
    }
    // Keeps the selector in step when the call did not come from it. If it did, the index is
    // unchanged, no signal follows and there is no loop.
    connectionSelector_2->setCurrentIndex(index);
}

void DocCamSetting::visionSourceChanged(VelorDataManager::VISION_TYPE type, QString id)
{
    if (type == VDM::VISION_WIRELESS) {
        // Other programs may write the camera layer's ":" form.
        const QString mac = MacAddressText::normalized(id);
        // An id that cannot be read as an address is kept as it came, not replaced by an empty
        // one.
        if (!mac.isEmpty())
            id = mac;
    } else if (type != VDM::VISION_DOCCAM) {
        return; // a kind the suite does not know is not applied (nor saved back)
    }
    // Stops repeated notices, including the answer to a setMainVision from this page; otherwise
    // the connection would be torn down and built again for nothing.
    if (mainVisionType == type && mainVisionId == id)
        return;
    if (type == VDM::VISION_WIRELESS) {
        _disconnectUsbCamera();
        _disconnectWifiCamera();
        wifiSettingFrame->show();
        resolutionWidget->hide();
        usbCamWidget->hide();
        msgNoWifiCam->setVisible(wirelessCameras.isEmpty());
        // Once the selector is connected, a changed index runs tableDisplayChange, which filters
        // the rows for the favourites view.
        connectionSelector_2->setCurrentIndex(isFavorite(id) ? 2 : 1);
        // The slot is queued, so it runs after mainVisionId and currentWifiMac have been set at
        // the end of this method.
        if (!connectedWifiCamera && !wirelessCameras.isEmpty())
            emit startConnection();
    } else {
        _disconnectWifiCamera();
        // A camera that is already marked keeps its mark; the old row is reset just when another
        // id is asked for.
        if (currentUsbCamId != id)
            _disconnectUsbCamera();
        QMutexLocker lock(&deviceMutex);
        // If no listed camera has this id, no row is marked. The id is still kept in mainVisionId
        // below, and _connectUsbCam marks the camera when it arrives.
        for (int row = 0; row < usbCameras.size(); ++row) {
            if (usbCameras.at(row)->getId() == id) {
                markUsbRow(row);
                currentUsbCamId = id;
            }
        }
        if (!resolutionCameras.isEmpty())
            resolutionWidget->show();
        wifiSettingFrame->hide();
        msgNoWifiCam->hide();
        usbCamWidget->show();
        connectionSelector_2->setCurrentIndex(0);
    }
    shownSourceType = type;
    mainVisionType = type;
    mainVisionId = id;
    if (type == VDM::VISION_WIRELESS)
        currentWifiMac = id;
}

// ---- USB cameras --------------------------------------------------------------

void DocCamSetting::markUsbRow(int row)
{
    // The row needs its items in columns 0 and 2, as addingUsbCameraIntoTable creates them. A
    // marked row has no Connect button; _disconnectUsbCamera puts one back.
    usbCamTable->item(row, 0)->setIcon(QIcon(QStringLiteral(":/img/image/check.png")));
    usbCamTable->removeCellWidget(row, 3);
    QTableWidgetItem* status = usbCamTable->item(row, 2);
    markConnected(status, true);
    status->setForeground(Qt::black);
}

// Moves the mark to this camera. A click passes setMain true and the choice is stored at once;
// automatic connections pass false and leave the stored main camera alone.
void DocCamSetting::_connectUsbCamera(KiruDocCam* camera, bool setMain)
{
    _disconnectWifiCamera();
    // Must run before currentUsbCamId is overwritten below, because it finds the old row by that
    // id.
    _disconnectUsbCamera();
    const QString id = camera->getId();
    QMutexLocker lock(&deviceMutex);
    for (int row = 0; row < usbCameras.size(); ++row)
        if (usbCameras.at(row)->getId() == id)
            markUsbRow(row);
    currentUsbCamId = id;
    if (setMain && dataManager) {
        mainVisionType = VDM::VISION_DOCCAM;
        dataManager->setMainVision(VDM::VISION_DOCCAM, id);
    }
}

void DocCamSetting::_disconnectUsbCamera()
{
    // Resets the row and leaves currentUsbCamId as it is; a caller that picks another camera sets
    // the new id afterwards.
    if (currentUsbCamId.isEmpty())
        return;
    QMutexLocker lock(&deviceMutex);
    for (int row = 0; row < usbCameras.size(); ++row) {
        KiruDocCam* camera = usbCameras.at(row);
        if (camera->getId() != currentUsbCamId)
            continue;
        // The button keeps a bare pointer and takes no reference. That is why connectUsbCamera
        // looks the pointer up in the list before using it.
        auto* button = new CameraConnetBtn(camera);
        button->setText(tr("Connect"));
        connect(button, &CameraConnetBtn::connetClicked, this, &DocCamSetting::connectUsbCamera);
        usbCamTable->setCellWidget(row, 3, button);
        usbCamTable->item(row, 0)->setIcon(QIcon());
        markConnected(usbCamTable->item(row, 2), false);
        usbCamTable->item(row, 2)->setText(QString());
    }
}

void DocCamSetting::connectUsbCamera(void* camera)
{
    // The cast is valid because the USB buttons are created with a KiruDocCam pointer. Up to the
    // lookup the pointer is compared, not dereferenced, so a stale one does no harm.
    auto* doc = static_cast<KiruDocCam*>(camera);
    if (!usbCameras.contains(doc))
        return; // a button that outlived its row
    _connectUsbCamera(doc, true);
}

void DocCamSetting::_connectUsbCam(QString id)
{
    // An empty id stands for any camera and is of use just while none is marked. Example with B
    // stored: A arrives first and is marked, B then passes the next check and takes its place, and
    // a later C is turned away.
    if (!currentUsbCamId.isEmpty() && id.isEmpty())
        return;
    // Arrivals are queued one behind the other; once a camera is marked only
    // the stored main camera takes its place, so that the first camera that
    // arrived stays marked while the stored one is away.
    if (!currentUsbCamId.isEmpty() && id != mainVisionId)
        return;
    // _connectUsbCamera locks deviceMutex again while it is held here, so the mutex has to be a
    // recursive one.
    QMutexLocker lock(&deviceMutex);
    if (usbCameras.isEmpty())
        return;
    if (id.isEmpty()) {
        _connectUsbCamera(usbCameras.first(), false);
        return;
    }
    for (KiruDocCam* camera : std::as_const(usbCameras)) {
        if (camera->getId() != id)
            continue;
        // The stored camera came in time, so waitSuggestUsbCam must not replace it in the
        // settings.
        if (waitSuggestTimer.isActive() && id == mainVisionId)
            waitSuggestTimer.stop();
        _connectUsbCamera(camera, false);
        return;
    }
}

void DocCamSetting::waitSuggestUsbCam()
{
    // The stored USB camera did not come in time, so the one marked instead becomes the main
    // camera. With no camera marked, or a wireless main camera, the setting stays.
    if (!currentUsbCamId.isEmpty() && mainVisionType == VDM::VISION_DOCCAM && dataManager)
        dataManager->setMainVision(VDM::VISION_DOCCAM, currentUsbCamId);
}

void DocCamSetting::addingUsbCameraIntoTable(int row, KiruDocCam* camera)
{
    // The row must equal the camera's index in usbCameras. The caller appends first and passes
    // size - 1, so the third camera gets row 2.
    usbCamTable->insertRow(row);
    usbCamTable->setItem(row, 0, new QTableWidgetItem);
    usbCamTable->setItem(row, 1, new QTableWidgetItem(camera->getName()));
    usbCamTable->setItem(row, 2, new QTableWidgetItem);
    usbCamTable->setItem(row, 3, new QTableWidgetItem);
    usbCamTable->item(row, 1)->setForeground(Blue);
    usbCamTable->item(row, 2)->setForeground(Qt::red);
    usbCamTable->item(row, 2)->setTextAlignment(Qt::AlignCenter);
    // The camera may already be the current one when its row is made, so the row starts out marked
    // and without a button.
    if (mainVisionType == VDM::VISION_DOCCAM && currentUsbCamId == camera->getId()) {
        usbCamTable->item(row, 0)->setIcon(QIcon(QStringLiteral(":/img/image/check.png")));
        auto* status = new QTableWidgetItem;
        markConnected(status, true);
        status->setForeground(Qt::black);
        // setItem deletes the item it replaces, so the red one created above does not leak.
        usbCamTable->setItem(row, 2, status);
    } else {
        auto* button = new CameraConnetBtn(camera);
        button->setText(tr("Connect"));
        usbCamTable->setCellWidget(row, 3, button);
        connect(button, &CameraConnetBtn::connetClicked, this, &DocCamSetting::connectUsbCamera);
    }
}

// ---- arrival and removal ----------------------------------------------------

void DocCamSetting::kiruDocCamDetected(KiruDocCam* camera)
{
    if (!camera)
        return;
    QMutexLocker lock(&deviceMutex);
    // This is the page's own reference for a listed camera. It is given back on removal or in the
    // destructor, or just below if the camera is not listed after all.
    camera->incRef();
    if (camera->isWireless() && camera->isUnavailable()) {
        // Gone before it was listed: nothing refers to it.
        camera->release();
    } else {
        if (camera->getName() == QLatin1String(ResolutionModel)) {
            // This list takes no reference of its own. It relies on the one held for the camera
            // list, so a removed camera has to leave it before that reference goes.
            resolutionCameras.append(camera);
            if (shownSourceType == VDM::VISION_DOCCAM) {
                resolutionWidget->show();
                usbCamWidget->show();
            }
        }
        if (camera->isWireless()) {
            auto* wireless = static_cast<KiruWirelessDocCam*>(camera);
            unsigned int owner = DocCamResult::OwnerFree;
            wireless->getOwnerIP(&owner);
            wirelessCameras.append(wireless);
            addingCameraIntoTable(int(wirelessCameras.size()) - 1, wireless, owner);
            // The listener is added once the row exists, so a report from the camera finds its
            // row.
            wireless->addWDCListener(this);
            if (mainVisionType == VDM::VISION_WIRELESS && !connectedWifiCamera)
                emit startConnection();
        } else {
            usbCameras.append(camera);
            addingUsbCameraIntoTable(int(usbCameras.size()) - 1, camera);
            // Asks for a connection when no camera is marked yet or when the stored one arrives.
            // The id is passed instead of the pointer: the queued slot searches the list again, so
            // a camera removed in the meantime is simply not found.
            if (mainVisionType == VDM::VISION_DOCCAM
                && (currentUsbCamId.isEmpty() || camera->getId() == mainVisionId))
                emit startConnectionUsbCam(camera->getId());
        }
    }
    if (!wirelessCameras.isEmpty())
        msgNoWifiCam->hide();
}

void DocCamSetting::kiruDocCamRemoved(KiruDocCam* camera)
{
    if (!camera)
        return;
    // Keeps the camera alive until the loop below is done with it, since _kiruDocCamRemoved gives
    // back the page's own reference.
    camera->incRef();
    const bool alreadyDraining = !removalQueue.isEmpty();
    removalQueue.append(camera);
    if (alreadyDraining)
        return; // the call draining the queue takes this camera too
    // The camera stays at the head of the queue while it is handled, so a nested call sees that
    // draining is under way. If A is reported again meanwhile, the queue holds A twice, removeAll
    // returns 2 and both references are released.
    while (!removalQueue.isEmpty()) {
        KiruDocCam* next = removalQueue.first();
        _kiruDocCamRemoved(next);
        // One reference was taken for every time the camera was queued.
        const qsizetype queued = removalQueue.removeAll(next);
        for (qsizetype i = 0; i < queued; ++i)
            next->release();
    }
}

void DocCamSetting::_kiruDocCamRemoved(KiruDocCam* camera)
{
    QMutexLocker lock(&deviceMutex);
    bool connectionFailed = false;
    resolutionCameras.removeOne(camera);
    if (camera->isWireless() && wirelessCameras.contains(static_cast<KiruWirelessDocCam*>(camera))) {
        auto* wireless = static_cast<KiruWirelessDocCam*>(camera);
        const int row = int(wirelessCameras.indexOf(wireless));
        // The check box is read before removeRow deletes it, so a favourite ticked but not yet
        // saved is kept.
        foldFavoriteBox(row, wireless);
        wireless->removeWDCListener(this);
        padlensTable->removeRow(row);
        wirelessCameras.removeAt(row);
        // The camera the user is waiting for has gone: the dialog and the timeout end here, and
        // the message follows after the lock is released.
        if (wireless == requestedWifiCamera) {
            connectionDialog->hide();
            requestedWifiCamera = nullptr;
            connectTimeoutTimer->stop();
            connectionFailed = true;
        }
        // Done before the release below, while the page still holds its reference on the camera.
        if (wireless == connectedWifiCamera)
            _disconnectWifiCamera();
        waitingForPassword = false;
        wireless->release();
    } else if (!camera->isWireless() && usbCameras.contains(camera)) {
        const QString id = camera->getId();
        const int row = int(usbCameras.indexOf(camera));
        usbCamTable->removeRow(row);
        usbCameras.removeAt(row);
        // An empty id means that no camera is marked, which lets the next arrival be connected.
        if (currentUsbCamId == id)
            currentUsbCamId.clear();
        camera->release();
        // The marked camera has gone and others remain, so one of them takes over. The first is
        // offered as the default, together with the id of the removed camera.
        if (currentUsbCamId.isEmpty() && !usbCameras.isEmpty() && dataManager) {
            VDM::VISION_TYPE type = VDM::VISION_DOCCAM;
            QString mainId = usbCameras.first()->getId();
            dataManager->askForMainVision(type, mainId, id);
            if (type == VDM::VISION_DOCCAM) {
                // Falls back to the first camera when the id answered is empty or not listed. With
                // A and B left and B answered, B is marked; with an absent C answered, A is.
                KiruDocCam* mark = usbCameras.first();
                for (KiruDocCam* candidate : std::as_const(usbCameras))
                    if (!mainId.isEmpty() && candidate->getId() == mainId) {
                        mark = candidate;
                        break;
                    }
                _connectUsbCamera(mark, false);
            }
        }
    }
    if (resolutionCameras.isEmpty())
        resolutionWidget->hide();
    if (shownSourceType == VDM::VISION_WIRELESS && wirelessCameras.isEmpty())
        msgNoWifiCam->show();
    lock.unlock(); // no box with the lock held
    if (connectionFailed)
        showWarning(tr("Connection failed"));
}

void DocCamSetting::videoStreamAborted(CameraVisionControl* control, int code)
{
    QMutexLocker lock(&deviceMutex);
    // A message from a control that has since been replaced must not end the present connection.
    if (control != videoControl)
        return;
    if (code == DocCamResult::StreamLost || code == DocCamResult::StreamTakenOver) {
        _disconnectWifiCamera();
        // Queued, so the new attempt starts after this handler has returned and the lock is free.
        if (!wirelessCameras.isEmpty())
            emit startConnection();
    }
}

void DocCamSetting::stopDocCamManager()
{
    // The timers are cut off first, so no timeout or retry can start a connection while the
    // manager is being given up. The cameras stay listed, with their references, until they are
    // removed or the page is destroyed.
    disconnect(connectTimeoutTimer, nullptr, nullptr, nullptr);
    disconnect(retryTimer, nullptr, nullptr, nullptr);
    connectTimeoutTimer->stop();
    retryTimer->stop();
    _disconnectWifiCamera();
    if (docCamManager) {
        docCamManager->unregisterListener(this);
        docCamManager->release();
        // Cleared so that the destructor does not release the manager a second time.
        docCamManager = nullptr;
    }
}

// ---- boxes and programs -------------------------------------------------------

void DocCamSetting::showWarning(const QString& text)
{
    Prompt::warning(this, QCoreApplication::applicationName(), text);
}

void DocCamSetting::showInformation(const QString& text)
{
    Prompt::information(this, QCoreApplication::applicationName(), text);
}

void DocCamSetting::startProgram(const char* program)
{
    const QString name = QString::fromLatin1(program);
    QString path = SuitePaths::siblingProgram(name);
    // A result without a slash is a bare name and no path, so the program is looked for in the
    // search path. findExecutable returns an empty string when it finds nothing, and the warning
    // is shown without trying to start it.
    if (!path.contains(QLatin1Char('/')))
        path = QStandardPaths::findExecutable(name);
    if (path.isEmpty() || !ProgramLauncher::instance()->startDetached(path, {}))
        showWarning(tr("The configuration program \"%1\" is not installed.").arg(name));
}

void DocCamSetting::openNetworkSetting()
{
    startProgram(NetworkSettingProgram);
}

void DocCamSetting::openPadlensSetting()
{
    startProgram(PadlensSettingProgram);
}
