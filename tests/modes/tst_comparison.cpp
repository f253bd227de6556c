// The comparison layout, its panes and its top bar, with a live-view
// controller whose camera roles the test sets: camera and image
// comparisons, live panes coming and going in any role order, the six-pane
// limits and their messages, removing panes, bar drags, fit to screen, the
// panes' mouse input, and the top bar's camera menus and references.
#include "CamMenu.h"
#include "CameraConstants.h"
#include "ComparsionImageItem.h"
#include "ComparsionView.h"
#include "ComparsionVisionItem.h"
#include "FakeVisionMain.h"
#include "InsidePanel.h"
#include "ModeServices.h"
#include "ModesFakes.h"
#include "RecordingPrompt.h"
#include "SizeBar.h"
#include "UpperPanel.h"
#include "VelorDataManager.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ComparisonGeometry;

namespace {
// Height of the strip above the comparison view. A position in the view becomes one in the screen
// by adding 32 to its y.
constexpr int TopBar = 32;

QImage picture(QSize size = QSize(800, 600), QColor colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A mouse event as the screen hands it to the view: in the screen's
// coordinates, delivered directly (not spontaneous).
void send(QWidget* view, QEvent::Type type, QPoint screenPos, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(screenPos), QPointF(screenPos), QPointF(view->mapToGlobal(screenPos)), button,
                      held, Qt::NoModifier);
    // Delivered before the call returns, so a test can check the outcome on its next line.
    QCoreApplication::sendEvent(view, &event);
}

// Names the panes from first to last, telling live panes by their pointer. A pane that is none of
// the three live ones is taken to be an image pane, which the cast depends on.
QStringList paneKinds(const ComparsionView& view)
{
    QStringList kinds;
    for (ComparsionItem* pane : view.panes()) {
        if (pane == view.livePane(0))
            kinds << QStringLiteral("main");
        else if (pane == view.livePane(1))
            kinds << QStringLiteral("sub");
        else if (pane == view.livePane(2))
            kinds << QStringLiteral("third");
        else
            kinds << (static_cast<ComparsionImageItem*>(pane)->isEmptyPane() ? QStringLiteral("empty")
                                                                             : QStringLiteral("image"));
    }
    return kinds;
}
}

class TestComparison : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the first test, so each view and top bar gets the fake controller and never a
    // real one.
    void initTestCase() { ModeServices::setVisionMainSource(&acquireFakeVisionMain); }
    void init();
    void cleanup();

    void twoCameraComparison();
    void missingCamerasLeaveEmptyPanes();
    void livePanesStandWhereTheyAre();
    void cameraBoxFollowsTheLivePanes();
    void imageComparisonKeepsRoomForLivePanes();
    void sixPaneLimits();
    void insertImage();
    void removingPanes();
    void barDragsAreRefusedBelowTheMinimum();
    void horizontalBarFollowsThePointer();
    void fitToScreenByDoubleClick();
    void stillPanePanning();
    void livePaneControls();

    void cameraMenus();
    void favouritesFilter();
    void replaceQuestion();
    void referencesAreGivenBack();

private:
    FakeVisionMain& controller() { return FakeVisionMain::instance(); }
    void makeView(QSize size = QSize(1000, 600));

    std::unique_ptr<RecordingPrompt> prompt;
    std::unique_ptr<QWidget> screen;
    ComparsionView* view = nullptr;
    QList<ModesFakeCamera*> cameras;
};

// The controller outlives the tests, so its roles, record and overrides are cleared here. The
// cameras are new each time and start with no references: 0 and 1 are document cameras, 2 is a web
// camera.
void TestComparison::init()
{
    controller().reset();
    prompt = std::make_unique<RecordingPrompt>();
    cameras = {new ModesFakeCamera(KiruCamera::KindDocumentCamera, QStringLiteral("doc-a"), QStringLiteral("Desk")),
               new ModesFakeCamera(KiruCamera::KindDocumentCamera, QStringLiteral("doc-b"), QStringLiteral("Lab")),
               new ModesFakeCamera(KiruCamera::KindWebCamera, QStringLiteral("web-c"), QStringLiteral("Webcam"))};
}

// The order matters. The view is a child of the screen and goes with it, while the cameras and the
// prompt it may use still exist; only then are those deleted.
void TestComparison::cleanup()
{
    screen.reset();
    view = nullptr;
    qDeleteAll(cameras);
    cameras.clear();
    prompt.reset();
    // reset() does not touch the use counts, so a controller use that a view or bar failed to give
    // back shows up here.
    QCOMPARE(controller().uses(), 0);
}

// Puts the view below a strip of TopBar pixels, so a size of 1000 by 600 makes a screen of 1000 by
// 632. A second call in one test deletes the former screen with its view.
void TestComparison::makeView(QSize size)
{
    screen = std::make_unique<QWidget>();
    screen->resize(size.width(), size.height() + TopBar);
    // Owned by the screen; `view` is only a shortcut and dangles once the screen is gone.
    view = new ComparsionView(screen.get());
    view->setGeometry(0, TopBar, size.width(), size.height());
    screen->show();
}

void TestComparison::twoCameraComparison()
{
    controller().cameras[0] = cameras[0];
    controller().cameras[1] = cameras[1];
    makeView();
    QSignalSpy box(view, &ComparsionView::syncCameraBoxIndex);
    view->startTwoCamComparison();

    QCOMPARE(paneKinds(*view), (QStringList{"main", "sub"}));
    // The width of 1000 is shared out as 498 + 4 + 498: panes at x = 0 and x = 502, the bar
    // between them at 498.
    QCOMPARE(view->panes().at(0)->geometry(), QRect(0, 0, 498, 600));
    QCOMPARE(view->panes().at(1)->geometry(), QRect(502, 0, 498, 600));
    QCOMPARE(view->bar(VerticalBar1)->geometry(), QRect(498, 0, 4, 600));
    QVERIFY(view->bar(VerticalBar1)->isVisible() && !view->bar(HorizontalBar)->isVisible());
    // The box index equals the number of live panes, here two.
    QCOMPARE(box.last().at(0).toInt(), 2);
    // The live view's widgets are borrowed, and given back when the view goes.
    QCOMPARE(controller().views[0]->parentWidget(), view->livePane(0));
    QCOMPARE(controller().views[1]->parentWidget(), view->livePane(1));
    QCOMPARE(view->livePane(1)->nameLabel()->text(), QStringLiteral("Lab"));
    QCOMPARE(view->currentIndex(), 0);
    QVERIFY(view->livePane(0)->isCurrentFrame());

    view->backClick();
    QVERIFY(view->panes().isEmpty());
    QVERIFY(controller().calls.contains("stop 1"));
    QVERIFY2(!controller().calls.contains("stop 0"), "the main camera keeps running for the live view");
    // The view is deleted with its screen. A borrowed widget still inside it would go too and
    // leave the QPointer null, so the check below needs it taken out and left without a parent.
    screen.reset();
    QVERIFY(controller().views[0] && !controller().views[0]->parentWidget());
}

void TestComparison::missingCamerasLeaveEmptyPanes()
{
    // An explicit 0 rather than -1, with `found` empty as well: both roles are still asked to
    // connect, but nothing gets plugged in.
    controller().numberOfCameras = 0;
    makeView();
    view->startTwoCamComparison();
    QCOMPARE(paneKinds(*view), (QStringList{"empty", "empty"}));
    QVERIFY(controller().calls.contains("connect none 0") && controller().calls.contains("connect none 1"));

    // A camera found when the role is connected comes into its pane.
    controller().reset();
    controller().found[0] = cameras[0];
    // reset() put the count back to -1, which would count the roles and give 0, as the camera is
    // not in its role until the connection finds it.
    controller().numberOfCameras = 1;
    makeView();
    view->startTwoCamComparison();
    QCOMPARE(paneKinds(*view), (QStringList{"main", "empty"}));
}

void TestComparison::livePanesStandWhereTheyAre()
{
    // The live view fills the sub and third roles before the main one.
    makeView(QSize(1208, 600));
    view->addNewImage(picture());
    // The role is filled by hand, without plug() and its signals, so the pane comes from the
    // addSubVision() call alone.
    controller().cameras[1] = cameras[1];
    view->addSubVision();
    controller().cameras[2] = cameras[2];
    view->addThirdVision();
    // Live panes go before the picture, in role order, although the picture came first.
    QCOMPARE(paneKinds(*view), (QStringList{"sub", "third", "image"}));
    QCOMPARE(view->recordedPosition(1), 0);
    QCOMPARE(view->recordedPosition(2), 1);

    controller().cameras[0] = cameras[0];
    view->addMainVision();
    // The main pane goes to the front, which moves sub from 0 to 1 and third from 1 to 2.
    QCOMPARE(paneKinds(*view), (QStringList{"main", "sub", "third", "image"}));
    QCOMPARE(view->recordedPosition(2), 2);

    view->removeSubVision();
    QCOMPARE(paneKinds(*view), (QStringList{"main", "third", "image"}));
    // The pane behind the gap moves up from 2 to 1, and a role without a pane records -1.
    QCOMPARE(view->recordedPosition(2), 1);
    QCOMPARE(view->recordedPosition(1), -1);
    // Each pane's own index must agree with its place in the list after all the shifting.
    for (int i = 0; i < view->panes().size(); ++i)
        QCOMPARE(view->panes().at(i)->indexOfItem(), i);

    // Removing the current pane finds the third pane where it stands.
    view->setCurrentClickIndex(1);
    view->doRemove();
    QCOMPARE(paneKinds(*view), (QStringList{"main", "image"}));
    // The stop names the role, 2, and not the pane's place, which was 1. Mixing the two would have
    // stopped the sub camera.
    QVERIFY(controller().calls.contains("stop 2"));
}

void TestComparison::cameraBoxFollowsTheLivePanes()
{
    controller().cameras[0] = cameras[0];
    controller().cameras[1] = cameras[1];
    // Only `found` is set, so the third role is empty until a connection without a camera fills
    // it.
    controller().found[2] = cameras[2];
    makeView();
    view->startTwoCamComparison();
    // Made after the comparison has started, so it holds only the signals of the changes below.
    QSignalSpy box(view, &ComparsionView::syncCameraBoxIndex);
    view->updateVisionItemNum(3);
    QCOMPARE(paneKinds(*view), (QStringList{"main", "sub", "third"}));
    QCOMPARE(box.last().at(0).toInt(), 3);
    // Two panes stay two: leaving roles give way to empty panes.
    view->updateVisionItemNum(1);
    QCOMPARE(paneKinds(*view), (QStringList{"main", "empty"}));
    QVERIFY(controller().calls.contains("stop 2") && controller().calls.contains("stop 1"));
    QCOMPARE(box.last().at(0).toInt(), 1);
    view->updateVisionItemNum(0);
    QCOMPARE(paneKinds(*view), (QStringList{"empty", "empty"}));
    QCOMPARE(box.last().at(0).toInt(), 0);
}

void TestComparison::imageComparisonKeepsRoomForLivePanes()
{
    QList<QImage> eight;
    for (int i = 0; i < 8; ++i)
        eight << picture(QSize(40, 30), QColor::fromHsv(i * 40, 200, 200));
    makeView();
    view->startNewImageComparsion(eight);
    // Two of the eight pictures are left out, and one message covers both.
    QCOMPARE(paneKinds(*view), QStringList(6, QStringLiteral("image")));
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("You can only compare up to 6 image files at a time."));

    // Five pictures after a comparison of main and third: the main pane
    // comes back, the third and sub cameras stop.
    controller().cameras[0] = cameras[0];
    controller().cameras[2] = cameras[2];
    view->backClick();
    view->addMainVision();
    view->addThirdVision();
    view->resetVision();
    // Cleared so that the filter below sees only the stops of the next start, not those of the
    // comparison before it.
    controller().calls.clear();
    // Five pictures and the main pane make six, the limit, so there is no room for another live
    // pane.
    view->startNewImageComparsion(eight.mid(0, 5));
    QCOMPARE(paneKinds(*view), (QStringList{"main", "image", "image", "image", "image", "image"}));
    // Compares the whole filtered list: the main camera must not be stopped, and sub comes before
    // third.
    QCOMPARE(controller().calls.filter("stop"), (QStringList{"stop 1", "stop 2"}));

    // Six pictures: no live pane, the main camera is held for the live view.
    view->resetVision();
    controller().calls.clear();
    view->startNewImageComparsion(eight.mid(0, 6));
    QCOMPARE(paneKinds(*view), QStringList(6, QStringLiteral("image")));
    // The record has the camera's id, so this also shows that the right camera was held.
    QVERIFY(controller().calls.contains("holdMain doc-a"));
}

void TestComparison::sixPaneLimits()
{
    makeView();
    view->startNewImageComparsion({picture(), picture()});
    view->setCurrentClickIndex(1);
    view->doRemove(); // two panes stay two: an empty pane
    QCOMPARE(paneKinds(*view), (QStringList{"image", "empty"}));
    // The picture takes over the empty pane instead of opening a third one.
    QVERIFY(view->addNewImage(picture()));
    QCOMPARE(paneKinds(*view), (QStringList{"image", "image"}));

    // Two panes and four more pictures reach the limit of six; the next one is refused and the
    // count stays.
    for (int i = 0; i < 4; ++i)
        QVERIFY(view->addNewImage(picture()));
    QCOMPARE(view->getImageNum(), 6);
    QVERIFY(!view->addNewImage(picture()));
    QCOMPARE(view->getImageNum(), 6);
    QVERIFY2(prompt->asked.isEmpty(), "the warning follows a second later");
    // Keeps the event loop running until the delayed message is there, where a plain compare would
    // look too early.
    QTRY_COMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("You can only compare up to 6 items at the same time."));
}

void TestComparison::insertImage()
{
    makeView();
    // A new view has no current pane, so the call must return false and also must not add a pane.
    QVERIFY2(!view->insertImage(picture()), "no current pane: nothing to replace");
    QVERIFY(view->panes().isEmpty());

    controller().cameras[0] = cameras[0];
    controller().cameras[1] = cameras[1];
    view->startTwoCamComparison();
    view->setCurrentClickIndex(0);
    // Kept to check that the same pane object is still in place after the refusal, not one like
    // it.
    ComparsionItem* main = view->panes().at(0);
    view->insertImage(picture());
    QCOMPARE(view->panes().at(0), main);
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("Dizezi can not be replaced !"));

    // Becomes the third pane, at index 2. The sizes differ, 10 and 20 pixels, so the check at the
    // end can tell the new picture from the old one.
    view->addNewImage(picture(QSize(10, 10), Qt::red));
    view->setCurrentClickIndex(2);
    QVERIFY(view->insertImage(picture(QSize(20, 20), Qt::blue)));
    QCOMPARE(static_cast<ComparsionImageItem*>(view->panes().at(2))->image().size(), QSize(20, 20));
}

void TestComparison::removingPanes()
{
    makeView();
    // Must be harmless on an empty layout.
    view->doRemove(); // no pane: nothing
    controller().cameras[0] = cameras[0];
    controller().cameras[1] = cameras[1];
    view->startTwoCamComparison();
    view->setCurrentClickIndex(1);
    view->doRemove();
    QCOMPARE(paneKinds(*view), (QStringList{"main", "empty"}));
    QVERIFY(controller().calls.contains("stop 1"));

    // The first picture fills the empty pane and the second opens a third, so there are three
    // panes and not four.
    view->addNewImage(picture());
    view->addNewImage(picture());
    QCOMPARE(paneKinds(*view), (QStringList{"main", "image", "image"}));
    view->setCurrentClickIndex(2);
    view->doRemove();
    QCOMPARE(paneKinds(*view), (QStringList{"main", "image"}));
    // The removed pane was the current one, at index 2, which no longer exists; the choice goes
    // back to the first pane.
    QCOMPARE(view->currentIndex(), 0);
    // Bar offsets belong to the former layout and must be zero again after the rearrangement.
    QCOMPARE(view->offsets(), Offsets());
}

void TestComparison::barDragsAreRefusedBelowTheMinimum()
{
    makeView();
    view->startNewImageComparsion({picture(), picture()});
    SizeBar* bar = view->bar(VerticalBar1);
    const QPoint grip(500, TopBar + 300); // the bar's middle, in the screen
    send(view, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    // The pane was 498 wide and the pointer went 200 to the left, which leaves 298.
    send(view, QEvent::MouseMove, grip - QPoint(200, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view->panes().at(0)->width(), 298);
    // This would leave 148 pixels. The move is refused as a whole: the pane keeps its last
    // accepted 298 and does not shrink to the exact minimum.
    send(view, QEvent::MouseMove, grip - QPoint(350, 0), Qt::NoButton, Qt::LeftButton);
    QVERIFY2(view->panes().at(0)->width() >= MinExtent - 2, "the pane stops at the minimum");
    QCOMPARE(view->panes().at(0)->width(), 298);
    // At the limit the bar is blocked in one direction only, so it can still be dragged out again.
    QVERIFY(!bar->mayMoveBack() && bar->mayMoveForward());
    // Going further while blocked must not add up, or the way back would start from a wrong place.
    send(view, QEvent::MouseMove, grip - QPoint(400, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(view->panes().at(0)->width(), 298);
    // Back to the right: the bar follows the pointer from where it stopped.
    send(view, QEvent::MouseMove, grip - QPoint(100, 0), Qt::NoButton, Qt::LeftButton);
    // 100 to the left of the grip gives 498 - 100 = 398, the same as if the refused moves had not
    // happened.
    QCOMPARE(view->panes().at(0)->width(), 398);
    send(view, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);

    // Rearranging returns the bars to their places.
    view->doResetSize();
    QCOMPARE(view->panes().at(0)->width(), 498);
}

void TestComparison::horizontalBarFollowsThePointer()
{
    makeView();
    view->startNewImageComparsion({picture(), picture(), picture()});
    SizeBar* bar = view->bar(HorizontalBar);
    const QRect before = bar->geometry();
    // The bar's geometry is in the view's coordinates and events come in the screen's, hence the
    // added TopBar.
    const QPoint grip = bar->geometry().center() + QPoint(0, TopBar);
    send(view, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    // A single pixel shows whether the bar keeps its distance to the pointer. If the strip's 32
    // pixels were left out of the sum, the bar would jump by about that much; one pixel of
    // rounding is allowed.
    send(view, QEvent::MouseMove, grip + QPoint(0, 1), Qt::NoButton, Qt::LeftButton);
    QVERIFY2(qAbs(bar->y() - before.y() - 1) <= 1,
             qPrintable(QStringLiteral("the bar jumped from %1 to %2").arg(before.y()).arg(bar->y())));
    // Measured from the press, not from the last move: the bar ends 60 lower, not 61.
    send(view, QEvent::MouseMove, grip + QPoint(0, 60), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(bar->y(), before.y() + 60);
    send(view, QEvent::MouseButtonRelease, grip + QPoint(0, 60), Qt::LeftButton, Qt::NoButton);
}

void TestComparison::fitToScreenByDoubleClick()
{
    makeView();
    view->startNewImageComparsion({picture(), picture(), picture()});
    QSignalSpy status(view, &ComparsionView::changeFitToScreenStatus);
    ComparsionItem* second = view->panes().at(1);
    const QPoint inSecond = second->geometry().topLeft() + QPoint(50, 50) + QPoint(0, TopBar);
    // Press, release and double click come in the order in which Qt delivers them for a real
    // double click, so the view also goes through its single-click handling.
    send(view, QEvent::MouseButtonPress, inSecond, Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, inSecond, Qt::LeftButton);
    send(view, QEvent::MouseButtonDblClick, inSecond, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(view->isFitToScreen());
    QCOMPARE(second->geometry(), view->rect());
    QVERIFY(!view->panes().at(0)->isVisible());
    QCOMPARE(status.last().at(0).toBool(), true);
    QVERIFY2(second->controlPanel()->isVisible(), "a pane that fills the view shows its panel");

    // A double click on the control panel does nothing; elsewhere the grid returns.
    const QPoint onPanel = second->getPanelRect().center() + QPoint(0, TopBar);
    send(view, QEvent::MouseButtonDblClick, onPanel, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(view->isFitToScreen());
    // Any place off the panel will do, as the pane covers the whole view.
    send(view, QEvent::MouseButtonDblClick, QPoint(40, TopBar + 40), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!view->isFitToScreen());
    QVERIFY(view->panes().at(0)->isVisible());
    // The second of three panes is at the top right: x = 498 + 4 = 502, and the height of 600 is
    // shared out as 298 + 4 + 298.
    QCOMPARE(second->geometry(), QRect(502, 0, 498, 298));
}

void TestComparison::stillPanePanning()
{
    makeView();
    // The picture is larger than its pane but is first shown scaled to fit, so there is nothing to
    // pan yet.
    view->startNewImageComparsion({picture(QSize(2000, 1500)), picture()});
    auto* pane = static_cast<ComparsionImageItem*>(view->panes().at(0));
    QSignalSpy cursors(view, &ComparsionView::changeCursor);
    const QPoint p = QPoint(200, TopBar + 200);
    send(view, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    QVERIFY2(!pane->isDragging(), "a picture that fits starts no drag");
    QCOMPARE(cursors.last().at(0).value<QCursor>().shape(), Qt::ArrowCursor);
    send(view, QEvent::MouseButtonRelease, p, Qt::LeftButton);

    // Zoomed in, the picture is larger than the pane, and the same press now starts a drag.
    pane->zoomIn();
    pane->zoomIn();
    pane->zoomIn();
    pane->grab(); // paints, which settles the scale
    send(view, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(pane->isDragging());
    QCOMPARE(cursors.last().at(0).value<QCursor>().shape(), Qt::ClosedHandCursor);
    send(view, QEvent::MouseMove, p + QPoint(30, -10), Qt::NoButton, Qt::LeftButton);
    // The pan is the pointer's way since the press, one to one in pixels.
    QCOMPARE(pane->model().pan(), QPoint(30, -10));
    send(view, QEvent::MouseButtonRelease, p + QPoint(30, -10), Qt::LeftButton);
    QVERIFY(!pane->isDragging());
}

void TestComparison::livePaneControls()
{
    auto* web = cameras[2];
    controller().cameras[0] = cameras[0];
    // The fake web camera also reports that it supports auto focus, so the hidden button comes
    // from the camera's kind.
    controller().cameras[1] = web;
    makeView();
    view->startTwoCamComparison();
    ComparsionVisionItem* main = view->livePane(0);
    ComparsionVisionItem* sub = view->livePane(1);
    QVERIFY(!main->controlPanel()->btnAutoFocus->isHidden());
    QVERIFY2(sub->controlPanel()->btnAutoFocus->isHidden(), "a web camera has no Auto focus");

    // The panel shows while the pointer is over the current pane; a press
    // on its buttons reaches the camera.
    const QPoint inMain(100, TopBar + 100);
    // A plain move with no button held, as hovering is what brings up the panel.
    send(view, QEvent::MouseMove, inMain);
    QVERIFY(main->controlPanel()->isVisible());
    InsidePanel* panel = main->controlPanel();
    for (QToolButton* button : {panel->btnZoomIn, panel->btnRotate, panel->btnAutoFocus}) {
        // Goes from the button through its frame, the panel and the pane to the view; TopBar is
        // added on sending. The events go to the view, which has to pass them on to the button
        // itself.
        const QPoint at = panel->mapTo(main, button->geometry().center() + panel->frame->pos()) + main->pos();
        send(view, QEvent::MouseButtonPress, at + QPoint(0, TopBar), Qt::LeftButton, Qt::LeftButton);
        send(view, QEvent::MouseButtonRelease, at + QPoint(0, TopBar), Qt::LeftButton);
    }
    // One entry for each press, in the order of the buttons, so a press neither gets lost nor
    // counts twice on release.
    QCOMPARE(cameras[0]->calls, (QStringList{"zoomIn", "rotateRight", "autoFocus"}));

    // While the role connects, the sub pane's buttons but "Fit to screen" are off.
    controller().connecting[1] = true;
    // `connecting` is a plain array that tells nobody of a change, so the test sends the signal
    // after setting it.
    emit controller().updateConnectStatus();
    QVERIFY(!sub->controlPanel()->btnZoomIn->isEnabled());
    QVERIFY(sub->controlPanel()->btnFitScreen->isEnabled());
    const QPoint zoom = sub->controlPanel()->btnZoomIn->geometry().center() + sub->controlPanel()->frame->pos();
    // Sent straight to the panel in the pane's coordinates, past the view, so the panel itself has
    // to ignore a button that is off.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(sub->controlPanel()->mapToParent(zoom)),
                      QPointF(sub->controlPanel()->mapToParent(zoom)), QPointF(), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(sub->controlPanel(), &press);
    QVERIFY2(web->calls.isEmpty(), "a disabled button does nothing");

    // Camera names are plain text, however long.
    auto* odd = new ModesFakeCamera(0, QStringLiteral("odd"), QStringLiteral("<b>Bold</b> & ") + QString(200, 'x'));
    // Joins the list so that cleanup() deletes it after the screen, as the pane still shows it
    // until then.
    cameras << odd;
    main->setCamereaAndWidget(odd, nullptr);
    // A QLabel left to guess the format would take the tags for rich text and show a bold word
    // without them.
    QCOMPARE(main->nameLabel()->textFormat(), Qt::PlainText);
    QVERIFY(main->nameLabel()->text().startsWith(QStringLiteral("<b>Bold</b>")));
}

// --- top bar ---------------------------------------------------------------------------------------

void TestComparison::cameraMenus()
{
    UpperPanel bar;
    QCOMPARE(bar.comboBox->count(), 1);
    auto* busy = new ModesFakeCamera(KiruCamera::KindWirelessCamera, QStringLiteral("AA-01"), QStringLiteral("Pad & Co"));
    // Set before the camera is detected, because the busy icon is checked on the entry made at
    // detection.
    busy->connectStatus = KiruCamera::ConnectOccupied;
    cameras << busy;
    for (ModesFakeCamera* c : cameras)
        bar.cameraDetected(c);
    // One entry at the start and four cameras still give four entries, the highest being "3
    // cameras": the box grows only to the three live roles. The fifth camera below does not change
    // it.
    QCOMPARE(bar.comboBox->count(), 4);
    auto* more = new ModesFakeCamera(0, QStringLiteral("doc-d"));
    cameras << more;
    bar.cameraDetected(more);
    QCOMPARE(bar.comboBox->count(), 4);
    QCOMPARE(bar.comboBox->itemText(3), QStringLiteral("3 cameras"));

    QVERIFY(bar.webCameraMenu()->actions().contains(bar.entryOf("web-c")));
    QList<QAction*> entries = bar.cameraMenu()->actions();
    QVERIFY2(entries.indexOf(bar.entryOf("doc-a")) < entries.indexOf(bar.allPadlensAction()),
             "document cameras stay above the filter entries");
    QVERIFY(entries.indexOf(bar.entryOf("AA-01")) > entries.indexOf(bar.myPadlensAction()));
    // A single ampersand in an action's text marks a shortcut letter and is not shown, so it has
    // to be doubled.
    QCOMPARE(bar.entryOf("AA-01")->text(), QStringLiteral("Pad && Co"));
    QVERIFY2(!bar.entryOf("AA-01")->icon().isNull(), "a camera busy elsewhere shows the busy icon");
    QVERIFY(bar.allPadlensAction()->isVisible());

    // Connected here means no longer busy elsewhere: the icon goes and the check mark comes.
    bar.cameraConnected(QStringLiteral("AA-01"));
    QVERIFY(bar.entryOf("AA-01")->icon().isNull() && bar.entryOf("AA-01")->isChecked());
    bar.cameraDisconnected(QStringLiteral("AA-01"));
    QVERIFY(!bar.entryOf("AA-01")->isChecked());
    // The signal carries only the id, so the bar has to ask the camera for its new name.
    busy->name = QStringLiteral("Renamed");
    bar.updatePadlensName(QStringLiteral("AA-01"));
    QCOMPARE(bar.entryOf("AA-01")->text(), QStringLiteral("Renamed"));

    bar.cameraRemoved(busy);
    QVERIFY(!bar.entryOf("AA-01"));
    QVERIFY2(!bar.allPadlensAction()->isVisible(), "the last wireless camera took the filter entries along");

    // The box: picking the item on show does nothing; another one reaches
    // the comparison (no screen here, so nothing follows).
    bar.syncCameraBoxIndex(2);
    QCOMPARE(bar.comboBox->currentIndex(), 2);
    // Equal to the index just synced, so it is no choice by the user and the stored index stays at
    // 2.
    bar.boxIndexChanged(2);
    QCOMPARE(bar.storedBoxIndex(), 2);
    bar.boxIndexChanged(1);
    QCOMPARE(bar.storedBoxIndex(), 1);
}

void TestComparison::favouritesFilter()
{
    // Created before the bar and so destroyed after it.
    VelorDataManager broker;
    QVERIFY(broker.isReady());
    QCOMPARE(broker.setFavotiteDocCams({QStringLiteral("AA-01")}), 0);
    UpperPanel bar;
    auto* mine = new ModesFakeCamera(KiruCamera::KindWirelessCamera, QStringLiteral("AA-01"));
    auto* other = new ModesFakeCamera(KiruCamera::KindWirelessCamera, QStringLiteral("AA-02"));
    cameras << mine << other;
    bar.cameraDetected(mine);
    bar.cameraDetected(other);
    QVERIFY(bar.entryOf("AA-02"));

    bar.myPadlensAction()->trigger();
    QVERIFY(bar.entryOf("AA-01"));
    // The entry is removed and not merely hidden, so looking it up gives null.
    QVERIFY2(!bar.entryOf("AA-02"), "not a favourite: no entry under My Padlens");
    bar.allPadlensAction()->trigger();
    QVERIFY(bar.entryOf("AA-02"));

    bar.myPadlensAction()->trigger();
    // The favourites change while the filter is on. The news reaches the bar through the event
    // loop, so the first check waits; after that the two entries have changed places.
    QCOMPARE(broker.setFavotiteDocCams({QStringLiteral("AA-02")}), 0);
    QTRY_VERIFY(bar.entryOf("AA-02"));
    QVERIFY(!bar.entryOf("AA-01"));
}

void TestComparison::replaceQuestion()
{
    UpperPanel bar;
    auto* third = new ModesFakeCamera(0, QStringLiteral("doc-d"), QStringLiteral("Third"));
    cameras << third;
    for (ModesFakeCamera* c : cameras)
        bar.cameraDetected(c);
    // With main and sub both taken, a further camera needs the question of which one to replace.
    controller().cameras[0] = cameras[0];
    controller().cameras[1] = cameras[1];
    QSignalSpy narrow(&bar, &UpperPanel::narrowScreen);

    // Answers are positions in the list of choices, Main 0, Sub 1, Cancel 2, and are queued before
    // the press because the question is answered during it.
    prompt->choiceAnswers.enqueue(2); // Cancel
    bar.pressKiruMenuAction(bar.entryOf("doc-d"));
    QCOMPARE(prompt->asked.size(), 1);
    QCOMPARE(prompt->asked.first().message.text, QStringLiteral("Which camera will you want to replace?"));
    QCOMPARE(prompt->asked.first().choices, (QStringList{"Main", "Sub", "Cancel"}));
    QVERIFY(controller().calls.filter("connect").isEmpty());
    // The signal is sent even though the choice was cancelled.
    QCOMPARE(narrow.size(), 1);

    prompt->choiceAnswers.enqueue(1); // Sub
    bar.pressKiruMenuAction(bar.entryOf("doc-d"));
    // The answer Sub is also the role number, 1. The fake plugs the camera in at once, so the sub
    // role now holds doc-d.
    QCOMPARE(controller().calls.filter("connect"), (QStringList{"connect doc-d 1"}));
    // The bar's reference from detection is the only one; connecting leaves no second one behind.
    QCOMPARE(third->refs, 1);

    // The main camera again: no question.
    controller().calls.clear();
    bar.pressKiruMenuAction(bar.entryOf("doc-a"));
    // Still the two questions from before, so choosing the camera already in the main role asked
    // nothing.
    QCOMPARE(prompt->asked.size(), 2);
    QCOMPARE(controller().calls, (QStringList{"connect doc-a 0"}));

    // A camera in use here is only checked again; an entry of a camera that
    // is gone does nothing.
    controller().calls.clear();
    // Makes the camera report that it is in use here. Its entry is unchecked by hand, as a click
    // would do, and the bar has to check it again without connecting.
    third->occupied = true;
    bar.entryOf("doc-d")->setChecked(false);
    bar.pressKiruMenuAction(bar.entryOf("doc-d"));
    QVERIFY(bar.entryOf("doc-d")->isChecked());
    QAction stray(QStringLiteral("gone"));
    // No camera has this id, so the lookup in both menus must come to nothing.
    stray.setObjectName(QStringLiteral("nobody"));
    bar.pressKiruMenuAction(&stray);
    bar.pressWebMenuAction(&stray);
    QVERIFY(controller().calls.isEmpty());
}

void TestComparison::referencesAreGivenBack()
{
    // The bar is built and hears of its cameras while readiness is held back, so the references
    // are taken before the data manager reports ready.
    VelorDataManager::holdReadiness();
    auto bar = std::make_unique<UpperPanel>();
    bar->cameraDetected(cameras[0]);
    // Detecting the same camera twice must take one reference, since its removal gives back only
    // one.
    bar->cameraDetected(cameras[0]);
    QCOMPARE(cameras[0]->refs, 1);
    bar->cameraDetected(cameras[1]);
    bar->cameraRemoved(cameras[1]);
    QCOMPARE(cameras[1]->refs, 0);
    VelorDataManager::releaseReadiness();
    // Waits for the bar to deal with readiness. The camera detected earlier must be held
    // afterwards, and its count must still be 1 and not 2.
    QTRY_VERIFY(bar->holdsReference(cameras[0]));
    QCOMPARE(cameras[0]->refs, 1);
    bar->cameraDetected(cameras[2]);
    QCOMPARE(cameras[2]->refs, 1);
    // Deleting the bar gives back what it still holds, cameras 0 and 2. Camera 1 was given back on
    // removal, and a second release would show as -1.
    bar.reset();
    for (ModesFakeCamera* c : cameras)
        QCOMPARE(c->refs, 0);
}

QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
