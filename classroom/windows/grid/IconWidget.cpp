#include "IconWidget.h"

#include "ClassWindowSupport.h"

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
