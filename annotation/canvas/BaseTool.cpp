/*
 * Default behaviour for tools: input is refused, the item under creation is tracked without being
 * owned, and the editor is reached by cast or by method name.
 */
#include "BaseTool.h"

#include "CanvasEditor.h"

#include <QFocusEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QtGlobal>

BaseTool::BaseTool(QObject* editor)
    : editor(editor)
{
}

BaseTool::~BaseTool()
{
    // Only reports the item, so a tool must clear creatingItem before it is destroyed.
    if (creatingItem)
        qWarning("Warning: BaseTool::creatingItem = 0x%llX may cause memory leak",
                 static_cast<unsigned long long>(reinterpret_cast<quintptr>(creatingItem)));
}

CanvasEditor* BaseTool::canvasEditor() const
{
    // Also null when editor itself is null.
    return qobject_cast<CanvasEditor*>(editor);
}

void BaseTool::reportChange() const
{
    // The name and bool argument are matched at run time; a mismatch compiles and merely fails the
    // call.
    if (editor)
        QMetaObject::invokeMethod(editor, "canvasChanged", Q_ARG(bool, true));
}

// An override that accepts an event and then calls its base handler loses that acceptance.
void BaseTool::dragEnterEvent(QGraphicsSceneDragDropEvent* e) { e->ignore(); }
void BaseTool::dragLeaveEvent(QGraphicsSceneDragDropEvent* e) { e->ignore(); }
void BaseTool::dragMoveEvent(QGraphicsSceneDragDropEvent* e) { e->ignore(); }
void BaseTool::dropEvent(QGraphicsSceneDragDropEvent* e) { e->ignore(); }
void BaseTool::focusInEvent(QFocusEvent* e) { e->ignore(); }
void BaseTool::focusOutEvent(QFocusEvent* e) { e->ignore(); }
void BaseTool::keyPressEvent(QKeyEvent* e) { e->ignore(); }
void BaseTool::keyReleaseEvent(QKeyEvent* e) { e->ignore(); }
void BaseTool::mousePressEvent(QGraphicsSceneMouseEvent* e) { e->ignore(); }
void BaseTool::mouseMoveEvent(QGraphicsSceneMouseEvent* e) { e->ignore(); }
void BaseTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) { e->ignore(); }
void BaseTool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) { e->ignore(); }
void BaseTool::wheelEvent(QGraphicsSceneWheelEvent* e) { e->ignore(); }

void BaseTool::abortTask()
{
    // Makes isBusy() false and silences the destructor's warning; overrides need this reset too.
    creatingItem = nullptr;
}
