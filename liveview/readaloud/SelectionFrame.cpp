/*
 * Draws the rectangle between two dragged points, with a caption as a child item. The caption
 * stays hidden until a rectangle is set, which places and shows it, and can be hidden again
 * separately.
 */
#include "SelectionFrame.h"

#include <QApplication>
#include <QFont>
#include <QGraphicsTextItem>

#include <cmath>

SelectionFrame::SelectionFrame(const QString& text, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , caption(new QGraphicsTextItem(text, this))
{
    // Cuts the caption off at the frame's edges while the frame is smaller than the text.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    QFont font = QApplication::font();
    font.setPixelSize(CaptionPixelSize);
    caption->setFont(font);
    caption->setDefaultTextColor(QColor(0, 0, 255));
    caption->hide();
}

SelectionFrame::~SelectionFrame() = default;

void SelectionFrame::setFrameRect(QPointF from, QPointF to)
{
    double width = to.x() - from.x();
    double height = to.y() - from.y();
    if (std::abs(width) < 0.000001)
        width = 1.0;
    if (std::abs(height) < 0.000001)
        height = 1.0;
    QRectF r(from, QSizeF(width, height));
    // Dragging up or left gives negative sizes: from (50, 40) to (20, 10) becomes (20, 10) with 30
    // by 30.
    setRect(r.normalized());
    caption->setPos(rect().topLeft());
    caption->show();
}

void SelectionFrame::showReferenceText(bool show)
{
    caption->setVisible(show);
}

void SelectionFrame::setCaption(const QString& text)
{
    caption->setPlainText(text);
}

bool SelectionFrame::isCaptionShown() const
{
    return caption->isVisible();
}

QString SelectionFrame::captionText() const
{
    return caption->toPlainText();
}
