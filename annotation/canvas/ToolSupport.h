#pragma once
// Small steps the tools share.

class Canvas;
class CanvasEditor;
class QGraphicsItem;
class QGraphicsTextItem;

namespace ToolSupport {

// The current view's Canvas, or null without an editor, a view or a canvas.
Canvas* currentCanvas(const CanvasEditor* editor);
// The warning box of a drawing tool whose item cannot start; `text` is
// translated in the "QApplication" context.
void warnMemory(const char* text);
// Makes a finished text editable again and hands it the focus; false when
// `item` is not a read-only annotation text.
bool reopenText(CanvasEditor* editor, QGraphicsItem* item);

} // namespace ToolSupport
