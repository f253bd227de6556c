// The shared panel widgets: DetectionWidget's drag offsets and buttons,
// ClickLabel's clicks, BaseBehaviorPanel's silence on enter and leave.
#include "BaseBehaviorPanel.h"
#include "ClickLabel.h"
#include "DetectionWidget.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {
// Sends a mouse event with an explicit global position, so the offsets do
// not depend on where the window manager put the widget.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint local, QPoint global,
               Qt::MouseButtons buttons)
{
    // For a move, button is NoButton and buttons tells what is held. sendEvent delivers
    // synchronously and does not take ownership, so the event can live on the stack and callers
    // can read their spies straight away.
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}

class TestSharedWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Offsets count from the press, not from the previous move. With the press at global (105,
    // 205), the move to (125, 215) must report (20, 10); measured from the move before, it would
    // be (16, 13).
    void detectionReportsOffsetsFromThePress()
    {
        DetectionWidget sensor;
        sensor.resize(50, 50);
        QSignalSpy clicked(&sensor, &DetectionWidget::mouseLeftClicked);
        QSignalSpy dragged(&sensor, &DetectionWidget::mouseDragWidget);
        QSignalSpy released(&sensor, &DetectionWidget::mouseLeftRelease);

        // Moves before any press report nothing.
        sendMouse(&sensor, QEvent::MouseMove, Qt::NoButton, {5, 5}, {105, 205}, Qt::NoButton);
        QCOMPARE(dragged.count(), 0);

        sendMouse(&sensor, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5}, {105, 205}, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // Here local and global positions both give (4, -3). The next move separates them: its
        // local position would give (-5, -5).
        sendMouse(&sensor, QEvent::MouseMove, Qt::NoButton, {9, 2}, {109, 202}, Qt::LeftButton);
        // The window moved under the pointer: the local position changes, the
        // global offset is what counts.
        sendMouse(&sensor, QEvent::MouseMove, Qt::NoButton, {0, 0}, {125, 215}, Qt::LeftButton);
        QCOMPARE(dragged.count(), 2);
        // The first index picks the emission, the second its argument.
        QCOMPARE(dragged.at(0).at(0).toPoint(), QPoint(4, -3));
        QCOMPARE(dragged.at(1).at(0).toPoint(), QPoint(20, 10));

        sendMouse(&sensor, QEvent::MouseButtonRelease, Qt::LeftButton, {0, 0}, {125, 215}, Qt::NoButton);
        QCOMPARE(released.count(), 1);
        // The release ends the drag, so this move must leave the count at 2.
        sendMouse(&sensor, QEvent::MouseMove, Qt::NoButton, {1, 1}, {130, 220}, Qt::NoButton);
        QCOMPARE(dragged.count(), 2);
    }

    void detectionIgnoresOtherButtons()
    {
        DetectionWidget sensor;
        QSignalSpy clicked(&sensor, &DetectionWidget::mouseLeftClicked);
        QSignalSpy dragged(&sensor, &DetectionWidget::mouseDragWidget);
        QSignalSpy released(&sensor, &DetectionWidget::mouseLeftRelease);
        sendMouse(&sensor, QEvent::MouseButtonPress, Qt::RightButton, {5, 5}, {5, 5}, Qt::RightButton);
        // A held button is not enough for a drag: it has to begin with a left press.
        sendMouse(&sensor, QEvent::MouseMove, Qt::NoButton, {8, 8}, {8, 8}, Qt::RightButton);
        sendMouse(&sensor, QEvent::MouseButtonRelease, Qt::RightButton, {8, 8}, {8, 8}, Qt::NoButton);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(dragged.count(), 0);
        QCOMPARE(released.count(), 0);
    }

    void detectionReportsEnterAndLeave()
    {
        DetectionWidget sensor;
        QSignalSpy entered(&sensor, &DetectionWidget::mouseEnterWidget);
        QSignalSpy left(&sensor, &DetectionWidget::mouseLeaveWidget);
        // The three points are the local, scene and global positions. Sending the event directly
        // needs neither a real pointer nor a visible widget.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&sensor, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&sensor, &leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
    }

    void clickLabelClicksOnAnyButton_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(5, 5);
        QTest::newRow("right inside") << Qt::RightButton << QPoint(5, 5);
        QTest::newRow("middle inside") << Qt::MiddleButton << QPoint(5, 5);
        // The label is 40x20, so (500, 500) lies far outside it; the click is still expected,
        // unlike with an ordinary push button.
        QTest::newRow("left released outside") << Qt::LeftButton << QPoint(500, 500);
    }
    void clickLabelClicksOnAnyButton()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        ClickLabel label;
        label.resize(40, 20);
        label.show();
        // show() only asks for the window; this waits until it is really on screen before input is
        // simulated.
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QSignalSpy clicked(&label, &ClickLabel::clicked);
        QTest::mousePress(&label, button, Qt::NoModifier, QPoint(5, 5));
        // A press alone reports nothing. The click comes with the release, exactly once for the
        // pair.
        QCOMPARE(clicked.count(), 0);
        QTest::mouseRelease(&label, button, Qt::NoModifier, releaseAt);
        QCOMPARE(clicked.count(), 1);
    }

    // The same two events make DetectionWidget emit once each; the panel has matching signals but
    // must stay silent. Code that connects to them cannot count on being called for these events.
    void panelEmitsNothingOnEnterOrLeave()
    {
        BaseBehaviorPanel panel;
        QSignalSpy entered(&panel, &BaseBehaviorPanel::enterPanel);
        QSignalSpy left(&panel, &BaseBehaviorPanel::leavePanel);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&panel, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&panel, &leave);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(left.count(), 0);
    }
};

QTEST_MAIN(TestSharedWidgets)
#include "tst_sharedwidgets.moc"
