#include "IconWidget.h"

#include "ClassWindowSupport.h"

#include <QEvent>

IconWidget::IconWidget(QWidget* parent)
    : QWidget(parent)
{
    ClassWindows::ensureResources();
    setupUi(this);
    // Lay the labels out now, so that texts are elided to their real widths
    // before the tile is first shown.
    mainFrame->layout()->activate();
    btnMenu->hide();
}

IconWidget::~IconWidget() = default;

void IconWidget::updateString()
{
}

void IconWidget::setTileName(const QString& name)
{
    setAccessibleName(name);
    nameMenuButton();
}

void IconWidget::nameMenuButton()
{
    btnMenu->setAccessibleName(accessibleName().isEmpty() ? QString() : tr("Menu of %1").arg(accessibleName()));
}

void IconWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameMenuButton();
}
