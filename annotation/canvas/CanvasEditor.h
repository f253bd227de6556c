/*
 * Turns input and commands from several drawing surfaces into work on one of them at a time. A
 * view comes in through setView(), and m_currentView then decides which scene currentScene() and
 * the selection helpers refer to. Scene input goes through the event handlers to the tool in
 * m_activeTool, which switchTool() replaces. The style setters feed stored defaults that the
 * getters hand back as copies. Views, tools and the undo stack are held as plain pointers, so
 * their lifetimes matter to every caller.
 */
#pragma once
// The one editing engine behind every drawing surface: knows the surfaces,
// acts on the current one, holds the tools and the defaults new items take,
// and the undo stack all surfaces share.

#include "BaseGraphic.h"
#include "ShapeGraphic.h"

#include <QBrush>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPen>
#include <QStringList>

// Declared by name only, since this header merely passes pointers and references to them; a source
// file that calls into one of these types has to include its header.
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneDragDropEvent;
class QGraphicsSceneMouseEvent;
class QGraphicsSceneWheelEvent;
class QGraphicsTextItem;
class QFocusEvent;
class QKeyEvent;
class QMimeData;
class QUndoStack;
class BaseTool;
class CanvasView;
class TextTool;

class CanvasEditor : public QObject
{
    Q_OBJECT
public:
    explicit CanvasEditor(QObject* parent = nullptr);
    ~CanvasEditor() override;

    // Surfaces.
    void setView(CanvasView* view);
    // The const pointer is enough because a view is found in the list by its address.
    void unregisterView(const CanvasView* view);
    CanvasView* view() const { return m_currentView; }
    // This is the live list, not a copy: a loop whose body may register or unregister a view
    // should run over a copy, or its iterators can become invalid.
    const QList<CanvasView*>& registeredViews() const { return m_views; }
    // The current view's scene, or null.
    QGraphicsScene* currentScene() const;
    void enableEventFilter(bool on);
    // By Qt's convention, returning true stops the event here and the watched object never
    // receives it; returning false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Scene events, relayed by Canvas to the current tool.
    virtual void dragEnterEvent(QGraphicsSceneDragDropEvent* event);
    // QObject has no handlers of these names, so Qt does not call them by itself: an event arrives
    // only when a scene passes it on.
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

    // Tools. A request while the current tool is creating an item is ignored.
    void switchTool(BaseTool* tool, bool clearSelection);
    BaseTool* activeTool() const { return m_activeTool; }
    BaseTool* freehandTool() const { return m_freehandTool; }
    BaseTool* lineTool() const { return m_lineTool; }
    BaseTool* selectTool() const { return m_selectTool; }
    BaseTool* shapeTool() const { return m_shapeTool; }
    // Comparing this with activeTool() needs the full definition of TextTool, because the compiler
    // cannot convert the pointer to BaseTool* from the forward declaration.
    TextTool* textTool() const { return m_textTool; }
    BaseTool* hiliterTool() const { return m_hiliterTool; }
    BaseTool* eraserTool() const { return m_eraserTool; }

    // Defaults, and restyling of the current selection (no undo step).
    void setCurrentPen(const QColor* colour, unsigned int* width, Qt::PenStyle* style);
    void setPenStyle(Qt::PenStyle style);
    void setPenWidth(unsigned int width);
    void setPenColor(const QColor& colour);
    void setBrushColor(const QColor& colour);
    void setCurrentShape(ShapeGraphic::ShapeType type);
    void setStartAnchor(BaseGraphic::StrokeAnchor kind);
    void setEndAnchor(BaseGraphic::StrokeAnchor kind);
    void setFontFamily(const QString& family);
    void setFontPointSize(double size);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    // Only stores the flag: unlike the style setters above, it leaves the selection alone and
    // emits nothing.
    void setFreeAspectRatio(bool on) { m_freeAspectRatio = on; }
    bool isFreeAspectRatio() const { return m_freeAspectRatio; }

    // A copy: changing the returned pen leaves the default as it was, so changes have to go
    // through the setters.
    QPen currentPen() const { return m_pen; }
    QBrush currentBrush() const { return m_brush; }
    QColor currentBrushColor() const;
    QFont currentFont() const { return m_font; }
    BaseGraphic::StrokeAnchor startAnchor() const { return m_startAnchorKind; }
    BaseGraphic::StrokeAnchor endAnchor() const { return m_endAnchorKind; }
    ShapeGraphic::ShapeType currentShape() const { return m_shapeType; }
    Qt::PenStyle penStyle() const { return m_penStyle; }
    QUndoStack* getUndoStack() const { return m_undoStack; }

    // Pictures.
    void insertImage(QString path);
    void helperInsertImages(const QStringList& files);
    bool canAcceptMime(const QMimeData* mime) const;

    // Edit commands.
    bool helperDeleteGraphic(QGraphicsItem* item, bool needUndo);

    // Ends text editing on `item` (read-only, no selection, focus lost).
    static void endTextEditing(QGraphicsTextItem& item);

public slots:
    void toolNone();
    void toolSelect();
    void toolFreehand();
    void toolLine();
    void toolShape();
    void toolText();
    void toolHiliter();
    void toolEraser();

    void editDelete();
    void editClearView(CanvasView* view, bool needUndo, bool resetTx);
    void editClearAll();
    void editUndo();
    void editRedo();

    void textLostFocus(QGraphicsTextItem& item);

signals:
    void canvasChanged(bool dirty);

private:
    // The selected annotation items of the current view, in scene order.
    QList<BaseGraphic*> selectedGraphics() const;
    // Changes the pen passed in, which may be an item's own copy; being const, it cannot reach
    // m_pen unless the caller passes that very pen.
    void applyPenSteps(QPen& pen, const QColor* colour, const unsigned int* width, const Qt::PenStyle* style) const;
    // The restyle family: `apply` returns whether the item changed.
    template<typename Apply>
    void restyleSelection(unsigned int capability, Apply apply);
    void commitActivePass();

    // A plain pointer, not reset when the view is destroyed: a view has to be unregistered before
    // it goes, or this and m_views keep a dangling address.
    CanvasView* m_currentView = nullptr;
    QList<CanvasView*> m_views;
    // The tool pointers without an initializer here, and m_undoStack, hold no defined value until
    // the constructor sets them.
    BaseTool* m_freehandTool;
    BaseTool* m_lineTool;
    BaseTool* m_selectTool;
    BaseTool* m_shapeTool;
    TextTool* m_textTool;
    BaseTool* m_hiliterTool;
    BaseTool* m_eraserTool;
    BaseTool* m_activeTool = nullptr;
    bool m_freeAspectRatio = true;
    // A QUndoStack is linear: after a command on surface A and then one on surface B, undo takes
    // back B's first, even if A is current by then.
    QUndoStack* m_undoStack;
    // Kept apart from the style inside m_pen: assigning one does not change the other, so code
    // that sets the style must update both.
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QPen m_pen;
    // A default-constructed QBrush has the style Qt::NoBrush and fills nothing, whatever its
    // colour, until a style is set.
    QBrush m_brush;
    QFont m_font;
    BaseGraphic::StrokeAnchor m_startAnchorKind = BaseGraphic::NoAnchor;
    BaseGraphic::StrokeAnchor m_endAnchorKind = BaseGraphic::NoAnchor;
    ShapeGraphic::ShapeType m_shapeType = ShapeGraphic::Rectangle;
};
