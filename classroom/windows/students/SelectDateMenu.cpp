/*
 * Lays out a column of text rows under which a highlight follows the pointer. Moves record the row
 * in m_hovered, and releasing a button reports that row and hides the menu. The row count also
 * selects the wording: 4 rows mean weeks, 12 mean months.
 */
#include "SelectDateMenu.h"

#include "ClassWindowSupport.h"

#include <QLabel>
#include <QMouseEvent>

SelectDateMenu::SelectDateMenu(int rows, QWidget* parent)
    : QWidget(parent)
    , m_rowCount(rows)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setAttribute(Qt::WA_MouseTracking);
    QFont rowFont(QStringLiteral("Microsoft Sans Serif"));
    rowFont.setPointSize(10);
    for (int i = 0; i < rows; ++i) {
        auto* label = new QLabel(rowText(i), this);
        // Without tracking, a label gets no moves while no button is down. It leaves those it gets
        // unhandled, and Qt passes them on to this widget in its own coordinates.
        label->setAttribute(Qt::WA_MouseTracking);
        label->setFont(rowFont);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, RowHeight * i, MenuWidth, RowHeight);
        m_rows.append(label);
    }
    selectedImageLabel->resize(MenuWidth, RowHeight);
    selectedImageLabel->hide();
    background->resize(MenuWidth, rows * RowHeight);
    resize(MenuWidth, rows * RowHeight);
}

SelectDateMenu::~SelectDateMenu() = default;

QString SelectDateMenu::rowText(int index) const
{
    // Row index 2 of 4 reads "3 weeks". A count other than 4 or 12 gives blank rows.
    if (m_rowCount == 4)
        return index == 0 ? tr("1 week  ") : QString::number(index + 1) + QLatin1Char(' ') + tr("weeks");
    if (m_rowCount == 12)
        return index == 0 ? tr("1 month  ") : QString::number(index + 1) + QLatin1Char(' ') + tr("months");
    return QString();
}

void SelectDateMenu::updateString()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setText(rowText(i));
}

void SelectDateMenu::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    for (int i = 0; i < m_rows.size(); ++i) {
        QLabel* label = m_rows.at(i);
        if (!label->geometry().contains(pos))
            continue;
        m_hovered = i;
        selectedImageLabel->show();
        selectedImageLabel->move(label->pos());
        // Raised above the highlight just moved beneath it, so the text stays readable. Between
        // rows or outside them, the last row found stays in m_hovered.
        label->raise();
    }
}

void SelectDateMenu::mouseReleaseEvent(QMouseEvent*)
{
    emit getSelectedIndex(m_hovered);
    hide();
}

void SelectDateMenu::leaveEvent(QEvent*)
{
    hide();
}
