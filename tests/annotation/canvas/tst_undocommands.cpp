// Undo commands on a real QUndoStack: skipped first redo, exact restore,
// ownership of items out of the scene, texts.

#include "FreehandGraphic.h"
#include "HiliterGraphic.h"
#include "ImageGraphic.h"
#include "LineGraphic.h"
#include "ShapeGraphic.h"
#include "TextGraphic.h"
#include "UndoCommands.h"

#include <QGraphicsScene>
#include <QTest>
#include <QUndoStack>

namespace {

// Counts its destructions, so that tests see who frees an item.
int g_destroyed = 0;

// The destructor is virtual in the base, so a deletion through a QGraphicsItem pointer, by a
// command or by the scene, is counted too.
class CountedLine : public LineGraphic
{
public:
    ~CountedLine() override { ++g_destroyed; }
};

CountedLine* newLine(QGraphicsScene& scene, const QLineF& l)
{
    // The scene takes ownership in addItem; the returned pointer is only borrowed and dangles once
    // the scene or a command frees the line.
    auto* line = new CountedLine;
    line->setPen(QPen(Qt::black, 4));
    line->setLine(l);
    scene.addItem(line);
    return line;
}

} // namespace

// Each test makes the edit itself and then pushes the matching command. QUndoStack::push calls
// redo() at once, so a command has to let that first call pass or the edit would be applied twice.
// An item belongs to the scene while it is in it and to the command while it is out, which the
// destruction counter checks.
class TestUndoCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function. Lines freed when the previous test's scene went
    // away would otherwise be counted here.
    void init() { g_destroyed = 0; }
    void newGraphic();
    void undoneNewIsFreedByNextEdit();
    void deleteGraphic();
    void restoredDeleteStaysOnClear();
    void moveGraphic();
    void sequenceRestoresScene();
    void texts();
};

void TestUndoCommands::newGraphic()
{
    QGraphicsScene scene;
    // Declared after the scene, so it is destroyed first and the commands are gone while the scene
    // still exists.
    QUndoStack stack;
    auto* line = newLine(scene, QLineF(0, 0, 10, 10));
    stack.push(new UndoNewGraphic(*line));
    QCOMPARE(scene.items().size(), 1); // the push did not add it again
    stack.undo();
    QVERIFY(scene.items().isEmpty());
    QVERIFY(!line->scene());
    stack.redo();
    QCOMPARE(line->scene(), &scene);
    stack.undo();
    stack.clear(); // the command owns the item out of the scene
    QCOMPARE(g_destroyed, 1);
}

void TestUndoCommands::undoneNewIsFreedByNextEdit()
{
    QGraphicsScene scene;
    QUndoStack stack;
    auto* first = newLine(scene, QLineF(0, 0, 10, 10));
    stack.push(new UndoNewGraphic(*first));
    stack.undo();
    auto* second = newLine(scene, QLineF(0, 0, 20, 20));
    // Pushing after an undo makes the stack delete the undone command, and with it the first line,
    // which was out of the scene. The second line is the one item left.
    stack.push(new UndoNewGraphic(*second));
    QCOMPARE(g_destroyed, 1);
    QCOMPARE(scene.items().size(), 1);
}

void TestUndoCommands::deleteGraphic()
{
    QGraphicsScene scene;
    QUndoStack stack;
    auto* line = newLine(scene, QLineF(0, 0, 10, 10));
    // The caller takes the item out before the push. From then on line->scene() is null, which is
    // why the command is given the scene separately.
    scene.removeItem(line);
    stack.push(new UndoDeleteGraphic(scene, *line));
    QVERIFY(scene.items().isEmpty());
    stack.undo();
    QCOMPARE(line->scene(), &scene);
    stack.redo();
    QVERIFY(!line->scene());
    stack.clear();
    QCOMPARE(g_destroyed, 1);
}

void TestUndoCommands::restoredDeleteStaysOnClear()
{
    QGraphicsScene scene;
    QUndoStack stack;
    auto* line = newLine(scene, QLineF(0, 0, 10, 10));
    scene.removeItem(line);
    stack.push(new UndoDeleteGraphic(scene, *line));
    stack.undo();
    // The undo gave the line back to the scene, so deleting the command must leave it alone;
    // otherwise the last check would read freed memory.
    stack.clear();
    QCOMPARE(g_destroyed, 0);
    QCOMPARE(line->scene(), &scene);
}

void TestUndoCommands::moveGraphic()
{
    QGraphicsScene scene;
    QUndoStack stack;
    auto* line = newLine(scene, QLineF(0, 0, 10, 10));
    line->setPos(5, 5);
    // The command gets only the old position, and the move to (100, 50) follows the push. Redo can
    // return there only because the command picks up the item's position later on.
    stack.push(new UndoMoveGraphic(*line, line->pos()));
    line->setPos(100, 50);
    QCOMPARE(line->pos(), QPointF(100, 50)); // push did not move it
    stack.undo();
    QCOMPARE(line->pos(), QPointF(5, 5));
    stack.redo();
    QCOMPARE(line->pos(), QPointF(100, 50));
    stack.undo();
    QCOMPARE(line->pos(), QPointF(5, 5));
}

void TestUndoCommands::sequenceRestoresScene()
{
    // New, move and delete in macros; undo all and redo all give back the
    // final scene exactly.
    QGraphicsScene scene;
    QUndoStack stack;
    auto* a = newLine(scene, QLineF(0, 0, 10, 10));
    stack.push(new UndoNewGraphic(*a));
    auto* b = newLine(scene, QLineF(0, 0, 30, 0));
    stack.push(new UndoNewGraphic(*b));
    stack.beginMacro(QStringLiteral("Undo Move"));
    stack.push(new UndoMoveGraphic(*a, a->pos()));
    stack.push(new UndoMoveGraphic(*b, b->pos()));
    stack.endMacro();
    a->setPos(10, 10);
    b->setPos(-5, 7);
    stack.beginMacro(QStringLiteral("Undo Delete"));
    scene.removeItem(a);
    stack.push(new UndoDeleteGraphic(scene, *a));
    stack.endMacro();

    // Records pointers as well as positions in stacking order, so equal snapshots mean the very
    // same objects came back, not copies.
    const auto snapshot = [&] {
        QList<QPair<QGraphicsItem*, QPointF>> s;
        for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
            s.append({item, item->pos()});
        return s;
    };
    const auto final = snapshot();
    QCOMPARE(final.size(), 1);
    // A macro counts as one step, so this is 4: two new items, the move of both and the delete.
    // Undoing them brings a back, returns both lines to their old places and then removes them one
    // by one.
    const int steps = stack.count();
    for (int i = 0; i < steps; ++i)
        stack.undo();
    QVERIFY(scene.items().isEmpty());
    for (int i = 0; i < steps; ++i)
        stack.redo();
    QCOMPARE(snapshot(), final);
    QCOMPARE(b->pos(), QPointF(-5, 7));
}

void TestUndoCommands::texts()
{
    FreehandGraphic freehand;
    LineGraphic line;
    ImageGraphic image(QStringLiteral("x.png"));
    ShapeGraphic shape(ShapeGraphic::Rectangle);
    TextGraphic text;
    HiliterGraphic marker;
    const QStringList expected{"Undo Freehand", "Undo Line", "Undo Insert Image File",
                               "Undo Shape", "Undo Text", "Undo Highlighter"};
    QStringList got;
    // The items live on the stack and are in no scene, so these temporary commands must not free
    // them when they go. The list type is spelled out because the pointers have different types
    // and none could be deduced.
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{&freehand, &line, &image, &shape, &text, &marker})
        got << UndoNewGraphic(*item).text();
    QCOMPARE(got, expected);
    QGraphicsRectItem plain;
    // A plain rectangle item is none of the known kinds and gets no text, while the move text
    // below does not depend on the kind.
    QCOMPARE(UndoNewGraphic(plain).text(), QString());
    QGraphicsScene scene;
    QCOMPARE(UndoMoveGraphic(plain, QPointF()).text(), QStringLiteral("Undo Move"));
}

QTEST_MAIN(TestUndoCommands)
#include "tst_undocommands.moc"
