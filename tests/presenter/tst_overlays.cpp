// The spotlight and visor modules and their overlays in a window: counted
// modules and their widget lists, shown and hidden signals before the change
// and relayed from the overlay's own close button, the spotlight's shapes,
// transparency menu and mask, clicks that reach the widget underneath
// through the hole, the visor's drags and its pass-through outside the
// sheet, zoom while hidden, and snapshots.
#include "LiveviewFakes.h"
#include "ModulePattern.h"
#include "SpotlightImpl.h"
#include "SpotlightWidget.h"
#include "VisorImpl.h"
#include "VisorWidget.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Records the mouse events it receives, in its own coordinates.
class Recorder : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QPair<QEvent::Type, QPoint>> events;

protected:
    void mousePressEvent(QMouseEvent* e) override { events.append({e->type(), e->position().toPoint()}); }
    void mouseMoveEvent(QMouseEvent* e) override { events.append({e->type(), e->position().toPoint()}); }
    void mouseReleaseEvent(QMouseEvent* e) override { events.append({e->type(), e->position().toPoint()}); }
};

void send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

void drag(QWidget* on, QPoint from, QPoint to, int steps = 10)
{
    send(on, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        send(on, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
    send(on, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
}

class OverlaysTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void modulesAreCounted();
    void shownAndHiddenComeFirstAndFromTheSender();

    void spotlightMaskLetsTheHoleThrough();
    void spotlightPassesAClickBeforeItsMask();
    void spotlightShapesAndTransparency();
    void spotlightIgnoresZoomWhileHidden();

    void visorDragsAlongOneAxis();
    void visorSnapshotIsGreyWhereCovered();

private:
    void makeWindow();
    template <class Widget>
    void settle(Widget* overlay);

    std::unique_ptr<QWidget> window;
    Recorder* under = nullptr;
    SpotlightIntf* spotlight = nullptr;
    VisorIntf* visor = nullptr;
    SpotlightWidget* spot = nullptr;
    VisorWidget* sheet = nullptr;
};

void OverlaysTest::init()
{
    spotlight = acquireSpotlightImpl();
    visor = acquireVisorImpl();
}

void OverlaysTest::cleanup()
{
    if (spot)
        spotlight->releaseSpotlightWidget(spot);
    if (sheet)
        visor->releaseVisorWidget(sheet);
    spot = nullptr;
    sheet = nullptr;
    window.reset();
    spotlight->release();
    visor->release();
    QVERIFY(!ModuleInstance<SpotlightImpl>::instance());
    QVERIFY(!ModuleInstance<VisorImpl>::instance());
}

void OverlaysTest::makeWindow()
{
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    under = new Recorder(window.get());
    under->setGeometry(0, 0, 800, 600);
    spot = qobject_cast<SpotlightWidget*>(spotlight->allocateSpotlightWidget(window.get()));
    sheet = qobject_cast<VisorWidget*>(visor->allocateVisorWidget(window.get()));
    QVERIFY(spot && sheet);
    for (QWidget* w : {static_cast<QWidget*>(spot), static_cast<QWidget*>(sheet)}) {
        w->setGeometry(0, 0, 800, 600);
        w->hide();
    }
    spotlight->updateVisionRect(spot, QRect(0, 0, 800, 600), QRect(0, 0, 800, 600));
    visor->updateVisionRect(sheet, QRect(0, 0, 800, 600), QRect(0, 0, 800, 600));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

template <class Widget>
void OverlaysTest::settle(Widget* overlay)
{
    QTRY_VERIFY(!overlay->model().needsInit);
    overlay->setNewMaskSlot();
    QVERIFY(!overlay->mask().isEmpty());
}

void OverlaysTest::modulesAreCounted()
{
    // init() holds one use of each.
    SpotlightIntf* again = acquireSpotlightImpl();
    QCOMPARE(again, spotlight);
    QCOMPARE(ModuleInstance<SpotlightImpl>::useCount(), 2);
    again->release();
    QCOMPARE(ModuleInstance<SpotlightImpl>::instance(), spotlight);

    QWidget parent;
    QWidget* overlay = spotlight->allocateSpotlightWidget(&parent);
    auto* module = static_cast<SpotlightImpl*>(spotlight);
    QCOMPARE(module->widgets().size(), 1);
    spotlight->releaseSpotlightWidget(nullptr);
    QCOMPARE(module->widgets().size(), 1);
    QPointer<QWidget> guard = overlay;
    spotlight->releaseSpotlightWidget(overlay);
    QVERIFY(!guard);
    QVERIFY(module->widgets().isEmpty());

    // The last release deletes the module; the next acquire makes a new one.
    spotlight->release();
    QVERIFY(!ModuleInstance<SpotlightImpl>::instance());
    spotlight = acquireSpotlightImpl();
    QCOMPARE(ModuleInstance<SpotlightImpl>::useCount(), 1);
    QVERIFY(static_cast<SpotlightImpl*>(spotlight)->widgets().isEmpty());
}

void OverlaysTest::shownAndHiddenComeFirstAndFromTheSender()
{
    QWidget parent;
    QWidget* first = spotlight->allocateSpotlightWidget(&parent);
    QWidget* second = spotlight->allocateSpotlightWidget(&parent);
    spotlight->hideSpotlightWidget(first);
    spotlight->hideSpotlightWidget(second);
    QVERIFY(!spotlight->isSpotlightWidgetShowed(second));
    QList<bool> hiddenAtSignal;
    QList<QWidget*> hiddenOnes;
    connect(spotlight, &SpotlightIntf::spotlightWidgetHidden, this, [&](QWidget* w) {
        hiddenOnes << w;
        hiddenAtSignal << (w ? w->isHidden() : true);
    });
    spotlight->showSpotlightWidget(second);
    QVERIFY(spotlight->isSpotlightWidgetShowed(second));
    spotlight->hideSpotlightWidget(second);
    QCOMPARE(hiddenOnes, QList<QWidget*>{second});
    QCOMPARE(hiddenAtSignal, QList<bool>{false});

    // Closed from its own button: relayed for the overlay that was closed.
    spotlight->showSpotlightWidget(second);
    qobject_cast<SpotlightWidget*>(second)->closeButton()->click();
    QVERIFY(second->isHidden());
    QCOMPARE(hiddenOnes.last(), second);

    // The visor's module relays the same way.
    QWidget* sheetOverlay = visor->allocateVisorWidget(&parent);
    QSignalSpy visorHidden(visor, &VisorIntf::visorWidgetHidden);
    QSignalSpy saved(qobject_cast<VisorWidget*>(sheetOverlay), &VisorWidget::saveVisorProperty);
    visor->showVisorWidget(sheetOverlay);
    qobject_cast<VisorWidget*>(sheetOverlay)->closeButton()->click();
    QCOMPARE(visorHidden.size(), 1);
    QCOMPARE(visorHidden.first().first().value<QWidget*>(), sheetOverlay);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().at(2).toInt(), 100);
    spotlight->releaseSpotlightWidget(first);
    spotlight->releaseSpotlightWidget(second);
    visor->releaseVisorWidget(sheetOverlay);
}

void OverlaysTest::spotlightMaskLetsTheHoleThrough()
{
    makeWindow();
    spotlight->resetSpotlightArgument(spot);
    spotlight->showSpotlightWidget(spot);
    settle(spot);
    const QRegion mask = spot->mask();
    QVERIFY(mask.contains(QPoint(20, 20)));
    QVERIFY(!mask.contains(QPoint(400, 300)));

    // A click in the hole is the canvas's, with its release; one on the
    // grey cover is not.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(420, 310));
    QCOMPARE(under->events.size(), 2);
    QCOMPARE(under->events.first(), qMakePair(QEvent::MouseButtonPress, QPoint(420, 310)));
    under->events.clear();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
    QVERIFY(under->events.isEmpty());
}

void OverlaysTest::spotlightPassesAClickBeforeItsMask()
{
    makeWindow();
    spotlight->showSpotlightWidget(spot);
    QTRY_VERIFY(!spot->model().needsInit);
    spot->clearMask();
    // The press reached the overlay in its hole: it goes on, with the drag.
    drag(spot, QPoint(380, 290), QPoint(390, 295), 2);
    QTRY_COMPARE(under->events.size(), 4);
    QCOMPARE(under->events.first(), qMakePair(QEvent::MouseButtonPress, QPoint(380, 290)));
    QCOMPARE(under->events.last(), qMakePair(QEvent::MouseButtonRelease, QPoint(390, 295)));
    QVERIFY(!spot->forwardTarget());
    QCOMPARE(spot->model().centre, QPointF(400, 300));

    // A drag on the cover moves the hole, and the mask comes back after it.
    under->events.clear();
    spot->clearMask();
    drag(spot, QPoint(100, 100), QPoint(150, 120));
    QCOMPARE(spot->model().centre, QPointF(450, 320));
    QCOMPARE(spot->model().relativeCentre, QPointF(450, 320));
    QTRY_VERIFY(!spot->mask().isEmpty());
    QVERIFY(under->events.isEmpty());
}

void OverlaysTest::spotlightShapesAndTransparency()
{
    makeWindow();
    spotlight->showSpotlightWidget(spot);
    settle(spot);
    QCOMPARE(spot->menu()->actions().size(), 7); // three shapes, separator, three choices
    QVERIFY(spot->circleAction()->isChecked());
    QVERIFY(spot->notTransparentAction()->isChecked());

    spot->triangleAction()->trigger();
    QCOMPARE(spot->model().shape, SpotlightIntf::ShapeTriangle);
    QVERIFY(spot->mask().isEmpty());
    spot->rectangleAction()->trigger();
    QCOMPARE(spot->model().shape, SpotlightIntf::ShapeRectangle);

    // The cover's opacity follows the menu; the snapshot shows it.
    const QList<QPair<QAction*, int>> choices = {{spot->semiTransparentAction(), 178},
                                                 {spot->transparentAction(), 25},
                                                 {spot->notTransparentAction(), 255}};
    for (const auto& [action, alpha] : choices) {
        action->trigger();
        const QImage shot = spotlight->snapshot(spot, false, 800.0f / 600.0f);
        QCOMPARE(shot.size(), QSize(800, 600));
        QVERIFY2(qAbs(qAlpha(shot.pixel(20, 300)) - alpha) <= 1, qPrintable(QString::number(qAlpha(shot.pixel(20, 300)))));
        QCOMPARE(qAlpha(shot.pixel(400, 300)), 0);
    }

    // A change of display mode makes a new default hole, opaque and checked so.
    spot->semiTransparentAction()->trigger();
    spotlight->setResizeMode(spot, true);
    QTRY_VERIFY(!spot->model().needsInit);
    QCOMPARE(spot->model().opacity, 1.0);
    QVERIFY(spot->notTransparentAction()->isChecked());
    QVERIFY(spot->circleAction()->isChecked());
}

void OverlaysTest::spotlightIgnoresZoomWhileHidden()
{
    makeWindow();
    spotlight->zoom(spot, 2.0);
    QCOMPARE(spot->model().zoomFactor, 1.0);
    spotlight->showSpotlightWidget(spot);
    spotlight->zoom(spot, 0.0);
    QCOMPARE(spot->model().zoomFactor, 1.0);
    spotlight->zoom(spot, 2.0);
    QCOMPARE(spot->model().zoomFactor, 2.0);
    QVERIFY(spot->mask().isEmpty());
    QTRY_VERIFY(!spot->mask().isEmpty());
}

void OverlaysTest::visorDragsAlongOneAxis()
{
    makeWindow();
    visor->resetVisorArguments(sheet);
    visor->showVisorWidget(sheet);
    settle(sheet);
    // The first paint places the button one pixel further right; the
    // steady place is the one every later paint keeps.
    sheet->repaint();
    QCOMPARE(sheet->sheetRect(), QRect(0, 0, 800, 600));
    QCOMPARE(sheet->propertyButton()->pos(), QPoint(760, 0));

    QSignalSpy saved(sheet, &VisorWidget::saveVisorProperty);
    // Mostly to the right: the sheet's edge moves sideways only.
    drag(sheet, QPoint(300, 300), QPoint(500, 340));
    QTRY_COMPARE(sheet->sheetRect(), QRect(200, 0, 600, 600));
    QCOMPARE(saved.size(), 1);
    QTRY_VERIFY(!sheet->mask().isEmpty());

    // Outside the sheet a click is the canvas's.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(100, 300));
    QCOMPARE(under->events.size(), 2);
    under->events.clear();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(500, 300));
    QVERIFY(under->events.isEmpty());

    sheet->semiTransparentAction()->trigger();
    QCOMPARE(saved.last().at(2).toInt(), 70);
}

void OverlaysTest::visorSnapshotIsGreyWhereCovered()
{
    makeWindow();
    visor->resetVisorArguments(sheet);
    visor->showVisorWidget(sheet);
    settle(sheet);
    // What a capture lays over the picture is the sheet alone: the visor's
    // buttons, shown on the sheet, are not in it.
    sheet->repaint();
    QVERIFY(sheet->propertyButton()->isVisible());
    const QImage whole = visor->snapshot(sheet, false, 800.0f / 600.0f);
    QCOMPARE(whole.size(), QSize(800, 600));
    for (QWidget* button : sheet->findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        const QRect r = button->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(whole.pixel(x, y) == QColor(150, 150, 150).rgba(),
                         qPrintable(QStringLiteral("the snapshot holds a button at %1, %2").arg(x).arg(y)));
    }
    drag(sheet, QPoint(300, 300), QPoint(300, 500));
    QTRY_COMPARE(sheet->sheetRect(), QRect(0, 200, 800, 400));
    const QImage shot = visor->snapshot(sheet, false, 800.0f / 600.0f);
    QCOMPARE(shot.size(), QSize(800, 600));
    QCOMPARE(qAlpha(shot.pixel(100, 100)), 0);
    QCOMPARE(shot.pixel(100, 400), QColor(150, 150, 150).rgba());
    // Over a region wider than the widget the sheet runs on to its edges.
    visor->updateVisionRect(sheet, QRect(100, 0, 600, 600), QRect(0, 0, 800, 600));
    const QImage wide = visor->snapshot(sheet, true, 16.0f / 9.0f);
    QVERIFY(wide.width() > 600);
    QCOMPARE(wide.pixel(1, wide.height() - 1), QColor(150, 150, 150).rgba());
}

QTEST_MAIN(OverlaysTest)
#include "tst_overlays.moc"
