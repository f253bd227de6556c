#include "SpeechView.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPixmap>
#include <QVariantAnimation>

namespace {
constexpr int HighlightZ = 10;
constexpr int SelectionZ = 5;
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

SpeechView::~SpeechView() = default;

void SpeechView::setToolMode(int newMode)
{
    mode = newMode == ToolArea ? ToolArea : ToolNone;
    dragging = false;
    // Without a tool the teacher works on the picture underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, mode == ToolNone);
    StageSpeechView::setToolMode(mode);
}

QRect SpeechView::getSelection() const
{
    if (!selectionItem)
        return QRect();
    return selectionItem->rect().toRect();
}

bool SpeechView::setSelection(const QRect& selection)
{
    const QRect r = selection.normalized();
    if (r.width() < MinSelectionSize || r.height() < MinSelectionSize)
        return false;
    if (!selectionItem) {
        selectionItem = new QGraphicsRectItem;
        QPen pen(QColor(0, 120, 215), 0, Qt::DashLine);
        pen.setCosmetic(true);
        selectionItem->setPen(pen);
        selectionItem->setZValue(SelectionZ);
        scene()->addItem(selectionItem);
    }
    selectionItem->setRect(r);
    return true;
}

void SpeechView::clearSelection()
{
    delete selectionItem;
    selectionItem = nullptr;
    dragging = false;
}

void SpeechView::clearHighlights()
{
    // Running fades hold their item by pointer: stop them first.
    for (QVariantAnimation* fade : findChildren<QVariantAnimation*>())
        fade->stop();
    for (auto it = highlights.cbegin(); it != highlights.cend(); ++it)
        delete it.key();
    highlights.clear();
    for (QVariantAnimation* fade : findChildren<QVariantAnimation*>())
        delete fade;
    currentItem = nullptr;
    currentId = -1;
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
    glassOpacity = qBound(0.0, opacity, 1.0);
}

void SpeechView::setHighlightStyle(double scale, bool invert)
{
    bulgeScale = scale > 0 ? scale : 1.0;
    bulgeInvert = invert;
}

void SpeechView::addHighlight(int id, const QRectF& rect)
{
    if (id == currentId && currentItem)
        return;
    auto* item = new QGraphicsRectItem(rect);
    item->setPen(glassPen);
    item->setBrush(glassBrush);
    item->setOpacity(glassOpacity);
    showHighlight(id, item, rect);
}

void SpeechView::addHighlight(int id, const QImage& word, const QRectF& rect)
{
    if (id == currentId && currentItem)
        return;
    QImage picture = word;
    if (bulgeInvert && !picture.isNull()) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
        picture.invertPixels();
    }
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(picture));
    item->setTransformationMode(Qt::SmoothTransformation);
    // The word grows about the centre of its box.
    const QSizeF grown = rect.size() * bulgeScale;
    const QPointF centre = rect.center();
    item->setPos(centre.x() - grown.width() / 2, centre.y() - grown.height() / 2);
    if (!picture.isNull() && picture.width() > 0 && picture.height() > 0)
        item->setTransform(
            QTransform::fromScale(grown.width() / picture.width(), grown.height() / picture.height()));
    item->setOpacity(1.0);
    showHighlight(id, item, QRectF(item->pos(), grown));
}

void SpeechView::showHighlight(int id, QGraphicsItem* item, const QRectF& shownRect)
{
    fadeOutAll();
    item->setZValue(HighlightZ);
    scene()->addItem(item);
    highlights.insert(item, item->opacity());
    currentItem = item;
    currentId = id;
    currentRect = shownRect;
}

void SpeechView::speechEnded()
{
    fadeOutAll();
}

void SpeechView::fadeOutAll()
{
    for (auto it = highlights.cbegin(); it != highlights.cend(); ++it) {
        QGraphicsItem* item = it.key();
        if (item->data(0).toBool())
            continue; // already fading
        item->setData(0, true);
        const double start = it.value();
        auto* fade = new QVariantAnimation(this);
        fade->setDuration(FadeOutMs);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        connect(fade, &QVariantAnimation::valueChanged, this,
                [item, start](const QVariant& v) { item->setOpacity(start * v.toDouble()); });
        connect(fade, &QVariantAnimation::finished, this, [this, item, fade] {
            highlights.remove(item);
            delete item;
            fade->deleteLater();
        });
        fade->start();
    }
    currentItem = nullptr;
    currentId = -1;
}

QRectF SpeechView::dragRect(const QPointF& end) const
{
    return QRectF(dragStart, end).normalized().intersected(sceneRect());
}

void SpeechView::mousePressEvent(QMouseEvent* event)
{
    if (mode != ToolArea || event->button() != Qt::LeftButton) {
        StageSpeechView::mousePressEvent(event);
        return;
    }
    dragging = true;
    dragStart = mapToScene(event->position().toPoint());
    event->accept();
}

void SpeechView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging) {
        StageSpeechView::mouseMoveEvent(event);
        return;
    }
    const QRect r = dragRect(mapToScene(event->position().toPoint())).toRect();
    if (!setSelection(r) && selectionItem)
        selectionItem->setRect(r);
    event->accept();
}

void SpeechView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging) {
        StageSpeechView::mouseReleaseEvent(event);
        return;
    }
    dragging = false;
    event->accept();
    if (setSelection(dragRect(mapToScene(event->position().toPoint())).toRect()))
        emit startTTS();
    else
        clearSelection();
}

void SpeechView::resizeEvent(QResizeEvent* event)
{
    StageSpeechView::resizeEvent(event);
    fitInView();
}
