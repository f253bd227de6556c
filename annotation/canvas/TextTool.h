#pragma once
// Places new texts and ends or resumes their editing. A new text enters the
// undo history when its first editing ends with content ("Undo Text").

#include "BaseTool.h"

#include <QPointer>
#include <QString>

class QGraphicsTextItem;
class QUndoCommand;
class TextGraphic;

class TextTool : public BaseTool
{
public:
    explicit TextTool(QObject* editor);
    ~TextTool() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    // Pushes the undo step kept back for `item`: its creation when it is the
    // newest text, or its re-edit when the content changed. Nothing for any
    // other item.
    void addDeferredUndo(QGraphicsTextItem* item);
    // Forgets what is kept back for `item` (every item when null).
    void dropDeferredUndo(QGraphicsTextItem* item = nullptr);
    // A finished text is being edited again; its content now is what undo
    // brings back.
    void beginReedit(TextGraphic& item);
    bool hasDeferredUndo() const { return m_deferredUndo != nullptr; }

private:
    TextGraphic* createText(const QPointF& scenePos);

    QUndoCommand* m_deferredUndo = nullptr;
    QGraphicsTextItem* m_deferredItem = nullptr;
    QGraphicsTextItem* m_reeditItem = nullptr;
    QString m_reeditHtml;
};
