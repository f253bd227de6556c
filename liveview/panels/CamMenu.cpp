#include "CamMenu.h"

#include <QMouseEvent>

CamMenu::CamMenu(QWidget* parent)
    : QMenu(parent)
{
}

void CamMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (QAction* action = actionAt(event->position().toPoint())) {
        // Disabled entries ignore the trigger; the menu is not closed.
        action->activate(QAction::Trigger);
        return;
    }
    QMenu::mouseReleaseEvent(event);
}
