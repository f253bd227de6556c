/*
 * A plain QWidget whose empty enter and leave handlers emit no signal.
 */
#include "BaseBehaviorPanel.h"

BaseBehaviorPanel::BaseBehaviorPanel(QWidget* parent)
    : QWidget(parent)
{
}

BaseBehaviorPanel::~BaseBehaviorPanel() = default;

void BaseBehaviorPanel::enterEvent(QEnterEvent*)
{
}

void BaseBehaviorPanel::leaveEvent(QEvent*)
{
}
