// The three annotation tool bars over a fake service: state after
// construction, the tool slots, select, clearing, undo/redo, the live bar's
// own operations and retranslation.

#include "FakeAnnotation.h"
#include "PanelFixtures.h"

#include <QSignalSpy>
#include <QTranslator>

namespace {

// Translates every non-empty text to "[context] text".
class MarkingTranslator : public QTranslator
{
public:
    // Puts the lookup context in front of the text, so a test can tell which class asked for it:
    // context "AnnotationBase" with source "Eraser" gives "[AnnotationBase] Eraser". The
    // disambiguation text and the plural count play no part.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Without this, an empty text would come out as a bare "[context] " and buttons without a
        // caption would seem to have gained one.
        if (!source || !*source)
            return {};
        return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() does not take
    // an empty one for a working translator. This one computes its texts, so it has to answer
    // false.
    bool isEmpty() const override { return false; }
};

// Counts the leave events each watched widget receives.
class LeaveCounter : public QObject
{
public:
    // A widget gets an entry with its first leave event, so size() is the number of widgets
    // reached and value() answers 0 for a widget that got none.
    QHash<QObject*, int> leaves;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Other event types pass uncounted. The false below lets the event travel on to the
        // widget, so watching does not change how the button behaves.
        if (event->type() == QEvent::Leave)
            ++leaves[watched];
        return false;
    }
};

// Turns the recorded signals into tool numbers in the order of emission, so one comparison checks
// the number of signals, their order and their values. It reads the first argument, so the watched
// signal must have one.
QList<int> emitted(const QSignalSpy& spy)
{
    QList<int> tools;
    for (const QList<QVariant>& args : spy)
        tools << args.at(0).toInt();
    return tools;
}

} // namespace

class TestToolBars : public QObject
{
    Q_OBJECT
private slots:
    void newBar_data();
    void newBar();
    void registersAfterDisablingUndo();
    void toolSlots_data();
    void toolSlots();
    void selectAnn_data();
    void selectAnn();
    void deleteSelectedOnlyWithSelect();
    void clearUndoRedo_data();
    void clearUndoRedo();
    void liveClearAllPrefersStoredSurface();
    void iniPanel_data();
    void iniPanel();
    void liveRegisterTakesDisplayBack();
    void fullScreenRecordingFollowsCamera();
    void macOpenUrlPatchLeavesEachButtonOnce();
    void updateStringRetranslatesInFamilyContext_data();
    void updateStringRetranslatesInFamilyContext();
};

// The live bar differs from the two others in each column but the hand: fewer buttons, no shared
// style sheet, and one service call, because it registers itself as state updater while it is
// constructed.
void TestToolBars::newBar_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("handShown");
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QStringList>("serviceCalls");
    QTest::newRow("comparison") << "comparison" << 15 << true << true << QStringList();
    QTest::newRow("whiteboard") << "whiteboard" << 15 << false << true << QStringList();
    QTest::newRow("live") << "live" << 12 << false << false << QStringList{"setStateUpdater"};
}

void TestToolBars::newBar()
{
    QFETCH(QString, family);
    QFETCH(int, buttons);
    QFETCH(bool, handShown);
    QFETCH(bool, sheet);
    QFETCH(QStringList, serviceCalls);
    FakeAnnotation service;
    // The bar is declared after the service and is therefore destroyed first, so the service
    // outlives the bar that points to it.
    std::unique_ptr<AnnotationToolBar> bar(makeBar(family, &service));
    // isVisible() answers false for children of a window that was not shown, so the check of the
    // hand button below needs this.
    bar->show();

    QCOMPARE(bar->currentTool, 0);
    QCOMPARE(bar->shapeFillMode, 0);
    QCOMPARE(bar->findChildren<QAbstractButton*>().size(), buttons);
    QCOMPARE(checkedButtons(bar.get()), QStringList());
    QVERIFY(!button(bar.get(), "btnUndo")->isEnabled());
    QVERIFY(!button(bar.get(), "btnRedo")->isEnabled());
    QVERIFY(button(bar.get(), "btnColor")->isEnabled());
    QVERIFY(button(bar.get(), "btnLineStyle")->isEnabled());
    // Looked up directly because the button may be missing as well as hidden. The null test in
    // front of isVisible() lets both cases count as "not shown".
    auto* hand = bar->findChild<QAbstractButton*>("btnHand");
    QCOMPARE(hand && hand->isVisible(), handShown);
    QCOMPARE(bar->styleSheet() == QLatin1String(toolBtnStyleSheet), sheet);
    QCOMPARE(service.calls, serviceCalls);
}

void TestToolBars::registersAfterDisablingUndo()
{
    // The service reports at registration that undo is possible: the live
    // bar shows it, the screens' bars (not registered) stay disabled.
    FakeAnnotation service;
    // Has to be set before the live bar exists, since the state is reported during the
    // registration in its constructor.
    service.undoAvailable = true;
    AnnotationBaseCtrl live(nullptr, &service);
    // The cast brings both sides to the interface type that the service stores; QCOMPARE needs
    // equal types, and the interface part of the bar may lie at another address than the bar
    // itself.
    QCOMPARE(service.updater, static_cast<UpdateAnnoStateIntf*>(&live));
    QVERIFY(live.btnUndo->isEnabled());
    QVERIFY(!live.btnRedo->isEnabled());
    AnnotationBase comparison(nullptr, &service);
    QVERIFY(!comparison.btnUndo->isEnabled());
    // Constructing a second bar on the same service must not push the live bar out of its
    // registration.
    QCOMPARE(service.updater, static_cast<UpdateAnnoStateIntf*>(&live));
}

void TestToolBars::toolSlots_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("colorOn");
    QTest::addColumn<bool>("lineStyleOn");
    struct Row
    {
        const char* button;
        int tool;
        // Null means that choosing the tool makes no service call, as for btnShape: its number 5
        // is announced and stored, but the expected call list is empty.
        const char* call;
        bool color, lineStyle;
    };
    const Row rows[] = {
        {"btnFreehand", 1, "switchToFreehand", true, true},
        {"btnHightLighter", 2, "switchToHighlighter", true, true},
        {"btnLine", 3, "switchToLine", true, true},
        {"btnText", 4, "switchToText", true, false},
        {"btnShape", 5, nullptr, true, false},
        {"btnEraser", 6, "switchToEraser", false, false},
        {"btnHand", 0, "switchToNone", false, false},
    };
    for (const QString& family : families) {
        for (const Row& r : rows) {
            // The live bar has no row for the hand tool; it is the one row whose tool number is 0.
            if (family == QLatin1String("live") && r.tool == 0)
                continue;
            const QStringList calls = r.call ? QStringList{r.call} : QStringList();
            QTest::addRow("%s %s", qPrintable(family), r.button)
                << family << r.button << r.tool << calls << r.color << r.lineStyle;
        }
    }
}

// One click must do five things together: announce the tool, store its number, make the service
// call, set the two option buttons and leave just the clicked button checked. The hand shows that
// the number alone does not decide: a new bar also has tool 0, but with colour and line style
// enabled.
void TestToolBars::toolSlots()
{
    QFETCH(QString, family);
    QFETCH(QString, click);
    QFETCH(int, tool);
    QFETCH(QStringList, calls);
    QFETCH(bool, colorOn);
    QFETCH(bool, lineStyleOn);
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar(makeBar(family, &service));
    // Start from a tool that enables nothing, so every enabled state shows.
    bar->selectAnn();
    // Drops the calls made by the constructor and by selectAnn(). The spy is created after them
    // too, so it records nothing but the click.
    service.calls.clear();
    QSignalSpy spy(bar.get(), &AnnotationToolBar::changeAnnoTool);

    button(bar.get(), click)->click();

    QCOMPARE(emitted(spy), QList<int>{tool});
    QCOMPARE(bar->currentTool, tool);
    QCOMPARE(service.calls, calls);
    QCOMPARE(button(bar.get(), "btnColor")->isEnabled(), colorOn);
    QCOMPARE(button(bar.get(), "btnLineStyle")->isEnabled(), lineStyleOn);
    QCOMPARE(checkedButtons(bar.get()), QStringList{click});
}

// On the comparison and whiteboard bars, select passes through freehand: tool 1 is announced and
// switchToFreehand comes first, yet currentTool ends at 7. The live bar announces 7 itself and
// makes one call.
void TestToolBars::selectAnn_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QList<int>>("announced");
    QTest::addColumn<QStringList>("calls");
    const QStringList viaFreehand{"switchToFreehand", "switchToSelect"};
    QTest::newRow("comparison announces freehand") << "comparison" << QList<int>{1} << viaFreehand;
    QTest::newRow("whiteboard announces freehand") << "whiteboard" << QList<int>{1} << viaFreehand;
    QTest::newRow("live announces select") << "live" << QList<int>{7} << QStringList{"switchToSelect"};
}

void TestToolBars::selectAnn()
{
    QFETCH(QString, family);
    QFETCH(QList<int>, announced);
    QFETCH(QStringList, calls);
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar(makeBar(family, &service));
    // Starts from freehand, which enables colour and line style, so the checks at the end prove
    // that select turns them off.
    bar->change2Freehand();
    service.calls.clear();
    QSignalSpy spy(bar.get(), &AnnotationToolBar::changeAnnoTool);

    button(bar.get(), "btnSelect")->click();

    QCOMPARE(emitted(spy), announced);
    QCOMPARE(bar->currentTool, 7);
    // The service ends on the select tool.
    QCOMPARE(service.calls, calls);
    QCOMPARE(checkedButtons(bar.get()), QStringList{"btnSelect"});
    QVERIFY(!button(bar.get(), "btnColor")->isEnabled());
    QVERIFY(!button(bar.get(), "btnLineStyle")->isEnabled());
}

// Deleting depends on the bar's current tool: with freehand the request is swallowed without a
// service call, with select it reaches the service as deleteGraphic.
void TestToolBars::deleteSelectedOnlyWithSelect()
{
    FakeAnnotation service;
    for (const QString& family : families) {
        std::unique_ptr<AnnotationToolBar> bar(makeBar(family, &service));
        bar->change2Freehand();
        service.calls.clear();
        bar->deleteSelectedAnnotation();
        QCOMPARE(service.take(), QStringList());
        bar->selectAnn();
        service.calls.clear();
        bar->deleteSelectedAnnotation();
        QCOMPARE(service.take(), QStringList{"deleteGraphic"});
    }
}

void TestToolBars::clearUndoRedo_data()
{
    QTest::addColumn<QString>("family");
    for (const QString& family : families)
        QTest::newRow(qPrintable(family)) << family;
}

void TestToolBars::clearUndoRedo()
{
    QFETCH(QString, family);
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar(makeBar(family, &service));
    // Tool 3 is neither the starting value nor the fallback, so a reset of currentTool by clearing
    // would be noticed.
    bar->change2Line();
    service.calls.clear();
    QSignalSpy spy(bar.get(), &AnnotationToolBar::changeAnnoTool);

    button(bar.get(), "btnRemoveAll")->click();
    // Undo and redo buttons follow only what the service reports.
    bar->enableUndo(true);
    // Both buttons start disabled and click() does nothing on a disabled button, so they must be
    // enabled before the clicks below.
    bar->enableRedo(true);
    button(bar.get(), "btnUndo")->click();
    button(bar.get(), "btnRedo")->click();

    // The undo history stays (clearing can be undone), the view too.
    QCOMPARE(service.calls, (QStringList{"clearAll(0,0)", "undo", "redo"}));
    QVERIFY(button(bar.get(), "btnUndo")->isEnabled());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar->currentTool, 3);
    bar->enableUndo(false);
    QVERIFY(!button(bar.get(), "btnUndo")->isEnabled());
}

void TestToolBars::liveClearAllPrefersStoredSurface()
{
    FakeAnnotation service;
    AnnotationBaseCtrl bar(nullptr, &service);
    // Has no parent, so the test owns it and can delete it while the bar still knows it.
    auto* surface = new QWidget;
    surface->setObjectName("live surface");
    bar.setCtrlCanvasWidget(surface);
    service.calls.clear();
    bar.btnRemoveAll->click();
    QCOMPARE(service.take(), QStringList{"clearAll(live surface,0,0)"});
    // A surface the live view has deleted is not used any more.
    delete surface;
    // With the surface gone the bar falls back to the call without a widget, so it must notice the
    // deletion instead of keeping a dangling pointer.
    bar.btnRemoveAll->click();
    QCOMPARE(service.take(), QStringList{"clearAll(0,0)"});
}

// Numbers 1 to 7 are kept, while 0 and 42 become freehand. For tools 2 to 6 the expected "checked"
// is empty: iniPanel() restores the tool and its option buttons but checks no tool button.
void TestToolBars::iniPanel_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("colorOn");
    QTest::addColumn<bool>("lineStyleOn");
    QTest::newRow("no tool yet starts freehand") << 0 << 1 << QStringList{"switchToFreehand"} << "btnFreehand" << true << true;
    QTest::newRow("freehand") << 1 << 1 << QStringList{"switchToFreehand"} << "btnFreehand" << true << true;
    QTest::newRow("highlighter") << 2 << 2 << QStringList{"switchToHighlighter"} << "" << true << true;
    QTest::newRow("line") << 3 << 3 << QStringList{"switchToLine"} << "" << true << true;
    QTest::newRow("text") << 4 << 4 << QStringList{"switchToText"} << "" << true << false;
    QTest::newRow("shape makes no call") << 5 << 5 << QStringList() << "" << true << false;
    QTest::newRow("eraser") << 6 << 6 << QStringList{"switchToEraser"} << "" << false << false;
    QTest::newRow("select") << 7 << 7 << QStringList{"switchToSelect"} << "btnSelect" << false << false;
    QTest::newRow("unknown number") << 42 << 1 << QStringList{"switchToFreehand"} << "btnFreehand" << true << true;
}

void TestToolBars::iniPanel()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QStringList, calls);
    QFETCH(QString, checked);
    QFETCH(bool, colorOn);
    QFETCH(bool, lineStyleOn);
    FakeAnnotation service;
    AnnotationBaseCtrl bar(nullptr, &service);
    // Written straight into the member, past the tool slots, so no button is checked and no call
    // is made before iniPanel() runs.
    bar.currentTool = before;
    service.calls.clear();
    QSignalSpy spy(&bar, &AnnotationToolBar::changeAnnoTool);

    bar.iniPanel();

    QCOMPARE(bar.currentTool, after);
    QCOMPARE(emitted(spy), QList<int>{after});
    QCOMPARE(service.calls, calls);
    QCOMPARE(checkedButtons(&bar), checked.isEmpty() ? QStringList() : QStringList{checked});
    QCOMPARE(bar.btnColor->isEnabled(), colorOn);
    QCOMPARE(bar.btnLineStyle->isEnabled(), lineStyleOn);
}

void TestToolBars::liveRegisterTakesDisplayBack()
{
    FakeAnnotation service;
    AnnotationBaseCtrl bar(nullptr, &service);
    // Stands for another display that has taken the registration; it ignores what it is told.
    struct Other : UpdateAnnoStateIntf
    {
        void enableUndo(bool) override {}
        void enableRedo(bool) override {}
    } other;
    service.setStateUpdater(&other);
    service.redoAvailable = true;
    // Registering again replaces the other updater and reports the present state at once, so redo
    // becomes enabled without a separate enableRedo() call.
    bar.registerStateUpdater();
    QCOMPARE(service.updater, static_cast<UpdateAnnoStateIntf*>(&bar));
    QVERIFY(!bar.btnUndo->isEnabled());
    QVERIFY(bar.btnRedo->isEnabled());
}

void TestToolBars::fullScreenRecordingFollowsCamera()
{
    FakeAnnotation service;
    AnnotationBase bar(nullptr, &service);
    bar.change2Freehand();
    bar.enableUndo(true);
    // Collects the names of the enabled buttons in child order, which stays the same between
    // calls, so two lists can be compared directly.
    const auto enabledStates = [&bar] {
        QStringList on;
        for (QAbstractButton* b : bar.findChildren<QAbstractButton*>()) {
            if (b->isEnabled())
                on << b->objectName();
        }
        return on;
    };
    const QStringList before = enabledStates();
    bar.visionRecordingStatusChanged(true);
    // Expects the earlier list minus one button, which also proves that no other button changed.
    // The recording status that follows must not alter that list either; the camera going off
    // brings the button back.
    QStringList expected = before;
    expected.removeOne("btnFullScreenRecording");
    QCOMPARE(enabledStates(), expected);
    bar.recordStatusChanged(true);
    QCOMPARE(enabledStates(), expected);
    bar.visionRecordingStatusChanged(false);
    QCOMPARE(enabledStates(), before);
}

void TestToolBars::macOpenUrlPatchLeavesEachButtonOnce()
{
    FakeAnnotation service;
    AnnotationBaseCtrl bar(nullptr, &service);
    LeaveCounter counter;
    const QList<QAbstractButton*> buttons = bar.findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        b->installEventFilter(&counter);
    bar.macOpenUrlPatch();
    QCOMPARE(counter.leaves.size(), 0); // posted, not sent
    // Delivers the posted events. The size check then wants the live bar's 12 buttons reached, and
    // the loop wants one event for each, so a doubled post would fail.
    QCoreApplication::processEvents();
    QCOMPARE(counter.leaves.size(), 12);
    for (QAbstractButton* b : buttons)
        QCOMPARE(counter.leaves.value(b), 1);
}

void TestToolBars::updateStringRetranslatesInFamilyContext_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("context");
    QTest::newRow("comparison") << "comparison" << "AnnotationBase";
    QTest::newRow("whiteboard") << "whiteboard" << "WbAnnotationBase";
    QTest::newRow("live") << "live" << "AnnotationBaseCtrl";
}

void TestToolBars::updateStringRetranslatesInFamilyContext()
{
    QFETCH(QString, family);
    QFETCH(QString, context);
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar(makeBar(family, &service));
    QCOMPARE(button(bar.get(), "btnEraser")->toolTip(), QStringLiteral("Eraser"));
    const QString sheet = bar->styleSheet();
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    bar->updateString();
    // The tool tips were stored as finished strings during updateString(), so they keep their
    // marks after the translator is gone.
    QCoreApplication::removeTranslator(&translator);
    // A language change keeps the family's style sheet (the checked tool shows).
    QCOMPARE(bar->styleSheet(), sheet);
    QCOMPARE(button(bar.get(), "btnEraser")->toolTip(), QStringLiteral("[%1] Eraser").arg(context));
    QCOMPARE(button(bar.get(), "btnUndo")->toolTip(), QStringLiteral("[%1] Undo").arg(context));
    QCOMPARE(button(bar.get(), "btnFreehand")->text(), QString());
}

// Creates a QApplication, which the widgets in these cases need.
QTEST_MAIN(TestToolBars)
#include "tst_toolbars.moc"
