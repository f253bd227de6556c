/*
 * Keeps one radio button per known camera and turns a click into a connection request for the
 * panel's slot. Cameras come from the camera base, first as a list and then by signal; each is
 * held by reference count from its arrival until its removal or the panel's destruction. A
 * button's object name is the camera id, and the slots use it to find the button for a camera.
 * Check marks follow the controller's three camera slots rather than the click itself, and
 * relayout recomputes the geometry whenever the cameras, the favourites or the chosen wireless
 * list change.
 */
#include "SelectCamPanel.h"

#include "CameraConstants.h"
#include "CameraObjectIntf.h"
#include "KiruVisionCameraBase.h"
#include "MacAddressText.h"
#include "PanelResources.h"
#include "VelorDataManager.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QRadioButton>

namespace {
constexpr int RowHeight = 20;
constexpr int RowWidth = 150;
const char* const AllPadlensIcon = ":/icons/resources/visionMainWidget/btnAllPadlens.png";
const char* const MyPadlensIcon = ":/icons/resources/visionMainWidget/btnMyPadlens.png";
} // namespace

SelectCamPanel::SelectCamPanel(VisionMainIntf::CameraPriority priority, bool pipPanel, QWidget* parent,
                               VisionMainIntf* givenController)
    : QWidget(parent)
    , controller(givenController)
    , priority(priority)
    , pipPanel(pipPanel)
{
    initPanelResources();
    setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    if (!controller) {
        controller = acquireVisionMainImpl();
        ownsController = true;
    }
    connect(controller, &VisionMainIntf::triSyncSelectPanelLocation, this, &QWidget::hide);
    connect(controller, &VisionMainIntf::updateConnectStatus, this, &SelectCamPanel::updateConnectStatus);
    connect(controller, &VisionMainIntf::cameraReConnected, this, &SelectCamPanel::cameraConnected);

    broker = new VelorDataManager(QString());
    // Favourites are read at once if the broker is ready, otherwise when it signals that it is.
    if (broker->isReady())
        dataManagerReady();
    else
        connect(broker, &VelorDataManager::serverReady, this, &SelectCamPanel::dataManagerReady);

    cameraBase = acquireKiruVisionCameraBaseImpl(QString());
    connect(cameraBase, &KiruVisionCameraBase::cameraDetected, this, &SelectCamPanel::cameraDetected);
    connect(cameraBase, &KiruVisionCameraBase::cameraRemoved, this, &SelectCamPanel::cameraRemoved);

    // Each listed camera gets a reference before the first button is built. The destructor or
    // cameraRemoved gives it back.
    heldCameras = cameraBase->getCameraList(KiruCamera::KindAllCameras);
    for (CameraObjectIntf* camera : std::as_const(heldCameras))
        camera->incRef();
    for (CameraObjectIntf* camera : std::as_const(heldCameras))
        addCamera(camera);

    connect(broker, &VelorDataManager::favotiteDocCamsChanged, this, &SelectCamPanel::favoriteDocCamsChanged);
    connect(padlensBtn, &QPushButton::clicked, this, &SelectCamPanel::changePadlensList);
    namePadlensButton();
}

SelectCamPanel::~SelectCamPanel()
{
    for (CameraObjectIntf* camera : std::as_const(heldCameras)) {
        // Disconnect before release: the camera may be gone after release, and one that lives on
        // must not call into this panel.
        disconnect(camera, nullptr, this, nullptr);
        camera->release();
    }
    heldCameras.clear();
    if (controller && ownsController)
        controller->release();
    if (cameraBase)
        cameraBase->release();
    // The broker was created without a parent, so it is deleted here.
    delete broker;
}

void SelectCamPanel::updateString()
{
    retranslateUi(this);
    namePadlensButton();
}

// Null for any other kind. Such a camera's button is then only in allButtons and stays hidden,
// because relayout shows buttons from the three kind lists.
QList<QRadioButton*>* SelectCamPanel::buttonsOfKind(int kind)
{
    switch (kind) {
    case KiruCamera::KindDocumentCamera:
        return &docCamButtons;
    case KiruCamera::KindWirelessCamera:
        return &padlensButtons;
    case KiruCamera::KindWebCamera:
        return &webCamButtons;
    default:
        return nullptr;
    }
}

CameraObjectIntf* SelectCamPanel::heldCamera(const QString& id) const
{
    for (CameraObjectIntf* camera : heldCameras) {
        if (camera->getCameraId() == id)
            return camera;
    }
    return nullptr;
}

CameraObjectIntf* SelectCamPanel::slotCamera(int slot) const
{
    return controller->getCameraObject(VisionMainIntf::CameraPriority(slot));
}

void SelectCamPanel::addCamera(CameraObjectIntf* camera)
{
    connect(camera, &CameraObjectIntf::cameraConnected, this, &SelectCamPanel::cameraConnected);
    connect(camera, &CameraObjectIntf::cameraDisconnected, this, &SelectCamPanel::cameraDisconnected);
    connect(camera, &CameraObjectIntf::padlensIPChange, this, &SelectCamPanel::updatePadlensOwnStatus);
    connect(camera, &CameraObjectIntf::padlensNameChange, this, &SelectCamPanel::updatePadlensName);

    auto* button = new QRadioButton(this);
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSize(10);
    button->setFont(font);
    button->setChecked(false);
    // Without this, sibling radio buttons would uncheck one another and a checked one could not be
    // unchecked, which several methods here depend on.
    button->setAutoExclusive(false);
    // The name is cut at 135 pixels, within the row width of 150.
    button->setText(QFontMetrics(button->font()).elidedText(camera->getCameraName(), Qt::ElideRight, 135));
    button->hide();
    connect(button, &QRadioButton::clicked, this, &SelectCamPanel::connectToCamera);
    // The key for every later lookup of this button.
    button->setObjectName(camera->getCameraId());
    if (camera->getConnectStatus() == KiruCamera::ConnectOccupied)
        button->setIcon(QIcon(QString::fromLatin1(BusyIconPath)));

    if (QList<QRadioButton*>* list = buttonsOfKind(camera->getCameraType()))
        list->append(button);
    allButtons.append(button);
    relayout();

    if (camera->isOccupied()) {
        // Stays -1 when none of the three slots holds the occupied camera; the button is then
        // disabled, just as for a camera in another slot.
        int slot = -1;
        for (int s = 0; s < 3 && slot < 0; ++s) {
            if (slotCamera(s) == camera)
                slot = s;
        }
        if (slot == priority)
            button->setChecked(true);
        else
            button->setEnabled(false);
    }
}

void SelectCamPanel::relayout()
{
    const int w = width();
    const int c0 = docCamButtons.size();
    const int c1 = padlensButtons.size();
    const int c2 = webCamButtons.size();

    // With the label at y 10 and 20 high, two document cameras give docEnd = 10 + 20 + 2 * 20 =
    // 70. One web camera under a label 20 high then gives webEnd = 70 + 20 + 20 = 110. An empty
    // kind adds nothing.
    const int docEnd = c0 == 0 ? 0 : docCamLabel->y() + docCamLabel->height() + RowHeight * c0;
    const int webEnd = c2 == 0 ? docEnd : docEnd + webCamLabel->height() + RowHeight * c2;

    hLine->setGeometry(0, docEnd, w, 3);
    for (int i = 0; i < c0; ++i) {
        docCamButtons.at(i)->setGeometry(docCamLabel->x(), docCamLabel->y() + docCamLabel->height() + RowHeight * i,
                                         RowWidth, RowHeight);
        docCamButtons.at(i)->show();
    }
    docCamLabel->setVisible(docEnd != 0);
    hLine->setVisible(docEnd != 0);

    if (pipPanel) {
        hLine_2->setGeometry(0, webEnd + 10, w, 3);
        if (c2 == 0) {
            webCamLabel->hide();
            hLine_2->hide();
        } else {
            webCamLabel->show();
            hLine_2->show();
            // Continuing with docEnd 70, the label sits at 75 and its first row at 95. That row
            // ends at 115, above the line placed at 120.
            webCamLabel->move(10, docEnd + 5);
            for (int i = 0; i < c2; ++i) {
                webCamButtons.at(i)->setGeometry(webCamLabel->x(), webCamLabel->y() + 20 + RowHeight * i, RowWidth,
                                                 RowHeight);
                webCamButtons.at(i)->show();
            }
        }
    } else {
        // The buttons of web cameras are kept but never shown here.
        webCamLabel->hide();
        hLine_2->hide();
    }

    // The wireless section hangs below the last line in use. Without web cameras, or off a
    // picture-in-picture panel, that is hLine, whose position is valid even while it is hidden.
    const QWidget* anchor = (!pipPanel || c2 == 0) ? static_cast<QWidget*>(hLine) : static_cast<QWidget*>(hLine_2);

    if (c1 > 0) {
        padlensBtn->show();
        padlensBtn->move(10, anchor->y() + 5);
        // Hide all first, so that buttons dropped by the filter do not remain from the previous
        // layout.
        for (QRadioButton* button : std::as_const(padlensButtons))
            button->hide();
        int shown = 0;
        for (QRadioButton* button : std::as_const(padlensButtons)) {
            if (!showAllPadlens && !MacAddressText::contains(favoriteIds, button->objectName()))
                continue;
            // Rows are counted by what is shown, not by list index, so the filter leaves no gaps:
            // favourites at indexes 0 and 2 take rows 0 and 1.
            button->setGeometry(padlensBtn->x(), padlensBtn->y() + 25 + RowHeight * shown, RowWidth, RowHeight);
            button->show();
            ++shown;
        }
        // Rows start 25 pixels below the button's top and the height adds 40, which leaves 15
        // pixels under the last row.
        resize(w, padlensBtn->y() + 40 + RowHeight * shown);
    } else {
        hLine->hide();
        padlensBtn->hide();
        // The panel ends at the line's position: with docEnd 70 and no web cameras it is 70 high.
        resize(w, anchor->y());
    }
    frame->resize(size());
}

// Walks the three slots and re-marks the buttons of the cameras in them; buttons of cameras in no
// slot keep their state. The camera in the new slot is enabled, but checked only while it is
// occupied.
void SelectCamPanel::setPriority(VisionMainIntf::CameraPriority p)
{
    priority = p;
    for (int s = 0; s < 3; ++s) {
        CameraObjectIntf* camera = slotCamera(s);
        if (!camera)
            continue;
        QList<QRadioButton*>* list = buttonsOfKind(camera->getCameraType());
        if (!list)
            continue;
        const QString id = camera->getCameraId();
        for (QRadioButton* button : std::as_const(*list)) {
            if (button->objectName() != id)
                continue;
            if (s != p) {
                button->setChecked(false);
                button->setEnabled(false);
            } else {
                button->setEnabled(true);
                button->setChecked(camera->isOccupied());
            }
        }
    }
}

// Compares each button with each slot's camera. A slot that is connecting disables its button
// first of all, even in the panel's own slot. Buttons that match no slot are left as they are.
void SelectCamPanel::updateConnectStatus()
{
    for (QRadioButton* button : std::as_const(allButtons)) {
        for (int s = 0; s < 3; ++s) {
            CameraObjectIntf* camera = slotCamera(s);
            if (!camera || camera->getCameraId() != button->objectName())
                continue;
            if (controller->isConnecting(VisionMainIntf::CameraPriority(s))) {
                button->setEnabled(false);
            } else if (s == priority) {
                // Only enabled here; the check mark comes from cameraConnected.
                button->setEnabled(true);
            } else {
                // A camera busy with another presenter stays selectable:
                // choosing it asks for a take-over.
                button->setChecked(false);
                // The icon doubles as the busy flag: it is set only while the camera's status is
                // ConnectOccupied, so a button without an icon is disabled here.
                button->setEnabled(!button->icon().isNull());
            }
        }
    }
}

// Acts on the first slot holding this id and then stops. An id found in no slot changes nothing.
void SelectCamPanel::cameraConnected(QString id)
{
    for (int s = 0; s < 3; ++s) {
        CameraObjectIntf* camera = slotCamera(s);
        if (!camera || camera->getCameraId() != id)
            continue;
        if (QList<QRadioButton*>* list = buttonsOfKind(camera->getCameraType())) {
            for (QRadioButton* button : std::as_const(*list)) {
                if (button->objectName() != id)
                    continue;
                if (s == priority)
                    button->setChecked(true);
                else
                    button->setEnabled(false);
            }
        }
        return;
    }
}

// Searches the buttons by id alone and does not ask the slots, so it also works once the slot no
// longer holds the camera.
void SelectCamPanel::cameraDisconnected(QString id)
{
    for (QList<QRadioButton*>* list : {&docCamButtons, &padlensButtons, &webCamButtons}) {
        for (QRadioButton* button : std::as_const(*list)) {
            if (button->objectName() == id) {
                button->setChecked(false);
                button->setEnabled(true);
            }
        }
    }
}

void SelectCamPanel::updatePadlensOwnStatus(QString id)
{
    CameraObjectIntf* camera = heldCamera(id);
    if (!camera)
        return;
    const bool busy = camera->getConnectStatus() == KiruCamera::ConnectOccupied;
    for (QRadioButton* button : std::as_const(padlensButtons)) {
        // Setting or clearing the icon also changes what updateConnectStatus decides for this
        // button later.
        if (button->objectName() == id)
            button->setIcon(busy ? QIcon(QString::fromLatin1(BusyIconPath)) : QIcon());
    }
}

void SelectCamPanel::updatePadlensName(QString id)
{
    CameraObjectIntf* camera = heldCamera(id);
    // An id that is not held gives an empty name, which clears the text of a matching button.
    const QString name = camera ? camera->getCameraName() : QString();
    const QString text = fontMetrics().elidedText(name, Qt::ElideRight, 150);
    for (QRadioButton* button : std::as_const(padlensButtons)) {
        if (button->objectName() == id)
            button->setText(text);
    }
}

void SelectCamPanel::namePadlensButton()
{
    // The button's picture shows which list it holds; screen readers get it in words.
    padlensBtn->setAccessibleName(showAllPadlens ? tr("All wireless cameras") : tr("My wireless cameras"));
}

void SelectCamPanel::changePadlensList()
{
    // Flipped first, because the icon, the accessible name and the layout below all read the new
    // value.
    showAllPadlens = !showAllPadlens;
    padlensBtn->setIcon(QIcon(QString::fromLatin1(showAllPadlens ? AllPadlensIcon : MyPadlensIcon)));
    namePadlensButton();
    relayout();
}

void SelectCamPanel::favoriteDocCamsChanged(QList<QString> ids)
{
    favoriteIds = ids;
    // In the favourites view this shows and hides rows; in the full view the list has no effect on
    // them.
    relayout();
}

void SelectCamPanel::dataManagerReady()
{
    favoriteIds = broker->getFavotiteDocCams();
}

void SelectCamPanel::cameraDetected(CameraObjectIntf* camera)
{
    // A camera already held is ignored; otherwise it would get a second button and a second
    // reference.
    if (!camera || heldCameras.contains(camera))
        return;
    camera->incRef();
    heldCameras.append(camera);
    addCamera(camera);
}

void SelectCamPanel::cameraRemoved(CameraObjectIntf* camera)
{
    if (!camera)
        return;
    // The button goes first, since removeCamera still reads the camera's id and so needs it alive.
    // Release happens only if the camera was held, matching the one incRef.
    removeCamera(camera);
    if (heldCameras.removeAll(camera) > 0)
        camera->release();
}

void SelectCamPanel::removeCamera(CameraObjectIntf* camera)
{
    disconnect(camera, nullptr, this, nullptr);
    const QString id = camera->getCameraId();
    // Collected first, because removing entries from allButtons while looping over it would upset
    // the loop.
    QList<QRadioButton*> doomed;
    for (QRadioButton* button : std::as_const(allButtons)) {
        if (button->objectName() == id)
            doomed.append(button);
    }
    for (QRadioButton* button : std::as_const(doomed)) {
        // Taken out of every list before deletion, so the relayout below meets no dangling
        // pointer.
        allButtons.removeAll(button);
        docCamButtons.removeAll(button);
        padlensButtons.removeAll(button);
        webCamButtons.removeAll(button);
        delete button;
    }
    relayout();
}

void SelectCamPanel::connectToCamera()
{
    // The sender is null when the slot is called directly rather than by a signal; nothing happens
    // then.
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (!button)
        return;
    if (!button->isEnabled()) {
        button->setChecked(false);
        return;
    }
    // The click has already toggled the button, so unchecked here means it was checked before.
    if (!button->isChecked()) {
        // The camera already in this slot: it stays chosen.
        button->setChecked(true);
        return;
    }
    // The check mark comes back with the connection notice.
    button->setChecked(false);
    CameraObjectIntf* camera = heldCamera(button->objectName());
    if (!camera)
        return;
    hide();
    controller->connectAndSetCamera(camera, priority);
    // Announced only for the second slot of a picture-in-picture panel, after the connection has
    // been requested.
    if (pipPanel && priority == VisionMainIntf::SubCamera)
        emit showPipMode(true);
}

void SelectCamPanel::leaveEvent(QEvent*)
{
    // Leaving with the pointer closes the pop-up without choosing a camera.
    hide();
}

void SelectCamPanel::showEvent(QShowEvent*)
{
}

void SelectCamPanel::hideEvent(QHideEvent*)
{
}
