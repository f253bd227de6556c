/*
 * Runs drawing on a group of views that share one active tool, one undo stack and one set of pen,
 * brush, font, shape and anchor settings. Scene events go to the active tool, and switchTool
 * changes that tool together with the views' cursor and drag mode. A style setter updates the
 * shared setting and restyles the current view's selection in the same call, emitting
 * canvasChanged if a graphic was altered. While a text is edited, an application-wide event filter
 * ends the edit on Escape or on a press elsewhere, and textLostFocus then keeps or removes the
 * text. Undo commands can point at scene items, so the stack is cleared when a registered view
 * leaves or the editor is destroyed.
 */
#include "CanvasEditor.h"

#include "BaseTool.h"
#include "Canvas.h"
#include "CanvasView.h"
#include "EditingTools.h"
#include "FreehandGraphic.h"
#include "HiliterGraphic.h"
#include "ImageGraphic.h"
#include "LineGraphic.h"
#include "TextGraphic.h"
#include "UndoCommands.h"

#include "Prompt.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QUndoStack>
#include <QUrl>

namespace {

// Sets the wait cursor for the life of an insertion.
class ShowWaitCursor
{
public:
    ShowWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ShowWaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, so a copy would restore twice and pop a cursor set by
    // someone else.
    ShowWaitCursor(const ShowWaitCursor&) = delete;
    ShowWaitCursor& operator=(const ShowWaitCursor&) = delete;
};

void warn(const QString& text)
{
    Prompt::warning(nullptr, QApplication::applicationName(), text, QMessageBox::Ok);
}

// The view settings that belong to a tool. switchTool fills this with positional brace lists, so
// the order of the fields matters.
struct ToolMode
{
    bool interactive;
    QGraphicsView::DragMode dragMode;
    bool mouseTracking;
    QCursor cursor;
};

// The hot spot is given in pixels of the pixmap. A resource that fails to load gives the arrow
// instead of an empty cursor.
QCursor pixmapCursor(const char* resource, int hotX, int hotY)
{
    const QPixmap pix(QString::fromLatin1(resource));
    if (pix.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(pix, hotX, hotY);
}

} // namespace

// The cursors live in a resource of this static library; nothing else
// references it, so it is registered here.
static void initCursorResources()
{
    // Q_INIT_RESOURCE can't be used inside a namespace, which is why this function is static and
    // stands outside the unnamed one.
    Q_INIT_RESOURCE(annotation_cursors);
}

// m_pen is built from m_penStyle, which is not in this list: it needs its own initialiser and a
// declaration ahead of m_pen, because members are initialised in declaration order.
CanvasEditor::CanvasEditor(QObject* parent)
    : QObject(parent)
    , m_freehandTool(new GenericTool<FreehandGraphic>(this))
    , m_lineTool(new GenericTool<LineGraphic>(this))
    , m_selectTool(new SelectTool(this))
    , m_shapeTool(new ShapeTool(this))
    , m_textTool(new TextTool(this))
    , m_hiliterTool(new GenericTool<HiliterGraphic>(this))
    , m_eraserTool(new EraserTool(this))
    , m_undoStack(new QUndoStack(this))
    , m_pen(QBrush(Qt::black, Qt::SolidPattern), 4.0, m_penStyle, BaseGraphic::preferredPenCap(), Qt::RoundJoin)
    , m_brush(Qt::NoBrush)
{
    // Has to happen before switchTool first loads a cursor pixmap; without it pixmapCursor would
    // fall back to the arrow.
    initCursorResources();
}

CanvasEditor::~CanvasEditor()
{
    // Clearing the stack below would otherwise signal listeners while the editor is being taken
    // apart.
    m_undoStack->blockSignals(true);
    enableEventFilter(false);
    for (CanvasView* v : std::as_const(m_views))
        v->setCanvasEditor(nullptr);
    m_views.clear();
    m_currentView = nullptr;
    m_activeTool = nullptr;
    // Commands may own items of surfaces that outlive the editor; they go
    // before the tools, whose pending items they may hold.
    m_eraserTool->commitPass();
    m_undoStack->clear();
    // The stack is a QObject child of the editor, so it still exists while the tools are deleted
    // and goes afterwards with the base class.
    delete m_freehandTool;
    delete m_lineTool;
    delete m_selectTool;
    delete m_shapeTool;
    delete m_textTool;
    delete m_hiliterTool;
    delete m_eraserTool;
}

QGraphicsScene* CanvasEditor::currentScene() const
{
    return m_currentView ? m_currentView->scene() : nullptr;
}

void CanvasEditor::setView(CanvasView* view)
{
    // Null only leaves the current view: it stays registered, and the active tool is kept for the
    // next one.
    if (!view) {
        if (QGraphicsScene* scene = currentScene())
            scene->clearSelection();
        m_currentView = nullptr;
        return;
    }
    if (!m_views.contains(view))
        m_views.append(view);
    if (view == m_currentView)
        return;
    if (QGraphicsScene* scene = currentScene())
        scene->clearSelection();
    m_currentView = view;
    view->setVisible(true);
    view->setCanvasEditor(this);
    // Passing the active tool again doesn't change it, but gives a newly registered view the
    // cursor and drag mode that go with it.
    switchTool(m_activeTool, m_activeTool != m_selectTool);
}

void CanvasEditor::unregisterView(const CanvasView* view)
{
    if (!view)
        return;
    // The cast only lets the pointer be compared with the list's entries; the view is not modified
    // through it.
    const bool known = m_views.removeAll(const_cast<CanvasView*>(view)) > 0;
    if (view == m_currentView)
        m_currentView = nullptr;
    // A view that was never registered, or has already been removed, must not cost the remaining
    // views their undo history.
    if (!known)
        return;
    // The surface is going with its scene and items. End a text edit on it
    // while the scene still stands, let no tool keep an item of it, and drop
    // the shared stack's commands, which may point at its items.
    QGraphicsScene* scene = view->scene();
    if (scene && scene->focusItem())
        scene->setFocusItem(nullptr);
    commitActivePass();
    for (BaseTool* tool : {m_freehandTool, m_lineTool, m_selectTool, m_shapeTool,
                           static_cast<BaseTool*>(m_textTool), m_hiliterTool, m_eraserTool}) {
        // An item being created on another view's scene is left alone. Without a scene to compare
        // with, whatever is being created is aborted.
        if (tool->creatingItem && (!scene || tool->creatingItem->scene() == scene))
            tool->abortTask();
    }
    // The focus loss above may just have queued an undo step for the text. It is dropped before
    // the stack is cleared, so it can't be pushed later for an item that is gone. The stack is
    // shared, so the history of the other views goes too.
    m_textTool->dropDeferredUndo();
    m_undoStack->clear();
}

// Installed on the application, the filter sees events for all its objects, not just the views.
// qApp can be null during shutdown, when the destructor still calls this.
void CanvasEditor::enableEventFilter(bool on)
{
    if (!qApp)
        return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void CanvasEditor::endTextEditing(QGraphicsTextItem& item)
{
    item.setTextInteractionFlags(Qt::NoTextInteraction);
    // textCursor returns a copy, so dropping the selection takes effect only when the cursor is
    // set back.
    QTextCursor c = item.textCursor();
    c.clearSelection();
    item.setTextCursor(c);
    // Without interaction the item gives up the focus, which ends in
    // textLostFocus through its lostFocus signal.
    if (item.hasFocus())
        item.clearFocus();
}

bool CanvasEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return false;
    QGraphicsItem* focus = scene->focusItem();
    // The scene also names a focus item while it is inactive, hence the separate hasFocus test.
    // The type test is what makes the static_cast below valid.
    if (!focus || focus->type() != TextGraphic::Type || !focus->hasFocus())
        return false;
    auto* text = static_cast<TextGraphic*>(focus);

    if (event->type() == QEvent::KeyPress) {
        // Other keys pass on to the text being edited; only Escape is consumed.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        endTextEditing(*text);
        return true;
    }

    // The press's own global position is where the cursor is.
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    // The watched object can be any widget, so its local position means nothing here; the global
    // one is mapped into the viewport.
    const QPoint inView = m_currentView->viewport()->mapFromGlobal(global);
    // A press on the text itself belongs to the edit, for instance to place the caret. itemAt
    // returns the topmost item, so pressing something that covers the text does end the edit.
    if (m_currentView->itemAt(inView) == text)
        return false;
    const bool onView = m_currentView->viewport()->rect().contains(inView) && m_currentView->isVisible();
    // This can lead to textLostFocus scheduling an empty text for deletion, so the item is not
    // used after this line.
    endTextEditing(*text);
    if (QGraphicsScene* s = currentScene())
        s->clearSelection();
    // A press on the view is swallowed: it only ends the edit and doesn't also start a new item
    // with the active tool. A press elsewhere, such as on a button, still reaches its target.
    return onView;
}

void CanvasEditor::dragEnterEvent(QGraphicsSceneDragDropEvent* e)
{
    // After toolNone there is no active tool, so this test, repeated in the handlers below, lets
    // the event pass without effect.
    if (m_activeTool)
        m_activeTool->dragEnterEvent(e);
}

void CanvasEditor::dragLeaveEvent(QGraphicsSceneDragDropEvent* e)
{
    if (m_activeTool)
        m_activeTool->dragLeaveEvent(e);
}

void CanvasEditor::dragMoveEvent(QGraphicsSceneDragDropEvent* e)
{
    if (m_activeTool)
        m_activeTool->dragMoveEvent(e);
    // Accepting last overrides whatever the tool decided, and applies without a tool too.
    e->accept();
}

void CanvasEditor::dropEvent(QGraphicsSceneDragDropEvent* e)
{
    // No tool takes drops, so a drop of files has no effect.
    if (m_activeTool)
        m_activeTool->dropEvent(e);
}

void CanvasEditor::focusInEvent(QFocusEvent* e)
{
    if (m_activeTool)
        m_activeTool->focusInEvent(e);
}

void CanvasEditor::focusOutEvent(QFocusEvent* e)
{
    if (m_activeTool)
        m_activeTool->focusOutEvent(e);
}

void CanvasEditor::keyPressEvent(QKeyEvent* e)
{
    if (m_activeTool)
        m_activeTool->keyPressEvent(e);
}

void CanvasEditor::keyReleaseEvent(QKeyEvent* e)
{
    if (m_activeTool)
        m_activeTool->keyReleaseEvent(e);
}

void CanvasEditor::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    if (m_activeTool)
        m_activeTool->mousePressEvent(e);
}

void CanvasEditor::mouseMoveEvent(QGraphicsSceneMouseEvent* e)
{
    if (m_activeTool)
        m_activeTool->mouseMoveEvent(e);
}

void CanvasEditor::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    if (m_activeTool)
        m_activeTool->mouseReleaseEvent(e);
}

void CanvasEditor::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e)
{
    if (m_activeTool)
        m_activeTool->mouseDoubleClickEvent(e);
}

void CanvasEditor::wheelEvent(QGraphicsSceneWheelEvent* e)
{
    if (m_activeTool)
        m_activeTool->wheelEvent(e);
}

void CanvasEditor::commitActivePass()
{
    if (m_activeTool)
        m_activeTool->commitPass();
}

// A busy tool makes the request lapse: it is neither queued nor reported. The pass has to be
// committed while m_activeTool still names the old tool.
void CanvasEditor::switchTool(BaseTool* tool, bool clearSelection)
{
    if (m_activeTool && m_activeTool->isBusy())
        return;
    // An eraser pass still holding erased items becomes its undo step first.
    commitActivePass();

    // The defaults suit the drawing tools, whose branches below replace only the cursor.
    ToolMode mode{true, QGraphicsView::NoDrag, false, QCursor(Qt::ArrowCursor)};
    // Without a tool the views are not interactive, so they ignore mouse and key input to the
    // scene.
    if (!tool)
        mode = {false, QGraphicsView::NoDrag, false, QCursor(Qt::ArrowCursor)};
    else if (tool == m_selectTool)
        mode = {true, QGraphicsView::RubberBandDrag, true, QCursor(Qt::ArrowCursor)};
    else if (tool == m_freehandTool)
        mode.cursor = pixmapCursor(":/Cursor/FreehandCursor", 6, 30);
    else if (tool == m_lineTool || tool == m_shapeTool)
        mode.cursor = QCursor(Qt::CrossCursor);
    else if (tool == m_textTool)
        mode.cursor = QCursor(Qt::IBeamCursor);
    else if (tool == m_hiliterTool)
        mode.cursor = pixmapCursor(":/Cursor/HiliterCursor", 6, 30);
    else if (tool == m_eraserTool)
        mode.cursor = pixmapCursor(":/Cursor/EraserCursor", 9, 27);

    for (CanvasView* v : std::as_const(m_views)) {
        v->setDragMode(mode.dragMode);
        v->setInteractive(mode.interactive);
        // With tracking on, move events arrive even when no button is held; only the select tool
        // asks for that.
        v->setAttribute(Qt::WA_MouseTracking, mode.mouseTracking);
        v->viewport()->setAttribute(Qt::WA_MouseTracking, mode.mouseTracking);
        // The cursor goes on the view and the viewport inherits it: with a
        // cursor of its own, QGraphicsView hit-tests every item under the
        // pointer at each mouse release to restore it.
        v->setCursor(mode.cursor);
        v->viewport()->unsetCursor();
    }

    // Choosing the active tool again refreshes the views above but keeps the selection. With no
    // current view the active tool stays as it is.
    if (m_currentView && tool != m_activeTool) {
        m_activeTool = tool;
        if (clearSelection)
            if (QGraphicsScene* scene = currentScene())
                scene->clearSelection();
    }
}

void CanvasEditor::toolNone() { switchTool(nullptr, true); }
// The one tool change that keeps the selection.
void CanvasEditor::toolSelect() { switchTool(m_selectTool, false); }
void CanvasEditor::toolFreehand() { switchTool(m_freehandTool, true); }
void CanvasEditor::toolLine() { switchTool(m_lineTool, true); }
void CanvasEditor::toolShape() { switchTool(m_shapeTool, true); }
void CanvasEditor::toolText() { switchTool(m_textTool, true); }
void CanvasEditor::toolHiliter() { switchTool(m_hiliterTool, true); }
void CanvasEditor::toolEraser() { switchTool(m_eraserTool, true); }

QList<BaseGraphic*> CanvasEditor::selectedGraphics() const
{
    QList<BaseGraphic*> graphics;
    QGraphicsScene* scene = currentScene();
    if (!scene)
        return graphics;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        // A scene can hold items that are not BaseGraphic; they are skipped. The result is a list
        // of its own, so restyling may alter the selection while a caller loops over it.
        if (auto* g = dynamic_cast<BaseGraphic*>(item))
            graphics.append(g);
    }
    return graphics;
}

// A null pointer leaves that property alone. An invalid colour means no outline, and a valid one
// revives a pen without outline in m_penStyle: with DashLine stored, red turns a NoPen pen into a
// red dashed one. The explicit style is applied last and so overrides what the colour step chose.
void CanvasEditor::applyPenSteps(QPen& pen, const QColor* colour, const unsigned int* width,
                                 const Qt::PenStyle* style) const
{
    if (colour) {
        if (colour->isValid()) {
            if (pen.style() == Qt::NoPen)
                pen.setStyle(m_penStyle);
            pen.setColor(*colour);
        } else {
            pen.setStyle(Qt::NoPen);
        }
    }
    if (width)
        pen.setWidth(int(*width));
    if (style)
        pen.setStyle(*style);
}

void CanvasEditor::setCurrentPen(const QColor* colour, unsigned int* width, Qt::PenStyle* style)
{
    applyPenSteps(m_pen, colour, width, style);
    if (!colour && !width && !style)
        return;
    bool changed = false;
    for (BaseGraphic* g : selectedGraphics()) {
        // A graphic with both capabilities gets only the pen. A text without a stroke pen takes
        // the pen colour as its font colour and ignores width, style and an invalid colour.
        if (g->hasCapability(BaseGraphic::CapStrokePen)) {
            QPen pen = g->strokePen();
            applyPenSteps(pen, colour, width, style);
            g->setStrokePen(pen);
            changed = true;
        } else if (g->hasCapability(BaseGraphic::CapFont) && colour && colour->isValid()) {
            g->setFontColor(*colour);
            changed = true;
        }
    }
    if (changed)
        emit canvasChanged(true);
}

void CanvasEditor::setPenStyle(Qt::PenStyle style)
{
    // Stored apart from m_pen because applyPenSteps needs a style to return to once an invalid
    // colour has set the pen to NoPen.
    m_penStyle = style;
    setCurrentPen(nullptr, nullptr, &style);
}

void CanvasEditor::setPenWidth(unsigned int width)
{
    setCurrentPen(nullptr, &width, nullptr);
}

void CanvasEditor::setPenColor(const QColor& colour)
{
    setCurrentPen(&colour, nullptr, nullptr);
}

// apply runs only on graphics with the capability and reports whether it altered them. The signal
// is emitted at most once per call, however many graphics are selected.
template<typename Apply>
void CanvasEditor::restyleSelection(unsigned int capability, Apply apply)
{
    bool changed = false;
    for (BaseGraphic* g : selectedGraphics()) {
        if (g->hasCapability(capability) && apply(*g))
            changed = true;
    }
    if (changed)
        emit canvasChanged(true);
}

namespace {
void applyBrushColour(QBrush& brush, const QColor& c)
{
    if (c.isValid()) {
        brush.setColor(c);
        brush.setStyle(Qt::SolidPattern);
    } else {
        // The colour stays in the brush when the fill is switched off, so code that wants the
        // colour has to look at the style first.
        brush.setStyle(Qt::NoBrush);
    }
}
} // namespace

void CanvasEditor::setBrushColor(const QColor& colour)
{
    applyBrushColour(m_brush, colour);
    restyleSelection(BaseGraphic::CapFillBrush, [&](BaseGraphic& g) {
        QBrush b = g.fillBrush();
        applyBrushColour(b, colour);
        g.setFillBrush(b);
        return true;
    });
}

QColor CanvasEditor::currentBrushColor() const
{
    // After red and then an invalid colour, m_brush still holds red; the style test makes this
    // return an invalid colour, which setBrushColor takes back as no fill.
    return m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color();
}

void CanvasEditor::setCurrentShape(ShapeGraphic::ShapeType type)
{
    m_shapeType = type;
    restyleSelection(BaseGraphic::CapShapeTemplate, [&](BaseGraphic& g) {
        g.setCurrentShape(type);
        return true;
    });
}

void CanvasEditor::setStartAnchor(BaseGraphic::StrokeAnchor kind)
{
    m_startAnchorKind = kind;
    restyleSelection(BaseGraphic::CapAnchors, [&](BaseGraphic& g) {
        g.setStartAnchor(kind);
        return true;
    });
}

void CanvasEditor::setEndAnchor(BaseGraphic::StrokeAnchor kind)
{
    m_endAnchorKind = kind;
    restyleSelection(BaseGraphic::CapAnchors, [&](BaseGraphic& g) {
        g.setEndAnchor(kind);
        return true;
    });
}

void CanvasEditor::setFontFamily(const QString& family)
{
    m_font.setFamily(family);
    // The graphic's own return value decides whether the change is signalled, unlike the brush,
    // shape and anchor setters, which count each capable graphic as changed.
    restyleSelection(BaseGraphic::CapFont, [&](BaseGraphic& g) { return g.setFontFamily(family); });
}

void CanvasEditor::setFontPointSize(double size)
{
    m_font.setPointSizeF(size);
    restyleSelection(BaseGraphic::CapFont, [&](BaseGraphic& g) { return g.setFontPointSize(size); });
}

void CanvasEditor::setFontBold(bool on)
{
    // Switching bold off gives the normal weight, not the weight the font had before.
    m_font.setWeight(on ? QFont::Bold : QFont::Normal);
    restyleSelection(BaseGraphic::CapFont, [&](BaseGraphic& g) { return g.setFontBold(on); });
}

void CanvasEditor::setFontItalic(bool on)
{
    m_font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
    restyleSelection(BaseGraphic::CapFont, [&](BaseGraphic& g) { return g.setFontItalic(on); });
}

void CanvasEditor::setFontUnderline(bool on)
{
    m_font.setUnderline(on);
    restyleSelection(BaseGraphic::CapFont, [&](BaseGraphic& g) { return g.setFontUnderline(on); });
}

void CanvasEditor::insertImage(QString path)
{
    helperInsertImages(QStringList{path});
}

// An unreadable file is reported and skipped, while a failed creation ends the loop. With a.png,
// notes.txt and b.png there is one warning and two pictures, which a single undo removes.
void CanvasEditor::helperInsertImages(const QStringList& files)
{
    auto* canvas = m_currentView ? m_currentView->canvas() : nullptr;
    if (!canvas || files.isEmpty())
        return;
    ShowWaitCursor wait;
    // The macro opens with the first picture that goes in, so a call that
    // inserts nothing leaves no empty undo step.
    bool macroOpen = false;
    int inserted = 0;
    for (const QString& file : files) {
        if (!QImageReader(file).canRead()) {
            warn(tr("The format is not supported."));
            continue;
        }
        auto* image = new ImageGraphic(file);
        if (!image->beginCreation(QPointF(0, 0))) {
            // The image is not in a scene yet, so nothing else would free it.
            delete image;
            // The pictures that did go in keep their undo step and the
            // surface still follows the picture: the steps below run.
            warn(tr("Insufficient memory."));
            break;
        }
        image->setZValue(canvas->zMaximum());
        image->setPos(canvas->insertionSpot());
        canvas->addItem(image);
        image->endCreation();
        if (!macroOpen) {
            m_undoStack->beginMacro(tr("Undo Insert Image File"));
            macroOpen = true;
        }
        // QUndoStack::push calls the command's redo at once, so UndoNewGraphic meets an item that
        // is already on the canvas.
        m_undoStack->push(new UndoNewGraphic(*image));
        ++inserted;
    }
    // QUndoStack refuses to undo while a macro is open, so each beginMacro needs this call, also
    // after the loop was left early.
    if (macroOpen)
        m_undoStack->endMacro();
    if (inserted == 0)
        return;
    m_currentView->enableSyncTransform(true);
    emit canvasChanged(true);
}

bool CanvasEditor::canAcceptMime(const QMimeData* mime) const
{
    if (!mime || !mime->hasUrls())
        return false;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        // One unreadable entry refuses the whole set. A web address has no local path and fails
        // here as well.
        if (!QImageReader(url.toLocalFile()).canRead())
            return false;
    }
    return true;
}

// Ends in one of three ways: a text already out of its scene is left to its owner, an empty one is
// removed, and any other is passed to the text tool for its undo step. A single space is not
// empty, so such a text stays.
void CanvasEditor::textLostFocus(QGraphicsTextItem& item)
{
    QTextCursor c = item.textCursor();
    c.clearSelection();
    item.setTextCursor(c);
    if (!item.scene()) {
        // Already taken out (and owned) by someone else: record nothing.
        m_textTool->dropDeferredUndo(&item);
        return;
    }
    // Uses the item's own scene, because unregisterView has already reset the current view when it
    // takes the focus away.
    item.scene()->clearSelection();
    if (item.toPlainText().isEmpty()) {
        // An empty text never stays and records nothing.
        m_textTool->dropDeferredUndo(&item);
        if (QGraphicsScene* scene = item.scene())
            scene->removeItem(&item);
        // removeItem hands ownership to the caller. The deletion is deferred because this runs
        // from the item's own lostFocus signal, and deleting it at once would destroy the sender
        // in the middle of its call.
        item.deleteLater();
        return;
    }
    m_textTool->addDeferredUndo(&item);
}
