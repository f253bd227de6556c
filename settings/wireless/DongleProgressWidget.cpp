#include "DongleProgressWidget.h"

#include "BoxFramePainter.h"

#include <QPainter>

DongleProgressWidget::DongleProgressWidget(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // No window type: with a parent it is drawn inside the parent's area.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette white;
    white.setBrush(QPalette::Active, QPalette::WindowText, QBrush(Qt::white));
    white.setBrush(QPalette::Inactive, QPalette::WindowText, QBrush(Qt::white));
    label->setPalette(white);
    setPalette(white);
    label->setWordWrap(false);
    // The label may not widen the popup: a long text is elided instead.
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFixedSize(PopupWidth, PopupHeight);
}

void DongleProgressWidget::setText(const QString& text)
{
    const int room = PopupWidth - layout()->contentsMargins().left() - layout()->contentsMargins().right();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, room));
    label->setToolTip(text == label->text() ? QString() : text);
}

void DongleProgressWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBoxFrame(painter, width(), height());
}
