// The colour, shape, text and line-style popups of the three families over
// a fake service, tied to their family's tool bar.

#include "FakeAnnotation.h"
#include "PanelFixtures.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>

namespace {

void addFamilyColumn()
{
    QTest::addColumn<QString>("family");
}

// A family's bar and one popup built by `make`, over one fake service.
template <class Popup>
struct Rig
{
    // The popup is built after the bar because it receives the bar's pointer. Both functions
    // return raw pointers which the rig then owns.
    Rig(const QString& family, Popup* (*make)(const QString&, AnnotationIntf*, AnnotationToolBar*))
        : bar(makeBar(family, &service))
        , popup(make(family, &service, bar.get()))
    {
        // Building a popup can call the service itself, as the line-style popup does with its
        // widths, so the log starts empty only from here.
        service.calls.clear();
    }
    // Members are destroyed from last to first: the popup goes before its bar, and the fake
    // service outlives both.
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar;
    std::unique_ptr<Popup> popup;
};

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT
private slots:
    void iconsLoad();

    void colourGoesToCurrentTool_data();
    void colourGoesToCurrentTool();
    void colourButtonFollowsTool_data();
    void colourButtonFollowsTool();
    void customColour();

    void shapeDefaultOnFreshService_data();
    void shapeDefaultOnFreshService();
    void shapeFilledPickIsRemembered();
    void shapeFillModeBelongsToEachBar();

    void textConstruction_data();
    void textConstruction();
    void textSync_data();
    void textSync();
    void textSizeChoice();
    void textFamilyEditingReverts();
    void textStyleButtons();
    void comboPopupFlags();

    void lineStyleResetsWidths_data();
    void lineStyleResetsWidths();
    void lineStyleFollowsTool();
    void lineStyleClicks_data();
    void lineStyleClicks();
    void lineStyleArrowShift();
};

void TestPopups::iconsLoad()
{
    // The pictures are our own drawings registered under the form's paths.
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> bar(makeBar("comparison", &service));
    std::unique_ptr<ColorPopup> colour(makeColor("live", &service, nullptr));
    std::unique_ptr<LineStylePopup> lineStyle(makeLineStyle("whiteboard", &service, nullptr));
    for (QWidget* panel : {static_cast<QWidget*>(bar.get()), static_cast<QWidget*>(colour.get()),
                           static_cast<QWidget*>(lineStyle.get())}) {
        // The search covers nested children as well. A picture path that is not registered leaves
        // the icon without a pixmap, and the message names the button concerned.
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            QVERIFY2(!b->icon().pixmap(36, 36).isNull(), qPrintable(b->objectName()));
    }
    // An image that fails to load has size 0 by 0, so comparing the size also proves that the
    // resource exists.
    const QImage frame(":/icons/resources/mediaLibrary/subBackGround.png");
    QCOMPARE(frame.size(), QSize(1, 45));
}

void TestPopups::colourGoesToCurrentTool_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QStringList>("calls");
    // The tool numbers are the bar's currentTool values: 1 freehand, 2 highlighter, 3 line, 4
    // text, 5 shape, 6 eraser and 7 select.
    for (const QString& f : families) {
        QTest::addRow("%s freehand", qPrintable(f)) << f << 1 << 0 << QStringList{"setFreehandColor(#0000ff)"};
        QTest::addRow("%s highlighter", qPrintable(f)) << f << 2 << 0 << QStringList{"setHighlighterColor(#0000ff)"};
        QTest::addRow("%s line", qPrintable(f)) << f << 3 << 0 << QStringList{"setLineColor(#0000ff)"};
        QTest::addRow("%s text", qPrintable(f)) << f << 4 << 0 << QStringList{"setFontColor(#0000ff)"};
        // A shape takes two calls, outline first and then fill. With fill mode 1 both get the
        // picked colour; with mode 0 the fill is set to an invalid colour, which means no fill.
        QTest::addRow("%s filled shape", qPrintable(f))
            << f << 5 << 1 << QStringList{"setShapeColor(#0000ff)", "setShapeFillColor(#0000ff)"};
        QTest::addRow("%s outline shape", qPrintable(f))
            << f << 5 << 0 << QStringList{"setShapeColor(#0000ff)", "setShapeFillColor(invalid)"};
        QTest::addRow("%s eraser", qPrintable(f)) << f << 6 << 0 << QStringList();
        QTest::addRow("%s select", qPrintable(f)) << f << 7 << 0 << QStringList();
    }
    // Tool 0, the hand, is tried for the comparison bar only. Like the eraser and select it has no
    // colour, so a click sends nothing.
    QTest::newRow("comparison hand") << "comparison" << 0 << 0 << QStringList();
}

void TestPopups::colourGoesToCurrentTool()
{
    QFETCH(QString, family);
    QFETCH(int, tool);
    QFETCH(int, fillMode);
    QFETCH(QStringList, calls);
    Rig<ColorPopup> rig(family, makeColor);
    // The bar's fields are set directly instead of clicking its buttons, so the bar logs no calls
    // of its own. It also shows that the popup reads tool and fill mode at the moment of the
    // click.
    rig.bar->currentTool = tool;
    rig.bar->shapeFillMode = fillMode;
    button(rig.popup.get(), "btnBlue")->click();
    QCOMPARE(rig.service.calls, calls);
}

void TestPopups::colourButtonFollowsTool_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("checked");
    for (const QString& f : families) {
        // The service colours are all blue here, yet red is expected: a tool without a colour
        // shows the red button and ignores them.
        QTest::addRow("%s eraser shows red", qPrintable(f)) << f << "btnEraser" << QColor(Qt::blue) << "btnRed";
        QTest::addRow("%s green freehand", qPrintable(f)) << f << "btnFreehand" << QColor(0, 255, 0) << "btnGreen";
        // A colour that equals none of the fixed buttons is shown as the custom one.
        QTest::addRow("%s other colour", qPrintable(f)) << f << "btnFreehand" << QColor(0x12, 0x34, 0x56) << "btnCustom";
        // The comparison includes alpha: 255, 0, 0 with alpha 128 is not the red of btnRed.
        QTest::addRow("%s translucent red is another colour", qPrintable(f))
            << f << "btnLine" << QColor(255, 0, 0, 128) << "btnCustom";
        QTest::addRow("%s black text", qPrintable(f)) << f << "btnText" << QColor(Qt::black) << "btnBlack";
        QTest::addRow("%s yellow shape", qPrintable(f)) << f << "btnShape" << QColor(Qt::yellow) << "btnYellow";
    }
    QTest::newRow("comparison hand shows red") << "comparison" << "btnHand" << QColor(Qt::blue) << "btnRed";
    QTest::newRow("live select shows red") << "live" << "btnSelect" << QColor(Qt::blue) << "btnRed";
}

void TestPopups::colourButtonFollowsTool()
{
    QFETCH(QString, family);
    QFETCH(QString, choose);
    QFETCH(QColor, colour);
    QFETCH(QString, checked);
    Rig<ColorPopup> rig(family, makeColor);
    // A new popup has no button checked. The first one appears when a tool is chosen on the bar.
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList());
    // One colour goes to all four tools used by the rows, so a row need not say which field its
    // tool reads.
    rig.service.freehandColor = rig.service.lineColor = rig.service.fontColor = rig.service.shapeColor = colour;
    button(rig.bar.get(), choose)->click();
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList{checked});
}

void TestPopups::customColour()
{
    Rig<ColorPopup> rig("comparison", makeColor);
    // Shape and freehand get different colours so that the test can tell which of them the dialog
    // starts from.
    rig.service.shapeColor = QColor(1, 2, 3);
    rig.bar->change2Freehand();
    QColor answer = QColor(Qt::green);
    QColor asked;
    // The chooser is set on the class, not on this popup, and stands in for the dialog. The lambda
    // refers to local variables, so a later change of answer takes effect at the next click.
    ColorPopup::setColorChooser([&](const QColor& initial, QWidget*) {
        asked = initial;
        return answer;
    });
    rig.service.calls.clear();
    QAbstractButton* custom = button(rig.popup.get(), "btnCustom");
    custom->click();
    // The dialog starts at the shape outline colour; the pick goes to freehand.
    QCOMPARE(asked, QColor(1, 2, 3));
    QCOMPARE(rig.service.take(), QStringList{"setFreehandColor(#00ff00)"});
    // The click itself leaves btnCustom checked. Choosing the tool again reads the colour back,
    // and as the pick equals the fixed green, btnGreen is checked instead.
    rig.bar->change2Freehand();
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList{"btnGreen"});

    // An invalid colour is the sign for cancelling. No call is made, but the click has still
    // checked btnCustom, until choosing the tool again restores the button of the unchanged green.
    answer = QColor(); // cancelled
    rig.service.calls.clear();
    custom->click();
    QCOMPARE(rig.service.take(), QStringList());
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList{"btnCustom"});
    rig.bar->change2Freehand();
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList{"btnGreen"});
    // Takes the lambda out of the class before the variables it refers to go out of scope, since
    // later popups would use the same chooser.
    ColorPopup::setColorChooser({});
}

void TestPopups::shapeDefaultOnFreshService_data()
{
    addFamilyColumn();
    for (const QString& f : families)
        QTest::newRow(qPrintable(f)) << f;
}

void TestPopups::shapeDefaultOnFreshService()
{
    QFETCH(QString, family);
    Rig<ShapePopup> rig(family, makeShape);
    // Building the popup picks no shape. Only setDefaultShape() does, and on a fresh service that
    // is the outlined rectangle, shape 2.
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList());
    rig.popup->setDefaultShape();
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList{"btnDrawRect"});
    QCOMPARE(rig.service.calls,
             (QStringList{"switchToShapeCreator", "setShape(2)", "setShapeWidth(4)", "setShapeFillColor(invalid)"}));
}

void TestPopups::shapeFilledPickIsRemembered()
{
    Rig<ShapePopup> rig("live", makeShape);
    // Width 9 differs from the 4 that an outline pick sets, so it shows whether a filled pick
    // leaves the width alone.
    rig.service.shapeWidth = 9;
    rig.service.shapeColor = QColor(Qt::blue);
    button(rig.popup.get(), "btnFillTri")->click();
    QCOMPARE(rig.bar->shapeFillMode, 1);
    // A filled pick makes no setShapeWidth() call and fills with the current outline colour, here
    // blue.
    const QStringList filled{"switchToShapeCreator", "setShape(3)", "setShapeFillColor(#0000ff)"};
    QCOMPARE(rig.service.take(), filled);
    // Shown again, the popup picks the same again with the outline colour
    // of this moment; the width stays.
    rig.service.shapeColor = QColor(Qt::green);
    rig.popup->setDefaultShape();
    QCOMPARE(checkedButtons(rig.popup.get()), QStringList{"btnFillTri"});
    QCOMPARE(rig.service.take(), (QStringList{"switchToShapeCreator", "setShape(3)", "setShapeFillColor(#00ff00)"}));
    QCOMPARE(rig.service.shapeWidth, 9u);
    // An outline pick always brings the width back to 4.
    button(rig.popup.get(), "btnDrawOval")->click();
    QCOMPARE(rig.bar->shapeFillMode, 0);
    QCOMPARE(rig.service.take(),
             (QStringList{"switchToShapeCreator", "setShape(1)", "setShapeWidth(4)", "setShapeFillColor(invalid)"}));
}

void TestPopups::shapeFillModeBelongsToEachBar()
{
    FakeAnnotation service;
    std::unique_ptr<AnnotationToolBar> comparisonBar(makeBar("comparison", &service));
    std::unique_ptr<AnnotationToolBar> whiteboardBar(makeBar("whiteboard", &service));
    std::unique_ptr<ShapePopup> comparison(makeShape("comparison", &service, comparisonBar.get()));
    std::unique_ptr<ShapePopup> whiteboard(makeShape("whiteboard", &service, whiteboardBar.get()));
    // The circle goes to the shared service, while the filled mode goes to the comparison bar
    // alone. The whiteboard popup therefore finds a circle but its own bar's mode 0, and picks
    // btnDrawCircle.
    comparison->change2FillCircle();
    whiteboard->setDefaultShape();
    QCOMPARE(checkedButtons(whiteboard.get()), QStringList{"btnDrawCircle"});
    // The whiteboard's outline pick has cleared the fill in the shared service, yet the comparison
    // bar still remembers mode 1.
    QVERIFY(!service.shapeFillColor.isValid());
    QCOMPARE(comparisonBar->shapeFillMode, 1);
}

void TestPopups::textConstruction_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("comparison sends nothing") << "comparison" << QStringList();
    QTest::newRow("whiteboard sends nothing") << "whiteboard" << QStringList();
    QTest::newRow("live sets 36 points") << "live" << QStringList{"setFontPointSize(36)"};
}

void TestPopups::textConstruction()
{
    QFETCH(QString, family);
    QFETCH(QStringList, calls);
    FakeAnnotation service;
    service.font = QFont(QStringLiteral("DejaVu Serif"), 12);
    // The popup is built without a bar, so construction must not depend on one.
    std::unique_ptr<TextPopup> popup(makeText(family, &service, nullptr));
    QCOMPARE(service.calls, calls);
    auto* familyBox = popup->findChild<FontComboBox*>("fontComboBox");
    auto* sizeBox = popup->findChild<SizeComboBox*>("sizeComboBox");
    // The family is taken from the service at construction but the size is not: the box shows the
    // first standard size instead of 12. In the live family it does so too, although 36 has just
    // been sent.
    QCOMPARE(familyBox->currentFont().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(sizeBox->currentText(), QString::number(QFontDatabase::standardSizes().first()));
    QCOMPARE(sizeBox->count(), QFontDatabase::standardSizes().size());
    QVERIFY(!sizeBox->isEditable());
    QCOMPARE(checkedButtons(popup.get()), QStringList());
}

void TestPopups::textSync_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("calls");
    // Moving the box from its first entry to 24 is a change of index, and that change sends the
    // size back to the service.
    QTest::newRow("standard size") << QFont("DejaVu Sans", 24) << "24" << QStringList{"setFontPointSize(24)"};
    // The box already stands on its first entry, so the index does not change and nothing is sent.
    QTest::newRow("first size again sends nothing") << QFont("DejaVu Sans", QFontDatabase::standardSizes().first())
                                                    << QString::number(QFontDatabase::standardSizes().first())
                                                    << QStringList();
    // 13 is not among the standard sizes, so the box keeps its entry and the service keeps its
    // font.
    QTest::newRow("size not offered") << QFont("DejaVu Sans", 13) << "" << QStringList();
    QFont pixels("DejaVu Sans");
    pixels.setPixelSize(20); // pointSize() answers -1
    QTest::newRow("pixel-sized font") << pixels << "" << QStringList();
}

void TestPopups::textSync()
{
    QFETCH(QFont, font);
    QFETCH(QString, shown);
    QFETCH(QStringList, calls);
    Rig<TextPopup> rig("whiteboard", makeText);
    auto* sizeBox = rig.popup->findChild<SizeComboBox*>("sizeComboBox");
    // Read before the sync, since rows that name no shown size expect the box to stay as it was.
    const QString before = sizeBox->currentText();
    rig.service.font = font;
    rig.popup->syncFontComboBox();
    QCOMPARE(sizeBox->currentText(), shown.isEmpty() ? before : shown);
    QCOMPARE(rig.service.calls, calls);
}

void TestPopups::textSizeChoice()
{
    Rig<TextPopup> rig("comparison", makeText);
    const QList<int> sizes = QFontDatabase::standardSizes();
    auto* sizeBox = rig.popup->findChild<SizeComboBox*>("sizeComboBox");
    // Entry 3 of the box must send the size at position 3 of the standard sizes: box and list have
    // to keep the same order.
    sizeBox->setCurrentIndex(3);
    QCOMPARE(rig.service.take(), QStringList{QStringLiteral("setFontPointSize(%1)").arg(sizes.at(3))});
    // One past the last entry and -1 are both out of range. Either falls back to the first size
    // and still sends it, so two equal calls are expected.
    rig.popup->fontSizeChanged(sizes.size());
    rig.popup->fontSizeChanged(-1);
    const QString first = QStringLiteral("setFontPointSize(%1)").arg(sizes.first());
    QCOMPARE(rig.service.take(), (QStringList{first, first}));
}

void TestPopups::textFamilyEditingReverts()
{
    Rig<TextPopup> rig("live", makeText);
    auto* familyBox = rig.popup->findChild<FontComboBox*>("fontComboBox");
    const QString current = familyBox->itemText(familyBox->currentIndex());
    familyBox->lineEdit()->setText(QStringLiteral("No Such Family 123"));
    // setText() does not emit editingFinished, so the signal is raised by hand. The box must then
    // return to the text of its current entry and send nothing.
    emit familyBox->lineEdit()->editingFinished();
    QCOMPARE(familyBox->currentText(), current);
    QCOMPARE(rig.service.calls, QStringList());
    // A family picked from the list goes to the service.
    const int other = familyBox->currentIndex() == 0 ? 1 : 0;
    familyBox->setCurrentIndex(other);
    QCOMPARE(rig.service.calls, QStringList{QStringLiteral("setFontFamily(%1)").arg(familyBox->itemText(other))});
}

void TestPopups::textStyleButtons()
{
    Rig<TextPopup> rig("comparison", makeText);
    // Two clicks bring each button back to where it began, so a button logs 1 and then 0, and only
    // its own property is touched.
    for (const char* name : {"btnBold", "btnItalic", "btnUnderline"}) {
        button(rig.popup.get(), name)->click();
        button(rig.popup.get(), name)->click();
    }
    QCOMPARE(rig.service.calls, (QStringList{"setFontBold(1)", "setFontBold(0)", "setFontItalic(1)", "setFontItalic(0)",
                                             "setFontUnderline(1)", "setFontUnderline(0)"}));
}

void TestPopups::comboPopupFlags()
{
    Rig<TextPopup> rig("live", makeText);
    rig.popup->show();
    auto* familyBox = rig.popup->findChild<FontComboBox*>("fontComboBox");
    auto* sizeBox = rig.popup->findChild<SizeComboBox*>("sizeComboBox");
    // listOpen() holds while either box has its list open, so the two boxes are opened in turn.
    // The holder's leave delay depends on this answer.
    QVERIFY(!rig.popup->listOpen());
    sizeBox->showPopup();
    QVERIFY(sizeBox->popupOpen);
    QVERIFY(rig.popup->listOpen());
    sizeBox->hidePopup();
    QVERIFY(!sizeBox->popupOpen);
    familyBox->showPopup();
    QVERIFY(familyBox->popupOpen && rig.popup->listOpen());
    familyBox->hidePopup();
    QVERIFY(!rig.popup->listOpen());
}

void TestPopups::lineStyleResetsWidths_data()
{
    addFamilyColumn();
    for (const QString& f : families)
        QTest::newRow(qPrintable(f)) << f;
}

void TestPopups::lineStyleResetsWidths()
{
    QFETCH(QString, family);
    FakeAnnotation service;
    // 12 differs from the 4 set by the popup, so the reset is visible. The dotted style must
    // survive, as only widths are reset.
    service.freehandWidth = service.highlighterWidth = service.lineWidth = 12;
    service.lineStyle = AnnotationIntf::StyleDotted;
    std::unique_ptr<LineStylePopup> popup(makeLineStyle(family, &service, nullptr));
    // The calls come from the constructor alone, with no bar present, and in this fixed order.
    QCOMPARE(service.calls, (QStringList{"setFreehandWidth(4)", "setHighlighterWidth(4)", "setLineWidth(4)"}));
    QCOMPARE(service.lineStyle, AnnotationIntf::StyleDotted);
    QCOMPARE(checkedButtons(popup.get()), QStringList());
}

void TestPopups::lineStyleFollowsTool()
{
    for (const QString& family : families) {
        Rig<LineStylePopup> rig(family, makeLineStyle);
        // The values are set after the popup was built, because its constructor would put the
        // widths back to 4.
        rig.service.highlighterWidth = 12;
        rig.service.highlighterStyle = AnnotationIntf::StyleDoubleArrow;
        rig.service.freehandWidth = 8;
        rig.service.freehandStyle = AnnotationIntf::StyleDotted;
        // Neither 6 nor style 9 has a button. Width 6 must show as btnSmall and style 9 as
        // btnNormalLine, rather than leaving a group without a checked button.
        rig.service.lineWidth = 6;
        rig.service.lineStyle = static_cast<AnnotationIntf::STYLE>(9);
        // Two names are expected after a tool is chosen, one for the style and one for the width:
        // 12 shows as btnLarge and, below, 8 as btnMiddle.
        rig.bar->change2Hightlighter();
        QCOMPARE(checkedButtons(rig.popup.get()), (QStringList{"btnDoubleArrow", "btnLarge"}));
        rig.bar->change2Freehand();
        QCOMPARE(checkedButtons(rig.popup.get()), (QStringList{"btnDottedLine", "btnMiddle"}));
        // Widths and styles not offered show as small and plain.
        rig.bar->change2Line();
        QCOMPARE(checkedButtons(rig.popup.get()), (QStringList{"btnNormalLine", "btnSmall"}));
        // Tools without a width leave the buttons alone.
        rig.bar->change2Text();
        QCOMPARE(checkedButtons(rig.popup.get()), (QStringList{"btnNormalLine", "btnSmall"}));
    }
}

void TestPopups::lineStyleClicks_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QStringList>("calls");
    for (const QString& f : families) {
        // A click sends one call, for the property of its own group and the current tool. Style
        // numbers are 1 arrow, 2 dotted and 3 double arrow; widths are 8 for middle and 12 for
        // large.
        QTest::addRow("%s dotted line", qPrintable(f)) << f << 3 << "btnDottedLine" << QStringList{"setLineStyle(2)"};
        QTest::addRow("%s double arrow line", qPrintable(f))
            << f << 3 << "btnDoubleArrow" << QStringList{"setLineStyle(3)"};
        QTest::addRow("%s large highlighter", qPrintable(f))
            << f << 2 << "btnLarge" << QStringList{"setHighlighterWidth(12)"};
        QTest::addRow("%s arrow freehand", qPrintable(f)) << f << 1 << "btnArrow" << QStringList{"setFreehandStyle(1)"};
        QTest::addRow("%s middle freehand", qPrintable(f)) << f << 1 << "btnMiddle" << QStringList{"setFreehandWidth(8)"};
        // Text and shape ignore this popup, for widths as well as styles. A shape gets its width
        // from the shape popup instead.
        QTest::addRow("%s text takes no width", qPrintable(f)) << f << 4 << "btnSmall" << QStringList();
        QTest::addRow("%s shape takes no style", qPrintable(f)) << f << 5 << "btnNormalLine" << QStringList();
    }
}

void TestPopups::lineStyleClicks()
{
    QFETCH(QString, family);
    QFETCH(int, tool);
    QFETCH(QString, click);
    QFETCH(QStringList, calls);
    Rig<LineStylePopup> rig(family, makeLineStyle);
    // Setting the field instead of clicking a bar button keeps the popup's buttons unchanged and
    // the log empty before the click.
    rig.bar->currentTool = tool;
    button(rig.popup.get(), click)->click();
    QCOMPARE(rig.service.calls, calls);
}

void TestPopups::lineStyleArrowShift()
{
    // The arrow's tip shows below the strip, shiftX from the left; the live
    // family's arrow stays at the left edge.
    const auto tipAt = [](LineStylePopup* popup, int x) {
        QImage image(popup->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        popup->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // Three rows above the arrow's lower end (45 high, 49 in the live view).
        return qAlpha(image.pixel(x, popup->height() - 3)) > 0;
    };
    FakeAnnotation service;
    std::unique_ptr<LineStylePopup> comparison(makeLineStyle("comparison", &service, nullptr));
    // With the default shiftX the arrow covers x 12. A shift of 100 must move it to 12 + 100 = 112
    // and leave 12 empty.
    QVERIFY(tipAt(comparison.get(), 12));
    QVERIFY(!tipAt(comparison.get(), 112));
    // The field is set directly and no update() is needed, since tipAt() paints the popup anew at
    // each call.
    comparison->shiftX = 100;
    QVERIFY(!tipAt(comparison.get(), 12));
    QVERIFY(tipAt(comparison.get(), 112));
    std::unique_ptr<LineStylePopup> live(makeLineStyle("live", &service, nullptr));
    // The same shift has no effect in the live family: the arrow is still found at 12 and not at
    // 112.
    live->shiftX = 100;
    QVERIFY(tipAt(live.get(), 12));
    QVERIFY(!tipAt(live.get(), 112));
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
