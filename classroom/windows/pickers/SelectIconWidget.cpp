/*
 * Shows one class as a tile that reports mouse presses and double clicks and fills its background
 * while selected.
 */
#include "SelectIconWidget.h"

#include "ClassWindowSupport.h"

#include <QPainter>

SelectIconWidget::SelectIconWidget(QWidget* parent)
    : QWidget(parent)
{
    ClassWindows::ensureResources();
    setupUi(this);
    // Laid out at once, so the title has its width when addItem elides the subject, before the
    // tile is shown.
    mainFrame->layout()->activate();
}

SelectIconWidget::~SelectIconWidget() = default;

void SelectIconWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void SelectIconWidget::mousePressEvent(QMouseEvent*)
{
    emit clicked();
}

void SelectIconWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

void SelectIconWidget::paintEvent(QPaintEvent*)
{
    if (!m_selected)
        return;
    QPainter painter(this);
    // The picture and title are child widgets and paint on top of this fill.
    painter.fillRect(rect(), QColor::fromRgbF(0.22f, 0.459f, 0.843f, 1.0f));
}
