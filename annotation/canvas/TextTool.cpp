/*
 * Places text boxes and holds back their undo commands until they are settled. A left press goes
 * to the text under it, ends the editing in progress or creates a text through createText, which
 * parks an UndoNewGraphic. addDeferredUndo later pushes that command, or dropDeferredUndo discards
 * it. For text that is edited again, beginReedit keeps the old HTML and addDeferredUndo compares
 * it with the new.
 */
#include "TextTool.h"

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "TextGraphic.h"
#include "ToolSupport.h"
#include "UndoCommands.h"

#include <QGraphicsSceneMouseEvent>
#include <QTextCursor>
#include <QTransform>
#include <QUndoStack>

#include <cmath>

TextTool::TextTool(QObject* editor)
    : BaseTool(editor)
{
}

// The tool owns the waiting command until it is pushed on the stack.
TextTool::~TextTool()
{
    delete m_deferredUndo;
}

// Needs a current canvas; mousePressEvent checks for one before calling.
TextGraphic* TextTool::createText(const QPointF& scenePos)
{
    CanvasEditor* ed = canvasEditor();
    Canvas* canvas = ToolSupport::currentCanvas(ed);
    auto* text = new TextGraphic;
    text->setFont(ed->currentFont());
    text->setDefaultTextColor(ed->currentPen().color());
    // Turned against the view so that it reads upright on the screen.
    const int d = int(ed->view()->angle());
    // Brings negative angles into 0 to 359, so -90 becomes 270. Each quarter turn gets the
    // rotation that completes it to 0 or 360, such as 270 + 90; other angles leave the text
    // unrotated.
    const int r = (d + 360) % 360;
    if (r == 90) {
        text->setTransformOriginPoint(0, 1);
        text->setRotation(-90);
    } else if (r == 180) {
        text->setTransformOriginPoint(1, 1);
        text->setRotation(-180);
    } else if (r == 270) {
        text->setTransformOriginPoint(text->boundingRect().width() - 1, 0);
        text->setRotation(90);
    }
    text->setPos(scenePos);
    text->setZValue(canvas->zMaximum());
    canvas->addItem(text);
    text->setSelected(true);
    ed->view()->enableSyncTransform(true);
    QObject::connect(text, &TextGraphic::lostFocus, ed, &CanvasEditor::textLostFocus);
    reportChange();
    // Only one new text can wait at a time, so an earlier command still waiting is discarded.
    delete m_deferredUndo;
    m_deferredUndo = new UndoNewGraphic(*text);
    m_deferredItem = text;
    return text;
}

void TextTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    CanvasEditor* ed = canvasEditor();
    Canvas* canvas = ToolSupport::currentCanvas(ed);
    if (!canvas || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    CanvasView* view = ed->view();
    QGraphicsItem* hit = view->itemAt(view->mapFromScene(event->scenePos()));
    if (hit && hit->type() == TextGraphic::Type) {
        if (canvas->focusItem() != hit)
            view->viewport()->setCursor(Qt::SizeAllCursor);
        event->ignore();
        return;
    }
    if (!hit) {
        QGraphicsItem* focus = canvas->focusItem();
        // A press on empty canvas during editing only ends the editing; a new text takes another
        // press.
        if (focus && focus->type() == TextGraphic::Type) {
            CanvasEditor::endTextEditing(*static_cast<TextGraphic*>(focus));
            canvas->clearSelection();
            event->accept();
            return;
        }
        canvas->clearSelection();
    }
    createText(event->scenePos());
    // The scene hands the press to the new text, so typing starts at once.
    event->ignore();
}

void TextTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->ignore();
}

void TextTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    CanvasEditor* ed = canvasEditor();
    // Replaces the move cursor that a press on an unfocused text has set.
    if (ed && ed->view() && event->button() == Qt::LeftButton)
        ed->view()->viewport()->setCursor(Qt::IBeamCursor);
    event->ignore();
}

void TextTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (Canvas* canvas = ToolSupport::currentCanvas(canvasEditor()))
        ToolSupport::reopenText(canvasEditor(), canvas->itemAt(event->scenePos(), QTransform()));
    event->ignore();
}

// Call this before the text changes, as the HTML taken here becomes the earlier state given to
// UndoEditText.
void TextTool::beginReedit(TextGraphic& item)
{
    m_reeditItem = &item;
    m_reeditHtml = item.toHtml();
}

void TextTool::addDeferredUndo(QGraphicsTextItem* item)
{
    CanvasEditor* ed = canvasEditor();
    QUndoStack* stack = ed ? ed->getUndoStack() : nullptr;
    if (m_deferredUndo && item == m_deferredItem) {
        // The members are cleared before the push, which runs the command's redo at once, so a
        // nested call finds nothing waiting. Without a stack the command is deleted, as nothing
        // else owns it.
        QUndoCommand* command = m_deferredUndo;
        m_deferredUndo = nullptr;
        m_deferredItem = nullptr;
        if (stack)
            stack->push(command);
        else
            delete command;
        return;
    }
    if (m_reeditItem && item == m_reeditItem) {
        // Copied because the member is cleared before the comparison. Equal HTML means the text
        // was opened and left as it was, which adds no undo step.
        const QString before = m_reeditHtml;
        m_reeditItem = nullptr;
        m_reeditHtml.clear();
        if (stack && before != item->toHtml())
            stack->push(new UndoEditText(*item, before));
    }
}

// A null item drops whatever is waiting, any other only what belongs to it. The pointer is
// compared but not followed.
void TextTool::dropDeferredUndo(QGraphicsTextItem* item)
{
    if (m_deferredUndo && (!item || item == m_deferredItem)) {
        delete m_deferredUndo;
        m_deferredUndo = nullptr;
        m_deferredItem = nullptr;
    }
    if (!item || item == m_reeditItem) {
        m_reeditItem = nullptr;
        m_reeditHtml.clear();
    }
}
