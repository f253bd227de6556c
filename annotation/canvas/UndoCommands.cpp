/*
 * Records new, deleted, moved and re-edited annotations so that an undo stack can take them back
 * and apply them again. Each command keeps one flag that undo() sets and redo() clears; a redo()
 * that finds it clear, as in the push, returns at once. For new and deleted items the same flag
 * tells the destructor whether the item is out of its scene and must be deleted here. Moves and
 * text edits instead exchange a stored value with the item's current one.
 */
#include "UndoCommands.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

namespace {
QString appText(const char* text)
{
    return QApplication::translate("QApplication", text);
}
} // namespace

UndoNewGraphic::UndoNewGraphic(QGraphicsItem& item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(&item)
{
    setText(textFor(item.type()));
}

QString UndoNewGraphic::textFor(int itemType)
{
    switch (itemType) {
    case QGraphicsItem::UserType + 2:
        return appText(QT_TRANSLATE_NOOP("QApplication", "Undo Freehand"));
    // 6 and 7 are Qt's own type numbers of QGraphicsLineItem and QGraphicsPixmapItem; custom items
    // count up from UserType.
    case 6:
        return appText(QT_TRANSLATE_NOOP("QApplication", "Undo Line"));
    case 7:
        return appText(QT_TRANSLATE_NOOP("QApplication", "Undo Insert Image File"));
    case QGraphicsItem::UserType + 1:
        return appText(QT_TRANSLATE_NOOP("QApplication", "Undo Shape"));
    case QGraphicsItem::UserType + 4:
        return appText(QT_TRANSLATE_NOOP("QApplication", "Undo Text"));
    case QGraphicsItem::UserType + 5:
        return appText(QT_TRANSLATE_NOOP("QApplication", "Undo Highlighter"));
    default:
        return QString();
    }
}

UndoNewGraphic::~UndoNewGraphic()
{
    if (m_removed)
        delete m_item;
}

void UndoNewGraphic::undo()
{
    m_removed = true;
    QGraphicsScene* scene = m_item->scene();
    if (!scene)
        return;
    scene->removeItem(m_item);
    // Kept for redo(), because the removed item no longer knows its scene.
    m_scene = scene;
}

void UndoNewGraphic::redo()
{
    if (!m_removed)
        return;
    m_removed = false;
    if (m_scene)
        m_scene->addItem(m_item);
}

UndoDeleteGraphic::UndoDeleteGraphic(QGraphicsScene& scene, QGraphicsItem& item, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_scene(&scene)
    , m_item(&item)
{
    setText(appText(QT_TRANSLATE_NOOP("QApplication", "Undo Delete")));
}

// The item starts outside the scene, so the command owns it from construction on and gives it up
// only while undone.
UndoDeleteGraphic::~UndoDeleteGraphic()
{
    if (!m_restored)
        delete m_item;
}

void UndoDeleteGraphic::undo()
{
    m_restored = true;
    m_scene->addItem(m_item);
}

void UndoDeleteGraphic::redo()
{
    if (!m_restored)
        return;
    m_restored = false;
    m_scene->removeItem(m_item);
}

UndoMoveGraphic::UndoMoveGraphic(QGraphicsItem& item, const QPointF& otherPos, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(&item)
    , m_otherPos(otherPos)
{
    setText(appText(QT_TRANSLATE_NOOP("QApplication", "Undo Move")));
}

UndoMoveGraphic::~UndoMoveGraphic() = default;

// With (0,0) stored and the item at (10,5), undo moves it to (0,0) and stores (10,5); redo
// exchanges them back.
void UndoMoveGraphic::swap()
{
    // Taken before the move, so that the update below repaints the area the item leaves as well as
    // the one it enters.
    const QRectF before = m_item->sceneBoundingRect();
    const QPointF current = m_item->pos();
    m_item->setPos(m_otherPos);
    m_otherPos = current;
    if (QGraphicsScene* scene = m_item->scene())
        scene->update(before.united(m_item->sceneBoundingRect()));
}

void UndoMoveGraphic::undo()
{
    m_undone = true;
    swap();
}

void UndoMoveGraphic::redo()
{
    if (!m_undone)
        return;
    m_undone = false;
    swap();
}

UndoEditText::UndoEditText(QGraphicsTextItem& item, const QString& otherHtml, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_item(&item)
    , m_otherHtml(otherHtml)
{
    setText(appText(QT_TRANSLATE_NOOP("QApplication", "Undo Text")));
}

UndoEditText::~UndoEditText() = default;

void UndoEditText::swap()
{
    // Read first, since setHtml() replaces the whole document.
    const QString current = m_item->toHtml();
    m_item->setHtml(m_otherHtml);
    m_otherHtml = current;
}

void UndoEditText::undo()
{
    m_undone = true;
    swap();
}

void UndoEditText::redo()
{
    if (!m_undone)
        return;
    m_undone = false;
    swap();
}
