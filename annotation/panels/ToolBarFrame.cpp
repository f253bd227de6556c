/*
 * Stretches one picture over the whole widget as its background.
 */
#include "ToolBarFrame.h"

#include "AnnotationFamily.h"

#include <QImage>
#include <QPainter>

ToolBarFrame::ToolBarFrame(QWidget* parent)
    : QWidget(parent)
{
    ensureAnnotationPanelResources();
}

ToolBarFrame::~ToolBarFrame() = default;

void ToolBarFrame::paintEvent(QPaintEvent*)
{
    // Loaded at the first paint, after the constructor's resource call, then shared by all frames.
    static const QImage imgBG(QStringLiteral(":/icons/resources/mediaLibrary/subBackGround.png"));
    QPainter painter(this);
    painter.drawImage(QRect(0, 0, width(), height() + 1), imgBG, imgBG.rect());
}
