// The layout area: construction, the layout pass, bars, fit to screen and
// mouse routing. The pane list operations are in ComparsionViewPanes.cpp.

#include "ComparsionView.h"

#include "ComparsionImageItem.h"
#include "ComparsionVisionItem.h"
#include "ModeServices.h"
#include "Prompt.h"
#include "SizeBar.h"

#include <QCoreApplication>
#include <QMouseEvent>

using namespace ComparisonGeometry;

// Lays out the compared panes and their bars and passes mouse input on to them. Bar moves, resizes
// and fit to screen all end in resizeWidget(), which checks minimum sizes, places panes and bars
// and records the offsets it accepted; a refused drag returns to those. Mouse events are handled
// when sent by the program, in the parent's coordinates, and are forwarded in the view's own. The
// view owns three live panes for its whole life, listed or not, and deletes them separately from
// the still panes in the list.
ComparsionView::ComparsionView(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Found by screen readers and the end-to-end tests by this name.
    setAccessibleName(tr("Side by side panes"));
    visionMain = ModeServices::acquireVisionMain();
    for (int role = 0; role < 3; ++role) {
        live[role] = new ComparsionVisionItem(this);
        live[role]->hide();
        connect(live[role], &ComparsionItem::pressed, this, &ComparsionView::setCurrentClickIndex);
    }
    bars[VerticalBar1] = new SizeBar(Qt::Vertical, this);
    bars[VerticalBar2] = new SizeBar(Qt::Vertical, this);
    bars[HorizontalBar] = new SizeBar(Qt::Horizontal, this);
    for (SizeBar* b : bars)
        b->hide();
    connect(bars[VerticalBar1], &SizeBar::emitMove, this, &ComparsionView::doMoveVbar1);
    connect(bars[VerticalBar2], &SizeBar::emitMove, this, &ComparsionView::doMoveVbar2);
    connect(bars[HorizontalBar], &SizeBar::emitMove, this, &ComparsionView::doMoveHbar);
    messageTimer.setSingleShot(true);
    connect(&messageTimer, &QTimer::timeout, this, &ComparsionView::showMessageBox);
    connect(visionMain, &VisionMainIntf::updateConnectStatus, this, &ComparsionView::updateConnectStatus);
}

ComparsionView::~ComparsionView()
{
    messageTimer.stop();
    // Panes first: the live panes give the live view's widgets back while
    // the live view is still held.
    for (ComparsionItem* pane : std::as_const(items)) {
        // Live panes may be in the list too; the loop below deletes them, so taking them here
        // would delete them twice.
        if (!pane->getIsVision())
            delete pane;
    }
    items.clear();
    for (ComparsionVisionItem*& pane : live) {
        delete pane;
        pane = nullptr;
    }
    // updateConnectStatus() uses the live panes, which are gone now, so the signal is cut before
    // release() runs.
    disconnect(visionMain, nullptr, this, nullptr);
    visionMain->release();
}

bool ComparsionView::getHasVision(int role) const
{
    return role >= 0 && role < 3 && shown[role];
}

ComparsionVisionItem* ComparsionView::livePane(int role) const
{
    return role >= 0 && role < 3 ? live[role] : nullptr;
}

int ComparsionView::recordedPosition(int role) const
{
    return role >= 0 && role < 3 ? position[role] : -1;
}

// --- layout pass -----------------------------------------------------------------------------

void ComparsionView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizeWidget();
}

void ComparsionView::resizeWidget()
{
    int onShow = 0;
    // Counts roles shown in unbroken order from 0: with 0 and 2 shown but not 1 the answer is 1,
    // without role 0 it is 0.
    if (shown[0])
        onShow = !shown[1] ? 1 : (!shown[2] ? 2 : 3);
    emit syncCameraBoxIndex(onShow);
    visionMain->syncSelectPanelLocation();

    const int W = width();
    const int H = height();
    if (fit) {
        for (SizeBar* b : bars)
            b->hide();
        for (int i = 0; i < items.size(); ++i) {
            ComparsionItem* pane = items.at(i);
            // Without a valid current index no pane matches, and all are hidden.
            if (i != current) {
                pane->hide();
                continue;
            }
            // A live pane places its view widget itself, in the picture's shape.
            pane->setGeometry(0, 0, W, H);
            pane->show();
            pane->raise();
        }
        return;
    }

    for (ComparsionItem* pane : std::as_const(items))
        pane->show();
    const int n = int(items.size());
    // place() gives no rectangles for these counts, and panes.at(i) below needs one per pane.
    if (n < 2 || n > MaxPanes) {
        update();
        return;
    }
    // The first placing pass after fit to screen skips the minimum checks, so the offsets come
    // back as they were.
    if (resumeMark) {
        resumeMark = false;
    } else if (const auto refusal = checkMinimum(n, size(), off, dragMark)) {
        // Cleared so that a later resize is not refused on account of this old drag.
        dragMark[refusal->bar] = false;
        bars[refusal->bar]->setMoveFlag(refusal->mayMoveBack, refusal->mayMoveForward);
        // The refused offset is not kept: the bar stays where it is drawn
        // and follows the pointer again from there.
        off = placed;
        syncBarOffsets();
        return;
    }
    const Placement placement = place(n, size(), off);
    for (int i = 0; i < n; ++i)
        items.at(i)->setGeometry(placement.panes.at(i));
    for (int b = 0; b < 3; ++b) {
        if (!placement.bars[b]) {
            bars[b]->hide();
            continue;
        }
        bars[b]->setGeometry(*placement.bars[b]);
        // An accepted pass lifts the one-way limit an earlier refusal set.
        bars[b]->setMoveFlag(true, true);
        bars[b]->show();
        bars[b]->raise();
    }
    // A mark counts for one pass: moveBar() sets it again with each move.
    dragMark = {};
    placed = off;
    syncBarOffsets();
    update();
}

void ComparsionView::syncBarOffsets()
{
    bars[VerticalBar1]->setOffset(off.o1);
    bars[VerticalBar2]->setOffset(off.o2);
    bars[HorizontalBar]->setOffset(off.oh);
}

// The offset is the whole shift from the default place, not a step. With two panes in a width of
// 1000, -298 leaves the left pane 200 and is accepted; -299 leaves 199 and is refused. The mark is
// set first because resizeWidget() refuses marked bars only.
void ComparsionView::moveBar(Bar which, int offset)
{
    dragMark[which] = true;
    (which == VerticalBar1 ? off.o1 : which == VerticalBar2 ? off.o2 : off.oh) = offset;
    resizeWidget();
}

void ComparsionView::doMoveVbar1(int offset)
{
    moveBar(VerticalBar1, offset);
}

void ComparsionView::doMoveVbar2(int offset)
{
    moveBar(VerticalBar2, offset);
}

void ComparsionView::doMoveHbar(int offset)
{
    moveBar(HorizontalBar, offset);
}

void ComparsionView::resetOffsets()
{
    off = Offsets();
    // Without this a refusal after the reset would bring the old offsets back.
    placed = off;
    for (SizeBar* b : bars)
        b->setInitialPos();
}

void ComparsionView::doResetSize()
{
    resetOffsets();
    resizeWidget();
}

void ComparsionView::setCurrentClickIndex(int index)
{
    // Not checked against the list: the code here that indexes with current tests the range, and a
    // value that matches no pane leaves all frames black.
    current = index;
    for (ComparsionItem* pane : std::as_const(items))
        pane->checkBorderClickIndex(index);
}

// --- fit to screen -------------------------------------------------------------------------------

void ComparsionView::doFitToScreen(bool on)
{
    // Set on a real change from on to off only, so a repeated off does not skip the checks.
    if (fit && !on)
        resumeMark = true;
    fit = on;
    ComparsionItem* pane = (current >= 0 && current < items.size()) ? items.at(current) : nullptr;
    // Told before the layout pass, so the pane knows its mode when the pass resizes it.
    if (pane)
        pane->fitToScreen(on);
    resizeWidget();
    emit changeFitToScreenToolTip(on);
    if (fit && pane)
        pane->showControlPanel(true);
}

void ComparsionView::leaveFitToScreen()
{
    if (!fit)
        return;
    doFitToScreen(false);
    // doFitToScreen() does not emit this itself; without it the panels' fit buttons would stay
    // checked.
    emit changeFitToScreenStatus(false);
}

void ComparsionView::narrowScreen()
{
    leaveFitToScreen();
    hideAllControlPanels();
}

void ComparsionView::hideAllControlPanels()
{
    for (ComparsionItem* pane : std::as_const(items))
        pane->showControlPanel(false);
}

// --- mouse routing ------------------------------------------------------------------------------

SizeBar* ComparsionView::barAt(QPoint p) const
{
    for (SizeBar* b : bars) {
        // Hidden bars keep an old rectangle, so visibility counts too. Where bars cross, array
        // order decides: with four panes in 1000 by 600, (500, 300) lies in two bars and goes to
        // VerticalBar1.
        if (b->isVisible() && b->geometry().contains(p))
            return b;
    }
    return nullptr;
}

void ComparsionView::sendMade(QWidget* target, QEvent::Type type, QPoint p)
{
    if (!target)
        return;
    QMouseEvent made(type, QPointF(p), QPointF(p), mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(target, &made);
}

// The bars are handed the screen's event with its position mapped into the
// view, like every other event they get, so that a drag does not start with
// a jump by the top bar's height.
static void sendToBar(SizeBar* bar, const QMouseEvent* event, QPoint p)
{
    QMouseEvent mapped(event->type(), QPointF(p), QPointF(p), event->globalPosition(), event->button(),
                       event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(bar, &mapped);
}

void ComparsionView::mousePressEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    const QPoint p = mapFromParent(event->position().toPoint());
    buttonDown = true;
    if (fit) {
        if (current >= 0 && current < items.size())
            sendMade(items.at(current), QEvent::MouseButtonPress, p);
        return;
    }
    // Asked before the panes: a bar takes the press, and no pane sees it.
    if (SizeBar* b = barAt(p)) {
        dragTarget = b;
        sendToBar(b, event, p);
        return;
    }
    // Copied: a press may change the list (the pane's Remove button).
    const QList<ComparsionItem*> under = items;
    for (ComparsionItem* pane : under) {
        // Membership is tested before the pointer is used, because an earlier press may have
        // removed this pane.
        if (items.contains(pane) && pane->geometry().contains(p)) {
            sendMade(pane, QEvent::MouseButtonPress, p);
            if (items.contains(pane))
                dragTarget = pane;
        }
    }
}

void ComparsionView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    if (fit)
        return;
    const QPoint p = mapFromParent(event->position().toPoint());
    if (fileDrag) {
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->geometry().contains(p))
                setCurrentClickIndex(i);
        }
        return;
    }
    if (buttonDown) {
        // Follows the target and not the pointer, so the cursor holds when the pointer slips off
        // the bar.
        if (dragTarget == bars[VerticalBar1] || dragTarget == bars[VerticalBar2])
            emit changeCursor(QCursor(Qt::SizeHorCursor));
        else if (dragTarget == bars[HorizontalBar])
            emit changeCursor(QCursor(Qt::SizeVerCursor));
        if (auto* b = qobject_cast<SizeBar*>(dragTarget.data()))
            sendToBar(b, event, p);
        else
            sendMade(dragTarget, QEvent::MouseMove, p);
        return;
    }
    if (SizeBar* b = barAt(p)) {
        emit changeCursor(QCursor(b->barCursor()));
        sendToBar(b, event, p);
        return;
    }
    emit changeCursor(QCursor(Qt::ArrowCursor));
    if (current >= 0 && current < items.size()) {
        ComparsionItem* pane = items.at(current);
        pane->showControlPanel(pane->geometry().contains(p));
    }
    // dragTarget stays after the release, so the last pressed pane or bar still hears of moves
    // without a button.
    if (auto* b = qobject_cast<SizeBar*>(dragTarget.data()))
        sendToBar(b, event, p);
    else
        sendMade(dragTarget, QEvent::MouseMove, p);
}

void ComparsionView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    const QPoint p = mapFromParent(event->position().toPoint());
    buttonDown = false;
    emit changeCursor(QCursor(Qt::ArrowCursor));
    // Sent to every bar, because the pointer may have left the dragged one.
    for (SizeBar* b : bars)
        sendToBar(b, event, p);
    const QList<ComparsionItem*> under = items;
    for (ComparsionItem* pane : under) {
        if (items.contains(pane) && pane->geometry().contains(p)) {
            QMouseEvent mapped(event->type(), QPointF(p), QPointF(p), event->globalPosition(), event->button(),
                               event->buttons(), event->modifiers());
            QCoreApplication::sendEvent(pane, &mapped);
        }
    }
}

void ComparsionView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    const QPoint p = mapFromParent(event->position().toPoint());
    // A double click on a panel's strip is dropped, so quick clicks on its buttons do not toggle
    // fit to screen. The strip is in pane coordinates, hence the shift by pos().
    for (ComparsionItem* pane : std::as_const(items)) {
        if (pane->isVisible() && pane->getPanelRect().translated(pane->pos()).contains(p))
            return;
    }
    if (fit) {
        doFitToScreen(false);
        emit changeFitToScreenStatus(false);
        return;
    }
    for (ComparsionItem* pane : std::as_const(items)) {
        // The hit only decides whether to enlarge; doFitToScreen() enlarges the current pane.
        if (pane->geometry().contains(p)) {
            doFitToScreen(true);
            emit changeFitToScreenStatus(true);
            return;
        }
    }
}

// --- small operations ---------------------------------------------------------------------------

void ComparsionView::prepareForCapture(bool hide)
{
    for (ComparsionItem* pane : std::as_const(items))
        pane->handleCapturedWidgets(hide);
}

void ComparsionView::updateString()
{
    setAccessibleName(tr("Side by side panes"));
    for (ComparsionItem* pane : std::as_const(items))
        pane->updateString();
}

// Runs from messageTimer, so the prompt opens from the event loop and not inside the call that
// started the timer.
void ComparsionView::showMessageBox()
{
    messageTimer.stop();
    Prompt::warning(nullptr, QCoreApplication::applicationName(),
                    tr("You can only compare up to 6 items at the same time."));
}

void ComparsionView::updateConnectStatus()
{
    // Role 0 is left out; a pane needs a recorded position, and its buttons are off while its role
    // is connecting.
    for (int role : {1, 2}) {
        if (shown[role] && position[role] >= 0)
            live[role]->setButtonEnable(!visionMain->isConnecting(Role(role)));
    }
}

void ComparsionView::updateCamera(VisionMainIntf::CameraPriority role)
{
    // The arrays below hold roles 0 to 2; anything else would index past them.
    if (role < 0 || role > 2)
        return;
    cameras[role] = visionMain->getCameraObject(role);
    live[role]->setCamereaAndWidget(cameras[role], nullptr);
}
