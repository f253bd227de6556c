/*
 * Draws the shared popup background by scaling two resource images to the heights in the family's
 * traits.
 */
#include "PopupStrip.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {
constexpr int ArrowWidth = 30;
}

void paintPopupStrip(QWidget* popup, int arrowX, const FamilyTraits& traits)
{
    static const QImage imgArrow(QStringLiteral(":/icons/resources/visionMainWidget/panelDocCam/subArrow.png"));
    static const QImage imgBG(QStringLiteral(":/icons/resources/visionMainWidget/subBackGround.png"));
    QPainter painter(popup);
    painter.drawImage(QRect(arrowX, 0, ArrowWidth, traits.arrowHeight), imgArrow, imgArrow.rect());
    // Painted second, so that the strip covers the arrow where they overlap.
    painter.drawImage(QRect(0, 0, popup->width(), traits.stripHeight), imgBG, imgBG.rect());
}
