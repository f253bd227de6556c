// The layout area's pane list: live panes coming and going, still panes,
// the camera and image comparisons, and ending or clearing a comparison.

#include "ComparsionView.h"

#include "ComparsionImageItem.h"
#include "ComparsionVisionItem.h"
#include "Prompt.h"
#include "SizeBar.h"

#include <QCoreApplication>

using namespace ComparisonGeometry;

namespace {
// The three constants index live, shown, position and cameras, so their values have to stay 0 to
// 2; insertionIndex also relies on main coming before sub and sub before third.
constexpr int MainRole = VisionMainIntf::MainCamera;
constexpr int SubRole = VisionMainIntf::SubCamera;
constexpr int ThirdRole = VisionMainIntf::ThirdCamera;

// The cast yields null for a live pane, so a live pane without a camera does not count as empty
// and addVision and addNewImage will not fill its place.
bool isEmptyPane(const ComparsionItem* pane)
{
    auto* still = qobject_cast<const ComparsionImageItem*>(pane);
    return still && still->isEmptyPane();
}
}

// --- the list ------------------------------------------------------------------------------------

ComparsionImageItem* ComparsionView::makeStillPane(const QImage& image, bool connected)
{
    // The view is the pane's parent, but the pane is not in the list yet. The caller inserts it,
    // gives it an index and shows it.
    auto* pane = new ComparsionImageItem(image, this);
    // Empty panes made in place of another are not clicked current.
    if (connected) {
        connect(pane, &ComparsionItem::pressed, this, &ComparsionView::setCurrentClickIndex);
        connect(pane, &ComparsionItem::changeCursor, this, &ComparsionView::changeCursor);
    }
    return pane;
}

// Single exit for one pane: the entry leaves the list before it is hidden or deleted, so the list
// holds no dangling pointer. Later panes keep their old indexes until the caller runs renumber,
// and the recorded positions need syncPositions. An index outside the list is ignored.
void ComparsionView::discardAt(int index)
{
    if (index < 0 || index >= items.size())
        return;
    ComparsionItem* pane = items.takeAt(index);
    // A drag must not go on sending events to a pane that has left the list.
    if (dragTarget == pane)
        dragTarget = nullptr;
    for (int role = 0; role < 3; ++role) {
        if (pane == live[role]) {
            // Live panes live as long as the view; their role leaves it.
            pane->hide();
            shown[role] = false;
            position[role] = -1;
            return;
        }
    }
    delete pane;
}

// The list length is unchanged, so the panes after the index keep their numbers and no renumber is
// needed. If the discarded entry was a live pane, its role is already marked as gone when this
// returns.
void ComparsionView::replaceAt(int index, ComparsionItem* pane)
{
    discardAt(index);
    items.insert(index, pane);
    pane->setIndexOfItem(index);
    pane->show();
}

// A pane reports a click with its stored index, and setCurrentClickIndex takes that number as a
// list position. After an insert or removal, stale numbers would make the wrong pane current.
// Panes before `from` have not moved and are skipped; a negative start counts as 0.
void ComparsionView::renumber(int from)
{
    for (int i = qMax(0, from); i < items.size(); ++i)
        items.at(i)->setIndexOfItem(i);
}

// Roles not on show are skipped on purpose: after resetVision their old positions are still needed
// by startNewImageComparsion.
void ComparsionView::syncPositions()
{
    for (int role = 0; role < 3; ++role) {
        if (shown[role])
            position[role] = int(items.indexOf(live[role]));
    }
}

// With main at 0 and sub at 1, the third role gets 2. With still panes only, every role gets 0, so
// live panes go in front of the images and push them right.
int ComparsionView::insertionIndex(int role) const
{
    // Right after the shown live panes of the roles before it.
    int index = 0;
    for (int r = 0; r < role; ++r) {
        if (shown[r])
            index = qMax(index, int(items.indexOf(live[r])) + 1);
    }
    return qMin(index, int(items.size()));
}

QWidget* ComparsionView::viewWidgetOf(int role)
{
    // Main uses a widget of its own for comparisons, while sub and third are looked up by role.
    // Callers test the result for null before giving it a new parent.
    return role == MainRole ? visionMain->getMainVisionComparisonWidget()
                            : visionMain->getCameraVisionWidget(Role(role));
}

// --- live panes ------------------------------------------------------------------------------------

void ComparsionView::addMainVision()
{
    addVision(MainRole);
}

void ComparsionView::addSubVision()
{
    addVision(SubRole);
}

void ComparsionView::addThirdVision()
{
    addVision(ThirdRole);
}

void ComparsionView::removeMainVision()
{
    removeVision(MainRole);
}

void ComparsionView::removeSubVision()
{
    removeVision(SubRole);
}

void ComparsionView::removeThirdVision()
{
    removeVision(ThirdRole);
}

// Brings a role's permanent pane into the list, reusing an empty pane in a two-pane layout and
// inserting otherwise. A role already on show is left alone, so a repeated call cannot list the
// same pane twice.
void ComparsionView::addVision(int role)
{
    if (shown[role])
        return;
    dragTarget = nullptr;
    leaveFitToScreen();
    // Room is made before the insertion index is worked out. The last pane gives way, and if it is
    // a live one its role leaves the view too, so insertionIndex must see the list after that.
    if (items.size() == MaxPanes)
        discardAt(MaxPanes - 1);

    ComparsionVisionItem* pane = live[role];
    CameraObjectIntf* camera = visionMain->getCameraObject(Role(role));
    if (QWidget* widget = viewWidgetOf(role)) {
        // Qt hides a widget when its parent changes; setCamereaAndWidget below makes it visible
        // again if there is a camera.
        widget->setParent(pane);
        if (role == ThirdRole)
            widget->show();
    }
    pane->setCamereaAndWidget(camera, viewWidgetOf(role));

    const int index = insertionIndex(role);
    bool placed = false;
    // Two panes with an empty one stay two. For main, [A, empty] becomes [main, A]; for sub it
    // becomes [A, sub]; and [empty, B] becomes [pane, B] for both. The third role skips this and
    // makes a third pane.
    if ((role == MainRole || role == SubRole) && items.size() == 2) {
        if (isEmptyPane(items.at(0))) {
            replaceAt(0, pane);
            placed = true;
        } else if (isEmptyPane(items.at(1))) {
            if (role == MainRole) {
                // The former first pane moves to second place.
                discardAt(1);
                items.insert(0, pane);
            } else {
                replaceAt(1, pane);
            }
            placed = true;
        }
    }
    if (!placed)
        items.insert(index, pane);

    shown[role] = true;
    pane->show();
    if (role == ThirdRole)
        pane->updateString();
    // Inserting can shift every later pane, so numbers and positions are renewed before
    // position[role] is read as the current index.
    renumber();
    syncPositions();

    if (role != SubRole)
        current = position[role];
    setCurrentClickIndex(current);
    resizeWidget();

    // The pane is already in the list and laid out when a camera is requested, so it has its place
    // whether or not one turns up. The camera is then read back from the live view, and may still
    // be null.
    if (!camera) {
        visionMain->connectAndSetCamera(nullptr, Role(role));
        cameras[role] = visionMain->getCameraObject(Role(role));
        if (role != MainRole)
            resizeWidget();
    } else {
        cameras[role] = camera;
    }
    syncPositions();
    hideAllControlPanels();
}

// Takes the pane off show without stopping its camera; callers that want the camera stopped do so
// themselves. A role not on show is ignored.
void ComparsionView::removeVision(int role)
{
    if (!shown[role])
        return;
    dragTarget = nullptr;
    ComparsionVisionItem* pane = live[role];
    const int at = int(items.indexOf(pane));
    if ((role == MainRole || role == SubRole) && items.size() == 2 && at >= 0) {
        // Two panes stay two: an empty pane takes the live pane's place.
        replaceAt(at, makeStillPane(QImage(), false));
        pane->hide();
        shown[role] = false;
        position[role] = -1;
        setCurrentClickIndex(0);
        resizeWidget();
        syncPositions();
        return;
    }
    pane->hide();
    if (at >= 0)
        items.removeAt(at);
    renumber();
    shown[role] = false;
    position[role] = -1;
    // The current index steps back by one wherever the removed pane stood: 3 becomes 2, and 0
    // stays 0.
    current = qMax(current - 1, 0);
    setCurrentClickIndex(current);
    resizeWidget();
    syncPositions();
}

// Unlike removeVision, this also stops the camera of a live pane. Outside the two-pane layout the
// list may shrink; with exactly two panes an empty one fills the gap.
void ComparsionView::doRemove()
{
    dragTarget = nullptr;
    leaveFitToScreen();
    const int c = current;
    if (c < 0 || c >= items.size())
        return;

    if (items.size() != 2) {
        // The position alone is not enough: resetVision keeps old positions, so a still pane can
        // stand where a live one used to be. The shown flag tells them apart.
        if (c == position[MainRole] && shown[MainRole]) {
            visionMain->stopCamera(VisionMainIntf::MainCamera);
            // The live view moves the cameras up and reports it; the screen
            // turns that into removing the last live pane and a new camera
            // for the main pane.
            if (shown[SubRole] && shown[ThirdRole])
                visionMain->replaceMainWithSubAndThird();
            else if (shown[SubRole])
                visionMain->replaceMainWithSub();
            else
                removeMainVision();
        } else if (c == position[SubRole] && shown[SubRole]) {
            visionMain->stopCamera(VisionMainIntf::SubCamera);
            if (shown[ThirdRole])
                visionMain->replaceSubWithThird();
            else
                removeSubVision();
        } else if (c == position[ThirdRole] && shown[ThirdRole]) {
            visionMain->stopCamera(VisionMainIntf::ThirdCamera);
            removeThirdVision();
        } else {
            discardAt(c);
        }
        // Panes from the removed place on have moved down by one. The grid depends on the number
        // of panes, so the bar offsets are reset before the new layout.
        renumber(c);
        syncPositions();
        setCurrentClickIndex(0);
        resetOffsets();
        resizeWidget();
        return;
    }

    // Two panes stay two.
    if (c == position[MainRole] && shown[MainRole]) {
        visionMain->stopCamera(VisionMainIntf::MainCamera);
        if (shown[SubRole]) {
            visionMain->replaceMainWithSub();
        } else {
            replaceAt(c, makeStillPane(QImage(), false));
            live[MainRole]->hide();
            shown[MainRole] = false;
            position[MainRole] = -1;
        }
    } else {
        // A sub or third pane stops its camera; any pane, live or still,
        // gives way to an empty one (discardAt takes a live role out).
        if (c == position[SubRole] && shown[SubRole])
            visionMain->stopCamera(VisionMainIntf::SubCamera);
        else if (c == position[ThirdRole] && shown[ThirdRole])
            visionMain->stopCamera(VisionMainIntf::ThirdCamera);
        // This comes after the role tests above, because discarding the pane clears the shown and
        // position entries they read.
        replaceAt(c, makeStillPane(QImage(), false));
    }
    syncPositions();
    setCurrentClickIndex(qMin(current, int(items.size()) - 1));
    resizeWidget();
}

// --- comparisons ------------------------------------------------------------------------------------

void ComparsionView::placeLivePane(int role, bool updateText, bool showWidget)
{
    ComparsionVisionItem* pane = live[role];
    cameras[role] = visionMain->getCameraObject(Role(role));
    QWidget* widget = viewWidgetOf(role);
    if (widget) {
        widget->setParent(pane);
        if (showWidget)
            widget->show();
    }
    pane->setCamereaAndWidget(cameras[role], widget);
    shown[role] = true;
    items.insert(qMin(insertionIndex(role), int(items.size())), pane);
    pane->show();
    if (updateText)
        pane->updateString();
}

// Both live panes are placed first and cameras are requested afterwards. A role that still has no
// camera turns into an empty pane only if too few cameras exist: with one camera the result is
// [main, empty], with none [empty, empty].
void ComparsionView::startTwoCamComparison()
{
    backClick();
    placeLivePane(MainRole, true, false);
    placeLivePane(SubRole, true, false);
    renumber();
    syncPositions();
    setCurrentClickIndex(0);
    off = Offsets();
    resizeWidget();
    position[ThirdRole] = -1;

    if (!cameras[MainRole]) {
        visionMain->connectAndSetCamera(nullptr, VisionMainIntf::MainCamera);
        cameras[MainRole] = visionMain->getCameraObject(VisionMainIntf::MainCamera);
        // If cameras exist but none was assigned, the live pane stays and shows its own prompt to
        // choose a source.
        if (!cameras[MainRole] && !items.isEmpty() && visionMain->getNumberOfCameras() < 1
            && shown[MainRole]) {
            replaceAt(int(items.indexOf(live[MainRole])), makeStillPane(QImage(), false));
            live[MainRole]->hide();
            shown[MainRole] = false;
            position[MainRole] = -1;
        }
    }
    if (!cameras[SubRole]) {
        visionMain->connectAndSetCamera(nullptr, VisionMainIntf::SubCamera);
        cameras[SubRole] = visionMain->getCameraObject(VisionMainIntf::SubCamera);
        // The limit is 2 here because the first camera is counted for the main pane.
        if (!cameras[SubRole] && items.size() >= 2 && visionMain->getNumberOfCameras() < 2 && shown[SubRole]) {
            replaceAt(int(items.indexOf(live[SubRole])), makeStillPane(QImage(), false));
            live[SubRole]->hide();
            shown[SubRole] = false;
            position[SubRole] = -1;
        }
    }
    syncPositions();
    resizeWidget();
    hideAllControlPanels();
}

// Cameras are taken as they are, with no attempt to connect, so a pane without one stays live and
// shows its prompt. The view widgets are shown here, but setCamereaAndWidget hides them again
// where the camera is null.
void ComparsionView::startKiruCamComparison()
{
    backClick();
    placeLivePane(MainRole, false, true);
    placeLivePane(SubRole, false, true);
    renumber();
    syncPositions();
    setCurrentClickIndex(position[MainRole]);
    off = Offsets();
    resizeWidget();
    position[ThirdRole] = -1;
    hideAllControlPanels();
}

void ComparsionView::startWebCamComparison()
{
}

// Expects a cleared list with the old positions kept, as resetVision leaves it. Images go in
// first, then the former live panes are added in front as far as six places allow. The cases below
// keep the total at six or less, so addVision never has to drop an image.
void ComparsionView::startNewImageComparsion(QList<QImage> images)
{
    off = Offsets();
    const bool tooMany = images.size() > MaxPanes;
    while (images.size() > MaxPanes)
        images.removeLast();
    for (const QImage& image : std::as_const(images)) {
        ComparsionImageItem* pane = makeStillPane(image, true);
        // The list size before appending is the index the pane is about to get.
        pane->setIndexOfItem(int(items.size()));
        items.append(pane);
        pane->show();
    }

    // Which live panes were on show before the view was cleared.
    const bool mainWas = position[MainRole] != -1;
    // Copied now because the branches below and the add calls overwrite the positions.
    const bool subWas = position[SubRole] != -1;
    const bool thirdWas = position[ThirdRole] != -1;
    bool stopSub = false;
    bool stopThird = false;
    const int k = int(images.size());
    // Six images leave no room for a live pane. The main camera object is fetched before the stop
    // and handed to holdMainCamera after it.
    if (k == MaxPanes) {
        stopSub = stopThird = true;
        position[SubRole] = position[ThirdRole] = -1;
        CameraObjectIntf* camera = visionMain->getCameraObject(VisionMainIntf::MainCamera);
        visionMain->stopCamera(VisionMainIntf::MainCamera);
        visionMain->holdMainCamera(camera);
        position[MainRole] = -1;
    } else if (k == 5) {
        stopSub = true;
        position[SubRole] = -1;
        if (mainWas && thirdWas) {
            stopThird = true;
            position[ThirdRole] = -1;
            addMainVision();
        } else if (mainWas) {
            addMainVision();
        } else if (thirdWas) {
            addThirdVision();
        }
    } else if (k == 4 && mainWas && subWas && thirdWas) {
        stopThird = true;
        position[ThirdRole] = -1;
        addMainVision();
        addSubVision();
    } else {
        if (mainWas)
            addMainVision();
        if (subWas)
            addSubVision();
        if (thirdWas)
            addThirdVision();
    }
    setCurrentClickIndex(0);
    resizeWidget();
    // Cameras that lost their place are stopped after the remaining panes have been laid out.
    if (stopSub)
        visionMain->stopCamera(VisionMainIntf::SubCamera);
    if (stopThird)
        visionMain->stopCamera(VisionMainIntf::ThirdCamera);
    if (tooMany)
        Prompt::warning(nullptr, QCoreApplication::applicationName(),
                        tr("You can only compare up to 6 image files at a time."));
}

// A live pane is not overwritten: the user gets a warning and the result is still true, since
// false is kept for having no current pane.
bool ComparsionView::insertImage(QImage image)
{
    leaveFitToScreen();
    if (current < 0 || current >= items.size())
        return false;
    for (int role = 0; role < 3; ++role) {
        if (shown[role] && position[role] == current) {
            Prompt::warning(nullptr, QCoreApplication::applicationName(), tr("Dizezi can not be replaced !"));
            return true;
        }
    }
    ComparsionImageItem* pane = makeStillPane(image, true);
    replaceAt(current, pane);
    setCurrentClickIndex(current);
    resizeWidget();
    hideAllControlPanels();
    return true;
}

bool ComparsionView::addNewImage(QImage image)
{
    leaveFitToScreen();
    if (items.size() >= MaxPanes) {
        // The warning is left to the timer, and nothing in the list has changed at this point.
        messageTimer.start(SixItemsWarningDelayMs);
        return false;
    }
    dragTarget = nullptr;
    ComparsionImageItem* pane = makeStillPane(image, true);
    const int count = int(items.size());
    // The new pane becomes current at its own index, for example 3 when added to three panes.
    // Starting from two panes, the first pane becomes current instead, even if the image fills the
    // empty pane at 1.
    current = count;
    if (count == 2 && (isEmptyPane(items.at(0)) || isEmptyPane(items.at(1)))) {
        replaceAt(isEmptyPane(items.at(0)) ? 0 : 1, pane);
        current = 0;
    } else {
        if (count == 2)
            current = 0;
        pane->setIndexOfItem(count);
        items.append(pane);
        pane->show();
    }
    syncPositions();
    resetOffsets();
    resizeWidget();
    setCurrentClickIndex(current);
    hideAllControlPanels();
    return true;
}

void ComparsionView::updateVisionItemNum(int count)
{
    switch (count) {
    // Removal runs from third to main, and two panes are never reduced further: [main, sub, third]
    // becomes [main, sub], then [main, empty], then [empty, empty]. All three cameras are stopped,
    // whether or not their panes were on show.
    case 0:
        removeThirdVision();
        removeSubVision();
        removeMainVision();
        visionMain->stopCamera(VisionMainIntf::ThirdCamera);
        visionMain->stopCamera(VisionMainIntf::SubCamera);
        visionMain->stopCamera(VisionMainIntf::MainCamera);
        break;
    // Main is added before the others leave, so with [main, sub] the result is [main, empty]. Only
    // cameras whose panes were on show are stopped.
    case 1:
        if (!shown[MainRole])
            addMainVision();
        if (shown[ThirdRole]) {
            removeThirdVision();
            visionMain->stopCamera(VisionMainIntf::ThirdCamera);
        }
        if (shown[SubRole]) {
            removeSubVision();
            visionMain->stopCamera(VisionMainIntf::SubCamera);
        }
        break;
    case 2:
        if (!shown[MainRole])
            addMainVision();
        if (!shown[SubRole])
            addSubVision();
        if (shown[ThirdRole]) {
            visionMain->stopCamera(VisionMainIntf::ThirdCamera);
            removeThirdVision();
        }
        break;
    case 3:
        if (!shown[MainRole])
            addMainVision();
        if (!shown[SubRole])
            addSubVision();
        if (!shown[ThirdRole])
            addThirdVision();
        break;
    default:
        break;
    }
}

// --- ending and clearing ------------------------------------------------------------------------------

void ComparsionView::clearPanes(bool stopCameras)
{
    for (int role : {ThirdRole, SubRole, MainRole}) {
        if (!shown[role])
            continue;
        // The main camera keeps running for the live view.
        if (stopCameras && role != MainRole)
            visionMain->stopCamera(Role(role));
        live[role]->hide();
        items.removeAll(live[role]);
    }
    for (ComparsionItem* pane : std::as_const(items)) {
        if (pane->getIsVision())
            pane->hide();
        else
            delete pane;
    }
    items.clear();
    current = -1;
    shown = {};
}

void ComparsionView::backClick()
{
    // The single-pane display is ended while the panes still exist, before the list is emptied.
    narrowScreen();
    clearPanes(true);
    position = {-1, -1, -1};
    dragTarget = nullptr;
}

void ComparsionView::resetVision()
{
    narrowScreen();
    clearPanes(false);
}
