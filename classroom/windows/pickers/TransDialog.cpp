/*
 * Paints a window-sized white surface with a given alpha.
 */
#include "TransDialog.h"

#include <QPainter>

TransDialog::TransDialog(QWidget* parent, int alpha)
    : QDialog(parent)
    , m_alpha(alpha)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void TransDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode replaces the old pixels, alpha included; normal blending at alpha 0 would change
    // nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(0, 0, width(), height()), QColor(255, 255, 255, m_alpha));
}
