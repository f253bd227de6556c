#pragma once
// The grid's own scroll area: a viewport with one vertical and one horizontal
// scroll bar around it, which turns bar values into offsets (offsetChanged).
// A bar is shown only while the content is larger than the area in its
// direction; re-ranging keeps the scroll position's proportion.
//
// offsetChanged can be emitted while the area lock is held: its receivers
// must not call the locking operations (viewportSize, offset,
// isScrollBarEnable, changeOffset, the bar setters, setWidget).

#include <QMutex>
#include <QRecursiveMutex>
#include <QSize>
#include <QWidget>

class QGridLayout;
class QScrollBar;
class QWheelEvent;
class ViewPortCentralWidget;

class UQScrollArea : public QWidget
{
    Q_OBJECT
public:
    // A wheel notch scrolls QApplication::wheelScrollLines() lines (the
    // desktop's setting, 3 by default) of a third of a row each: about one
    // row of cells, as file managers scroll. A page is the viewport's height,
    // which is also the most one notch may scroll.
    static constexpr int LinesPerRow = 3;
    static int singleStep();

    explicit UQScrollArea(QWidget* parent = nullptr);
    ~UQScrollArea() override;

    // Makes `widget` a child of the viewport, at its top-left corner.
    void setWidget(QWidget* widget);
    // The viewport's size; (-1, -1) without a viewport.
    QSize viewportSize();
    // Shows, hides and ranges the bars for content of that size.
    void setViewSize(const QSize& content);
    void setHorizontalBarEnable(bool on);
    void setVerticalBarEnable(bool on);
    void setHorizontalBarRange(int min, int max);
    void setVerticalBarRange(int min, int max);
    bool isScrollBarEnable(Qt::Orientation orientation);
    int offset(Qt::Orientation orientation);
    // Adds `delta` to that bar's value, within its range.
    void changeOffset(Qt::Orientation orientation, int delta);
    void revWheelEvent(QWheelEvent* event);

    QScrollBar* verticalBar() const { return m_vertical; }
    QScrollBar* horizontalBar() const { return m_horizontal; }
    QWidget* viewport() const;

signals:
    void offsetChanged(int horizontal, int vertical);
    // Declared for the thumbnail view's connection; never emitted.
    void viewportSizeChanged(QSize size);
    void layoutChanged();

public slots:
    void emitOffsetChanged();
    void onVerticalBarValueChanged(int value);
    void onHorizontalBarValueChanged(int value);
    void onViewPortSizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void release();
    void setBarEnable(QScrollBar* bar, bool on);
    void setBarRange(QScrollBar* bar, int min, int max);
    // Page steps of both bars: the viewport's extent in their direction.
    void updatePageSteps();

    QGridLayout* m_layout = nullptr;
    QScrollBar* m_vertical = nullptr;
    QScrollBar* m_horizontal = nullptr;
    ViewPortCentralWidget* m_viewport = nullptr;
    // Recursive: showing or hiding a bar under the lock lays the area out
    // again, and its resize handling takes the lock once more.
    QRecursiveMutex m_areaLock;
    QSize m_content = QSize(0, 0);
};
