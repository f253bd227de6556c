// The camera page's wireless half: rows of wireless cameras, connecting with
// the stored access password, asking for a new one, taking a camera over,
// retries, favourites and dongles.
#include "DocCamSetting.h"

#include "CameraConnetBtn.h"
#include "DocCamResult.h"
#include "DocCamVisionControl.h"
#include "KiruWirelessDocCam.h"
#include "KiruWirelessDongle.h"
#include "MacAddressText.h"
#include "camera/MyFavoriteCheckBox.h"
#include "Prompt.h"
#include "WifiConnectionDialog.h"

#include <QMutexLocker>

using VDM = VelorDataManager;
using namespace DocCamResult;

// The byte array starts at zero, so the text is well formed whatever the camera fills in. Each
// byte gives two upper-case digits: 0x0A becomes "0A", not "A".
QString getPadlensMac(KiruWirelessDocCam* camera)
{
    if (!camera)
        return {};
    unsigned char bytes[6] = {};
    camera->getMacAddress(bytes);
    return QString::asprintf("%02X-%02X-%02X-%02X-%02X-%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                             bytes[5]);
}

QString DocCamSetting::_getMacAddressString(const unsigned char* bytes)
{
    return MacAddressText::format(bytes);
}

// The comparison goes through MacAddressText, like the other MAC comparisons in this half, and not
// through plain string equality.
bool DocCamSetting::isFavorite(const QString& mac) const
{
    return MacAddressText::contains(favoriteMacs, mac);
}

// A camera's index in wirelessCameras is its row in padlensTable, so both must keep the same
// order. An unlisted camera gives -1, which the listener parts take as a sign to return.
int DocCamSetting::wirelessRowOf(KiruWirelessDocCam* camera) const
{
    return int(wirelessCameras.indexOf(camera));
}

// Puts a new item into column 2. The table deletes the item it replaces, and the "Connected" mark
// goes with it, so markConnected has to be called after this and not before.
void DocCamSetting::setStatusItem(QTableWidget* table, int row, const QString& text, const QColor& colour,
                                  bool centred)
{
    auto* item = new QTableWidgetItem(text);
    item->setForeground(colour);
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, 2, item);
}

namespace {
// Qt leaves the roles from Qt::UserRole upwards to the application, so the mark does not collide
// with the item's text, colour or alignment.
constexpr int ConnectedRole = Qt::UserRole + 1;
}

void DocCamSetting::markConnected(QTableWidgetItem* status, bool connected)
{
    status->setData(ConnectedRole, connected);
    if (connected)
        status->setText(tr("Connected"));
}

// A cell that was never marked holds an invalid QVariant, which reads as false.
bool DocCamSetting::isMarkedConnected(const QTableWidgetItem* status)
{
    return status->data(ConnectedRole).toBool();
}

// The table owns the button and drops an earlier one in the same cell, so this may be called again
// for a row that already has a button.
void DocCamSetting::putConnectButton(int row, KiruWirelessDocCam* camera)
{
    auto* button = new CameraConnetBtn(camera);
    button->setText(tr("Connect"));
    padlensTable->setCellWidget(row, 3, button);
    // The click brings the camera as a bare pointer; connectWirelessCamera looks it up in
    // wirelessCameras before it uses it.
    connect(button, &CameraConnetBtn::connetClicked, this, &DocCamSetting::connectWirelessCamera);
    // wdcOwnerIPChanged can renew the button of a row that the favourites filter hides; the button
    // must then stay out of sight with its row.
    if (padlensTable->isRowHidden(row))
        button->hide();
}

// Folds the row's favourite box into favoriteMacs (a ticked box adds the
// camera, a clear one takes it off).
void DocCamSetting::foldFavoriteBox(int row, KiruWirelessDocCam* camera)
{
    auto* box = qobject_cast<QCheckBox*>(padlensTable->cellWidget(row, 4));
    if (!box)
        return;
    const QString mac = getPadlensMac(camera);
    const qsizetype index = MacAddressText::indexOf(favoriteMacs, mac);
    // The list changes only where box and list disagree. A ticked box with index -1 appends the
    // MAC, while a ticked box with index 2 changes nothing, so folding a row twice adds no
    // duplicate. The result stays in memory; nothing is sent to dataManager here.
    if (box->isChecked() && index < 0)
        favoriteMacs.append(mac);
    else if (!box->isChecked() && index >= 0)
        favoriteMacs.removeAt(index);
}

// Builds a whole row: check mark, name, status, button and favourite box in columns 0 to 4. The
// row must be the camera's index in wirelessCameras, because later updates find it by that index.
void DocCamSetting::addingCameraIntoTable(int row, KiruWirelessDocCam* camera, unsigned int ownerAddress)
{
    padlensTable->insertRow(row);
    padlensTable->setItem(row, 0, new QTableWidgetItem);
    // Names come from the network: a table item shows them as plain text.
    padlensTable->setItem(row, 1, new QTableWidgetItem(camera->getName()));
    padlensTable->setItem(row, 2, new QTableWidgetItem);
    padlensTable->setItem(row, 3, new QTableWidgetItem);
    // Both conditions are needed. A camera that reports this computer as owner but is not the one
    // this page has connected is shown as free and gets a Connect button.
    if (ownerAddress == OwnerThisComputer && camera == connectedWifiCamera) {
        padlensTable->item(row, 0)->setIcon(QIcon(QStringLiteral(":/img/image/check.png")));
        setStatusItem(padlensTable, row, QString(), Qt::black, false);
        markConnected(padlensTable->item(row, 2), true);
    } else {
        putConnectButton(row, camera);
        const bool free = ownerAddress == OwnerFree || ownerAddress == OwnerThisComputer;
        setStatusItem(padlensTable, row, free ? tr("Free") : tr("Occupied"), free ? QColor(Qt::black) : QColor(Qt::red),
                      false);
    }
    auto* box = new DeviceSetting::MyFavoriteCheckBox(camera);
    box->setChecked(isFavorite(getPadlensMac(camera)));
    padlensTable->setCellWidget(row, 4, box);
    padlensTable->item(row, 1)->setForeground(Qt::blue);
    // Alignment belongs to the item, so it is set after either branch has put its own status item
    // into the cell.
    padlensTable->item(row, 2)->setTextAlignment(Qt::AlignCenter);
    // Selector entry 2 shows favourites only, so a camera that is not one starts hidden. Its row
    // still exists, which keeps rows and list indexes in step.
    if (connectionSelector_2->currentIndex() == 2 && !isFavorite(getPadlensMac(camera)))
        padlensTable->setRowHidden(row, true);
}

// Redraws the row after a change of owner. Besides the library, _connectWifiCamera calls this with
// deviceMutex already held, which works because the lock is recursive.
void DocCamSetting::wdcOwnerIPChanged(KiruWirelessDocCam* camera, unsigned int ownerAddress)
{
    QMutexLocker lock(&deviceMutex);
    const int row = wirelessRowOf(camera);
    if (row < 0)
        return;
    if (camera == requestedWifiCamera && stealTipShown && ownerAddress == OwnerFree) {
        // The other computer gave the camera up: the box shows again while
        // the connection goes on.
        stealTipShown = false;
        connectionDialog->endStealTip();
    }
    if (ownerAddress == OwnerThisComputer && camera == connectedWifiCamera) {
        padlensTable->item(row, 0)->setIcon(QIcon(QStringLiteral(":/img/image/check.png")));
        // A connected camera offers no button; the other branch puts one back once the camera is
        // no longer held by this page.
        padlensTable->removeCellWidget(row, 3);
        markConnected(padlensTable->item(row, 2), true);
        padlensTable->item(row, 2)->setForeground(Qt::black);
    } else {
        putConnectButton(row, camera);
        padlensTable->item(row, 0)->setIcon(QIcon());
        const bool free = ownerAddress == OwnerFree || ownerAddress == OwnerThisComputer;
        // Taking the mark off leaves the old text standing, so the new text has to be set as well.
        markConnected(padlensTable->item(row, 2), false);
        padlensTable->item(row, 2)->setText(free ? tr("Free") : tr("Occupied"));
        padlensTable->item(row, 2)->setForeground(free ? QColor(Qt::black) : QColor(Qt::red));
    }
}

void DocCamSetting::wdcNameChanged(KiruWirelessDocCam* camera, QString name)
{
    QMutexLocker lock(&deviceMutex);
    const int row = wirelessRowOf(camera);
    if (row < 0)
        return;
    // The new item replaces the old one together with its colour, so the blue has to be set again.
    auto* item = new QTableWidgetItem(name);
    item->setForeground(Qt::blue);
    padlensTable->setItem(row, 1, item);
}

// The password is overwritten even when the box is cancelled, so callers may use it only after a
// true result. The field starts empty; a stored password is not shown in it.
bool DocCamSetting::askForPassword(QString* password, bool refused)
{
    bool ok = false;
    const QString why = refused ? tr("The password was refused.") : tr("This Padlens asks for a password.");
    *password = Prompt::instance()->getText(this, tr("Enter Padlens access password"),
                                            why + QLatin1Char('\n') + tr("Please enter your access password for this Padlens:"),
                                            QLineEdit::Password, QString(), &ok);
    return ok;
}

void DocCamSetting::storeTypedPassword(const QString& password)
{
    if (!dataManager)
        return;
    // The password is filed under currentWifiMac, which must already name the camera that was
    // asked about.
    dataManager->setWifiVisionPasscode(currentWifiMac, password);
    if (!dataManager->keepsWifiVisionPasscodes() && !sessionOnlySaid) {
        sessionOnlySaid = true;
        showInformation(tr("The password cannot be remembered on this computer: there is no keyring. It serves "
                           "this session only."));
    }
}

// Carries out the teacher's own request: drops the present connections, makes the camera the main
// one, takes it over if another computer holds it, then leaves the opening to _connectWifiCamera
// through startConnection. The request stays open in requestedWifiCamera until success, failure,
// timeout or cancelling clears it.
void DocCamSetting::connectWirelessCamera(void* pointer)
{
    auto* camera = static_cast<KiruWirelessDocCam*>(pointer);
    QMutexLocker lock(&deviceMutex);
    // The pointer is only compared until it is found in the list. A second click during a running
    // request, or a click for the connected camera, does nothing.
    if (!wirelessCameras.contains(camera) || requestedWifiCamera || camera == connectedWifiCamera)
        return;
    // Held for this call: the camera may leave while a question is open.
    camera->incRef();
    requestedWifiCamera = camera;
    connectionDialog->setText(tr("Connecting..."));
    connectionDialog->startWithStealTip(false);
    connectionDialog->show();
    // Closes the old video and stops a planned retry before currentWifiMac changes, so that no
    // attempt for the former camera runs on.
    _disconnectWifiCamera();
    _disconnectUsbCamera();
    waitingForPassword = false;
    // Set before the take-over, since _stealCamera and storeTypedPassword look passwords up by
    // this MAC.
    currentWifiMac = getPadlensMac(camera);
    mainVisionType = VDM::VISION_WIRELESS;
    mainVisionId = currentWifiMac;
    if (dataManager)
        dataManager->setMainVision(VDM::VISION_WIRELESS, mainVisionId);

    unsigned int owner = OwnerFree;
    camera->getOwnerIP(&owner);
    const bool takeOver = owner != OwnerFree && owner != OwnerThisComputer;
    if (takeOver) {
        // _stealCamera may open a password box, and the lock must not be held during it.
        lock.unlock();
        const bool accepted = _stealCamera(camera);
        lock.relock();
        // While the questions were open the request may have been cancelled or replaced, so an
        // accepted take-over alone is not enough. Only this call's own request is cleared; a newer
        // one is left alone.
        if (!accepted || requestedWifiCamera != camera) {
            if (requestedWifiCamera == camera)
                requestedWifiCamera = nullptr;
            lock.unlock();
            connectionDialog->hide();
            camera->release();
            return;
        }
    }
    if (!isFavorite(currentWifiMac)) {
        favoriteMacs.append(currentWifiMac);
        if (dataManager)
            dataManager->setFavotiteDocCams(favoriteMacs);
    }
    connectionDialog->hide();
    // Remembered so that wdcOwnerIPChanged can end the tip when the other computer lets go. With a
    // free camera it is false and the box shows plain progress.
    stealTipShown = takeOver;
    connectionDialog->startWithStealTip(takeOver);
    lock.unlock();
    emit startConnection();
    connectTimeoutTimer->start();
    connectionDialog->show();
    camera->release();
}

// Called without the lock: it asks questions. False when the camera is not
// handed over (refused, the question cancelled, the camera gone meanwhile).
bool DocCamSetting::_stealCamera(KiruWirelessDocCam* camera)
{
    QString password;
    if (dataManager)
        dataManager->getWifiVisionPasscode(currentWifiMac, password);
    // A stored password is tried first. Without one the first request goes out bare, and a refusal
    // then leads to the question.
    if (!password.isEmpty())
        camera->setPassword(password);
    int result = camera->requestTakeOver();
    while (result == PasswordRefused) {
        // An empty password here means that none was sent, which picks the "asks for a password"
        // wording; a non-empty one was refused. The loop runs until the camera answers otherwise
        // or the teacher cancels.
        if (!askForPassword(&password, !password.isEmpty()))
            return false;
        {
            QMutexLocker lock(&deviceMutex);
            // The caller's reference keeps the object alive, but the camera may have left the list
            // while the box was open; the password is then not stored.
            if (!wirelessCameras.contains(camera))
                return false;
        }
        storeTypedPassword(password);
        camera->setPassword(password);
        result = camera->requestTakeOver();
    }
    return result >= 0;
}

// One attempt to open the camera named by currentWifiMac. For a camera being taken over, a first
// attempt may still find the other computer as owner and arm retryTimer; a later one finds it
// free, opens it and starts the video. If no listed camera has the MAC, the attempt ends without a
// retry.
void DocCamSetting::_connectWifiCamera()
{
    QMutexLocker lock(&deviceMutex);
    if (connectedWifiCamera)
        return;
    processing = true;
    bool retry = false;
    // The loop walks a copy, so a change to the member list during the library calls does not
    // disturb it.
    const QList<KiruWirelessDocCam*> cameras = wirelessCameras;
    for (KiruWirelessDocCam* camera : cameras) {
        if (connectedWifiCamera)
            break; // a camera with this MAC text is connected already
        camera->incRef();
        if (!MacAddressText::same(getPadlensMac(camera), currentWifiMac)) {
            camera->release();
            continue;
        }
        unsigned int owner = OwnerFree;
        camera->getOwnerIP(&owner);
        // Another computer still holds the camera. Opening is put off to the next retry.
        if (owner != OwnerFree && owner != OwnerThisComputer) {
            camera->release();
            retry = true;
            break;
        }
        QString password;
        if (dataManager)
            dataManager->getWifiVisionPasscode(currentWifiMac, password);
        if (!password.isEmpty())
            camera->setPassword(password);
        DocCamVisionControl* control = nullptr;
        int result = camera->openVision(KiruDocCam::VisionModeGrabber, camera->getVideoFormat(), this, &control);
        if (result < 0) {
            camera->release();
            retry = true;
            break;
        }
        result = control->start();
        // The control was opened but did not start, so it is closed here and never reaches
        // videoControl.
        if (result < 0) {
            control->close();
            if (result == PasswordRefused) {
                // A refused password is not retried by timer, as the same one would be sent again.
                // The wait ends with a new password, from requireWifiPassword or
                // wifiPasswordChanged.
                waitingForPassword = true;
                emit wifiCamPasswordFailed();
            } else {
                retry = true;
            }
            camera->release();
            break;
        }
        videoControl = control;
        waitingForPassword = false;
        // Must be set before wdcOwnerIPChanged below, which shows the row as connected only if the
        // camera equals connectedWifiCamera.
        connectedWifiCamera = camera;
        camera->release();
        emit wifiCamConnectSucessed();
        wdcOwnerIPChanged(camera, OwnerThisComputer);
    }
    if (retry)
        retryTimer->start();
    processing = false;
}

void DocCamSetting::cameraConnected()
{
    if (!requestedWifiCamera)
        return; // a connection nobody asked for says nothing
    connectionDialog->hide();
    // The request and its timer are settled before the message opens, so whatever runs while it is
    // shown finds no request pending.
    requestedWifiCamera = nullptr;
    connectTimeoutTimer->stop();
    showInformation(tr("Connection successful"));
}

void DocCamSetting::requireWifiPassword()
{
    if (!requestedWifiCamera)
        return; // only the teacher's own request asks; others wait for a new password
    // The time the teacher spends typing does not count towards the timeout; the timer starts
    // afresh with the new attempt.
    connectTimeoutTimer->stop();
    QString password;
    if (dataManager)
        dataManager->getWifiVisionPasscode(currentWifiMac, password); // the one the camera refused, if any
    if (!askForPassword(&password, !password.isEmpty())) {
        // On cancelling, waitingForPassword stays set, so a password that arrives later through
        // wifiPasswordChanged can still start an attempt.
        connectionDialog->done(0);
        requestedWifiCamera = nullptr;
        return;
    }
    // Cleared before storing, so that the broker's echo of the new password
    // does not start a second attempt beside the one below.
    waitingForPassword = false;
    storeTypedPassword(password);
    emit startConnection();
    connectTimeoutTimer->start();
}

void DocCamSetting::connectionTimeout()
{
    connectionDialog->hide();
    if (!requestedWifiCamera)
        return;
    // With the request cleared, a connection that succeeds later passes cameraConnected without a
    // message.
    requestedWifiCamera = nullptr;
    showWarning(tr("Connection failed"));
}

// Clearing the request is what cancels it: connectWirelessCamera sees this after its take-over
// questions and gives up, and a timeout that fires later shows no warning.
void DocCamSetting::connectionCanceled()
{
    connectionDialog->hide();
    requestedWifiCamera = nullptr;
}

void DocCamSetting::_disconnectWifiCamera()
{
    QMutexLocker lock(&deviceMutex);
    if (retryTimer->isActive())
        retryTimer->stop();
    if (CameraVisionControl* control = videoControl) {
        // The member is emptied before the close, so a call that comes back during it finds no
        // control to close twice.
        videoControl = nullptr;
        control->close();
    }
    connectedWifiCamera = nullptr;
}

// The password itself is not used; _connectWifiCamera reads the stored one. A change for another
// camera, or one nobody waits for, starts nothing.
void DocCamSetting::wifiPasswordChanged(QString mac, QString)
{
    if (waitingForPassword && MacAddressText::same(mac, currentWifiMac)) {
        waitingForPassword = false;
        emit startConnection();
    }
}

void DocCamSetting::currentWifiCameraChanged(QString mac)
{
    // An unchanged MAC ends here, so a report of this page's own choice does not break the running
    // connection.
    if (MacAddressText::same(mac, currentWifiMac))
        return;
    const QString text = MacAddressText::normalized(mac);
    // Text that cannot be normalized is kept as it came.
    currentWifiMac = text.isEmpty() ? mac : text;
    _disconnectWifiCamera();
    // Connects only while the wireless source is the one shown. An unset shownSourceType compares
    // unequal, so nothing starts before a source is known.
    if (shownSourceType == VDM::VISION_WIRELESS)
        emit startConnection();
}

void DocCamSetting::udpateFavorirePadlenss(QList<QString> macs)
{
    {
        QMutexLocker lock(&deviceMutex);
        favoriteMacs = MacAddressText::cleanList(macs);
        for (int row = 0; row < wirelessCameras.size(); ++row)
            if (auto* box = qobject_cast<QCheckBox*>(padlensTable->cellWidget(row, 4)))
                box->setChecked(isFavorite(getPadlensMac(wirelessCameras.at(row))));
    }
    // A camera may have become a favourite or ceased to be one, so the row filter is applied
    // again.
    tableDisplayChange(connectionSelector_2->currentIndex());
}

void DocCamSetting::wirelessDongleInserted(KiruWirelessDongle* dongle)
{
    if (!dongle)
        return;
    QMutexLocker lock(&deviceMutex);
    // The list holds one reference for each entry, given back in wirelessDongleRemoved.
    dongle->incRef();
    dongles.append(dongle);
}

void DocCamSetting::wirelessDongleRemoved(KiruWirelessDongle* dongle)
{
    QMutexLocker lock(&deviceMutex);
    // Released only if it was listed, so an unknown or null dongle is ignored and no reference is
    // given back twice.
    if (dongles.removeOne(dongle))
        dongle->release();
}
