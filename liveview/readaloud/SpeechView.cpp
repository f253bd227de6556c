/*
 * Shows the selection frame and the word highlights as items of a scene measured in frame pixels,
 * stretched over the widget. In area mode, press, move and release draw one frame, and a release
 * that leaves it large enough emits the signal to start reading. During speech, adding a highlight
 * first fades those present, which stay in the scene while they fade and are found there by their
 * item type. Code that changes the scene's size has to call fitInView() afterwards, as only a
 * resize of the widget does so by itself.
 */
#include "SpeechView.h"

#include "HighlightItem.h"
#include "SelectionFrame.h"

#include <QGraphicsScene>
#include <QMouseEvent>

#include <algorithm>

namespace {
// Highlights lie above the selection frame, so its border does not cross a marked word.
constexpr int HighlightZ = 10;
constexpr int SelectionZ = 5;

// The frame's border: red, dashed, one pixel on screen whatever the scale.
QPen frameBorder()
{
    QPen pen(QBrush(Qt::red), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}
}

SpeechView::SpeechView(QWidget* parent)
    : StageSpeechView(parent)
    , glassPen(QColor(255, 255, 0))
    , glassBrush(QColor(255, 255, 0), Qt::SolidPattern)
{
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    viewport()->setAutoFillBackground(false);
    setToolMode(ToolNone);
}

SpeechView::~SpeechView()
{
    clearSelection();
}

void SpeechView::setToolMode(int newMode)
{
    mode = newMode == ToolArea ? ToolArea : ToolNone;
    // Changing the tool breaks off a drag in progress; the frame drawn so far stays.
    dragging = false;
    // Without a tool the teacher works on the picture underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, mode == ToolNone);
    StageSpeechView::setToolMode(mode);
}

QRect SpeechView::getSelection() const
{
    if (!frame)
        return QRect();
    const QRectF r = frame->rect();
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

SelectionFrame* SpeechView::makeFrame(const QString& caption)
{
    // Keeps the view to one frame. This also resets `dragging`, so a press has to set the flag
    // after making its frame.
    clearSelection();
    frame = new SelectionFrame(caption);
    frame->setPen(frameBorder());
    frame->setZValue(SelectionZ);
    scene()->addItem(frame);
    return frame;
}

bool SpeechView::setSelection(const QRect& selection)
{
    const QRect r = selection.normalized();
    if (r.width() < MinSelectionSize || r.height() < MinSelectionSize)
        return false;
    makeFrame(tr("Please be sure the text in the image are not smaller than the reference text for better "
                 "recognition accuracy."));
    // QRect::right() is left + width - 1, so the far corner is computed from the width: left 10
    // and width 20 give 30, and getSelection() returns the same 20.
    frame->setFrameRect(QPointF(r.left(), r.top()), QPointF(r.left() + r.width(), r.top() + r.height()));
    frame->showReferenceText(false);
    return true;
}

void SpeechView::clearSelection()
{
    // Destroying a graphics item also takes it out of its scene.
    delete frame;
    frame = nullptr;
    dragging = false;
}

QList<HighlightItem*> SpeechView::highlightItems() const
{
    QList<HighlightItem*> found;
    for (QGraphicsItem* item : scene()->items()) {
        // The type number is what makes the static_cast valid, as the scene holds the selection
        // frame too.
        if (item->type() == HighlightItem::Type)
            found << static_cast<HighlightItem*>(item);
    }
    return found;
}

void SpeechView::clearHighlights()
{
    // Runs over a separate list, so items can be removed from the scene during the loop.
    for (HighlightItem* item : highlightItems()) {
        scene()->removeItem(item);
        delete item;
    }
    current = nullptr;
}

void SpeechView::resetTx()
{
    resetTransform();
}

void SpeechView::fitInView()
{
    const QRectF rect = sceneRect();
    if (rect.isEmpty())
        return;
    // The camera view stretches the frame over itself; the scene (frame
    // pixels) is stretched the same way so that boxes sit on their words.
    QGraphicsView::fitInView(rect, Qt::IgnoreAspectRatio);
}

void SpeechView::setHighlightStyle(const QPen& pen, const QBrush& brush, double opacity)
{
    glassPen = pen;
    glassBrush = brush;
    glassOpacity = std::clamp(opacity, 0.0, 1.0);
}

void SpeechView::setHighlightStyle(double scale, bool invert)
{
    // A scale of zero or less would make the word vanish or flip, so it falls back to the word's
    // own size.
    bulgeScale = scale > 0 ? scale : 1.0;
    bulgeInvert = invert;
}

bool SpeechView::fadeOutAll(int id)
{
    bool carried = false;
    // Goes on after a match, because the other highlights have to fade as well. A negative id
    // matches none, which is how speechEnded() fades them without asking for a word.
    for (HighlightItem* item : highlightItems()) {
        item->startFadeout(FadeStepMs, FadeSteps);
        carried = carried || (id >= 0 && item->index() == id);
    }
    current = nullptr;
    return carried;
}

void SpeechView::showHighlight(HighlightItem* item)
{
    item->setZValue(HighlightZ);
    scene()->addItem(item);
    current = item;
}

void SpeechView::addHighlight(int id, const QRectF& rect)
{
    if (fadeOutAll(id))
        return;
    auto* item = new HighlightItem(id, rect, glassPen, glassBrush);
    item->setOpacity(glassOpacity);
    showHighlight(item);
}

void SpeechView::addHighlight(int id, const QImage& word, const QRectF& rect)
{
    if (fadeOutAll(id))
        return;
    QImage picture = word;
    // Works on `picture`, which detaches from the caller's image when changed.
    if (bulgeInvert && !picture.isNull()) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
        picture.invertPixels(QImage::InvertRgb);
    }
    showHighlight(new HighlightItem(id, picture, bulgeScale, rect));
}

int SpeechView::currentHighlightId() const
{
    return current && !current->isFading() ? current->index() : -1;
}

QRectF SpeechView::currentHighlightRect() const
{
    return current && !current->isFading() ? current->boundingRect() : QRectF();
}

void SpeechView::speechEnded()
{
    fadeOutAll();
}

QPointF SpeechView::clampedToScene(const QPointF& point) const
{
    const QRectF s = sceneRect();
    return QPointF(std::clamp(point.x(), s.left(), s.right()), std::clamp(point.y(), s.top(), s.bottom()));
}

void SpeechView::mousePressEvent(QMouseEvent* event)
{
    const QRectF s = sceneRect();
    // Without a scene area there is nothing to select, so the press is left to the base class.
    if (mode != ToolArea || event->button() != Qt::LeftButton || s.width() <= 0 || s.height() <= 0) {
        StageSpeechView::mousePressEvent(event);
        return;
    }
    dragStart = clampedToScene(mapToScene(event->position().toPoint()));
    makeFrame(tr("Please be sure the texts in image are not smaller than reference text for reasonable accuracy."));
    // A press alone gives a frame of 1 by 1, which a release without movement then discards as too
    // small.
    frame->setFrameRect(dragStart, dragStart);
    dragging = true;
    event->accept();
}

void SpeechView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging || !frame) {
        StageSpeechView::mouseMoveEvent(event);
        return;
    }
    frame->setFrameRect(dragStart, clampedToScene(mapToScene(event->position().toPoint())));
    event->accept();
}

void SpeechView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging || !frame) {
        StageSpeechView::mouseReleaseEvent(event);
        return;
    }
    dragging = false;
    event->accept();
    frame->showReferenceText(false);
    const QRectF r = frame->rect();
    // Compares the unrounded sides with 4: a frame of 4.6 by 20 starts a reading, one of 4 by 20
    // is cleared.
    if (r.width() > MinSelectionSize - 1 && r.height() > MinSelectionSize - 1)
        emit startTTS();
    else
        clearSelection();
}

void SpeechView::resizeEvent(QResizeEvent* event)
{
    StageSpeechView::resizeEvent(event);
    // The stretch depends on the widget's size; without this the boxes would drift off their
    // words.
    fitInView();
}
