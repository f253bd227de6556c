/*
 * Lends out CanvasView surfaces and drives the single CanvasEditor behind them all. The editor has
 * one current pen, so the width, colour and style of a drawing tool are also kept here and
 * replayed when a switchTo method selects that tool. Surfaces arrive as plain widgets and are
 * recognised by a cast; activating, releasing and taking a snapshot also require that the surface
 * was made here. Changes on the editor's undo stack travel back through enableUndo() and
 * enableRedo() to the registered receiver. Opening and saving go straight to the surface's own
 * canvas and leave a message in m_lastFileError when reading or writing fails.
 */
#include "AnnotationImpl.h"

#include "BaseGraphic.h"
#include "Canvas.h"
#include "CanvasCodec.h"
#include "CanvasEditor.h"
#include "CanvasView.h"
#include "ModulePattern.h"
#include "ShapeGraphic.h"
#include "UpdateAnnoStateIntf.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QUndoStack>

namespace {

using Instance = ModuleInstance<AnnotationImpl, ModuleCounting::Uncounted>;

// Both arrow styles have a head at the end of the stroke; every other style has none there.
constexpr BaseGraphic::StrokeAnchor endAnchorOf(AnnotationIntf::STYLE style)
{
    return style == AnnotationIntf::StyleArrow || style == AnnotationIntf::StyleDoubleArrow
        ? BaseGraphic::ArrowAnchor
        : BaseGraphic::NoAnchor;
}

// StyleDoubleArrow alone has a head at the start. StyleArrow gives NoAnchor here and ArrowAnchor
// from endAnchorOf(), which makes a one-headed arrow.
constexpr BaseGraphic::StrokeAnchor startAnchorOf(AnnotationIntf::STYLE style)
{
    return style == AnnotationIntf::StyleDoubleArrow ? BaseGraphic::ArrowAnchor : BaseGraphic::NoAnchor;
}

} // namespace

AnnotationIntf* acquireAnnotationImpl()
{
    return Instance::acquire();
}

QPen AnnotationImpl::defaultToolPen()
{
    return QPen(QBrush(Qt::red, Qt::SolidPattern), 4.0, Qt::SolidLine, BaseGraphic::preferredPenCap(),
                Qt::RoundJoin);
}

// The pens set here stay in this object; the editor receives one when a switchTo method hands it
// over.
AnnotationImpl::AnnotationImpl()
{
    setupEditor();
    m_freehandPen = defaultToolPen();
    m_linePen = defaultToolPen();
    m_shapePen = defaultToolPen();
    m_hiliterPen = defaultToolPen();
}

AnnotationImpl::~AnnotationImpl()
{
    if (m_editor) {
        // The editor was created without a parent, so it is deleted by hand, and its event filter
        // goes off first so that it handles no events while it is torn down. The surfaces are not
        // deleted here.
        m_editor->enableEventFilter(false);
        delete m_editor;
    }
}

// Creates the editor on the first call; later calls just return true. allocateCanvasWidget() can
// therefore call it again without making a second editor or connecting the signals twice.
bool AnnotationImpl::setupEditor()
{
    if (m_editor)
        return true;
    m_editor = new CanvasEditor(nullptr);
    connect(m_editor->getUndoStack(), &QUndoStack::canUndoChanged, this, &AnnotationImpl::enableUndo);
    connect(m_editor->getUndoStack(), &QUndoStack::canRedoChanged, this, &AnnotationImpl::enableRedo);
    return true;
}

void AnnotationImpl::release()
{
    Instance::release();
}

UpdateAnnoStateIntf* AnnotationImpl::receiver()
{
    // m_updater is a plain pointer and does not notice when its target dies, whereas the QPointer
    // m_updaterObject turns null. The flag separates that case from a receiver that was not a
    // QObject to begin with: its QPointer is null from the start, so it must call
    // setStateUpdater(nullptr) before it is destroyed.
    if (m_updaterIsObject && !m_updaterObject) {
        // The receiver was destroyed without unregistering.
        m_updater = nullptr;
        m_updaterIsObject = false;
    }
    return m_updater;
}

void AnnotationImpl::enableUndo(bool b)
{
    // Stored even when there is no receiver, so that setStateUpdater() can pass the value to one
    // that registers later.
    m_undoAvailable = b;
    if (UpdateAnnoStateIntf* r = receiver())
        r->enableUndo(b);
}

void AnnotationImpl::enableRedo(bool b)
{
    m_redoAvailable = b;
    if (UpdateAnnoStateIntf* r = receiver())
        r->enableRedo(b);
}

void AnnotationImpl::setStateUpdater(UpdateAnnoStateIntf* updater)
{
    m_updater = updater;
    m_updaterObject = updater ? dynamic_cast<QObject*>(updater) : nullptr;
    m_updaterIsObject = m_updaterObject != nullptr;
    // The undo stack signals only changes, so a new receiver is told the present state here. If
    // something can already be undone when it registers, it gets enableUndo(true) at once and not
    // after the next change.
    if (updater) {
        updater->enableUndo(m_undoAvailable);
        updater->enableRedo(m_redoAvailable);
    }
}

// Null and widgets of another class give null, which the callers treat as nothing to do. A
// non-null pointer must refer to a live widget, because dynamic_cast reads the object.
CanvasView* AnnotationImpl::asSurface(QWidget* widget)
{
    return dynamic_cast<CanvasView*>(widget);
}

CanvasView* AnnotationImpl::ownSurface(QWidget* widget) const
{
    CanvasView* view = asSurface(widget);
    if (!view)
        return nullptr;
    // Entries whose view has been destroyed hold null and cannot match the non-null view.
    for (const QPointer<CanvasView>& s : m_surfaces) {
        if (s == view)
            return view;
    }
    return nullptr;
}

QWidget* AnnotationImpl::allocateCanvasWidget(QSize size, QWidget* parent, int opacity, bool noFocus)
{
    auto* view = new CanvasView(opacity, CanvasView::Transparent | CanvasView::Fixed, parent);
    auto* canvas = new Canvas(view);
    setupEditor();
    m_editor->setView(view);
    m_editor->toolSelect();
    view->setCanvas(canvas);
    view->resize(size);
    view->setFrameShape(QFrame::NoFrame);
    view->setAcceptDrops(false);
    // The tool belongs to the shared editor, so allocating a further surface also drops the tool
    // chosen before. The holder picks one again with a switchTo method.
    m_editor->toolNone();
    if (noFocus)
        view->setFocusPolicy(Qt::NoFocus);
    // The scene covers the widget one to one: a size of 800 by 600 gives a scene rectangle from
    // (0, 0) to (800, 600).
    canvas->setSceneRect(QRectF(0, 0, size.width(), size.height()));
    m_editor->enableEventFilter(true);
    // A surface deleted by its parent widget leaves a null pointer in the list; these are swept
    // out before the new one is added.
    m_surfaces.removeAll(QPointer<CanvasView>());
    m_surfaces.append(view);
    return view;
}

void AnnotationImpl::releaseCanvasWidget(QWidget* surface)
{
    // Only surfaces made here are deleted; anything else is not ours.
    if (CanvasView* view = ownSurface(surface)) {
        // Removed while the view still exists, since after the delete the stored QPointer would be
        // null and no longer match.
        m_surfaces.removeAll(QPointer<CanvasView>(view));
        delete view;
    }
}

void AnnotationImpl::showCanvasWidgetScrollBar(QWidget* surface, bool show)
{
    if (CanvasView* view = asSurface(surface)) {
        const Qt::ScrollBarPolicy policy = show ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        view->setHorizontalScrollBarPolicy(policy);
        view->setVerticalScrollBarPolicy(policy);
    }
}

void AnnotationImpl::setActiveCanvasWidget(QWidget* surface)
{
    // A widget that was not made here leaves the editor on its current view.
    if (CanvasView* view = ownSurface(surface))
        m_editor->setView(view);
}

int AnnotationImpl::getCanvasOpacity(QWidget* surface) const
{
    CanvasView* view = asSurface(surface);
    // A widget that is no surface also answers 0, so 0 alone does not prove a surface with that
    // opacity.
    return view ? view->canvasOpacity() : 0;
}

void AnnotationImpl::setCanvasOpacity(QWidget* surface, int opacity)
{
    if (CanvasView* view = asSurface(surface))
        view->setCanvasOpacity(opacity);
}

void AnnotationImpl::setCanvasSize(QWidget* surface, int width, int height)
{
    // Changes the rectangle of the scene only; the size of the widget stays as it is.
    CanvasView* view = asSurface(surface);
    if (view && view->scene())
        view->scene()->setSceneRect(QRectF(0, 0, width, height));
}

void AnnotationImpl::insertImage(QString path)
{
    m_editor->insertImage(path);
}

QImage AnnotationImpl::snapshot(QWidget* surface)
{
    CanvasView* view = ownSurface(surface);
    if (!view || view->width() <= 0 || view->height() <= 0)
        return QImage();
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    // QImage is null when its buffer cannot be allocated. Callers see the same null image as for a
    // foreign or zero-sized surface.
    if (image.isNull())
        return image;
    // A new QImage has uninitialised pixels. Zero is fully transparent in this format, so whatever
    // the view leaves unpainted stays see-through.
    image.fill(0);
    QPainter painter(&image);
    // The source is the viewport, so the picture shows the visible part with its current zoom and
    // rotation, not the whole scene. Keeping the aspect ratio avoids distortion when scroll bars
    // make the viewport smaller than the image.
    view->render(&painter, QRectF(image.rect()), view->viewport()->rect(), Qt::KeepAspectRatio);
    painter.end();
    return image;
}

double AnnotationImpl::getCanvasScale(QWidget* surface)
{
    CanvasView* view = asSurface(surface);
    return view ? view->zoom() : 1.0;
}

void AnnotationImpl::scaleCanvas(QWidget* surface, double factor)
{
    if (CanvasView* view = asSurface(surface))
        view->setDoccamZoom(factor);
}

double AnnotationImpl::getCanvasRotation(QWidget* surface)
{
    CanvasView* view = asSurface(surface);
    return view ? view->angle() : 0.0;
}

void AnnotationImpl::rotateCanvas(QWidget* surface, double degrees)
{
    if (CanvasView* view = asSurface(surface))
        view->setAngle(degrees);
}

bool AnnotationImpl::getCanvasMirror(QWidget* surface)
{
    CanvasView* view = asSurface(surface);
    return view ? view->isMirrored() : false;
}

void AnnotationImpl::mirrorCanvas(QWidget* surface, bool mirrored)
{
    if (CanvasView* view = asSurface(surface))
        view->setMirror(mirrored);
}

// Passes on width and colour but not the line style, which setToolStyle() sends. QPen::width() is
// a whole number, so the default 4.0 arrives as 4.
void AnnotationImpl::handOver(const QPen& pen)
{
    m_editor->setPenWidth(unsigned(pen.width()));
    m_editor->setPenColor(pen.color());
}

// The editor's pen still carries the values of the previous tool, so this tool's own are replayed:
// setFreehandStyle() stores the same style again and sends dashes and heads, then handOver() sends
// width and colour. The line and highlighter tools follow the same pattern.
void AnnotationImpl::switchToFreehand()
{
    m_editor->toolFreehand();
    setFreehandStyle(m_freehandStyle);
    handOver(m_freehandPen);
}

void AnnotationImpl::switchToSelect()
{
    m_editor->toolSelect();
}

void AnnotationImpl::switchToLine()
{
    m_editor->toolLine();
    setLineStyle(m_lineStyle);
    handOver(m_linePen);
}

void AnnotationImpl::switchToShapeCreator()
{
    m_editor->toolShape();
    setLineStyle(AnnotationIntf::StylePlain);
    handOver(m_shapePen);
}

// Colour is the one value kept here for text. The font lives in the editor and needs no replay.
void AnnotationImpl::switchToText()
{
    m_editor->toolText();
    m_editor->setPenColor(m_textColour);
}

void AnnotationImpl::switchToHighlighter()
{
    m_editor->toolHiliter();
    setHighlighterStyle(m_hiliterStyle);
    handOver(m_hiliterPen);
}

void AnnotationImpl::switchToEraser()
{
    m_editor->toolEraser();
}

void AnnotationImpl::switchToNone()
{
    m_editor->toolNone();
}

void AnnotationImpl::deleteGraphic()
{
    m_editor->editDelete();
}

void AnnotationImpl::clearAll(bool clearUndo, bool resetView)
{
    // The reset applies to the editor's current view; without one the graphics are still cleared.
    if (resetView && m_editor->view()) {
        m_editor->view()->resetCanvasTx();
        m_editor->view()->enableSyncTransform(false);
    }
    m_editor->editClearAll();
    // Done last, so that a step recorded by the clearing itself is dropped too.
    if (clearUndo)
        m_editor->getUndoStack()->clear();
}

void AnnotationImpl::clearAll(QWidget* surface, bool clearUndo, bool resetView)
{
    CanvasView* view = asSurface(surface);
    // A null surface goes on to the editor as a null view. A non-null widget that is no surface
    // must stop here, or it would be taken for that null case.
    if (surface && !view)
        return;
    // The editor is passed the opposite of clearUndo. With clearUndo true it gets false, and the
    // whole stack is emptied afterwards.
    m_editor->editClearView(view, !clearUndo, resetView);
    if (clearUndo)
        m_editor->getUndoStack()->clear();
}

void AnnotationImpl::undo()
{
    m_editor->editUndo();
}

void AnnotationImpl::redo()
{
    m_editor->editRedo();
}

void AnnotationImpl::clearUndoStack()
{
    m_editor->getUndoStack()->clear();
}

// Updates both the tool's stored pen, which handOver() replays at the next switch, and the editor,
// which takes the new width at once.
void AnnotationImpl::setToolWidth(QPen& pen, unsigned int width)
{
    pen.setWidth(int(width));
    m_editor->setPenWidth(width);
}

void AnnotationImpl::setToolColour(QPen& pen, const QColor& colour)
{
    pen.setColor(colour);
    m_editor->setPenColor(colour);
}

// Splits one style into a dash pattern and two heads. StyleDotted gives Qt::DashLine without
// heads, StyleArrow a solid line with a head at the end, and StyleDoubleArrow a solid line with
// heads at both ends. `stored` is the tool's own style member, read back at the next switch to
// that tool.
void AnnotationImpl::setToolStyle(QPen& pen, AnnotationIntf::STYLE& stored, AnnotationIntf::STYLE style)
{
    stored = style;
    pen.setStyle(style == AnnotationIntf::StyleDotted ? Qt::DashLine : Qt::SolidLine);
    m_editor->setPenStyle(pen.style());
    m_editor->setEndAnchor(endAnchorOf(style));
    m_editor->setStartAnchor(startAnchorOf(style));
}

unsigned int AnnotationImpl::getFreehandWidth() { return unsigned(m_freehandPen.width()); }
void AnnotationImpl::setFreehandWidth(unsigned int width) { setToolWidth(m_freehandPen, width); }
void AnnotationImpl::setFreehandStyle(AnnotationIntf::STYLE style) { setToolStyle(m_freehandPen, m_freehandStyle, style); }
AnnotationIntf::STYLE AnnotationImpl::getFreehandStyle() { return m_freehandStyle; }
QColor AnnotationImpl::getFreehandColor() { return m_freehandPen.color(); }
void AnnotationImpl::setFreehandColor(QColor color) { setToolColour(m_freehandPen, color); }

unsigned int AnnotationImpl::getLineWidth() { return unsigned(m_linePen.width()); }
void AnnotationImpl::setLineWidth(unsigned int width) { setToolWidth(m_linePen, width); }
QColor AnnotationImpl::getLineColor() { return m_linePen.color(); }
void AnnotationImpl::setLineColor(QColor color) { setToolColour(m_linePen, color); }
void AnnotationImpl::setLineStyle(AnnotationIntf::STYLE style) { setToolStyle(m_linePen, m_lineStyle, style); }
AnnotationIntf::STYLE AnnotationImpl::getLineStyle() { return m_lineStyle; }

AnnotationIntf::SHAPE AnnotationImpl::getShape()
{
    switch (m_editor->currentShape()) {
    case ShapeGraphic::Rectangle:
        return AnnotationIntf::ShapeRectangle;
    case ShapeGraphic::Triangle:
        return AnnotationIntf::ShapeTriangle;
    // Oval and circle are the same ellipse in the editor; the free aspect ratio tells them apart.
    // This mirrors setShape().
    default:
        return m_editor->isFreeAspectRatio() ? AnnotationIntf::ShapeOval : AnnotationIntf::ShapeCircle;
    }
}

void AnnotationImpl::setShape(AnnotationIntf::SHAPE shape)
{
    // Circle and oval both stay an ellipse here. The circle then locks the aspect ratio below,
    // while the oval, rectangle and triangle leave it free.
    ShapeGraphic::ShapeType type = ShapeGraphic::Ellipse;
    if (shape == AnnotationIntf::ShapeRectangle)
        type = ShapeGraphic::Rectangle;
    else if (shape == AnnotationIntf::ShapeTriangle)
        type = ShapeGraphic::Triangle;
    m_editor->setCurrentShape(type);
    m_editor->setFreeAspectRatio(shape != AnnotationIntf::ShapeCircle);
}

unsigned int AnnotationImpl::getShapeWidth() { return unsigned(m_shapePen.width()); }
void AnnotationImpl::setShapeWidth(unsigned int width) { setToolWidth(m_shapePen, width); }
QColor AnnotationImpl::getShapeColor() { return m_shapePen.color(); }
void AnnotationImpl::setShapeColor(QColor color) { setToolColour(m_shapePen, color); }
// Unlike the outline colour, the fill colour has no copy here; it is read from and written to the
// editor directly.
QColor AnnotationImpl::getShapeFillColor() { return m_editor->currentBrushColor(); }
void AnnotationImpl::setShapeFillColor(QColor color) { m_editor->setBrushColor(color); }

QFont AnnotationImpl::getFont() { return m_editor->currentFont(); }
QColor AnnotationImpl::getFontColor() { return m_textColour; }
void AnnotationImpl::setFontFamily(QString family) { m_editor->setFontFamily(family); }
void AnnotationImpl::setFontPointSize(double size) { m_editor->setFontPointSize(size); }

void AnnotationImpl::setFontColor(QColor color)
{
    // The copy is needed because drawing tools overwrite the editor's pen colour; switchToText()
    // restores it from here.
    m_textColour = color;
    m_editor->setPenColor(color);
}

void AnnotationImpl::setFontBold(bool on) { m_editor->setFontBold(on); }
void AnnotationImpl::setFontItalic(bool on) { m_editor->setFontItalic(on); }
void AnnotationImpl::setFontUnderline(bool on) { m_editor->setFontUnderline(on); }

unsigned int AnnotationImpl::getHighlighterWidth() { return unsigned(m_hiliterPen.width()); }
void AnnotationImpl::setHighlighterWidth(unsigned int width) { setToolWidth(m_hiliterPen, width); }
QColor AnnotationImpl::getHighlighterColor() { return m_hiliterPen.color(); }
void AnnotationImpl::setHighlighterColor(QColor color) { setToolColour(m_hiliterPen, color); }
void AnnotationImpl::setHighlighterStyle(AnnotationIntf::STYLE style) { setToolStyle(m_hiliterPen, m_hiliterStyle, style); }
AnnotationIntf::STYLE AnnotationImpl::getHighlighterStyle() { return m_hiliterStyle; }

bool AnnotationImpl::openFile(QWidget& surface, QString path)
{
    // Cleared first, so that a message belongs to this call. A widget without a canvas returns
    // false and leaves the message empty.
    m_lastFileError.clear();
    CanvasView* view = asSurface(&surface);
    Canvas* canvas = view ? view->canvas() : nullptr;
    if (!canvas)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_lastFileError = file.errorString();
        return false;
    }
    CanvasDecoder decoder;
    decoder.startDecode(&file);
    // What was read before a failure stays in the scene.
    const bool ok = canvas->decode(decoder);
    if (!ok)
        m_lastFileError = decoder.errorString();
    return ok;
}

bool AnnotationImpl::saveFile(QWidget const& surface, QString path)
{
    m_lastFileError.clear();
    const auto* view = dynamic_cast<const CanvasView*>(&surface);
    Canvas* canvas = view ? view->canvas() : nullptr;
    if (!canvas)
        return false;
    // Written to a temporary file and renamed over the old one only when
    // complete, so a failed save leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_lastFileError = file.errorString();
        return false;
    }
    CanvasEncoder encoder(&file);
    canvas->encode(encoder);
    // Comes before the error check, so that a failure while finishing the document is caught as
    // well.
    encoder.writeEndDocument();
    if (encoder.hasError()) {
        // The message is taken before the next two calls can change it. After cancelWriting(),
        // commit() discards the temporary file and does not touch the old one.
        m_lastFileError = file.errorString();
        file.cancelWriting();
        file.commit();
        return false;
    }
    // The rename happens here, so saving can still fail after all writes have succeeded.
    if (!file.commit()) {
        m_lastFileError = file.errorString();
        return false;
    }
    return true;
}

bool AnnotationImpl::isCanvasEmpty(QWidget const& surface) const
{
    const auto* view = dynamic_cast<const CanvasView*>(&surface);
    // A widget that is no surface or has no scene counts as empty. Hidden items are listed by
    // items() too, so one of them is enough to make the canvas not empty.
    return !view || !view->scene() || view->scene()->items().isEmpty();
}
