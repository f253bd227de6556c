#pragma once
// A scrolling list of fixed-size row widgets without layouts: row i stands at
// (x0, y0 + h * i - offset), h the first row's height, and the list scrolls
// by its own vertical bar (range 0 to 99) through that offset. The upload
// manager's tabs and the upload window's file list share it.

#include <QList>
#include <QWidget>

class QScrollBar;

class RowListView : public QWidget
{
    Q_OBJECT
public:
    RowListView(int x0, int y0, QWidget* parent);
    ~RowListView() override;

    int rowCount() const { return int(m_rows.size()); }
    int scrollOffset() const { return m_scrollOffset; }
    QScrollBar* scrollBar() const { return m_scrollBar; }

    virtual void updateScrollRange(int height);

public slots:
    void vScrollClick(int value);

protected:
    // Appends a row made by the subclass: shown, placed, range updated.
    void appendRow(QWidget* row);
    // Takes a row out: hidden, deleted through the event loop, rows placed.
    void takeRow(QWidget* row);
    void clearRows();
    void relayoutWidget();
    const QList<QWidget*>& rows() const { return m_rows; }
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowHeight() const;

    QList<QWidget*> m_rows;
    int m_x0;
    int m_y0;
    int m_scrollOffset = 0;
    QScrollBar* m_scrollBar;
};
