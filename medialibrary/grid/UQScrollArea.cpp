/*
 * Lays out a viewport with two scroll bars and reports their positions; moving the content is left
 * to whoever receives offsetChanged. setViewSize decides from the content size which bars are
 * shown and what range they get. User scrolling reaches offsetChanged through the bars'
 * valueChanged, while changes of range or state block that signal and emit offsetChanged
 * themselves. A resized viewport is announced as layoutChanged. After release() the child pointers
 * are null, which the methods check for.
 */
#include "UQScrollArea.h"

#include "AccessibleNames.h"

#include "UQGraphicsItem.h"
#include "ViewPortCentralWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollBar>
#include <QWheelEvent>

int UQScrollArea::singleStep()
{
    // A cell is 100 high, so one step is 100 divided by LinesPerRow, and at least 1.
    return qMax(1, UQGraphicsItem::ItemSize.height() / LinesPerRow);
}

UQScrollArea::UQScrollArea(QWidget* parent)
    : QWidget(parent)
{
    initUI();
}

UQScrollArea::~UQScrollArea()
{
    // Cut off before the children are deleted, so that no signal from them reaches this object
    // during its destruction.
    if (m_vertical)
        m_vertical->disconnect(this);
    if (m_horizontal)
        m_horizontal->disconnect(this);
    if (m_viewport)
        m_viewport->disconnect(this);
    release();
}

void UQScrollArea::initUI()
{
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_viewport = new ViewPortCentralWidget(this);
    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_layout->addWidget(m_viewport, 0, 0);
    m_layout->addWidget(m_vertical, 0, 1);
    m_layout->addWidget(m_horizontal, 1, 0, 1, 2);
    AccessibleNames::setTranslatedName(m_vertical, staticMetaObject.className(), QT_TR_NOOP("Vertical scroll bar"));
    AccessibleNames::setTranslatedName(m_horizontal, staticMetaObject.className(), QT_TR_NOOP("Horizontal scroll bar"));
    for (QScrollBar* bar : {m_vertical, m_horizontal}) {
        bar->setSingleStep(singleStep());
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    }
    connect(m_vertical, &QScrollBar::valueChanged, this, &UQScrollArea::onVerticalBarValueChanged);
    connect(m_horizontal, &QScrollBar::valueChanged, this, &UQScrollArea::onHorizontalBarValueChanged);
    // Queued, so layoutChanged goes out from the event loop after the resize has finished and not
    // in the middle of it.
    connect(m_viewport, &ViewPortCentralWidget::sizeChanged, this, &UQScrollArea::onViewPortSizeChanged,
            Qt::QueuedConnection);
}

void UQScrollArea::release()
{
    QMutexLocker locker(&m_areaLock);
    delete m_layout;
    m_layout = nullptr;
    // This also deletes the widget given to setWidget, which is a child of the viewport.
    delete m_viewport;
    m_viewport = nullptr;
    delete m_vertical;
    m_vertical = nullptr;
    delete m_horizontal;
    m_horizontal = nullptr;
}

QWidget* UQScrollArea::viewport() const
{
    return m_viewport;
}

void UQScrollArea::setWidget(QWidget* widget)
{
    QMutexLocker locker(&m_areaLock);
    if (!widget || !m_viewport)
        return;
    // The viewport takes ownership. Changing the parent hides a widget, hence the show() below.
    widget->setParent(m_viewport);
    widget->move(0, 0);
    widget->show();
}

QSize UQScrollArea::viewportSize()
{
    QMutexLocker locker(&m_areaLock);
    return m_viewport ? m_viewport->size() : QSize(-1, -1);
}

void UQScrollArea::setViewSize(const QSize& content)
{
    if (width() < content.width()) {
        // Enabled before the range is set, because setBarRange ignores a disabled bar. An area 800
        // wide with content 1000 wide gets the range 0 to 200.
        setHorizontalBarEnable(true);
        setHorizontalBarRange(0, content.width() - width());
    } else {
        setHorizontalBarEnable(false);
    }
    if (height() < content.height()) {
        setVerticalBarEnable(true);
        setVerticalBarRange(0, content.height() - height());
    } else {
        setVerticalBarEnable(false);
    }
    m_content = content;
    updatePageSteps();
}

void UQScrollArea::updatePageSteps()
{
    // QAbstractSlider caps a wheel notch at the page step; its default of
    // 10 px would make every notch 10 px.
    const QSize port = m_viewport ? m_viewport->size() : size();
    // The lower limit keeps the page step from falling below one single step when the viewport is
    // very small.
    if (m_vertical)
        m_vertical->setPageStep(qMax(singleStep(), port.height()));
    if (m_horizontal)
        m_horizontal->setPageStep(qMax(singleStep(), port.width()));
}

void UQScrollArea::setHorizontalBarEnable(bool on)
{
    setBarEnable(m_horizontal, on);
}

void UQScrollArea::setVerticalBarEnable(bool on)
{
    setBarEnable(m_vertical, on);
}

void UQScrollArea::setBarEnable(QScrollBar* bar, bool on)
{
    QMutexLocker locker(&m_areaLock);
    // Stopping here when nothing changes keeps the bar from being added to the layout twice.
    if (!bar || !m_layout || bar->isEnabled() == on)
        return;
    bar->setEnabled(on);
    bar->setVisible(on);
    if (on) {
        // These positions must match the ones in initUI().
        if (bar == m_horizontal)
            m_layout->addWidget(bar, 1, 0, 1, 2);
        else
            m_layout->addWidget(bar, 0, 1);
        return;
    }
    // Read before the range is emptied, since setRange(0, 0) already pulls the value down to 0.
    const int before = bar->value();
    // The bar's own signal would reach emitOffsetChanged too; it is held back
    // so that the change is told once, below.
    const QSignalBlocker blocker(bar);
    bar->setRange(0, 0);
    m_layout->removeWidget(bar);
    bar->setValue(0);
    if (bar->value() != before)
        emit offsetChanged(m_horizontal ? m_horizontal->value() : 0, m_vertical ? m_vertical->value() : 0);
}

void UQScrollArea::setHorizontalBarRange(int min, int max)
{
    setBarRange(m_horizontal, min, max);
}

void UQScrollArea::setVerticalBarRange(int min, int max)
{
    setBarRange(m_vertical, min, max);
}

void UQScrollArea::setBarRange(QScrollBar* bar, int min, int max)
{
    QMutexLocker locker(&m_areaLock);
    // An empty or negative range is ignored and the old one stays.
    if (!bar || !bar->isEnabled() || min < 0 || max <= min)
        return;
    const int oldMin = bar->minimum();
    const int oldMax = bar->maximum();
    const int oldValue = bar->value();
    // The position keeps its proportion of the range.
    int value = 0;
    // Value 50 in 0 to 200 becomes 50 * 400 / 200 = 100 in 0 to 400, with fractions cut off. A bar
    // that was just enabled still has the range 0 to 0, so it skips the division and starts at 0.
    if (oldMin >= 0 && oldMax > oldMin)
        value = int(double(oldValue) * double(max - min) / double(oldMax - oldMin));
    const QSignalBlocker blocker(bar);
    bar->setRange(min, max);
    bar->setValue(value);
    // The bar may have clamped the value, so its actual position is compared, not the computed
    // one.
    if (bar->value() != oldValue)
        emit offsetChanged(m_horizontal ? m_horizontal->value() : 0, m_vertical ? m_vertical->value() : 0);
}

bool UQScrollArea::isScrollBarEnable(Qt::Orientation orientation)
{
    QMutexLocker locker(&m_areaLock);
    if (orientation == Qt::Horizontal)
        return m_horizontal && m_horizontal->isEnabled();
    if (orientation == Qt::Vertical)
        return m_vertical && m_vertical->isEnabled();
    return false;
}

int UQScrollArea::offset(Qt::Orientation orientation)
{
    QMutexLocker locker(&m_areaLock);
    QScrollBar* bar = orientation == Qt::Horizontal ? m_horizontal : orientation == Qt::Vertical ? m_vertical : nullptr;
    return bar ? bar->value() : 0;
}

void UQScrollArea::changeOffset(Qt::Orientation orientation, int delta)
{
    QScrollBar* bar = nullptr;
    int value = 0;
    {
        QMutexLocker locker(&m_areaLock);
        bar = orientation == Qt::Horizontal ? m_horizontal : orientation == Qt::Vertical ? m_vertical : nullptr;
        if (!bar)
            return;
        // Clamped to the range: 190 plus 50 in 0 to 200 gives 200.
        value = qBound(bar->minimum(), bar->value() + delta, bar->maximum());
    }
    // Outside the lock: the bar's valueChanged reaches offsetChanged, whose
    // receivers may ask this area again.
    bar->setValue(value);
}

void UQScrollArea::revWheelEvent(QWheelEvent* event)
{
    // The bar handles the wheel itself, using the steps set above. The event is delivered at once
    // and stays the caller's.
    if (m_vertical)
        QCoreApplication::sendEvent(m_vertical, event);
}

void UQScrollArea::emitOffsetChanged()
{
    // Both offsets are sent even if one changed; a missing bar counts as 0.
    emit offsetChanged(m_horizontal ? m_horizontal->value() : 0, m_vertical ? m_vertical->value() : 0);
}

void UQScrollArea::onVerticalBarValueChanged(int)
{
    emitOffsetChanged();
}

void UQScrollArea::onHorizontalBarValueChanged(int)
{
    emitOffsetChanged();
}

void UQScrollArea::onViewPortSizeChanged()
{
    emit layoutChanged();
}

void UQScrollArea::resizeEvent(QResizeEvent* event)
{
    // Until setViewSize has given a non-empty size, the content is taken to be as large as the
    // viewport.
    if (m_content.width() <= 0 || m_content.height() <= 0)
        m_content = viewportSize();
    QWidget::resizeEvent(event);
    // The page steps follow the viewport, so they are renewed with each resize.
    updatePageSteps();
}
