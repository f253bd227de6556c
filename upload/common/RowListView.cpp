/*
 * Places its rows by hand and moves them when the scroll bar, the size or the set of rows changes.
 * A bar movement becomes a pixel offset in vScrollClick, relayoutWidget applies it to the rows,
 * and updateScrollRange then decides whether the bar is shown. Row heights are taken from the
 * first row, so all rows need the same height.
 */
#include "RowListView.h"

#include "AccessibleNames.h"

#include <QScrollBar>

RowListView::RowListView(int x0, int y0, QWidget* parent)
    : QWidget(parent), m_x0(x0), m_y0(y0), m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    m_scrollBar->setGeometry(width() - 20, 0, 20, height());
    m_scrollBar->hide();
    AccessibleNames::setTranslatedName(m_scrollBar, staticMetaObject.className(), QT_TR_NOOP("Scroll"));
    setAttribute(Qt::WA_StyledBackground);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &RowListView::vScrollClick);
}

RowListView::~RowListView()
{
    // The bar is a child and outlives this destructor body; cut off here, it can no longer call
    // into a half-destroyed view.
    disconnect(m_scrollBar, nullptr, this, nullptr);
}

int RowListView::rowHeight() const
{
    return m_rows.isEmpty() ? 0 : m_rows.first()->height();
}

void RowListView::appendRow(QWidget* row)
{
    m_rows.append(row);
    row->show();
    const int i = int(m_rows.size()) - 1;
    row->move(m_x0, m_y0 + rowHeight() * i - m_scrollOffset);
    m_scrollBar->raise();
    // The height passed leaves out the new row, which updateScrollRange subtracts from the view
    // instead. With rows of 100 in a view of 300, the third gives 200 < 200 and no bar, the fourth
    // 200 < 300 and a bar.
    updateScrollRange(rowHeight() * i);
}

void RowListView::takeRow(QWidget* row)
{
    // Hidden at once, because deleteLater acts when control is back in the event loop.
    row->hide();
    m_rows.removeAll(row);
    row->deleteLater();
    relayoutWidget();
}

void RowListView::clearRows()
{
    for (QWidget* row : std::as_const(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    updateScrollRange(0);
}

void RowListView::relayoutWidget()
{
    if (m_rows.isEmpty())
        return;
    const int h = rowHeight();
    // Only rows that are or become visible move: every other row already
    // stands outside the view, so long lists scroll at the cost of a page.
    auto visible = [this, h](int y) { return y < height() && y + h > 0; };
    for (int i = 0; i < m_rows.size(); ++i) {
        QWidget* row = m_rows[i];
        const int y = m_y0 + h * i - m_scrollOffset;
        // A row skipped here keeps an outdated y until it comes into view.
        if (row->y() != y && (visible(y) || visible(row->y()) || row->x() != m_x0))
            row->move(m_x0, y);
    }
    updateScrollRange(h * int(m_rows.size()));
}

// Thirty rows of 50 make 1500, so 15 pixels a step, and value 40 gives an offset of 600.
void RowListView::vScrollClick(int value)
{
    // Integer division first, as the rows' total height in hundredths.
    m_scrollOffset = ((rowHeight() * int(m_rows.size())) / 100) * value;
    relayoutWidget();
}

void RowListView::updateScrollRange(int height)
{
    if (m_rows.isEmpty()) {
        m_scrollBar->hide();
        return;
    }
    if (this->height() - rowHeight() < height) {
        m_scrollBar->show();
        m_scrollBar->raise();
    } else {
        // Leaving a value other than 0 calls vScrollClick, which resets the offset and comes back
        // here; the second setValue(0) changes nothing, so the recursion ends.
        m_scrollBar->setValue(0);
        m_scrollBar->hide();
    }
}

void RowListView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_scrollBar->setGeometry(width() - 20, 0, 20, height());
    // The quotient is 0 while the view is narrower than a row, and the rows then stay put. The
    // width test before it prevents a division by zero.
    if (!m_rows.isEmpty() && m_rows.first()->width() > 0 && width() / m_rows.first()->width() != 0)
        relayoutWidget();
}
