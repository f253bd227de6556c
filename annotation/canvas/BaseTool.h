#pragma once
// The interface between the editor and its tools. Every handler of the base
// leaves its event unaccepted, so the scene's standard handling runs unless a
// tool takes the event.

class QObject;
class QGraphicsItem;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QFocusEvent;
class QKeyEvent;
class CanvasEditor;

class BaseTool
{
public:
    explicit BaseTool(QObject* editor);
    virtual ~BaseTool();
    BaseTool(const BaseTool&) = delete;
    BaseTool& operator=(const BaseTool&) = delete;

    virtual void dragEnterEvent(QGraphicsSceneDragDropEvent* event);
    virtual void dragLeaveEvent(QGraphicsSceneDragDropEvent* event);
    virtual void dragMoveEvent(QGraphicsSceneDragDropEvent* event);
    virtual void dropEvent(QGraphicsSceneDragDropEvent* event);
    virtual void focusInEvent(QFocusEvent* event);
    virtual void focusOutEvent(QFocusEvent* event);
    virtual void keyPressEvent(QKeyEvent* event);
    virtual void keyReleaseEvent(QKeyEvent* event);
    virtual void mousePressEvent(QGraphicsSceneMouseEvent* event);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent* event);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent* event);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event);
    virtual void wheelEvent(QGraphicsSceneWheelEvent* event);
    // Forgets the item under creation without deleting it (the clear
    // commands delete it with the rest of the scene).
    virtual void abortTask();
    // Ends a pass that holds removed items (the eraser's) into its undo step.
    // The editor calls it before a tool switch and before clearing, so that
    // no removed item is left without an owner. Nothing by default.
    virtual void commitPass() {}
    // Busy: the tool is creating an item; the editor switches no tool then.
    bool isBusy() const { return creatingItem != nullptr; }

    QGraphicsItem* creatingItem = nullptr;

protected:
    // The owning editor, or null when it is not a CanvasEditor.
    CanvasEditor* canvasEditor() const;
    // Calls the editor's canvasChanged(true) by name.
    void reportChange() const;

    QObject* editor;
};
