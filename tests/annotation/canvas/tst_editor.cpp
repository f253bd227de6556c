// The canvas editor with its tools and edit commands: undo texts per action,
// full undo/redo round trips, picture insertion, tool switching, text
// editing, the eraser, and surfaces destroyed under a shared undo stack.

#include "CanvasFixture.h"
#include "FreehandGraphic.h"
#include "HiliterGraphic.h"
#include "ImageGraphic.h"
#include "LineGraphic.h"
#include "RecordingPrompt.h"
#include "ShapeGraphic.h"
#include "TextGraphic.h"
#include "TextTool.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

namespace {

QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = dir.filePath(name);
    img.save(path);
    return path;
}

QList<QPointF> strokePoints(QPointF from, QPointF step, int count)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i)
        points << from + step * i;
    return points;
}

// Adds `count` wandering strokes as the pen builds them, stacked on seven
// values so that the order of addition decides between many of them; each
// holds its number as data 0. The page's index is laid out with its first
// stroke, as on a page drawn from empty.
void fillPage(Canvas& page, int count, int first = 0)
{
    Canvas scratch;
    QRandomGenerator random(quint32(77 + first));
    for (int i = first; i < first + count; ++i) {
        auto* item = new FreehandGraphic;
        item->setStrokePen(QPen(Qt::red, 3));
        item->setZValue(i % 7);
        scratch.addItem(item);
        QPointF at(random.bounded(800), random.bounded(600));
        item->beginCreation(at);
        for (int k = 0; k < 12; ++k) {
            at += QPointF(random.bounded(60) - 30, random.bounded(60) - 30);
            item->proceedCreation(at);
        }
        item->endCreation();
        scratch.removeItem(item);
        item->setData(0, i);
        page.addItem(item);
        if (i == 0)
            page.items(page.sceneRect());
    }
}

// The numbers of `items` in their order (-1 for an item drawn in the test).
QList<int> numbers(const QList<QGraphicsItem*>& items)
{
    QList<int> out;
    for (const QGraphicsItem* item : items)
        out << (item->data(0).isValid() ? item->data(0).toInt() : -1);
    return out;
}

// The numbers of the page's items from the top down (a page without an
// index lists its items unsorted; a lookup sorts them).
QList<int> stacked(const QGraphicsScene& page)
{
    return numbers(page.items(QRectF(-1e4, -1e4, 2e4, 2e4), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder));
}

TextGraphic* focusedText(QGraphicsScene* scene)
{
    QGraphicsItem* focus = scene->focusItem();
    return focus && focus->type() == TextGraphic::Type ? static_cast<TextGraphic*>(focus) : nullptr;
}

} // namespace

class TestEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyActionIsOneStep();
    void clearAllAndClearView();
    void insertWithUnreadableFile();
    void insertNothing();
    void switchMidStroke();
    void strokeShownWhileDrawn();
    void strokeKeepsItsPointsWhenViewMoves();
    void outlinesMadeWhenIdle();
    void stampsMadeWhenIdle_data();
    void stampsMadeWhenIdle();
    void switchSameToolKeepsSelection();
    void selectCursorOverItems();
    void clickLeavesItems();
    void rightPress();
    void textEscape();
    void textReedit();
    void textCaretKeys_data();
    void textCaretKeys();
    void eraserPassAndZeroLine();
    void eraserSweepPastABox();
    void lookupsMatchAnUnindexedPage_data();
    void lookupsMatchAnUnindexedPage();
    void eraserCommitsOnSwitch();
    void erasedStrokeLeavesNoPixel_data();
    void erasedStrokeLeavesNoPixel();
    void fastMoveOffThinLine();
    void destroyedSurface();
    void restyleSelection();
    void penColourRules();

private:
    std::unique_ptr<RecordingPrompt> m_prompt;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestEditor::init()
{
    m_prompt = std::make_unique<RecordingPrompt>();
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestEditor::cleanup()
{
    m_prompt.reset();
    m_dir.reset();
}

void TestEditor::everyActionIsOneStep()
{
    CanvasEditor editor;
    editor.enableEventFilter(true);
    Surface s(editor);
    s.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.view));
    Pointer pointer(s.view);
    QUndoStack* stack = editor.getUndoStack();

    editor.toolFreehand();
    pointer.drag(strokePoints({50, 50}, {3, 1}, 30));
    editor.toolLine();
    pointer.drag({{50, 200}, {150, 200}, {250, 220}});
    editor.toolHiliter();
    pointer.drag(strokePoints({50, 300}, {4, 0}, 20));
    editor.toolShape();
    pointer.drag({{400, 50}, {450, 90}, {500, 120}});
    editor.toolText();
    pointer.click({400, 300});
    TextGraphic* text = focusedText(s.canvas);
    QVERIFY(text);
    QTest::keyClicks(s.view->viewport(), QStringLiteral("Hello"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Hello"));
    QTest::keyClick(s.view->viewport(), Qt::Key_Escape);
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    editor.insertImage(writePicture(*m_dir, "a.png", QSize(40, 30)));

    // Move the shape by its outline.
    editor.toolSelect();
    pointer.press({400, 70});
    pointer.move({410, 80});
    pointer.move({430, 100});
    pointer.release({430, 100});
    editor.toolEraser();
    pointer.drag({{60, 300}, {60, 310}});
    editor.toolSelect();
    pointer.click({150, 210});
    QCOMPARE(s.canvas->selectedItems().size(), 1);
    editor.editDelete();

    const QStringList expected{"Undo Freehand", "Undo Line", "Undo Highlighter", "Undo Shape", "Undo Text",
                               "Undo Insert Image File", "Undo Move", "Undo Eraser", "Undo Delete"};
    QCOMPARE(undoTexts(*stack), expected);

    const QList<ItemState> final = sceneState(*s.canvas);
    QCOMPARE(final.size(), 4); // freehand, shape, text, picture
    const int steps = stack->count();
    for (int i = 0; i < steps; ++i)
        editor.editUndo();
    QVERIFY(s.canvas->items().isEmpty());
    for (int i = 0; i < steps; ++i)
        editor.editRedo();
    QCOMPARE(sceneState(*s.canvas), final);
    editor.enableEventFilter(false);
}

void TestEditor::clearAllAndClearView()
{
    CanvasEditor editor;
    Surface a(editor);
    Surface b(editor);
    editor.toolFreehand();
    Pointer(b.view).drag(strokePoints({20, 20}, {5, 0}, 5));
    editor.setView(a.view);
    Pointer(a.view).drag(strokePoints({20, 20}, {5, 5}, 5));
    QSignalSpy changed(&editor, &CanvasEditor::canvasChanged);

    editor.editClearView(nullptr, true, false);
    QCOMPARE(editor.getUndoStack()->text(editor.getUndoStack()->count() - 1), QStringLiteral("Undo Clear All"));
    QVERIFY(a.canvas->items().isEmpty() && b.canvas->items().isEmpty());
    QCOMPARE(changed.count(), 1);
    editor.editUndo();
    QCOMPARE(a.canvas->items().size(), 1);
    QCOMPARE(b.canvas->items().size(), 1);

    // Clear all on the current surface, mid-stroke: the stroke goes too.
    Pointer(a.view).press({300, 300});
    Pointer(a.view).move({320, 320});
    editor.editClearAll();
    QVERIFY(a.canvas->items().isEmpty());
    QVERIFY(!editor.activeTool()->isBusy());
    editor.editUndo();
    QCOMPARE(a.canvas->items().size(), 2);

    // Without undo and with a reset: gone on the next event-loop pass.
    a.view->enableSyncTransform(true);
    a.view->setAngle(90);
    const int count = editor.getUndoStack()->count();
    editor.editClearView(a.view, false, true);
    QVERIFY(!a.view->isSyncTransform());
    QCOMPARE(a.view->transform(), QTransform());
    QCOMPARE(editor.getUndoStack()->count(), count);
    editor.getUndoStack()->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestEditor::insertWithUnreadableFile()
{
    CanvasEditor editor;
    Surface s(editor);
    QFile bogus(m_dir->filePath("notes.png"));
    QVERIFY(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a picture");
    bogus.close();
    QSignalSpy changed(&editor, &CanvasEditor::canvasChanged);
    editor.helperInsertImages({writePicture(*m_dir, "a.png", QSize(50, 50)), bogus.fileName(),
                               writePicture(*m_dir, "b.jpg", QSize(60, 40))});
    QCOMPARE(m_prompt->asked.size(), 1);
    QCOMPARE(m_prompt->asked.first().message.text, QStringLiteral("The format is not supported."));
    QCOMPARE(m_prompt->asked.first().message.title, QApplication::applicationName());
    QCOMPARE(s.canvas->items().size(), 2);
    QCOMPARE(undoTexts(*editor.getUndoStack()), QStringList{"Undo Insert Image File"});
    QCOMPARE(changed.count(), 1);
    QVERIFY(s.view->isSyncTransform());
    // Cascade: the second picture sits 20 further.
    QList<QPointF> positions;
    for (QGraphicsItem* item : s.canvas->items(Qt::AscendingOrder))
        positions << item->pos();
    QCOMPARE(positions, (QList<QPointF>{{0, 0}, {20, 20}}));
    editor.editUndo();
    QVERIFY(s.canvas->items().isEmpty());
}

void TestEditor::insertNothing()
{
    CanvasEditor editor;
    Surface s(editor);
    editor.helperInsertImages({});
    editor.helperInsertImages({m_dir->filePath("missing.png")});
    QCOMPARE(editor.getUndoStack()->count(), 0);
    QCOMPARE(m_prompt->asked.size(), 1);
}

void TestEditor::switchMidStroke()
{
    CanvasEditor editor;
    Surface s(editor);
    editor.toolFreehand();
    const QCursor before = s.view->viewport()->cursor();
    Pointer pointer(s.view);
    pointer.press({100, 100});
    pointer.move({120, 110});
    editor.toolLine();
    QCOMPARE(editor.activeTool(), editor.freehandTool());
    QCOMPARE(s.view->viewport()->cursor().shape(), before.shape());
    QCOMPARE(s.view->viewport()->cursor().pixmap().cacheKey(), before.pixmap().cacheKey());
    QVERIFY(!before.pixmap().isNull()); // the drawn cursor was found
    pointer.release({120, 110});
    editor.toolLine();
    QCOMPARE(editor.activeTool(), editor.lineTool());
    QCOMPARE(s.view->viewport()->cursor().shape(), Qt::CrossCursor);
}

// A stroke is shown from its first moves on, on screen and in a picture of
// the canvas, though the scene itself is kept from seeing it until it ends;
// once ended, or taken out mid-stroke and brought back, the scene sees it.
void TestEditor::strokeShownWhileDrawn()
{
    CanvasEditor editor;
    Surface s(editor);
    const auto screen = [&] {
        QCoreApplication::processEvents();
        return s.view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto picture = [&] {
        QImage image(s.canvas->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        s.canvas->render(&painter);
        return image;
    };
    const QImage emptyScreen = screen();
    const QImage emptyPicture = picture();
    editor.toolFreehand();
    Pointer pointer(s.view);
    pointer.press({100, 100});
    pointer.move({140, 120});
    pointer.move({180, 100});
    QVERIFY(screen() != emptyScreen);
    QVERIFY(picture() != emptyPicture);
    pointer.release({180, 100});
    QCOMPARE(s.canvas->items().size(), 1);
    QGraphicsItem* stroke = s.canvas->items().constFirst();
    QVERIFY(stroke->isVisible());
    QCOMPARE(s.canvas->items(QRectF(130, 100, 20, 30)), QList<QGraphicsItem*>{stroke});

    pointer.press({300, 300});
    pointer.move({320, 320});
    editor.editClearAll();
    editor.editUndo();
    pointer.release({330, 330});
    QCOMPARE(s.canvas->items().size(), 2);
    for (const QGraphicsItem* item : s.canvas->items())
        QVERIFY(item->isVisible());
}

// A view that scrolls or changes its transform mid-stroke sends its last
// stored mouse event to the scene again; the stroke's moves skip that store,
// so the replay would add the press's spot mapped through the new view.
void TestEditor::strokeKeepsItsPointsWhenViewMoves()
{
    CanvasEditor editor;
    Surface s(editor);
    s.canvas->setSceneRect(0, 0, 800, 600);
    editor.toolFreehand();
    Pointer pointer(s.view);
    pointer.press({100, 100});
    pointer.move({200, 100});
    s.view->helperTransform(1.5, 0, false);
    pointer.move({300, 100});
    QVERIFY(s.view->horizontalScrollBar()->maximum() > 0);
    s.view->horizontalScrollBar()->setValue(s.view->horizontalScrollBar()->value() - 40);
    pointer.move({400, 100});
    pointer.release({400, 100});
    QCOMPARE(s.canvas->items().size(), 1);
    const QRectF drawn = s.canvas->items().constFirst()->sceneBoundingRect();
    // Points on one level line: as high as the pen is wide, with its margin.
    QVERIFY2(drawn.height() < 3 * editor.currentPen().widthF() + 4, qPrintable(QString::number(drawn.height())));
    QVERIFY(drawn.left() < 100 && drawn.right() > 400);
}

// Outlines left for later are made once input pauses, never for a stroke
// that went meanwhile (deleted in its scene: it no longer reaches itemChange).
void TestEditor::outlinesMadeWhenIdle()
{
    CanvasEditor editor;
    Surface s(editor);
    editor.toolFreehand();
    Pointer pointer(s.view);
    pointer.drag(strokePoints({50, 50}, {5, 2}, 20));
    pointer.drag(strokePoints({50, 150}, {5, 2}, 20));
    const QList<QGraphicsItem*> items = s.canvas->items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 2);
    auto* kept = qgraphicsitem_cast<FreehandGraphic*>(items.last());
    QVERIFY(kept && kept->outlinePending());
    delete items.first();
    QTRY_VERIFY(!kept->outlinePending());
    QVERIFY(kept->hasOutline());
}

void TestEditor::stampsMadeWhenIdle_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("angle");
    QTest::newRow("plain") << 1.0 << 0.0;
    QTest::newRow("zoomed in and turned") << 1.3 << 20.0;
}

// Strokes drawn through the view go into its layer piece by piece and take
// no kept pixels (stamps) there; once input pauses every finished stroke
// gets one, so that the area an erased stroke leaves is blended from them:
// byte for byte what a view drawing the page afresh shows there.
void TestEditor::stampsMadeWhenIdle()
{
    QFETCH(double, zoom);
    QFETCH(double, angle);
    CanvasEditor editor;
    Surface s(editor);
    s.view->helperTransform(zoom, angle, false);
    QVERIFY(QTest::qWaitForWindowExposed(s.view));
    QCoreApplication::processEvents();
    editor.toolFreehand();
    Pointer pointer(s.view);
    // One stroke across, then more than a render of part of the layer
    // stamps (it makes a few) crossing it in several colours and widths.
    const QColor colours[] = {Qt::darkBlue, Qt::darkGreen, QColor(250, 180, 0), Qt::black, Qt::magenta};
    unsigned width = 6;
    const QColor red(Qt::red);
    editor.setCurrentPen(&red, &width, nullptr);
    QList<QPointF> across;
    for (int i = 0; i <= 60; ++i)
        across << QPointF(100 + 10 * i, 300 + 6 * std::sin(i / 4.0));
    pointer.drag(across);
    constexpr int Crossing = 15;
    for (int k = 0; k < Crossing; ++k) {
        width = 2 + unsigned(k % 4) * 3;
        editor.setCurrentPen(&colours[k % 5], &width, nullptr);
        QList<QPointF> down;
        for (int i = 0; i <= 30; ++i)
            down << QPointF(120 + 38 * k + 3 * std::sin(i / 3.0), 150 + 10 * i);
        pointer.drag(down);
    }
    QCOMPARE(s.canvas->items().size(), Crossing + 1);
    QTRY_COMPARE(s.view->stampCount(), qsizetype(Crossing + 1));

    // Erased where it crosses nothing: halfway between the first two
    // strokes down (a wave and half a pen reach 8.5 at most from a middle).
    const QList<QGraphicsItem*> hits = s.canvas->items(across.at(4));
    QCOMPARE(hits.size(), 1);
    auto* erased = qgraphicsitem_cast<FreehandGraphic*>(hits.first());
    QVERIFY(erased);
    QList<QRect> left;
    for (const QRectF& part : erased->paintedParts())
        left << s.view->mapFromScene(erased->mapRectToScene(part)).boundingRect();
    editor.toolEraser();
    pointer.click(across.at(4));
    QCOMPARE(s.canvas->items().size(), Crossing);
    QCOMPARE(s.view->stampCount(), qsizetype(Crossing));
    QCoreApplication::processEvents();
    const QImage shown = s.view->viewport()->grab().toImage();

    CanvasView fresh(0, CanvasView::Transparent);
    fresh.setCanvas(s.canvas);
    fresh.resize(s.view->size());
    fresh.helperTransform(zoom, angle, false);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(fresh.viewportTransform(), s.view->viewportTransform());
    const QImage expected = fresh.viewport()->grab().toImage();
    QCOMPARE(shown.size(), expected.size());
    int compared = 0;
    for (const QRect& part : std::as_const(left)) {
        const QRect r = part & shown.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x, ++compared) {
                QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(compared > 0);
}

// In select mode the cursor shows whether a press would grab an item; it is
// the view's, never the viewport's own (that would make every mouse release
// hit-test the items under the pointer again).
void TestEditor::selectCursorOverItems()
{
    CanvasEditor editor;
    Surface s(editor);
    editor.toolFreehand();
    Pointer pointer(s.view);
    pointer.drag(strokePoints({20, 40}, {10, 0}, 20));
    editor.toolSelect();
    pointer.move({100, 41});
    QCOMPARE(s.view->viewport()->cursor().shape(), Qt::SizeAllCursor);
    QVERIFY(!s.view->viewport()->testAttribute(Qt::WA_SetCursor));
    pointer.move({100, 80});
    QCOMPARE(s.view->viewport()->cursor().shape(), Qt::ArrowCursor);
    pointer.move({100, 41});
    editor.toolLine();
    QCOMPARE(s.view->viewport()->cursor().shape(), Qt::CrossCursor);
}

void TestEditor::switchSameToolKeepsSelection()
{
    CanvasEditor editor;
    Surface s(editor);
    editor.toolFreehand();
    Pointer(s.view).drag(strokePoints({20, 20}, {5, 0}, 5));
    s.canvas->items().first()->setSelected(true);
    editor.toolFreehand();
    QCOMPARE(s.canvas->selectedItems().size(), 1);
    editor.toolSelect();
    QCOMPARE(s.canvas->selectedItems().size(), 1);
    editor.toolLine();
    QVERIFY(s.canvas->selectedItems().isEmpty());

    // A second surface takes the tool's cursor too.
    Surface other(editor);
    editor.toolHiliter();
    QCOMPARE(other.view->viewport()->cursor().pixmap().cacheKey(),
             s.view->viewport()->cursor().pixmap().cacheKey());
    QCOMPARE(editor.registeredViews().size(), 2);
    editor.setView(other.view);
    QCOMPARE(editor.registeredViews().size(), 2);
    editor.setView(nullptr);
    QVERIFY(!editor.view());
}

void TestEditor::clickLeavesItems()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.toolFreehand();
    pointer.click({100, 100});
    editor.toolLine();
    pointer.click({200, 100});
    editor.toolShape();
    pointer.click({300, 100});
    QCOMPARE(undoTexts(*editor.getUndoStack()), (QStringList{"Undo Freehand", "Undo Line", "Undo Shape"}));
    const QList<QGraphicsItem*> items = s.canvas->items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 3);
    auto* line = static_cast<LineGraphic*>(items.at(1));
    QCOMPARE(line->line().length(), 0.0);
    QCOMPARE(line->rotationDegree(), 0.0);
    QCOMPARE(static_cast<ShapeGraphic*>(items.at(2))->path().boundingRect().size(), QSizeF(1, 1));
    QCOMPARE(items.at(2)->zValue(), 2.0);
    QVERIFY(s.view->isSyncTransform());
}

void TestEditor::rightPress()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.toolFreehand();
    pointer.press({100, 100}, Qt::RightButton);
    pointer.release({100, 100}, Qt::RightButton);
    QVERIFY(s.canvas->items().isEmpty());
    // A release of another button still ends a stroke.
    pointer.press({100, 100});
    pointer.move({130, 100});
    pointer.release({130, 100}, Qt::RightButton);
    QVERIFY(!editor.activeTool()->isBusy());
}

void TestEditor::textEscape()
{
    CanvasEditor editor;
    editor.enableEventFilter(true);
    Surface s(editor);
    s.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.view));
    Pointer pointer(s.view);
    editor.toolText();

    pointer.click({100, 100});
    QPointer<TextGraphic> empty = focusedText(s.canvas);
    QVERIFY(empty);
    QTest::keyClick(s.view->viewport(), Qt::Key_Escape);
    QVERIFY(!empty->scene());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!empty);
    QCOMPARE(editor.getUndoStack()->count(), 0);
    QVERIFY(!editor.textTool()->hasDeferredUndo());

    pointer.click({100, 200});
    TextGraphic* text = focusedText(s.canvas);
    QVERIFY(text);
    QTest::keyClicks(s.view->viewport(), QStringLiteral("abc"));
    // A press on the canvas elsewhere ends the edit and starts nothing.
    pointer.click({500, 400});
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(undoTexts(*editor.getUndoStack()), QStringList{"Undo Text"});
    QCOMPARE(s.canvas->items().size(), 1);
    editor.enableEventFilter(false);
}

void TestEditor::textReedit()
{
    CanvasEditor editor;
    editor.enableEventFilter(true);
    Surface s(editor);
    s.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.view));
    Pointer pointer(s.view);
    editor.toolText();
    pointer.click({100, 100});
    TextGraphic* text = focusedText(s.canvas);
    QVERIFY(text);
    QTest::keyClicks(s.view->viewport(), QStringLiteral("one"));
    QTest::keyClick(s.view->viewport(), Qt::Key_Escape);

    editor.toolSelect();
    const QPointF inside = text->mapToScene(text->boundingRect().center());
    pointer.doubleClick(inside);
    QCOMPARE(text->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(text->hasFocus());
    QTextCursor c = text->textCursor();
    c.movePosition(QTextCursor::End);
    text->setTextCursor(c);
    QTest::keyClicks(s.view->viewport(), QStringLiteral(" two"));
    QTest::keyClick(s.view->viewport(), Qt::Key_Escape);
    QCOMPARE(text->toPlainText(), QStringLiteral("one two"));
    QCOMPARE(undoTexts(*editor.getUndoStack()), (QStringList{"Undo Text", "Undo Text"}));
    editor.editUndo();
    QCOMPARE(text->toPlainText(), QStringLiteral("one"));
    editor.editRedo();
    QCOMPARE(text->toPlainText(), QStringLiteral("one two"));
    editor.enableEventFilter(false);
}

void TestEditor::textCaretKeys_data()
{
    QTest::addColumn<QList<int>>("keys"); // a key, or a letter typed
    QTest::addColumn<QString>("expected");
    QTest::newRow("left, left, home") << QList<int>{Qt::Key_Left, Qt::Key_Left, 'X', Qt::Key_Home, 'Y'}
                                      << QStringLiteral("YabXcd");
    QTest::newRow("home, right, end") << QList<int>{Qt::Key_Home, Qt::Key_Right, 'X', Qt::Key_End, 'Y'}
                                      << QStringLiteral("aXbcdY");
    QTest::newRow("up and down between lines")
        << QList<int>{Qt::Key_Return, 'e', 'f', Qt::Key_Up, 'X', Qt::Key_Down, 'Y'} << QStringLiteral("abXcd\nefY");
}

void TestEditor::textCaretKeys()
{
    // On a fixed view, as the live view's, which keeps the caret keys from
    // scrolling it.
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);
    CanvasEditor editor;
    editor.enableEventFilter(true);
    Surface s(editor, QSize(800, 600), nullptr, CanvasView::Transparent | CanvasView::Fixed);
    s.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.view));
    Pointer pointer(s.view);
    editor.toolText();
    pointer.click({100, 100});
    TextGraphic* text = focusedText(s.canvas);
    QVERIFY(text);
    QTest::keyClicks(s.view->viewport(), QStringLiteral("abcd"));
    for (int key : keys) {
        if (key < 128)
            QTest::keyClicks(s.view->viewport(), QString(QChar(key)));
        else
            QTest::keyClick(s.view->viewport(), Qt::Key(key));
    }
    QCOMPARE(text->toPlainText(), expected);
    QVERIFY(text->hasFocus());
    editor.enableEventFilter(false);
}

void TestEditor::eraserPassAndZeroLine()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.toolFreehand();
    for (int i = 0; i < 3; ++i)
        pointer.drag(strokePoints({100, 100.0 + 40 * i}, {10, 0}, 10));
    editor.toolLine();
    pointer.click({300, 300});
    QCOMPARE(s.canvas->items().size(), 4);

    editor.toolEraser();
    // One slow pass down across the three strokes, then over the dot line.
    QList<QPointF> sweep;
    for (double y = 90; y <= 200; y += 10)
        sweep << QPointF(150, y);
    pointer.drag(sweep);
    QCOMPARE(s.canvas->items().size(), 1);
    pointer.drag({{290, 290}, {310, 310}});
    QVERIFY(s.canvas->items().isEmpty());
    const QStringList texts = undoTexts(*editor.getUndoStack());
    QCOMPARE(texts.mid(4), (QStringList{"Undo Eraser", "Undo Eraser"}));
    editor.editUndo();
    editor.editUndo();
    QCOMPARE(s.canvas->items().size(), 4);
}

// A dot line on top whose box lies inside the box of a slanted sweep, away
// from the sweep itself: the sweep erases the stroke it crosses below, not
// the dot its box alone would take.
void TestEditor::eraserSweepPastABox()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.toolFreehand();
    pointer.drag(strokePoints({200, 300}, {10, 0}, 20));
    editor.toolLine();
    pointer.click({335, 335});
    QCOMPARE(s.canvas->items().size(), 2);
    QGraphicsItem* dot = s.canvas->items(Qt::DescendingOrder).first();
    QCOMPARE(dot->type(), int(QGraphicsLineItem::Type));

    editor.toolEraser();
    pointer.drag({{260, 340}, {340, 260}});
    QCOMPARE(s.canvas->items(), QList<QGraphicsItem*>{dot});
}

void TestEditor::lookupsMatchAnUnindexedPage_data()
{
    // Steps: e an eraser pass, E one with strokes added while it is held,
    // p a pen stroke, s select clicks.
    QTest::addColumn<QString>("steps");
    QTest::newRow("eraser after the pen") << "e";
    QTest::newRow("pen and eraser in turns") << "epep";
    QTest::newRow("strokes added while erasing") << "Ee";
    QTest::newRow("select, eraser, select") << "ses";
}

void TestEditor::lookupsMatchAnUnindexedPage()
{
    // A page drawn from empty that the eraser and the select tool look up
    // in must give what a page without an index gives: the same item hit
    // at each event, the same stacking order.
    QFETCH(QString, steps);
    CanvasEditor editor;
    CanvasEditor plainEditor;
    Surface s(editor);
    Surface plain(plainEditor);
    plain.canvas->setItemIndexMethod(QGraphicsScene::NoIndex);
    fillPage(*s.canvas, 600);
    fillPage(*plain.canvas, 600);
    const int drawnDepth = s.canvas->bspTreeDepth();
    QCOMPARE(drawnDepth, 5);
    Pointer pointer(s.view);
    Pointer plainPointer(plain.view);
    QRandomGenerator random(4711);
    int added = 600;
    for (const QChar step : steps) {
        if (step == 'p') {
            editor.toolFreehand();
            plainEditor.toolFreehand();
            const QList<QPointF> points = strokePoints(QPointF(random.bounded(700), random.bounded(500)), {6, 4}, 15);
            pointer.drag(points);
            plainPointer.drag(points);
            QCOMPARE(s.canvas->bspTreeDepth(), drawnDepth);
        } else if (step == 's') {
            editor.toolSelect();
            plainEditor.toolSelect();
            for (int i = 0; i < 20; ++i) {
                const QPointF at(random.bounded(800), random.bounded(600));
                pointer.click(at);
                plainPointer.click(at);
                QCOMPARE(numbers(s.canvas->selectedItems()), numbers(plain.canvas->selectedItems()));
            }
        } else {
            editor.toolEraser();
            plainEditor.toolEraser();
            for (int pass = 0; pass < 4; ++pass) {
                QPointF at(random.bounded(800), random.bounded(600));
                pointer.press(at);
                plainPointer.press(at);
                QVERIFY(s.canvas->bspTreeDepth() > drawnDepth);
                for (int i = 0; i < 10; ++i) {
                    if (step == 'E' && i == 5) {
                        fillPage(*s.canvas, 20, added);
                        fillPage(*plain.canvas, 20, added);
                        added += 20;
                    }
                    at += QPointF(random.bounded(60) - 30, random.bounded(60) - 30);
                    pointer.move(at);
                    plainPointer.move(at);
                    QCOMPARE(stacked(*s.canvas), stacked(*plain.canvas));
                }
                pointer.release(at);
                plainPointer.release(at);
            }
        }
    }
    QVERIFY(s.canvas->items().size() < added);
}

void TestEditor::erasedStrokeLeavesNoPixel_data()
{
    QTest::addColumn<unsigned>("width");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("angle");
    QTest::newRow("hairline") << 1u << 1.0 << 0.0;
    QTest::newRow("wide") << 12u << 1.0 << 0.0;
    QTest::newRow("zoomed out") << 3u << 0.6 << 0.0;
    QTest::newRow("zoomed in and turned") << 5u << 1.7 << 30.0;
}

// The view redraws only where an erased stroke painted: every pixel of it,
// antialiased edges included, must go.
void TestEditor::erasedStrokeLeavesNoPixel()
{
    QFETCH(unsigned, width);
    QFETCH(double, zoom);
    QFETCH(double, angle);
    CanvasEditor editor;
    Surface s(editor);
    s.view->helperTransform(zoom, angle, false);
    const auto screen = [&] {
        QCoreApplication::processEvents();
        return s.view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage empty = screen();
    const QColor red(Qt::red);
    editor.setCurrentPen(&red, &width, nullptr);
    editor.toolFreehand();
    Pointer pointer(s.view);
    QList<QPointF> wave;
    for (int i = 0; i < 60; ++i)
        wave << QPointF(250 + 5 * i, 300 + 40 * std::sin(i / 6.0));
    pointer.drag(wave);
    QVERIFY(screen() != empty);
    editor.toolEraser();
    pointer.click(wave.at(30));
    QVERIFY(s.canvas->items().isEmpty());
    QVERIFY(screen() == empty);
}

void TestEditor::eraserCommitsOnSwitch()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.toolFreehand();
    pointer.drag(strokePoints({100, 100}, {10, 0}, 10));
    editor.toolEraser();
    pointer.press({150, 100});
    QVERIFY(s.canvas->items().isEmpty());
    editor.toolFreehand(); // mid-pass
    QCOMPARE(editor.getUndoStack()->text(editor.getUndoStack()->count() - 1), QStringLiteral("Undo Eraser"));
    editor.editUndo();
    QCOMPARE(s.canvas->items().size(), 1);
    pointer.release({150, 100});
}

void TestEditor::fastMoveOffThinLine()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.setPenWidth(2);
    editor.toolLine();
    pointer.drag({{100, 100}, {300, 100}});
    editor.toolSelect();
    // One big first step lands far from the line.
    pointer.press({200, 100});
    pointer.move({200, 250});
    pointer.release({200, 250});
    auto* line = s.canvas->items().first();
    QCOMPARE(line->pos(), QPointF(0, 150));
    QCOMPARE(editor.getUndoStack()->text(editor.getUndoStack()->count() - 1), QStringLiteral("Undo Move"));
    editor.editUndo();
    QCOMPARE(line->pos(), QPointF(0, 0));

    // A rubber band records nothing.
    const int count = editor.getUndoStack()->count();
    pointer.drag({{500, 500}, {520, 520}, {560, 560}});
    QCOMPARE(editor.getUndoStack()->count(), count);
}

void TestEditor::destroyedSurface()
{
    CanvasEditor editor;
    Surface keep(editor);
    auto* gone = new Surface(editor);
    editor.toolFreehand();
    Pointer(gone->view).drag(strokePoints({10, 10}, {4, 2}, 20));
    Pointer(gone->view).drag(strokePoints({10, 90}, {4, 2}, 20));
    editor.editUndo();
    QCOMPARE(editor.getUndoStack()->count(), 2);
    delete gone->view;
    delete gone;
    QCOMPARE(editor.getUndoStack()->count(), 0);
    QCOMPARE(editor.registeredViews().size(), 1);
    QVERIFY(!editor.view());
    editor.editUndo();
    editor.editRedo();
    editor.setView(keep.view);
    Pointer(keep.view).drag(strokePoints({10, 10}, {4, 2}, 5));
    QCOMPARE(editor.getUndoStack()->count(), 1);
}

void TestEditor::restyleSelection()
{
    CanvasEditor editor;
    Surface s(editor);
    Pointer pointer(s.view);
    editor.toolShape();
    pointer.drag({{100, 100}, {300, 200}});
    editor.toolText();
    pointer.click({500, 500});
    auto* text = focusedText(s.canvas);
    QVERIFY(text);
    CanvasEditor::endTextEditing(*text);
    QSignalSpy changed(&editor, &CanvasEditor::canvasChanged);
    for (QGraphicsItem* item : s.canvas->items())
        item->setSelected(true);
    auto* shape = static_cast<ShapeGraphic*>(s.canvas->items(Qt::AscendingOrder).first());

    editor.setCurrentShape(ShapeGraphic::Ellipse);
    QCOMPARE(shape->currentShape(), 1u);
    QCOMPARE(shape->pen().joinStyle(), Qt::RoundJoin);
    editor.setBrushColor(Qt::green);
    QCOMPARE(shape->brush(), QBrush(Qt::green));
    editor.setBrushColor(QColor());
    QCOMPARE(shape->brush().style(), Qt::NoBrush);
    QVERIFY(!editor.currentBrushColor().isValid());
    editor.setPenColor(Qt::red);
    QCOMPARE(shape->pen().color(), QColor(Qt::red));
    QCOMPARE(text->currentFontColor(), QColor(Qt::red));
    editor.setFontBold(true);
    QCOMPARE(editor.currentFont().weight(), QFont::Bold);
    editor.setFontBold(false);
    QCOMPARE(editor.currentFont().weight(), QFont::Normal);
    QCOMPARE(changed.count(), 6);
    QCOMPARE(editor.getUndoStack()->count(), 1); // restyling records nothing

    s.canvas->clearSelection();
    changed.clear();
    editor.setPenWidth(8);
    QCOMPARE(editor.currentPen().width(), 8);
    QCOMPARE(changed.count(), 0);
}

void TestEditor::penColourRules()
{
    CanvasEditor editor;
    Surface s(editor);
    editor.toolFreehand();
    Pointer(s.view).drag(strokePoints({20, 20}, {5, 0}, 5));
    auto* stroke = static_cast<FreehandGraphic*>(s.canvas->items().first());
    stroke->setSelected(true);
    editor.setPenColor(QColor());
    QCOMPARE(editor.currentPen().style(), Qt::NoPen);
    QCOMPARE(stroke->strokePen().style(), Qt::NoPen);
    editor.setPenColor(Qt::blue);
    QCOMPARE(editor.currentPen().style(), Qt::SolidLine);
    editor.setPenStyle(Qt::DotLine);
    editor.setPenColor(QColor());
    editor.setPenColor(Qt::blue);
    QCOMPARE(editor.currentPen().style(), Qt::DotLine);
    QCOMPARE(stroke->strokePen().style(), Qt::DotLine);
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
