// The tile grids of the class windows: placement and scroll rule (a partial
// last row included), lazily made tiles, class tiles with their menus and
// click latch, picker selection, student tiles and name tiles.

#include "ClassIconView.h"
#include "ClassIconWidget.h"
#include "ClassWindowsTestSupport.h"
#include "IconView.h"
#include "IconWidget.h"
#include "PhotoThumbnailer.h"
#include "SelectIconView.h"
#include "SelectIconWidget.h"
#include "StudentIconView.h"
#include "StudentIconWidget.h"
#include "StudentNameIconView.h"
#include "StudentNameIconWidget.h"
#include "TileGridGeometry.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ClassWindowsTest;

namespace {
// Appends to whatever the view already holds and clears nothing, so a second call without
// clearAll() makes the grid longer. Titles run from "Tile 0" to the last index, and the last
// argument stays empty.
void fill(IconView& view, int tiles)
{
    for (int i = 0; i < tiles; ++i)
        view.addItem(nullptr, QStringLiteral("Tile %1").arg(i), QString());
}

// Reads the action texts in menu order and stands "-" in for a separator, so one comparison with a
// QStringList checks the wording, the order and the place of the dividers together.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Sets only the subject and the active flag. Everything else keeps its default, so a tile built
// from this differs from the "All students" tile, which comes from a default KiruVisionClass, just
// by these fields.
KiruVisionClass makeClass(const QString& subject, bool active = true)
{
    KiruVisionClass c;
    c.subject = subject;
    c.isActive = active;
    return c;
}
}

// Qt Test calls the private slots one after another in declaration order, and a slot ending in
// _data feeds rows to the slot named before the suffix. Each test builds its own views, so none
// depends on widgets left by another. Q_OBJECT in a .cpp file is what makes the .moc include at
// the end necessary.
class TestClassWinGrids : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void placesTilesAndScrolls_data();
    void placesTilesAndScrolls();
    void clearingKeepsThePlaceUntilTheContentIsShorter();
    void lazyTilesAreMadeWhenShown();
    void classTilesMenusAndLatch();
    void classTileTextsAreElidedPlainText();
    void updateItemRewritesTheInformationTileOnly();
    void pickerHighlightsOneTile();
    void studentTilesShowPhotoOrStandIn();
    void studentTileMenusAndInformationLatch();
    void nameTilesCountAndSelect();

private:
    // Lives as long as the test object and removes its directory and contents when destroyed, so
    // pictures written here need no clean-up of their own.
    QTemporaryDir m_photos;
};

// Each row is worked out for tiles of 120 x 150, the size fixed in geometry(). "index" is the tile
// whose position is checked, and "maxOffset" is the content height less the view height, never
// below zero.
void TestClassWinGrids::geometry_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<int>("maxOffset");

    // 600 / 120 gives five columns, so index 5 is column 0 of row 1, at y = 150. Two rows need 300
    // of the 400 pixels, hence no bar.
    QTest::newRow("600 wide: five per row, the sixth starts row two")
        << 600 << 400 << 6 << 5 << QPoint(0, 150) << false << 0;
    // 100 / 120 rounds down to zero, so the column count has to be held at one or more. Three
    // tiles then stack to 450 pixels, 50 more than the view.
    QTest::newRow("narrower than a tile: one column") << 100 << 400 << 3 << 2 << QPoint(0, 300) << true << 50;
    // Index 11 is column 1 of row 2, at (120, 300). Three rows make 450 pixels, which leaves 50 to
    // scroll.
    QTest::newRow("12 tiles in rows of five need the bar") << 600 << 400 << 12 << 11 << QPoint(120, 300) << true << 50;
    QTest::newRow("10 tiles fit in two rows") << 600 << 400 << 10 << 9 << QPoint(480, 150) << false << 0;
    // Six tiles in rows of five must count as two rows. Rounding 6 / 5 down would give one row, no
    // bar and an unreachable sixth tile; rounding up gives 300 - 150 = 150 to scroll.
    QTest::newRow("a partial last row is reachable") << 600 << 150 << 6 << 5 << QPoint(0, 150) << true << 150;
    // Even a single row scrolls when the view is lower than a tile: 150 - 100 = 50.
    QTest::newRow("one tile in a short view") << 600 << 100 << 1 << 0 << QPoint(0, 0) << true << 50;
    // Index 0 is still asked for here although there is no such tile. The position comes from the
    // index and the columns alone, so the count does not enter into it.
    QTest::newRow("no tiles") << 600 << 400 << 0 << 0 << QPoint(0, 0) << false << 0;
}

void TestClassWinGrids::geometry()
{
    QFETCH(int, viewWidth);
    QFETCH(int, viewHeight);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QPoint, position);
    QFETCH(bool, scrollBar);
    QFETCH(int, maxOffset);
    using namespace TileGridGeometry;
    const QSize tile(120, 150);
    const int columnsNow = columns(viewWidth, tile.width());
    QCOMPARE(tilePosition(index, columnsNow, tile), position);
    QCOMPARE(needsScrollBar(count, columnsNow, tile.height(), viewHeight), scrollBar);
    // The qualified name is needed because QFETCH declares a local variable called maxOffset,
    // which hides the function brought in by the using directive.
    QCOMPARE(TileGridGeometry::maxOffset(count, columnsNow, tile.height(), viewHeight), maxOffset);
    // Scrolled to the end, the last tile ends inside the view.
    if (count > 0) {
        // For 12 tiles in a 400 pixel view this is 300 + 150 - 50 = 400, exactly the lower edge of
        // the view.
        const int lastBottom = tilePosition(count - 1, columnsNow, tile).y() + tile.height() - maxOffset;
        QVERIFY2(lastBottom <= qMax(viewHeight, tile.height()), qPrintable(QString::number(lastBottom)));
    }
}

// The same arithmetic as in geometry_data(), now in view coordinates: the scroll offset is taken
// off the tile's y.
void TestClassWinGrids::placesTilesAndScrolls_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<int>("scrollTo");
    QTest::addColumn<QPoint>("lastTileInView");
    QTest::newRow("12 tiles scrolled to the end") << 12 << true << 50 << QPoint(120, 250);
    QTest::newRow("10 tiles fit") << 10 << false << 0 << QPoint(480, 150);
    // Index 10 is alone in row 2 at y = 300. The scroll bar cuts the requested 1000 down to its
    // maximum of 50, so the tile shows at y = 250.
    QTest::newRow("11 tiles, the partial row reachable") << 11 << true << 1000 << QPoint(0, 250);
}

void TestClassWinGrids::placesTilesAndScrolls()
{
    QFETCH(int, tiles);
    QFETCH(bool, scrollBar);
    QFETCH(int, scrollTo);
    QFETCH(QPoint, lastTileInView);
    IconView view(nullptr);
    view.resize(600, 400);
    fill(view, tiles);
    // Five columns are expected in the rows with a scroll bar too. Taking the bar's width off the
    // 600 pixels before dividing would leave four.
    QCOMPARE(view.columns(), 5);
    // The view has not been shown yet, so isVisible() would be false whatever the grid decided.
    // isVisibleTo() tells whether the bar would appear along with the view.
    QCOMPARE(view.scrollBar()->isVisibleTo(&view), scrollBar);
    view.scrollBar()->setValue(scrollTo);
    // The real widget position and the one the view calculates must agree. mapTo() follows the
    // parents up to the view, so the scroll offset is included.
    QCOMPARE(view.iconWidgetAt(tiles - 1)->mapTo(&view, QPoint()), lastTileInView);
    QCOMPARE(view.tileViewPosition(tiles - 1), lastTileInView);

    // A resize to three columns places the tiles again; a resize without
    // tiles only moves the scroll bar.
    view.show();
    // The view is shown first because a hidden widget gets its resize event only once it is shown,
    // and the tiles would not be placed again before the checks below.
    view.resize(360, 400);
    QCOMPARE(view.columns(), 3);
    // With three columns, index 3 opens row 1. pos() is relative to the tile's parent, and the
    // same value is expected in every data row, whether or not that row was scrolled before.
    QCOMPARE(view.iconWidgetAt(3)->pos(), QPoint(0, 150));
    IconView empty(nullptr);
    empty.show();
    empty.resize(300, 200);
    // The bar is 20 pixels wide and keeps to the right edge over the full height: 300 - 20 = 280.
    // It is placed even while hidden.
    QCOMPARE(empty.scrollBar()->geometry(), QRect(280, 0, 20, 200));
    QVERIFY(!empty.scrollBar()->isVisibleTo(&empty));
}

void TestClassWinGrids::clearingKeepsThePlaceUntilTheContentIsShorter()
{
    IconView view(nullptr);
    view.resize(600, 400);
    fill(view, 30);
    // Thirty tiles in rows of five are 900 pixels high, so up to 500 can be scrolled and 200 is
    // well within range.
    view.scrollBar()->setValue(200);
    QCOMPARE(view.offset(), 200);
    view.clearAll();
    QCOMPARE(view.count(), 0);
    QVERIFY(!view.scrollBar()->isVisibleTo(&view));
    // Refilled with the same tiles, the grid is where it was.
    fill(view, 30);
    // The tiles come back one at a time, so the content is too short for an offset of 200 during
    // most of the refill. The old place must survive those steps and not be cut down for good by
    // the first few tiles.
    QCOMPARE(view.offset(), 200);
    QCOMPARE(view.scrollBar()->value(), 200);
    // Fewer tiles: as far as they reach; tiles that fit: the top.
    view.clearAll();
    fill(view, 15);
    // Fifteen tiles fill three rows, 450 pixels, so the old place of 200 is limited to 50.
    QCOMPARE(view.offset(), 50);
    view.clearAll();
    fill(view, 4);
    QCOMPARE(view.offset(), 0);
    view.resetScroll();
    // These join the four tiles still in the grid. The content is long enough for the earlier
    // offset of 200 again, so a result of 0 shows that resetScroll() dropped the remembered place.
    fill(view, 30);
    QCOMPARE(view.offset(), 0);
}

// tileAt() gives null for an entry whose widget has not been made, which lets the test count
// widgets without causing any to be created.
void TestClassWinGrids::lazyTilesAreMadeWhenShown()
{
    StudentIconView view(nullptr);
    view.resize(600, 400);
    for (int i = 0; i < 2000; ++i) {
        KiruVisionStudent s;
        s.studentId = QString::number(i);
        s.firstName = QStringLiteral("F%1").arg(i);
        view.addItem(s);
    }
    int made = 0;
    for (int i = 0; i < view.count(); ++i)
        made += view.tileAt(i) ? 1 : 0;
    // Rows start at y = 0, 150 and 300. The third is only partly inside the 400 pixels but still
    // needs its tiles.
    QCOMPARE(made, 15); // three rows of five
    // 2000 students make 400 rows, 60000 pixels, so the maximum is 59600. The last row starts at
    // 59850 and appears at y = 250, ending at the view's lower edge.
    view.scrollBar()->setValue(view.scrollBar()->maximum());
    QVERIFY(view.tileAt(1999));
    QCOMPARE(view.tileViewPosition(1999).y() + 150, 400);
    QCOMPARE(view.studentTileAt(1999)->title->text(), QStringLiteral("F1999"));
    // Index 1000 is in row 200, which the jump to the end passed over. Tiles are made for the
    // place scrolled to, not for the rows between.
    QVERIFY(!view.tileAt(1000));
}

void TestClassWinGrids::classTilesMenusAndLatch()
{
    ClassIconView view(nullptr);
    view.resize(600, 400);
    // A default class, with no subject, stands for all students. Its tile gets its own caption and
    // no menu button.
    view.addItem(nullptr, KiruVisionClass());
    view.addItem(nullptr, makeClass(QStringLiteral("Math")));
    view.addItem(nullptr, makeClass(QStringLiteral("Old"), false));
    ClassIconWidget* all = view.classTileAt(0);
    ClassIconWidget* active = view.classTileAt(1);
    ClassIconWidget* disabled = view.classTileAt(2);

    QCOMPARE(all->title->text(), QStringLiteral("All students"));
    QVERIFY(!all->btnMenu->isVisibleTo(all));
    QVERIFY(active->btnMenu->isVisibleTo(active));
    QCOMPARE(menuTexts(active->menu()),
             (QStringList{"Class Information", "Duplicate", "Disable", "-", "Edit Students"}));
    QCOMPARE(menuTexts(disabled->menu()), (QStringList{"-", "Enable", "Delete"}));

    QSignalSpy edits(&view, &ClassIconView::triggerEditWidget);
    QSignalSpy enables(&view, &ClassIconView::triggerEnableWidget);
    QTest::mouseDClick(disabled, Qt::LeftButton);
    QCOMPARE(edits.count(), 0);
    // The disabled tile's menu begins with a separator, so index 1 is "Enable".
    disabled->menu()->actions().at(1)->trigger();
    QCOMPARE(enables.count(), 1);
    QCOMPARE(enables.at(0).at(0).value<KiruVisionClass>().subject, QStringLiteral("Old"));

    // Two double clicks open the class once, until the latch is released.
    QTest::mouseDClick(active, Qt::LeftButton);
    // The first double click sets the latch and this one must be swallowed. The first one getting
    // through also shows that neither the double click on the disabled tile nor its Enable action
    // left the latch set.
    QTest::mouseDClick(active, Qt::LeftButton);
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(0).value<KiruVisionClass>().subject, QStringLiteral("Math"));
    view.setIsClicked(false);
    QTest::mouseDClick(all, Qt::LeftButton);
    QCOMPARE(edits.count(), 2);
    QVERIFY(edits.at(1).at(0).value<KiruVisionClass>().subject.isEmpty());
}

void TestClassWinGrids::classTileTextsAreElidedPlainText()
{
    ClassIconView view(nullptr);
    // The markup is there to prove that a subject is shown as typed, tags included, and not
    // rendered as rich text.
    const QString longSubject = QStringLiteral("<b>Advanced</b> Placement Mathematics and Statistics 🙂");
    view.addItem(nullptr, makeClass(longSubject));
    ClassIconWidget* tile = view.classTileAt(0);
    QVERIFY(tile->title->text().endsWith(QChar(0x2026)));
    // chopped(1) takes off the ellipsis, and what remains must be an unchanged beginning of the
    // subject. Only the label is shortened; classOf() below still returns the whole subject.
    QVERIFY(longSubject.startsWith(tile->title->text().chopped(1)));
    QCOMPARE(tile->title->textFormat(), Qt::PlainText);
    QCOMPARE(view.classOf(tile).subject, longSubject);
    QCOMPARE(tile->toolTip(), longSubject);
    // A screen reader hears the whole name, and the tile's menu button by it.
    QCOMPARE(tile->accessibleName(), longSubject);
    QCOMPARE(tile->btnMenu->accessibleName(), QStringLiteral("Menu of ") + longSubject);
}

void TestClassWinGrids::updateItemRewritesTheInformationTileOnly()
{
    ClassIconView view(nullptr);
    view.addItem(nullptr, makeClass(QStringLiteral("Math")));
    view.addItem(nullptr, makeClass(QStringLiteral("Art")));
    // No tile has asked for information yet, so there is no tile to rewrite and the call must
    // leave both alone.
    view.updateItem(nullptr, makeClass(QStringLiteral("Nothing")));
    QCOMPARE(view.classTileAt(0)->title->text(), QStringLiteral("Math"));

    QSignalSpy information(&view, &ClassIconView::triggerInformation);
    // This makes tile 1 the information tile. The following updateItem() finds its target by that,
    // not by subject, which is why "Art" can become "Art II".
    view.classTileAt(1)->onInformation();
    QCOMPARE(information.count(), 1);
    view.updateItem(nullptr, makeClass(QStringLiteral("Art II")));
    QCOMPARE(view.classTileAt(1)->title->text(), QStringLiteral("Art II"));
    QCOMPARE(view.classOf(view.classTileAt(1)).subject, QStringLiteral("Art II"));
    view.removeItem(makeClass(QStringLiteral("Math")));
    QCOMPARE(view.count(), 2);
    // Clearing forgets the information tile.
    view.clearAll();
    view.addItem(nullptr, makeClass(QStringLiteral("Math")));
    // A stale reference to the information tile would either rewrite this new tile or reach for
    // one that clearAll() has removed.
    view.updateItem(nullptr, makeClass(QStringLiteral("Changed")));
    QCOMPARE(view.classTileAt(0)->title->text(), QStringLiteral("Math"));
}

void TestClassWinGrids::pickerHighlightsOneTile()
{
    SelectIconView view(nullptr);
    view.resize(600, 400);
    // The last argument marks tile 3 as highlighted from the start. That is display only:
    // selectedIndex() stays at -1 until a tile is clicked.
    for (int i = 0; i < 11; ++i)
        view.addItem(nullptr, QStringLiteral("Class %1").arg(i), QString(), i == 3);
    QVERIFY(view.selectTileAt(3)->isSelected());
    QCOMPARE(view.selectedIndex(), -1);
    QCOMPARE(view.columns(), 5);
    // With rows of 149 pixels the third row starts at 298, below 251, the lowest start at which a
    // row still fits into 400. The bar is therefore expected.
    QCOMPARE(view.scrollBar()->isVisibleTo(&view), 2 * 149 > 400 - 149);

    QSignalSpy selected(&view, &SelectIconView::itemSelected);
    // itemDoubleClicked is overloaded, so the version that carries the index has to be picked by
    // its argument type.
    QSignalSpy chosen(&view, qOverload<int>(&SelectIconView::itemDoubleClicked));
    QTest::mouseClick(view.selectTileAt(1), Qt::LeftButton);
    QTest::mouseClick(view.selectTileAt(6), Qt::LeftButton);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(view.selectedIndex(), 6);
    int highlighted = 0;
    for (int i = 0; i < view.count(); ++i)
        highlighted += view.selectTileAt(i)->isSelected() ? 1 : 0;
    // Tile 6 alone may be left. Both the initial highlight on tile 3 and the one from the click on
    // tile 1 must have gone.
    QCOMPARE(highlighted, 1);
    QTest::mouseDClick(view.selectTileAt(9), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 9);
}

void TestClassWinGrids::studentTilesShowPhotoOrStandIn()
{
    const QString photo = writePhoto(m_photos.filePath(QStringLiteral("big.jpg")), QSize(3000, 4000), Qt::red);
    // The name promises a JPEG but the content is plain text, so the file exists and opens yet
    // cannot be decoded. This differs from "gone.jpg", which does not exist at all.
    const QString notImage = m_photos.filePath(QStringLiteral("notes.jpg"));
    QFile text(notImage);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    StudentIconView view(nullptr);
    view.resize(600, 400);
    struct Case
    {
        const char* id;
        bool male;
        QString path;
    };
    const Case cases[] = {{"missing", true, m_photos.filePath(QStringLiteral("gone.jpg"))},
                          {"text", false, notImage},
                          {"none", false, QString()},
                          {"photo", true, photo}};
    for (const Case& c : cases) {
        KiruVisionStudent s;
        s.studentId = QString::fromLatin1(c.id);
        s.firstName = s.studentId;
        s.gender = c.male;
        s.photoPath = c.path;
        s.cropX = 1000;
        s.cropY = 1000;
        s.cropWidth = 850;
        s.cropHeight = 1020;
        view.addItem(s);
    }
    // Pictures arrive later than addItem() returns. The wait is skipped when nothing is pending,
    // because no further idle signal might come and the wait would then run out its 10 seconds and
    // fail.
    if (PhotoThumbnailer::instance()->pendingCount() > 0)
        QVERIFY(QSignalSpy(PhotoThumbnailer::instance(), &PhotoThumbnailer::idle).wait(10000));
    const QImage boy = ClassPictures::smallPerson(true).toImage();
    const QImage girl = ClassPictures::smallPerson(false).toImage();
    QCOMPARE(view.studentTileAt(0)->icon->pixmap().toImage(), boy);
    QVERIFY(!view.studentTileAt(0)->icon->hasScaledContents());
    QCOMPARE(view.studentTileAt(1)->icon->pixmap().toImage(), girl);
    QCOMPARE(view.studentTileAt(2)->icon->pixmap().toImage(), girl);
    // The photo is decoded at tile size, cut to its crop.
    const QImage shown = view.studentTileAt(3)->icon->pixmap().toImage();
    QCOMPARE(shown.size(), StudentIconView::photoSize());
    QVERIFY(view.studentTileAt(3)->icon->hasScaledContents());
    // Qt::red has no green in it, so a green value above 150 rules out the colour handed to
    // writePhoto(), and with it a wrong crop.
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 3);
    QVERIFY2(middle.red() > 200 && middle.green() > 150, qPrintable(middle.name())); // the face, not the background
}

void TestClassWinGrids::studentTileMenusAndInformationLatch()
{
    StudentIconView view(nullptr);
    view.resize(600, 400);
    KiruVisionStudent active;
    active.studentId = QStringLiteral("A1");
    active.firstName = QString(300, QLatin1Char('W'));
    KiruVisionStudent disabled = active;
    disabled.studentId = QStringLiteral("D1");
    disabled.isActive = false;
    view.addItem(active);
    // Set between two additions on purpose: the tile before it keeps Move and Duplicate enabled,
    // and the flag acts on tiles added afterwards.
    view.setOneClassFlag(true);
    view.addItem(disabled);
    view.addItem(active);

    StudentIconWidget* first = view.studentTileAt(0);
    QCOMPARE(menuTexts(first->menu()), (QStringList{"Edit", "Move", "Duplicate", "Disable", "Delete"}));
    QVERIFY(first->moveAction()->isEnabled());
    QCOMPARE(menuTexts(view.studentTileAt(1)->menu()), (QStringList{"Enable", "Delete"}));
    // Tiles added after the one-class flag offer no Move or Duplicate.
    QVERIFY(!view.studentTileAt(2)->moveAction()->isEnabled());
    QVERIFY(!view.studentTileAt(2)->duplicateAction()->isEnabled());
    QVERIFY(first->title->text().size() < 300);

    QSignalSpy information(&view, &StudentIconView::triggerInformation);
    QSignalSpy enables(&view, &StudentIconView::triggerEnableWidget);
    QTest::mouseDClick(first, Qt::LeftButton);
    // Blocked by the latch that the double click on the first tile set. The latch belongs to the
    // view, so it holds for other tiles as well.
    QTest::mouseDClick(view.studentTileAt(2), Qt::LeftButton);
    QCOMPARE(information.count(), 1);
    // On a disabled student the action returned by disableAction() asks for enabling, matching the
    // "Enable" entry in its menu.
    view.studentTileAt(1)->disableAction()->trigger();
    QCOMPARE(enables.count(), 1);
    QCOMPARE(enables.at(0).at(0).value<KiruVisionStudent>().studentId, QStringLiteral("D1"));

    // Saved through this tile, the name shows in full; a cleared grid has no
    // tile left to rewrite.
    KiruVisionStudent edited = active;
    edited.firstName = QStringLiteral("Wilhelmina-Konstantina Bartholomew");
    // Goes to the first tile, because its double click was the one that opened the information.
    view.updateItem(edited);
    QCOMPARE(first->title->text(), edited.firstName);
    view.setIsClicked(false);
    QTest::mouseDClick(view.studentTileAt(2), Qt::LeftButton);
    QCOMPARE(information.count(), 2);
    view.clearAll();
    view.updateItem(edited);
    QCOMPARE(view.count(), 0);
}

void TestClassWinGrids::nameTilesCountAndSelect()
{
    StudentNameIconView report(nullptr, true);
    report.resize(400, 300);
    KiruVisionStudent ada;
    ada.studentId = QStringLiteral("ab1");
    ada.firstName = QStringLiteral("Ada");
    ada.gender = false;
    KiruVisionStudent adaAgain = ada;
    // Differs from the first id only in letter case. Both tiles must take the count below, so ids
    // are matched without regard to case.
    adaAgain.studentId = QStringLiteral("AB1");
    KiruVisionStudent ben;
    ben.studentId = QStringLiteral("b2");
    KiruVisionStudent long_;
    long_.studentId = QStringLiteral("l3");
    long_.firstName = QStringLiteral("Jean-Luc Maximilian");
    long_.lastName = QStringLiteral("Кузнецов-Задунайский");
    report.addItem(ada);
    report.addItem(ben);
    report.addItem(adaAgain);
    report.updateItemEvalution(ada, 4);
    QCOMPARE(report.countTextAt(0), QStringLiteral("4"));
    QCOMPARE(report.countTextAt(2), QStringLiteral("4"));
    QCOMPARE(report.countTextAt(1), QString());
    // A negative count leaves the text empty and is not printed as "-1".
    report.updateItemEvalution(ben, -1);
    QCOMPARE(report.countTextAt(1), QString());
    QCOMPARE(report.nameTileAt(0)->evalutionTimes->text(), QStringLiteral("4"));
    QCOMPARE(report.nameTileAt(0)->headIcon->pixmap().toImage(), ClassPictures::person(false).toImage());
    QCOMPARE(report.nameTileAt(0)->size(), StudentNameIconWidget::reportSize());
    // A name too long for its label ends in "…" and fits, both ends shown
    // (no "цов-Задуна"), in the report and in the selection.
    StudentNameIconView selectionOfLong(nullptr, false);
    selectionOfLong.resize(400, 300);
    selectionOfLong.addItem(long_);
    report.addItem(long_);
    for (StudentNameIconWidget* tile : {report.nameTileAt(3), selectionOfLong.nameTileAt(0)}) {
        for (QLabel* label : {tile->firstName, tile->lastName}) {
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
            // Checking the beginning as well as the ellipsis catches a label that cuts its text on
            // both sides.
            QVERIFY(label->text().startsWith(label == tile->firstName ? QStringLiteral("Jea") : QStringLiteral("Куз")));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
            // Nothing of the name lies under the picture or outside the frame.
            QVERIFY(label->x() > tile->headIcon->geometry().right());
            QVERIFY(label->geometry().right() <= tile->background->geometry().right());
        }
        QCOMPARE(tile->toolTip(), QStringLiteral("Jean-Luc Maximilian Кузнецов-Задунайский"));
    }
    QSignalSpy reported(&report, &StudentNameIconView::selectStudent);
    QTest::mouseClick(report.nameTileAt(1), Qt::LeftButton);
    // Report tiles only display, so a click on one must not choose a student.
    QCOMPARE(reported.count(), 0);

    StudentNameIconView selection(nullptr, false);
    selection.resize(400, 300);
    selection.addItem(ben);
    StudentNameIconWidget* tile = selection.nameTileAt(0);
    QCOMPARE(tile->size(), StudentNameIconWidget::selectionSize());
    QVERIFY(!tile->imageLabel->isVisibleTo(tile));
    QSignalSpy selected(&selection, &StudentNameIconView::selectStudent);
    QTest::mouseClick(tile, Qt::LeftButton);
    QTest::mouseClick(tile, Qt::LeftButton);
    // Each click is reported, the second on the same tile too, since there is no latch here as in
    // the class and student grids.
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(1).at(0).value<KiruVisionStudent>().studentId, QStringLiteral("b2"));
    QVERIFY(!tile->isSelected());
    selection.clearAll();
    QVERIFY(!selection.scrollBar()->isVisibleTo(&selection));
}

QTEST_MAIN(TestClassWinGrids)
#include "tst_classwin_grids.moc"
