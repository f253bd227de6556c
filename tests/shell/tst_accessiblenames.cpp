// Accessible names from tool tips: which controls are named, which names are
// kept, and names that follow a retranslated tool tip.
#include "AccessibleNames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

class TestAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AccessibleNames::install(qApp); }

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
        button->setAccessibleName(formName);
        button->setToolTip(toolTip);
        window.show();
        QCOMPARE(button->accessibleName(), expected);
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
        button.setText(QStringLiteral("Undo last stroke"));
        button.setToolTip(QStringLiteral("Undo"));
        QCOMPARE(button.accessibleName(), QString());
    }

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
        combo->lineEdit()->ensurePolished();
        combo->setAccessibleName(QStringLiteral("Font"));
        AccessibleNames::nameTreeFromToolTips(&window);
        QCOMPARE(combo->lineEdit()->accessibleName(), QStringLiteral("Font"));
    }

    // A scroll area's own bars have neither text nor tool tip; a bar the code
    // named keeps its name.
    void scrollBarsAreNamedByOrientation()
    {
        QScrollArea area;
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* named = new QScrollBar(Qt::Vertical, &area);
        named->setAccessibleName(QStringLiteral("Scroll"));
        area.show();
        QCOMPARE(area.verticalScrollBar()->accessibleName(), QStringLiteral("Vertical scroll bar"));
        QCOMPARE(area.horizontalScrollBar()->accessibleName(), QStringLiteral("Horizontal scroll bar"));
        QCOMPARE(named->accessibleName(), QStringLiteral("Scroll"));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
