#pragma once
// Undo records of the annotation edits. The caller carries out the change
// first and pushes afterwards, so every command skips the first redo() that
// QUndoStack::push runs. A command that holds an item out of its scene owns
// it and deletes it with itself.

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

class UndoNewGraphic : public QUndoCommand
{
public:
    // `item` is already in its scene.
    explicit UndoNewGraphic(QGraphicsItem& item, QUndoCommand* parent = nullptr);
    ~UndoNewGraphic() override;
    void undo() override;
    void redo() override;

    // The command text for an item type; empty for unknown types.
    static QString textFor(int itemType);

private:
    QGraphicsItem* m_item;
    QGraphicsScene* m_scene = nullptr;
    bool m_removed = false;
};

class UndoDeleteGraphic : public QUndoCommand
{
public:
    // `item` has already been taken out of `scene`.
    UndoDeleteGraphic(QGraphicsScene& scene, QGraphicsItem& item, QUndoCommand* parent = nullptr);
    ~UndoDeleteGraphic() override;
    void undo() override;
    void redo() override;

private:
    QGraphicsScene* m_scene;
    QGraphicsItem* m_item;
    bool m_restored = false;
};

class UndoMoveGraphic : public QUndoCommand
{
public:
    // `otherPos` is the item's position before the drag; the item moves after
    // the push.
    UndoMoveGraphic(QGraphicsItem& item, const QPointF& otherPos, QUndoCommand* parent = nullptr);
    ~UndoMoveGraphic() override;
    void undo() override;
    void redo() override;

private:
    void swap();

    QGraphicsItem* m_item;
    QPointF m_otherPos;
    bool m_undone = false;
};

class QGraphicsTextItem;

// A finished text edited again: undo and redo swap the document content.
// Pushed when the edit ends, so the first redo is skipped as well.
class UndoEditText : public QUndoCommand
{
public:
    UndoEditText(QGraphicsTextItem& item, const QString& otherHtml, QUndoCommand* parent = nullptr);
    ~UndoEditText() override;
    void undo() override;
    void redo() override;

private:
    void swap();

    QGraphicsTextItem* m_item;
    QString m_otherHtml;
    bool m_undone = false;
};
