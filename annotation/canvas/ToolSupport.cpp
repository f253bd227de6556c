/*
 * Finds the canvas behind an editor, shows a tool's memory warning and puts a finished text back
 * into editing.
 */
#include "ToolSupport.h"

#include "Canvas.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "TextGraphic.h"
#include "TextTool.h"

#include "Prompt.h"

#include <QApplication>

namespace ToolSupport {

Canvas* currentCanvas(const CanvasEditor* editor)
{
    if (!editor || !editor->view())
        return nullptr;
    return editor->view()->canvas();
}

void warnMemory(const char* text)
{
    Prompt::warning(nullptr, QApplication::applicationName(), QApplication::translate("QApplication", text),
                    QMessageBox::Ok);
}

bool reopenText(CanvasEditor* editor, QGraphicsItem* item)
{
    if (!editor || !item || item->type() != TextGraphic::Type)
        return false;
    auto* text = static_cast<TextGraphic*>(item);
    // Any interaction flag means the text is already being edited, so its content kept for undo
    // stays as it was.
    if (text->textInteractionFlags() != Qt::NoTextInteraction)
        return false;
    // Comes before the text turns editable, so the content remembered for undo is the unedited
    // one.
    editor->textTool()->beginReedit(*text);
    text->setTextInteractionFlags(Qt::TextEditorInteraction);
    text->setFocus(Qt::MouseFocusReason);
    return true;
}

} // namespace ToolSupport
