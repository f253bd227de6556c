/*
 * Supplies the scroll area and the multi-select canvas, and fills the canvas with placeholder
 * cells.
 */
#include "MultiSelectThumbnailView.h"

#include "MultiSelectGraphicsItem.h"
#include "MultiSelectViewWidget.h"
#include "UQScrollArea.h"

namespace {
constexpr int PlaceholderCells = 25000;
}

MultiSelectThumbnailView::MultiSelectThumbnailView(QWidget* parent)
    : UQThumbnailView(true, parent)
{
}

void MultiSelectThumbnailView::initWidgets()
{
    m_scrollArea = new UQScrollArea(this);
    m_viewWidget = new MultiSelectViewWidget(nullptr);
}

void MultiSelectThumbnailView::initItems()
{
    // Each cell's index equals its position, 0 to 24999, and the base paint draws it.
    for (int i = 0; i < PlaceholderCells; ++i)
        m_viewWidget->addItem(new MultiSelectGraphicsItem(i));
}
