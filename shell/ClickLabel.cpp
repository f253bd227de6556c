/*
 * Turns each mouse release into clicked() without calling QLabel's own handler.
 */
#include "ClickLabel.h"

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
}

ClickLabel::~ClickLabel() = default;

void ClickLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}
