/*
 * Paints the speech-balloon background from two pictures that are loaded once and then shared by
 * all pages.
 */
#include "DocCamCtrlPage.h"

#include <QPainter>
#include <QPixmap>

namespace {
// Loaded on the first paint and kept until the program ends.
const QPixmap& balloonArrow()
{
    static const QPixmap arrow(QStringLiteral(":/icons/resources/visionMainWidget/panelDocCam/subArrow.png"));
    return arrow;
}
const QPixmap& balloonBackground()
{
    static const QPixmap background(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    return background;
}
} // namespace

void DocCamCtrlPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, 30, 49), balloonArrow());
    // Drawn second, so it lies over the arrow's first 44 rows and leaves rows 44 to 48 free.
    painter.drawPixmap(QRect(0, 0, width(), 44), balloonBackground());
}
