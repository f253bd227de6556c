/*
 * Draws a box or an enlarged picture in a graphics scene. Once startFadeout has started the timer,
 * the item removes and deletes itself, so its creator must not rely on the pointer afterwards.
 */
#include "HighlightItem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTimerEvent>

HighlightItem::HighlightItem(int index, const QRectF& rect, const QPen& boxPen, const QBrush& boxBrush)
    : wordIndex(index)
    , itemKind(Rectangle)
    , bounds(rect)
    , pen(boxPen)
    , brush(boxBrush)
{
}

HighlightItem::HighlightItem(int index, const QImage& image, double scale, const QRectF& rect)
    : wordIndex(index)
    , itemKind(Image)
    , picture(image)
{
    // A 40x20 image at scale 1.5 becomes 60x30; centred on (100, 50), its top left corner is (70,
    // 35).
    const QSizeF size(image.width() * scale, image.height() * scale);
    bounds = QRectF(rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

HighlightItem::~HighlightItem() = default;

void HighlightItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen);
    if (itemKind == Image) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawImage(bounds, picture);
        return;
    }
    painter->setBrush(brush);
    painter->drawRect(bounds);
}

void HighlightItem::startFadeout(int intervalMs, int steps)
{
    if (fadeTimer != 0)
        return;
    // From opacity 1 with 5 steps, four ticks dim by 0.2 each and the fifth removes the item.
    stepsLeft = itemKind == Image ? 0 : steps - 1;
    opacityStep = steps > 0 ? opacity() / steps : opacity();
    fadeTimer = startTimer(intervalMs);
}

void HighlightItem::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != fadeTimer) {
        QGraphicsObject::timerEvent(event);
        return;
    }
    if (stepsLeft > 0) {
        setOpacity(opacity() - opacityStep);
        --stepsLeft;
        update();
        return;
    }
    // fadeTimer keeps its old number, so a startFadeout before the deletion does nothing.
    killTimer(fadeTimer);
    if (QGraphicsScene* s = scene())
        s->removeItem(this);
    deleteLater();
}
