// Accessible names from tool tips: which controls are named, which names are
// kept, and names that follow a retranslated tool tip. The suite's accessible
// items: a press or toggle on any button is a click (also where the bus puts
// it), open popups are in the tree.
#include "AccessibleItems.h"
#include "AccessibleNames.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

// The tests build their own widgets; what they share is the one installation made in
// initTestCase().
class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    // Installed on the application object, so it also covers widgets created later: the tests only
    // show a widget or change its tool tip and then read the name.
    void initTestCase() { AccessibleNames::install(qApp); }

    // An empty expected name stands for two cases: with the text "Reset" no other name is needed,
    // in the last row there is nothing to take one from. buttonName() tells them apart by the
    // text.
    void buttonName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("icon button takes its tool tip") << "" << "Zoom in" << "" << "Zoom in";
        QTest::newRow("a text of dots is no name") << "..." << "Capture" << "" << "Capture";
        QTest::newRow("a visible text names the button itself") << "Reset" << "Reset angle" << "" << "";
        QTest::newRow("a name the form gave is kept") << "" << "Close" << "Close window" << "Close window";
        QTest::newRow("rich text tool tip gives its words") << "" << "<b>Bold</b> text" << "" << "Bold text";
        QTest::newRow("nothing to name it by") << "" << "" << "" << "";
    }
    void buttonName()
    {
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, formName);
        QFETCH(QString, expected);
        QWidget window;
        auto* button = new QToolButton(&window);
        button->setText(text);
        // Given before the tool tip, so that the tool tip meets a name already in place and has to
        // leave "Close window" alone.
        button->setAccessibleName(formName);
        button->setToolTip(toolTip);
        window.show();
        // Read straight after show(), without a turn of the event loop, so the name has to be in
        // place by then.
        QCOMPARE(button->accessibleName(), expected);
        // The call answers whether the button has a name from any source, not whether it set one
        // just now. "Reset" expects no accessible name but has a text, so true is wanted; in the
        // last row both are empty, so false. "Zoom in" was named before the call and still gives
        // true.
        QCOMPARE(AccessibleNames::nameFromToolTip(button), !expected.isEmpty() || !text.isEmpty());
    }

    void nameFollowsRetranslatedToolTipUntilATextAppears()
    {
        QToolButton button;
        button.setToolTip(QStringLiteral("Undo"));
        button.show();
        QCOMPARE(button.accessibleName(), QStringLiteral("Undo"));
        button.setToolTip(QStringLiteral("元に戻す"));
        QCOMPARE(button.accessibleName(), QStringLiteral("元に戻す"));
        // From here on the text is the button's name. The comparison comes after a further tool
        // tip change, which must clear the derived name instead of replacing it with "Undo".
        button.setText(QStringLiteral("Undo last stroke"));
        button.setToolTip(QStringLiteral("Undo"));
        QCOMPARE(button.accessibleName(), QString());
    }

    // A tile's menu button is first named by its tool tip, then by the code
    // after its tile; a language change or a new tool tip keeps the code's name.
    void aNameTheCodeGaveLaterStays()
    {
        QToolButton button;
        button.setToolTip(QStringLiteral("Menu"));
        button.show();
        QCOMPARE(button.accessibleName(), QStringLiteral("Menu"));
        button.setAccessibleName(QStringLiteral("Menu of Science 8"));
        // Sent directly, so its handling is over when sendEvent() returns. No translator is
        // loaded; the event alone must not bring the tool tip's name back.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&button, &change);
        QCOMPARE(button.accessibleName(), QStringLiteral("Menu of Science 8"));
        // The same call renamed the button in the test before. There the name in force came from
        // the tool tip, here it is another one, and that makes the difference.
        button.setToolTip(QStringLiteral("メニュー"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Menu of Science 8"));
    }

    // A label is not a control to be named. It has both a text and a tool tip, yet the call
    // returns false, so the rule checked in buttonName() that a text is enough holds for buttons,
    // not for labels.
    void labelsAreLeftAlone()
    {
        QLabel label(QStringLiteral("Red"));
        label.setToolTip(QStringLiteral("Red level"));
        label.show();
        QVERIFY(!AccessibleNames::nameFromToolTip(&label));
        QCOMPARE(label.accessibleName(), QString());
    }

    void comboEditFieldTakesTheBoxName()
    {
        // The form names the box after its edit field was polished.
        QWidget window;
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        // Polishing the edit field now, while the box has no name yet, makes sure that whatever
        // happens at that moment finds nothing to take over.
        combo->lineEdit()->ensurePolished();
        combo->setAccessibleName(QStringLiteral("Font"));
        // The window is never shown, so this walk over its widgets is what brings the box's name
        // to the edit field.
        AccessibleNames::nameTreeFromToolTips(&window);
        QCOMPARE(combo->lineEdit()->accessibleName(), QStringLiteral("Font"));
    }

    // A scroll area's own bars have neither text nor tool tip; a bar the code
    // named keeps its name.
    void scrollBarsAreNamedByOrientation()
    {
        QScrollArea area;
        // An area without content hides its bars under the default policy; forced on, they are
        // shown together with the area.
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Only a child of the area, not set as its bar, so verticalScrollBar() still returns the
        // area's own one.
        auto* named = new QScrollBar(Qt::Vertical, &area);
        named->setAccessibleName(QStringLiteral("Scroll"));
        area.show();
        QCOMPARE(area.verticalScrollBar()->accessibleName(), QStringLiteral("Vertical scroll bar"));
        QCOMPARE(area.horizontalScrollBar()->accessibleName(), QStringLiteral("Horizontal scroll bar"));
        QCOMPARE(named->accessibleName(), QStringLiteral("Scroll"));
    }

    void pressOnACheckableButtonIsAClick_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("role");
        // Qt's roles stay: a checkable push or tool button is a check box.
        QTest::newRow("push button, toggle") << "push" << QAccessibleActionInterface::toggleAction() << int(QAccessible::CheckBox);
        QTest::newRow("tool button, press") << "tool" << QAccessibleActionInterface::pressAction() << int(QAccessible::CheckBox);
        QTest::newRow("exclusive tool button, press") << "exclusive tool" << QAccessibleActionInterface::pressAction() << int(QAccessible::CheckBox);
    }
    void pressOnACheckableButtonIsAClick()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(int, role);
        QWidget window;
        QAbstractButton* button = nullptr;
        if (kind == "check")
            button = new QCheckBox(QStringLiteral("&Mute"), &window);
        else if (kind == "push")
            button = new QPushButton(QStringLiteral("&Mute"), &window);
        else if (kind.endsWith("tool"))
            button = new QToolButton(&window);
        else
            button = new QRadioButton(QStringLiteral("&Mute"), &window);
        // QToolButton's constructor takes no text, so it is set here. The ampersand is there on
        // purpose: the accessible name has to come out as "Mute", without the shortcut marker.
        if (kind.endsWith("tool"))
            button->setText(QStringLiteral("&Mute"));
        // Alone in its group, an exclusive button can still go from off to on, which is the only
        // change this test makes.
        if (kind.endsWith("tool"))
            button->setAutoExclusive(kind == "exclusive tool");
        button->setCheckable(true);
        window.show();
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface && iface->actionInterface());
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Mute"));
        QVERIFY(iface->actionInterface()->actionNames().contains(action));
        iface->actionInterface()->doAction(action);
        // The click may end after doAction() has returned, with the button shown pressed in
        // between, so the count is awaited.
        QTRY_COMPARE(clicked.size(), 1);
        QVERIFY(button->isChecked());
        QVERIFY(iface->state().checkable && iface->state().checked);
        // A disabled button must ignore the action. Waiting for a signal that should not come
        // would prove little, so the pressed state is read at once.
        button->setEnabled(false);
        iface->actionInterface()->doAction(action);
        // A click would have started (the button shows pressed at once).
        QVERIFY(!button->isDown());
        QCOMPARE(clicked.size(), 1);
    }

    // A click at the middle of the rectangle the bus reports, then the bus's
    // press or toggle on the same button put back as it was: the same
    // signals in the same order, the same state, the focus where the click
    // put it. Every button is wider than its text, as in a layout.
    void actionRunsWhatAClickRuns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QStringList>("expected");
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString press = QAccessibleActionInterface::pressAction();
        // A button changes its check between pressed and released, so "toggled" stands between
        // them, and "clicked" carries the state after the change: 1 for a box that was off, 0 for
        // one that was ticked.
        const QStringList on{"pressed", "toggled 1", "released", "clicked 1"};
        const QStringList off{"pressed", "toggled 0", "released", "clicked 0"};
        QTest::newRow("check box, toggle") << "check" << toggle << false << on;
        QTest::newRow("ticked check box, press") << "check" << press << true << off;
        QTest::newRow("round button, toggle") << "radio" << toggle << false << on;
        // A click cannot switch off the chosen button of an exclusive group, so there is no
        // "toggled" and "clicked" still reports 1.
        QTest::newRow("chosen exclusive round button stays") << "exclusive radio" << toggle << true
                                                            << QStringList{"pressed", "released", "clicked 1"};
        QTest::newRow("checkable push button, toggle") << "push" << toggle << false << on;
        QTest::newRow("push button, press") << "plain push" << press << false
                                            << QStringList{"pressed", "released", "clicked 0"};
        QTest::newRow("checkable tool button, press") << "tool" << press << false << on;
    }
    void actionRunsWhatAClickRuns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, action);
        QFETCH(bool, checkedBefore);
        QFETCH(QStringList, expected);
        QWidget window;
        // A second widget for the focus. Whether a click takes the focus depends on the kind of
        // button, and that only shows if the focus was somewhere else before.
        auto* elsewhere = new QLineEdit(&window);
        elsewhere->move(0, 60);
        QAbstractButton* button = nullptr;
        if (kind == "check") {
            button = new QCheckBox(QStringLiteral("Mute"), &window);
        } else if (kind.endsWith("radio")) {
            button = new QRadioButton(QStringLiteral("Mute"), &window);
            // Radio buttons are exclusive by default, so the plain "radio" row has to turn that
            // off.
            button->setAutoExclusive(kind.startsWith("exclusive"));
            (new QRadioButton(QStringLiteral("Loud"), &window))->move(0, 30);
        } else if (kind.endsWith("push")) {
            button = new QPushButton(QStringLiteral("Mute"), &window);
            button->setCheckable(kind == "push");
        } else {
            button = new QToolButton(&window);
            button->setText(QStringLiteral("Mute"));
            button->setCheckable(true);
        }
        // Far wider than "Mute" needs. A check box or round button may answer only over its
        // indicator and label, so a reported rectangle as wide as the widget would put the click
        // beside them.
        button->setFixedWidth(300);
        button->setChecked(checkedBefore);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList log;
        connect(button, &QAbstractButton::pressed, this, [&] { log << "pressed"; });
        connect(button, &QAbstractButton::released, this, [&] { log << "released"; });
        connect(button, &QAbstractButton::toggled, this, [&](bool on) { log << QStringLiteral("toggled %1").arg(on); });
        connect(button, &QAbstractButton::clicked, this, [&](bool on) { log << QStringLiteral("clicked %1").arg(on); });
        // Gives both runs the same start. Without it the second run of "check box, toggle" would
        // begin ticked and log "toggled 0" where the mouse logged "toggled 1". The blocker keeps
        // setChecked() from emitting while the state is put back.
        auto putBack = [&] {
            const QSignalBlocker quiet(button);
            button->setChecked(checkedBefore);
            elsewhere->setFocus();
            log.clear();
        };

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface && iface->actionInterface());
        putBack();
        // The interface reports screen coordinates, mouseClick() wants the button's own, hence the
        // mapping.
        QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFromGlobal(iface->rect().center()));
        // The mouse is held to the table first, so the list is known to be what a real click gives
        // before the action is measured by it.
        QCOMPARE(log, expected);
        // State and focus are not in the table; what the mouse left behind is the measure for the
        // action.
        const bool clickedChecked = button->isChecked();
        const QWidget* clickedFocus = window.focusWidget();

        putBack();
        QVERIFY2(iface->actionInterface()->actionNames().contains(action), qPrintable(iface->actionInterface()->actionNames().join(',')));
        iface->actionInterface()->doAction(action);
        QTRY_COMPARE(log, expected);
        QCOMPARE(button->isChecked(), clickedChecked);
        QCOMPARE(window.focusWidget(), clickedFocus);
        QCOMPARE(bool(iface->state().checked), clickedChecked);
    }

    void openPopupsAreInTheApplicationsTree()
    {
        QMenu menu;
        menu.addAction(QStringLiteral("Rename"));
        QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(app);
        // Searches the children anew at each call and gives null when the menu is not among them.
        // The cast is needed because the returns of a lambda without a written return type must
        // agree in type.
        auto listed = [&] {
            for (int i = 0; i < app->childCount(); ++i) {
                QAccessibleInterface* child = app->child(i);
                if (child && child->object() == &menu)
                    return child;
            }
            return static_cast<QAccessibleInterface*>(nullptr);
        };
        // A menu that is built but not opened must not be listed.
        QVERIFY(!listed());
        menu.popup(QPoint(20, 20));
        QTRY_VERIFY(menu.isVisible());
        QAccessibleInterface* shown = listed();
        QVERIFY(shown);
        // An open popup comes after the application's other children, and indexOfChild() has to
        // agree with child() on the position: as the only child it has index 0.
        QCOMPARE(app->indexOfChild(shown), app->childCount() - 1);
        QCOMPARE(shown->childCount(), 1);
        QCOMPARE(shown->child(0)->text(QAccessible::Name), QStringLiteral("Rename"));
        menu.hide();
        QVERIFY(!listed());
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
