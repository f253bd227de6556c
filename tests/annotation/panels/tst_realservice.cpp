// The panels against the real annotation service: undo/redo availability on
// the live bar, clearing and undoing, deleting the selection, and what the
// popups leave in the service.

#include "AnnoCtrlLineStyle.h"
#include "AnnoCtrlText.h"
#include "AnnotationBase.h"
#include "AnnotationBaseCtrl.h"
#include "AnnotationColor.h"
#include "AnnotationShape.h"
#include "CanvasFixture.h"

namespace {

// A surface of the real service, shown, made the active one.
struct LiveSurface
{
    LiveSurface()
        : widget(acquireAnnotationImpl()->allocateCanvasWidget(QSize(400, 300), nullptr, 0, false))
    {
        widget->show();
    }
    // The surface belongs to the service and is handed back here, so the widget pointer must not
    // be used once this object is gone. In the tests the bar is declared later and is therefore
    // destroyed first.
    ~LiveSurface() { acquireAnnotationImpl()->releaseCanvasWidget(widget); }
    bool empty() const { return acquireAnnotationImpl()->isCanvasEmpty(*widget); }
    // Drags through ten points, 8 right and 3 down at a time: from the default start at 40, 40 the
    // stroke ends at 112, 67.
    void drawStroke(QPointF from = {40, 40})
    {
        QList<QPointF> points;
        for (int i = 0; i < 10; ++i)
            points << from + QPointF(8 * i, 3 * i);
        Pointer(static_cast<QGraphicsView*>(widget)).drag(points);
    }
    QWidget* widget;
};

} // namespace

class TestRealService : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void liveBarShowsUndoAndRedo();
    void clearAllCanBeUndone();
    void liveClearAllClearsStoredSurface();
    void deleteKeyActsOnlyWithSelect();
    void popupsLeaveTheirSettings();
};

// Runs after each test function. The service is shared by all of them, so a state updater or undo
// steps left behind would reach into the next test, whose bar may expect undo to be disabled.
void TestRealService::cleanup()
{
    AnnotationIntf* service = acquireAnnotationImpl();
    service->setStateUpdater(nullptr);
    service->clearUndoStack();
}

void TestRealService::liveBarShowsUndoAndRedo()
{
    LiveSurface surface;
    AnnotationBaseCtrl bar;
    // Nothing has been drawn yet, so there is nothing to undo. After this the buttons must follow
    // the service without being refreshed by the test.
    QVERIFY(!bar.btnUndo->isEnabled());
    bar.change2Freehand();
    surface.drawStroke();
    QVERIFY(!surface.empty());
    QVERIFY(bar.btnUndo->isEnabled());
    QVERIFY(!bar.btnRedo->isEnabled());
    bar.btnUndo->click();
    QVERIFY(surface.empty());
    QVERIFY(!bar.btnUndo->isEnabled());
    QVERIFY(bar.btnRedo->isEnabled());
    bar.btnRedo->click();
    QVERIFY(!surface.empty());
}

void TestRealService::clearAllCanBeUndone()
{
    LiveSurface surface;
    AnnotationBase bar;
    bar.change2Freehand();
    surface.drawStroke();
    // With two strokes drawn, clearing has to remove everything and not just the last one.
    surface.drawStroke({60, 120});
    bar.btnRemoveAll->click();
    QVERIFY(surface.empty());
    // Clearing is not a tool: the bar stays on freehand, and a single undo brings content back.
    QCOMPARE(bar.currentTool, 1);
    bar.undo();
    QVERIFY(!surface.empty());
}

void TestRealService::liveClearAllClearsStoredSurface()
{
    LiveSurface live;
    AnnotationBaseCtrl bar;
    // The live bar keeps this surface for its clear button. Showing another surface later does not
    // change it.
    bar.setCtrlCanvasWidget(live.widget);
    bar.change2Freehand();
    live.drawStroke();
    LiveSurface other; // now the active surface
    bar.change2Freehand();
    other.drawStroke();
    // The second surface is the active one by now, but the click must clear the stored surface and
    // leave the active one alone.
    bar.btnRemoveAll->click();
    QVERIFY(live.empty());
    QVERIFY(!other.empty());
}

void TestRealService::deleteKeyActsOnlyWithSelect()
{
    LiveSurface surface;
    AnnotationBase bar;
    bar.change2Line();
    surface.drawStroke();
    bar.btnSelect->click();
    // Select the line by dragging a band over it.
    Pointer(static_cast<QGraphicsView*>(surface.widget)).drag({{5, 5}, {200, 120}, {300, 200}});
    // Leaving the select tool makes the delete call do nothing, even though a band has just been
    // drawn over the line.
    bar.change2Line();
    bar.deleteSelectedAnnotation();
    QVERIFY(!surface.empty());
    // Back in select mode the line is banded once more, from 5, 5 to 300, 200, which encloses it
    // fully. This time the same call removes it.
    bar.btnSelect->click();
    Pointer(static_cast<QGraphicsView*>(surface.widget)).drag({{5, 5}, {200, 120}, {300, 200}});
    bar.deleteSelectedAnnotation();
    QVERIFY(surface.empty());
}

void TestRealService::popupsLeaveTheirSettings()
{
    AnnotationIntf* service = acquireAnnotationImpl();
    // Both widths differ from 4, so the reset made when the line-style popup is built can be seen.
    // The dotted style must remain.
    service->setFreehandWidth(12);
    service->setLineWidth(8);
    service->setLineStyle(AnnotationIntf::StyleDotted);
    AnnotationBase bar;
    AnnoCtrlLineStyle lineStyle;
    QCOMPARE(service->getFreehandWidth(), 4u);
    QCOMPARE(service->getHighlighterWidth(), 4u);
    QCOMPARE(service->getLineWidth(), 4u);
    QCOMPARE(service->getLineStyle(), AnnotationIntf::StyleDotted);

    AnnotationShape shape;
    shape.setFirstLayerWidget(&bar);
    AnnotationColor colour;
    colour.setFirstLayerWidget(&bar);
    bar.change2Shape();
    // The filled pick comes before the colour, because the colour popup looks at the bar's fill
    // mode when clicked: blue then goes to outline and fill alike.
    shape.btnFillCircle->click();
    colour.btnBlue->click();
    QCOMPARE(service->getShape(), AnnotationIntf::ShapeCircle);
    QCOMPARE(service->getShapeColor(), QColor(Qt::blue));
    QCOMPARE(service->getShapeFillColor(), QColor(Qt::blue));
    // The outline pick switches the fill mode off, so green reaches the outline only and the fill
    // stays invalid.
    shape.btnDrawCircle->click();
    colour.btnGreen->click();
    QCOMPARE(service->getShapeColor(), QColor(Qt::green));
    QVERIFY(!service->getShapeFillColor().isValid());
    QCOMPARE(service->getShapeWidth(), 4u);

    // Building the live text popup sends 36 points to the service. Its size box follows only with
    // syncFontComboBox().
    AnnoCtrlText text;
    QCOMPARE(service->getFont().pointSize(), 36);
    text.syncFontComboBox();
    QCOMPARE(text.sizeComboBox->currentText(), QStringLiteral("36"));
}

QTEST_MAIN(TestRealService)
#include "tst_realservice.moc"
