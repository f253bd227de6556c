/*
 * Paints three nested rectangles, each covering the middle of the one before, so that only rims of
 * the outer two remain visible.
 */
#include "BoxFramePainter.h"

#include <QLinearGradient>
#include <QPainter>

void paintBoxFrame(QPainter& painter, int width, int height)
{
    painter.fillRect(0, 0, width, height, QColor(150, 150, 150));
    painter.fillRect(2, 2, width - 4, height - 4, Qt::black);
    QLinearGradient gradient(QPointF(width / 2, 0), QPointF(width / 2, height));
    // Above the first stop the gradient keeps that stop's colour: at a height of 70 the top 14
    // pixels stay flat light grey.
    gradient.setColorAt(0.2, QColor(190, 190, 190));
    gradient.setColorAt(0.5, QColor(150, 150, 150));
    gradient.setColorAt(1.0, QColor(50, 50, 50));
    painter.fillRect(3, 3, width - 6, height - 6, gradient);
}
