// The owner-drawn grid and its multi-selection: cell geometry, visible range,
// hit tests, the list's results, scroll bars, and selection by click, Shift,
// band, right click and drag.

#include "MultiSelectGraphicsItem.h"
#include "MultiSelectThumbnailView.h"
#include "MultiSelectViewWidget.h"
#include "UQScrollArea.h"
#include "UQThumbnailView.h"
#include "UQViewWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// A cell with an identity, as real cells have (a file path).
class KeyCell : public MultiSelectGraphicsItem
{
public:
    // In the initialiser the outer name is the member and the inner one the parameter.
    explicit KeyCell(const QString& key, int index = 0)
        : MultiSelectGraphicsItem(index)
        , key(key)
    {
    }
    // The cast gives null for a null pointer or for a cell of another type, and both then count as
    // different.
    bool isEqual(UQGraphicsItem* other) override
    {
        auto* cell = dynamic_cast<KeyCell*>(other);
        return cell && cell->key == key;
    }
    // This is the same string that isEqual compares, so a search by key and a search by cell
    // cannot disagree.
    QString identityKey() const override { return key; }
    QString key;
};

// A keyed cell that notes its key in `ended` when it goes.
class EndingCell : public KeyCell
{
public:
    EndingCell(const QString& key, QStringList* ended)
        : KeyCell(key)
        , m_ended(ended)
    {
    }
    // The key is noted on every deletion, whether the grid or the test deletes the cell. A key
    // that shows up twice would therefore mean two cells of that key have ended.
    ~EndingCell() override { m_ended->append(key); }

private:
    // Not owned. The list must outlive every cell that points to it, so tests declare it before
    // their grids.
    QStringList* m_ended;
};

// Records the drags it is asked to run.
class DragRecordingWidget : public MultiSelectViewWidget
{
public:
    // One entry for each drag, holding the indexes selected at the moment it began.
    QList<QList<int>> drags;

protected:
    // Replaces the real drag, which would wait for the user's mouse. Reading the selection here
    // shows whether the pressed cell had joined it by the time the drag started.
    void execDragAction() override { drags.append(getSelectedItems()); }
};

// Each cell gets its place in the list as its index, which holds only if the grid was empty
// before. The grid takes over the new cells.
void fill(UQViewWidget& grid, int cells)
{
    for (int i = 0; i < cells; ++i)
        grid.addItem(new MultiSelectGraphicsItem(i));
}

// `button` is the one that changed and `buttons` are those held after the event, so a move passes
// NoButton with the left button held. sendEvent delivers at once, so the result can be checked on
// return and the widget need not be shown.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton)
{
    send(widget, QEvent::MouseButtonPress, at, button, button, modifiers);
    // Nothing is held any more after the release, hence NoButton for the held buttons.
    send(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// The centre of cell `index` in a grid of 3 columns.
QPoint centre(int index)
{
    // Cells are 110 wide and 100 high. Index 4 is column 1, row 1, so its centre is (165, 150).
    // This holds only while the grid is not scrolled.
    return QPoint((index % 3) * 110 + 55, (index / 3) * 100 + 50);
}
}

// The tests share no grid: each makes its own and usually drives it by events sent straight to the
// widget, without showing it. Most grids are 330 wide, which gives 3 columns of 110, the layout
// that centre() relies on.
class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void cellGeometry_data();
    void cellGeometry();
    void narrowGridHasNoColumns();
    void visibleRangeFollowsOffsets();
    void listResults();
    void scrollBars();
    void selection_data();
    void selection();
    void rightClickOnSelectionKeepsIt();
    void bandSelectsWhatItTouches();
    void dragCarriesSelectionAndPressedCell();
    void unmadeCellsActAsMadeOnes_data();
    void unmadeCellsActAsMadeOnes();
};

void TestGrid::cellGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("verticalOffset");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("contentHeight");
    // Cell 4 lies in column 4 % 3 = 1 and row 4 / 3 = 1. Seven cells need 3 rows, 300 pixels, and
    // the content height is the last pixel row, 299.
    QTest::newRow("3 columns, cell 4") << 330 << 7 << 4 << 0 << QRect(110, 100, 110, 100) << 299;
    QTest::newRow("3 columns, last cell") << 330 << 7 << 6 << 0 << QRect(0, 200, 110, 100) << 299;
    // 339 / 110 is 3, and the 9 pixels left over widen no cell.
    QTest::newRow("width 339 still 3 columns") << 339 << 7 << 3 << 0 << QRect(0, 100, 110, 100) << 299;
    // Scrolling moves the cell up by the offset but leaves the content height as it was.
    QTest::newRow("scrolled by 150") << 330 << 7 << 0 << 150 << QRect(0, -150, 110, 100) << 299;
    QTest::newRow("one column") << 110 << 2 << 1 << 0 << QRect(0, 100, 110, 100) << 199;
    // An index outside the list gives a null rectangle, not a cell somewhere off the screen.
    QTest::newRow("negative index") << 330 << 7 << -1 << 0 << QRect(0, 0, 0, 0) << 299;
}

void TestGrid::cellGeometry()
{
    QFETCH(int, width);
    QFETCH(int, cells);
    QFETCH(int, index);
    QFETCH(int, verticalOffset);
    QFETCH(QRect, rect);
    QFETCH(int, contentHeight);
    UQViewWidget grid;
    grid.resize(width, 250);
    fill(grid, cells);
    // The vertical offset comes first here, whereas the scroll area's offsetChanged signal carries
    // it second.
    grid.setOffset(verticalOffset, 0);
    QCOMPARE(grid.itemGeometry(index), rect);
    QCOMPARE(grid.realSize(), QSize(width, contentHeight));
    // A cell scrolled out above still has a geometry but cannot be hit. With an offset of 150,
    // cell 0 spans y -150 to -51, so its centre must give -1.
    if (index >= 0)
        QCOMPARE(grid.hitTest(rect.center()), rect.bottom() < 0 ? -1 : index);
}

void TestGrid::narrowGridHasNoColumns()
{
    UQViewWidget grid;
    // One pixel less than a column needs, so no column fits.
    grid.resize(109, 300);
    fill(grid, 5);
    grid.decideVisibleRegion();
    QVERIFY(grid.itemGeometry(0).isNull());
    QCOMPARE(grid.hitTest(QPoint(5, 5)), -1);
    // The height is the number of rows times 100, less 1. Without rows that is -1.
    QCOMPARE(grid.realSize().height(), -1);
    // With no columns to reckon with, the visible range falls back to the whole list, cells 0 to
    // 4.
    QCOMPARE(grid.firstVisibleIndex(), 0);
    QCOMPARE(grid.lastVisibleIndex(), 4);
}

void TestGrid::visibleRangeFollowsOffsets()
{
    UQViewWidget grid;
    grid.resize(330, 250);
    fill(grid, 30);
    grid.setOffset(150, 0);
    // Row 0 lies wholly above (y -150 to -51); the range ends one cell past
    // what shows (rows 1 to 3 show: y -50 to 249).
    QCOMPARE(grid.firstVisibleIndex(), 3);
    // Cell 12 opens row 4, which starts at 4 * 100 - 150 = 250, just below the grid. It is the one
    // cell past what shows, and the visibility checks below leave it out.
    QCOMPARE(grid.lastVisibleIndex(), 12);
    QVERIFY(!grid.itemAt(2)->isVisible());
    QVERIFY(grid.itemAt(3)->isVisible() && grid.itemAt(11)->isVisible());
    QVERIFY(!grid.itemAt(13)->isVisible());
    grid.setOffset(0, 0);
    QCOMPARE(grid.firstVisibleIndex(), 0);
    QVERIFY(grid.itemAt(0)->isVisible());
    // Scrolling back must also hide what it leaves behind: cell 11 is in row 3, which now starts
    // at y 300.
    QVERIFY(!grid.itemAt(11)->isVisible());
    // The point on the right and bottom edge still hits.
    QCOMPARE(grid.hitTest(QPoint(330, 250)), -1);
    // The last pixel inside a grid of 330 by 250: column 329 / 110 = 2 and row 249 / 100 = 2 give
    // cell 2 * 3 + 2 = 8. One pixel further both ways lies outside and hits nothing.
    QCOMPARE(grid.hitTest(QPoint(329, 249)), 8);
    QCOMPARE(grid.hitTest(QPoint(-1, 0)), -1);
}

void TestGrid::listResults()
{
    UQViewWidget grid;
    grid.resize(330, 300);
    // The results are codes, not indexes: 0 for done, -1 for a null or duplicate cell, and 1 when
    // the cell looked for is not in the list.
    QCOMPARE(grid.addItem(nullptr), -1);
    QCOMPARE(grid.addItem(new KeyCell("a")), 0);
    // A cell on the stack may be offered only because the grid refuses it. An accepted cell
    // belongs to the grid, which would then delete an object it must not delete.
    KeyCell twin("a");
    QCOMPARE(grid.addItem(&twin), -1);
    QCOMPARE(grid.count(), 1);
    // Base cells never declare equality, so look-alikes are all accepted.
    QCOMPARE(grid.addItem(new UQGraphicsItem(1)), 0);
    QCOMPARE(grid.addItem(new UQGraphicsItem(1)), 0);
    KeyCell absent("b");
    QCOMPARE(grid.removeItem(&absent), 1);
    QCOMPARE(grid.modifyItem(&absent, new KeyCell("c")), 1); // the caller still owns the new cell on 1
    // A position before the start is taken as the start.
    QCOMPARE(grid.insertItem(new KeyCell("first"), -5), 0);
    QCOMPARE(static_cast<KeyCell*>(grid.itemAt(0))->key, QString("first"));
    auto* replacement = new KeyCell("a2");
    // The cell to replace is found by equality, not by address, so the twin on the stack stands
    // for the listed "a". The new cell takes over its position, 1.
    QCOMPARE(grid.modifyItem(&twin, replacement), 0);
    QCOMPARE(grid.itemAt(1), replacement);
    QCOMPARE(grid.addItem(new KeyCell("a")), 0); // "a" is gone, so it is new again
    QCOMPARE(grid.removeItem(&twin), 0);
    // The list held "first", "a2", two base cells and the second "a", which has just been removed:
    // 5 - 1 = 4.
    QCOMPARE(grid.count(), 4);
    grid.clearItems();
    QCOMPARE(grid.count(), 0);
    // Clearing also shrinks the widget to nothing, and clearing an empty grid leaves it so.
    QCOMPARE(grid.size(), QSize(0, 0));
    grid.clearItems();
    QCOMPARE(grid.size(), QSize(0, 0));
}

void TestGrid::scrollBars()
{
    UQScrollArea area;
    area.resize(300, 200);
    QScrollBar* bar = area.verticalBar();
    area.setViewSize(QSize(300, 1200));
    QVERIFY(area.isScrollBarEnable(Qt::Vertical));
    // The range is the content less what shows: 1200 - 200 = 1000.
    QCOMPARE(bar->maximum(), 1000);
    QVERIFY(!area.isScrollBarEnable(Qt::Horizontal));
    QSignalSpy offsets(&area, &UQScrollArea::offsetChanged);
    bar->setValue(500);
    QCOMPARE(offsets.size(), 1);
    // The second argument of the signal is the vertical offset.
    QCOMPARE(offsets.last().at(1).toInt(), 500);
    // The position keeps its proportion when the content shrinks.
    area.setViewSize(QSize(300, 700));
    // The range is now 700 - 200 = 500. The bar stood at 500 of 1000, halfway, so it goes to 250
    // and announces the new offset.
    QCOMPARE(bar->maximum(), 500);
    QCOMPARE(bar->value(), 250);
    QCOMPARE(offsets.last().at(1).toInt(), 250);
    // Ranges with min < 0 or max <= min are ignored.
    area.setVerticalBarRange(-1, 100);
    area.setVerticalBarRange(100, 100);
    QCOMPARE(bar->maximum(), 500);
    // Steps beyond either end stop at the end, here 500 and then 0.
    area.changeOffset(Qt::Vertical, 10000);
    QCOMPARE(area.offset(Qt::Vertical), 500);
    area.changeOffset(Qt::Vertical, -10000);
    QCOMPARE(area.offset(Qt::Vertical), 0);
    // An empty grid reports (-1, -1): both bars disabled and at 0.
    bar->setValue(100);
    area.setViewSize(QSize(-1, -1));
    QVERIFY(!area.isScrollBarEnable(Qt::Vertical));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(offsets.last().at(1).toInt(), 0);
    area.setVerticalBarRange(0, 100); // a disabled bar takes no range
    QCOMPARE(bar->maximum(), 0);

    // The view keeps the bars in step with its cells.
    UQThumbnailView view;
    view.resize(330, 300);
    view.show();
    // Sizes settle only once the shown window has handled its events, so the bar is polled instead
    // of checked at once.
    QTRY_VERIFY(view.scrollArea()->isScrollBarEnable(Qt::Vertical)); // 250 placeholder cells
    // The grid takes the width of the viewport, not of the whole view, so that no column lies
    // under the scroll bar.
    QCOMPARE(view.viewWidget()->width(), view.scrollArea()->viewportSize().width());
}

void TestGrid::selection_data()
{
    // Clicks and modifiers run in parallel, one entry of each per step. A click of -1 means a
    // point with no cell under it.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("modifiers");
    QTest::addColumn<QList<int>>("selected");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::newRow("click toggles one cell") << QList<int>{4} << QList<int>{none} << QList<int>{4};
    QTest::newRow("second click toggles it back") << QList<int>{4, 4} << QList<int>{none, none} << QList<int>{};
    QTest::newRow("clicks add up") << QList<int>{1, 5} << QList<int>{none, none} << QList<int>{1, 5};
    // The anchor is the cell last clicked without Shift. It stays as it is while the cells from
    // there to the clicked one are flipped, here 3 to 6.
    QTest::newRow("shift range from the anchor") << QList<int>{2, 6} << QList<int>{none, shift} << QList<int>{2, 3, 4, 5, 6};
    QTest::newRow("shift range backwards") << QList<int>{6, 2} << QList<int>{none, shift} << QList<int>{2, 3, 4, 5, 6};
    // The anchor is 2. The shift click flips 3, 4, 5 and 6, and 4 goes off because its own click
    // had turned it on.
    QTest::newRow("shift flips within the range") << QList<int>{4, 2, 6} << QList<int>{none, none, shift}
                                                  << QList<int>{2, 3, 5, 6};
    // Without an anchor there is no range to span, so only the pressed cell toggles.
    QTest::newRow("shift before any click is a plain press") << QList<int>{3} << QList<int>{shift} << QList<int>{3};
    // Control cancels the range: only 6 toggles, and 3 to 5 stay unselected.
    QTest::newRow("shift with control is a plain press") << QList<int>{2, 6} << QList<int>{none, shiftCtrl}
                                                         << QList<int>{2, 6};
    QTest::newRow("click on empty space clears") << QList<int>{1, 5, -1} << QList<int>{none, none, none} << QList<int>{};
}

void TestGrid::selection()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, modifiers);
    QFETCH(QList<int>, selected);
    MultiSelectViewWidget grid;
    grid.resize(330, 400);
    fill(grid, 10);
    grid.decideVisibleRegion();
    for (int i = 0; i < clicks.size(); ++i) {
        // Ten cells leave only cell 9 in the last row, at x 0 to 109, so (300, 390) is empty.
        const QPoint at = clicks.at(i) >= 0 ? centre(clicks.at(i)) : QPoint(300, 390);
        click(&grid, at, Qt::KeyboardModifiers(modifiers.at(i)));
    }
    // The indexes come in ascending order whatever the order of the clicks, and the comparison
    // depends on that.
    QCOMPARE(grid.getSelectedItems(), selected);
}

void TestGrid::rightClickOnSelectionKeepsIt()
{
    MultiSelectViewWidget grid;
    grid.resize(330, 400);
    fill(grid, 10);
    click(&grid, centre(1));
    click(&grid, centre(2));
    // A left click here would take cell 2 out again. The right click leaves the selection whole,
    // so that a menu can act on both cells.
    click(&grid, centre(2), Qt::NoModifier, Qt::RightButton);
    QCOMPARE(grid.getSelectedItems(), (QList<int>{1, 2}));
    // On an unselected cell that cell alone is selected, for the menu to act on.
    click(&grid, centre(5), Qt::NoModifier, Qt::RightButton);
    QCOMPARE(grid.getSelectedItems(), (QList<int>{5}));

    UQViewWidget plain;
    plain.resize(330, 400);
    for (int i = 0; i < 3; ++i)
        plain.addItem(new UQGraphicsItem(i));
    // A widget that has no cells answers with an empty list.
    QVERIFY(MultiSelectViewWidget().getSelectedItems().isEmpty());
}

void TestGrid::bandSelectsWhatItTouches()
{
    MultiSelectViewWidget grid;
    grid.resize(330, 400);
    fill(grid, 7); // rows 0-2; empty space from (110, 200)
    grid.decideVisibleRegion();
    // This is column 2, row 2, the place of cell 8, which a list of seven does not have. A press
    // on empty space starts a band instead of toggling a cell.
    const QPoint start(320, 290);
    send(&grid, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(grid.isBanding());
    send(&grid, QEvent::MouseMove, QPoint(150, 150), Qt::NoButton, Qt::LeftButton);
    // The band now spans x 115 to 320 and y 50 to 290. Column 0 ends at x 109 and stays outside,
    // so 1, 2, 4 and 5 are touched.
    send(&grid, QEvent::MouseMove, QPoint(115, 50), Qt::NoButton, Qt::LeftButton);
    send(&grid, QEvent::MouseButtonRelease, QPoint(115, 50), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.getSelectedItems(), (QList<int>{1, 2, 4, 5}));
    // A band brought back to its start selects nothing it no longer touches.
    send(&grid, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // This far out the band touches all seven cells. Going back to the start must drop them again,
    // and the selection of the first band must not return.
    send(&grid, QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::LeftButton);
    send(&grid, QEvent::MouseMove, start, Qt::NoButton, Qt::LeftButton);
    send(&grid, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    QVERIFY(grid.getSelectedItems().isEmpty());
}

void TestGrid::dragCarriesSelectionAndPressedCell()
{
    DragRecordingWidget grid;
    grid.resize(330, 400);
    fill(grid, 10);
    // Cell 1 is selected beforehand, so that the drag has something to carry besides the pressed
    // cell.
    click(&grid, centre(1));
    const QPoint from = centre(4);
    send(&grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Shorter than the drag distance: a click, no drag.
    send(&grid, QEvent::MouseMove, from + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    QVERIFY(grid.drags.isEmpty());
    // The distance is asked of the application because it is a setting that can differ between
    // systems.
    send(&grid, QEvent::MouseMove, from + QPoint(QApplication::startDragDistance() + 1, 0), Qt::NoButton,
         Qt::LeftButton);
    // Exactly one drag ran, and the pressed cell 4 had joined the selection before it started.
    QCOMPARE(grid.drags, (QList<QList<int>>{{1, 4}}));
    send(&grid, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    // The release after a drag is no click: it empties the selection instead of toggling cell 4.
    QVERIFY(grid.getSelectedItems().isEmpty());

    send(&grid, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The pointer moves too little for a drag, so press and release count as a click and select
    // cell 4 alone.
    send(&grid, QEvent::MouseMove, from + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
    send(&grid, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(grid.getSelectedItems(), QList<int>{4});
}

void TestGrid::unmadeCellsActAsMadeOnes_data()
{
    // The name picks the branch in the test's run function. The far cells lie well below the first
    // screen, so a lazy grid has not made them when the operation begins.
    QTest::addColumn<QString>("operation");
    QTest::newRow("select a far cell") << "select";
    QTest::newRow("shift range over cells not made") << "shift";
    QTest::newRow("remove a far cell") << "remove";
    QTest::newRow("replace a far cell (rename)") << "replace";
    QTest::newRow("insert before cells not made") << "insert";
    QTest::newRow("twin of a far cell refused") << "twin";
}

// The same listing and operation on a grid of made cells and on grids whose
// cells are made on demand give the same list, results and selection; only
// what is shown or met is made, and every cell ends once, made or not.
void TestGrid::unmadeCellsActAsMadeOnes()
{
    QFETCH(QString, operation);
    constexpr int Cells = 60;
    QStringList keys;
    // Two padded digits make key and index match ("k50" is cell 50) and keep the keys in list
    // order when sorted.
    for (int i = 0; i < Cells; ++i)
        keys.append(QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0')));

    QStringList ended;
    QStringList made;
    // The first function makes the cell for a key once the grid needs it. The second is told the
    // keys dropped without a cell ever being made, and notes them in the same list as the
    // destructor, so both ways of ending count alike.
    UQViewWidget::CellMaker maker{[&](const QString& key) -> UQGraphicsItem* {
                                      made.append(key);
                                      return new EndingCell(key, &ended);
                                  },
                                  [&](const QStringList& dropped) { ended.append(dropped); }};
    // Runs the operation on a listed grid; answers its results, the count
    // and then the selection.
    auto run = [&](DragRecordingWidget& grid, bool early) {
        if (early) {
            for (const QString& key : keys)
                grid.addItem(new EndingCell(key, &ended));
        } else {
            grid.setCellMaker(maker);
            // The call answers the keys it took. The empty key and the second "k03" must be left
            // out, which leaves exactly the original keys. The lone -100 returned otherwise can
            // never equal the expected results.
            if (grid.addUnmade(keys + QStringList{QString(), "k03"}) != keys)
                return QList<int>{-100};
        }
        grid.resize(330, 250);
        grid.decideVisibleRegion();
        QList<int> result;
        // Serves only for finding the equal cell in the list; the grid never takes it over.
        KeyCell far("k50");
        auto addOwned = [&](const QString& key, int at) {
            auto* cell = new EndingCell(key, &ended);
            const int code = grid.insertItem(cell, at);
            // A refused cell still belongs to the caller and has to be deleted here. That also
            // adds its key to `ended`, so the list is cleared before the endings are compared.
            if (code != 0)
                delete cell;
            return code;
        };
        if (operation == "select") {
            grid.selectItem(50);
        } else if (operation == "shift") {
            click(&grid, centre(1));
            grid.setOffset(1500, 0); // row 15 (cells 45 to 47) at the top
            // The point is column 0 of the top row shown, so cell 45. The range from anchor 1
            // flips 2 to 45, including cells that were never on the screen.
            click(&grid, QPoint(55, 50), Qt::ShiftModifier);
        } else if (operation == "remove") {
            // The first removal gives 0 and the second 1, because the cell is gone.
            result << grid.removeItem(&far) << grid.removeItem(&far);
        } else if (operation == "replace") {
            // Adding "renamed" again must be refused, which shows that the new key took the place
            // of the old one in the duplicate check.
            result << grid.modifyItem(&far, new EndingCell("renamed", &ended)) << addOwned("renamed", Cells);
        } else if (operation == "insert") {
            // The cells from 20 on, unmade ones included, move up by one, and the count becomes
            // 61.
            result << addOwned("new", 20);
        } else if (operation == "twin") {
            // The twin must be recognised by its key alone, since the listed "k50" has no cell
            // yet.
            result << addOwned("k50", Cells);
        }
        return result << grid.count() << grid.getSelectedItems();
    };
    // Every index must yield a real cell to read its key from, so walking a lazy grid makes all of
    // its cells. Counts of made cells have to be checked before this runs.
    auto keysOf = [](UQViewWidget& grid) {
        QStringList listed;
        for (int i = 0; i < grid.count(); ++i)
            listed.append(static_cast<KeyCell*>(grid.itemAt(i))->key);
        return listed;
    };
    // Takes the grid over, destroys it and answers the keys that ended with it. They are sorted
    // because the order of deletion does not matter here.
    auto endedBy = [&](std::unique_ptr<DragRecordingWidget> grid) {
        ended.clear();
        grid.reset();
        std::sort(ended.begin(), ended.end());
        return ended;
    };

    auto early = std::make_unique<DragRecordingWidget>();
    auto lazy = std::make_unique<DragRecordingWidget>();
    const QList<int> expected = run(*early, true);
    QCOMPARE(run(*lazy, false), expected);
    // Made: the visible range (cells 0 to 11) and what the operation met.
    QVERIFY2(!lazy->isMade(Cells - 2) && made.size() < Cells - 2, qPrintable(made.join(' ')));
    // From here on the lazy grid is fully made, which is why a second one is needed for the
    // clearing below.
    QCOMPARE(keysOf(*lazy), keysOf(*early));

    // A second lazy grid, cleared with its far cells still unmade.
    made.clear();
    auto unmade = std::make_unique<DragRecordingWidget>();
    QCOMPARE(run(*unmade, false), expected);
    QVERIFY(made.size() < Cells - 2);
    // Cells removed or refused during the operation are already noted and must not count as
    // endings of the clearing.
    ended.clear();
    unmade->clearItems();
    QCOMPARE(unmade->count(), 0);
    QStringList endedUnmade = ended;
    std::sort(endedUnmade.begin(), endedUnmade.end());
    const QStringList endedLazy = endedBy(std::move(lazy));
    const QStringList endedEarly = endedBy(std::move(early));
    QCOMPARE(endedLazy, endedEarly);
    // Sorted lists show both a missing key and a doubled one, so equality means that each listed
    // cell ended exactly once, by its destructor or by the report of dropped keys.
    QCOMPARE(endedUnmade, endedEarly);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
