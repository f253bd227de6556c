// The popup holders and tool-bar frames of the comparison screen and the
// whiteboard: pages, sizes, the leave delay and the frame's painting.

#include "FakeAnnotation.h"
#include "FirstLayer.h"
#include "PanelFixtures.h"
#include "SecondLayer.h"
#include "WbFirstLayer.h"
#include "WbSecondLayer.h"

#include <QElapsedTimer>
#include <QEnterEvent>
#include <QSignalSpy>

namespace {

// A holder of either screen tied to its bar, over one fake service.
struct HolderRig
{
    // Takes "comparison" or "whiteboard" only. Another name would land in the else branch, where
    // static_cast makes no check that makeBar() really built a WbAnnotationBase.
    explicit HolderRig(const QString& family)
        : bar(makeBar(family, &service))
    {
        if (family == QLatin1String("comparison")) {
            auto* h = new SecondLayer(nullptr, &service);
            h->setAnnoBase(static_cast<AnnotationBase*>(bar.get()));
            holder.reset(h);
        } else {
            auto* h = new WbSecondLayer(nullptr, &service);
            h->setAnnoBase(static_cast<WbAnnotationBase*>(bar.get()));
            holder.reset(h);
        }
        // Away from the pointer, which Qt would otherwise report as
        // entering the holder when the size list closes.
        holder->move(400, 400);
        // A child widget counts as visible only while its parents are shown, so without this call
        // visiblePages() would stay empty whatever page is chosen.
        holder->show();
        // Drops what was recorded while the bar and the holder were built, so a test compares only
        // the calls it causes itself.
        service.calls.clear();
    }
    // The tests count the pages as 0 colour, 1 shape, 2 text and 3 line style. The cast also lets
    // them pass numbers beyond these.
    QWidget* page(int index) const { return holder->getWidget(PopupHolder::WIDGET_INDEX(index)); }
    QList<QWidget*> visiblePages() const
    {
        QList<QWidget*> shown;
        for (int i = 0; i < 4; ++i) {
            if (page(i)->isVisible())
                shown << page(i);
        }
        return shown;
    }

    // The order of these members matters. The service must exist before the bar's initialiser
    // takes its address, and since destruction runs backwards, the holder goes first, then the
    // bar, then the service they point to.
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar;
    std::unique_ptr<PopupHolder> holder;
};

// Delivers the event straight to the widget, so no real pointer is needed. sendEvent() is
// synchronous: the handler has run when this returns.
void enter(QWidget* w)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &event);
}

void leave(QWidget* w)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestHolder : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void pageOutsideRangeShowsLastAgain();
    void shapeAndTextPagesSyncWithService();
    void holdersTieTheirPopupsToTheBar();
    void shiftXReachesLineStylePopup();
    void leaveDelay();
    void framePaintsWholeArea();
};

void TestHolder::pages_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The four steps 0 to 3, 3 to 2, 2 to 1 and 1 to 0 make each page once the one being replaced
    // and once the one replacing it.
    for (const char* f : {"comparison", "whiteboard"}) {
        QTest::addRow("%s colour then line style", f) << f << 0 << 3;
        QTest::addRow("%s line style then text", f) << f << 3 << 2;
        QTest::addRow("%s text then shape", f) << f << 2 << 1;
        QTest::addRow("%s shape then colour", f) << f << 1 << 0;
    }
}

void TestHolder::pages()
{
    QFETCH(QString, family);
    QFETCH(int, first);
    QFETCH(int, second);
    HolderRig rig(family);
    // Before a choice the holder shows no page, has a size of its own and may be hidden at once.
    // Choosing a page takes readyToHide back.
    QCOMPARE(rig.visiblePages(), QList<QWidget*>());
    QCOMPARE(rig.holder->size(), QSize(400, 46));
    QVERIFY(rig.holder->readyToHide);
    rig.holder->setWidgetIndex(PopupHolder::WIDGET_INDEX(first));
    QVERIFY(!rig.holder->readyToHide);
    rig.holder->setWidgetIndex(PopupHolder::WIDGET_INDEX(second));
    QWidget* shown = rig.page(second);
    // Comparing the whole list also proves that the first page was hidden again. The holder then
    // shrinks or grows to the new page, which sits at its top left corner.
    QCOMPARE(rig.visiblePages(), QList<QWidget*>{shown});
    QCOMPARE(rig.holder->size(), shown->size());
    QCOMPARE(shown->geometry(), QRect(QPoint(0, 0), shown->size()));
}

// Index 5 lies past the last page, 3. getWidget() answers null for it, and setWidgetIndex() falls
// back to the page chosen before, if there was one.
void TestHolder::pageOutsideRangeShowsLastAgain()
{
    HolderRig rig("comparison");
    QCOMPARE(rig.holder->getWidget(PopupHolder::WIDGET_INDEX(5)), nullptr);
    rig.holder->setWidgetIndex(PopupHolder::WIDGET_INDEX(5)); // nothing chosen yet
    QCOMPARE(rig.visiblePages(), QList<QWidget*>());
    rig.holder->setWidgetIndex(PopupHolder::COLOR_WIDGET);
    rig.holder->setWidgetIndex(PopupHolder::WIDGET_INDEX(5));
    QCOMPARE(rig.visiblePages(), QList<QWidget*>{rig.page(0)});
    QCOMPARE(rig.holder->size(), rig.page(0)->size());
}

void TestHolder::shapeAndTextPagesSyncWithService()
{
    HolderRig rig("whiteboard");
    rig.holder->setWidgetIndex(PopupHolder::SHAPE_WIDGET);
    // The shape tool is active as soon as the shape page opens.
    QCOMPARE(rig.service.take(),
             (QStringList{"switchToShapeCreator", "setShape(2)", "setShapeWidth(4)", "setShapeFillColor(invalid)"}));
    // Writing the fake's font directly is not logged. Opening the text page reads 48 from it,
    // moves the size box there, and that change goes back to the service as the one call expected
    // below.
    rig.service.font.setPointSize(48);
    rig.holder->setWidgetIndex(PopupHolder::TEXT_WIDGET);
    QCOMPARE(rig.page(2)->findChild<SizeComboBox*>("sizeComboBox")->currentText(), QStringLiteral("48"));
    QCOMPARE(rig.service.take(), QStringList{"setFontPointSize(48)"});
}

void TestHolder::holdersTieTheirPopupsToTheBar()
{
    for (const char* family : {"comparison", "whiteboard"}) {
        HolderRig rig(family);
        // These values reach the popups only through the bar: change2Freehand() must make the
        // colour page show black and the line-style page show width 12 as btnLarge.
        rig.service.freehandColor = Qt::black;
        rig.service.freehandWidth = 12;
        rig.bar->change2Freehand();
        QCOMPARE(checkedButtons(rig.page(0)), QStringList{"btnBlack"});
        QCOMPARE(checkedButtons(rig.page(3)), (QStringList{"btnLarge", "btnNormalLine"}));
        // The tie also works the other way: a filled shape picked in the popup sets the fill mode
        // kept by the bar.
        rig.page(1)->findChild<QAbstractButton*>("btnFillOval")->click();
        QCOMPARE(rig.bar->shapeFillMode, 1);
    }
}

void TestHolder::shiftXReachesLineStylePopup()
{
    HolderRig rig("comparison");
    // Only the forwarding is checked here: the number given to the holder must arrive unchanged in
    // the popup on page 3.
    rig.holder->setShiftX(37);
    QCOMPARE(static_cast<LineStylePopup*>(rig.page(3))->shiftX, 37);
}

void TestHolder::leaveDelay()
{
    // Three holders at once, so the test waits for the delay only twice:
    // one the pointer never enters, one it enters and stays in, one whose
    // text popup has its size list open.
    HolderRig untouched("comparison");
    HolderRig entered("whiteboard");
    HolderRig listOpen("comparison");
    // The spies are attached before a page opens, because opening one already starts the delay and
    // an earlier signal would go uncounted.
    QSignalSpy untouchedSpy(untouched.holder.get(), &PopupHolder::mouseLeaveTimeOut);
    QSignalSpy enteredSpy(entered.holder.get(), &PopupHolder::mouseLeaveTimeOut);
    QSignalSpy listSpy(listOpen.holder.get(), &PopupHolder::mouseLeaveTimeOut);
    QElapsedTimer clock;
    clock.start();
    // This holder gets neither an enter nor a leave, yet it must time out: opening the page alone
    // arms the delay.
    untouched.holder->setWidgetIndex(PopupHolder::COLOR_WIDGET);
    entered.holder->setWidgetIndex(PopupHolder::LINESTYLE_WIDGET);
    // The delay was armed one line above, so entering has to stop it. Otherwise enteredSpy would
    // count a signal below.
    enter(entered.holder.get());
    listOpen.holder->setWidgetIndex(PopupHolder::TEXT_WIDGET);
    auto* sizeBox = listOpen.page(2)->findChild<SizeComboBox*>("sizeComboBox");
    sizeBox->showPopup();
    // The pointer moving into the list leaves the holder.
    leave(listOpen.holder.get());

    QVERIFY(untouchedSpy.wait(PopupHolder::LeaveDelayMs + 2000));
    // Timers may fire somewhat early, so a fifth is allowed: a delay of 1000 ms would pass from
    // 800 ms on. The clock started before the page opened and so covers the whole delay.
    QVERIFY2(clock.elapsed() >= PopupHolder::LeaveDelayMs * 8 / 10, "the delay ran out early");
    QVERIFY(untouched.holder->readyToHide);
    // Lets other expiries due at about the same moment arrive, so that a wrong signal from the
    // entered holder is seen by the next check.
    QCoreApplication::processEvents();
    QCOMPARE(enteredSpy.count(), 0);
    QVERIFY(!entered.holder->readyToHide);

    // The open list re-arms the delay instead of signalling.
    QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > PopupHolder::LeaveDelayMs + 300, PopupHolder::LeaveDelayMs);
    QCOMPARE(listSpy.count(), 0);
    QVERIFY(!listOpen.holder->readyToHide);

    // Once the list closes, the next expiry signals; the pointer leaving
    // the entered holder starts its delay.
    sizeBox->hidePopup();
    leave(entered.holder.get());
    QTRY_COMPARE_WITH_TIMEOUT(enteredSpy.count(), 1, PopupHolder::LeaveDelayMs + 2000);
    QTRY_COMPARE_WITH_TIMEOUT(listSpy.count(), 1, PopupHolder::LeaveDelayMs + 2000);
    QTRY_COMPARE_WITH_TIMEOUT(enteredSpy.count(), 1, PopupHolder::LeaveDelayMs + 2000);
    QVERIFY(listOpen.holder->readyToHide && entered.holder->readyToHide);
    // Seen at the end, after at least one more delay has passed: a holder signals once and does
    // not repeat by itself.
    QCOMPARE(untouchedSpy.count(), 1);
}

void TestHolder::framePaintsWholeArea()
{
    FirstLayer comparison;
    WbFirstLayer whiteboard;
    QCOMPARE(comparison.size(), QSize(488, 44));
    QCOMPARE(comparison.objectName(), QStringLiteral("FirstLayer"));
    QCOMPARE(whiteboard.objectName(), QStringLiteral("WbFirstLayer"));
    for (QWidget* frame : {static_cast<QWidget*>(&comparison), static_cast<QWidget*>(&whiteboard)}) {
        // A size other than the default 488 by 44 shows that the painting follows the widget. The
        // last column is then 299 and the last row 59, which the points below touch.
        frame->resize(300, 60);
        QImage image(frame->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Empty render flags leave out the window background and the children, so the pixels come
        // from the frame's own painting. On the transparent image, an alpha of 255 means the frame
        // covered that point.
        frame->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        for (QPoint p : {QPoint(0, 0), QPoint(299, 30), QPoint(150, 59)})
            QCOMPARE(qAlpha(image.pixel(p)), 255);
        // A dark bar with a lighter edge along its top.
        QVERIFY(qGray(image.pixel(150, 30)) < 60);
        QVERIFY(qGray(image.pixel(150, 0)) > qGray(image.pixel(150, 30)));
    }
}

QTEST_MAIN(TestHolder)
#include "tst_holder.moc"
