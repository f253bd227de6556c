/*
 * Couples the scroll area and the canvas so that each follows the other. Offsets travel from the
 * bars through onOffsetChanged to the canvas; sizes travel through syncSize, which fits the canvas
 * to the viewport and reports the content's size back to the bars. initWidgets must run before
 * initUI, which does nothing unless both widgets exist.
 */
#include "UQThumbnailView.h"

#include "UQScrollArea.h"
#include "UQViewWidget.h"

#include <QGridLayout>
#include <QWheelEvent>

namespace {
constexpr int PlaceholderCells = 250;
}

UQThumbnailView::UQThumbnailView(QWidget* parent)
    : UQThumbnailView(false, parent)
{
}

UQThumbnailView::UQThumbnailView(bool deferInit, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QGridLayout)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Both widget pointers stay null on this path until the derived constructor builds them, so
    // the handlers below test them first.
    if (deferInit)
        return;
    initWidgets();
    initUI();
}

UQThumbnailView::~UQThumbnailView()
{
    release();
}

void UQThumbnailView::initWidgets()
{
    m_scrollArea = new UQScrollArea(this);
    m_viewWidget = new UQViewWidget(nullptr);
}

void UQThumbnailView::initUI()
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    m_layout->addWidget(m_scrollArea, 0, 0);
    setLayout(m_layout);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setWidget(m_viewWidget);
    connect(m_scrollArea, &UQScrollArea::offsetChanged, this, &UQThumbnailView::onOffsetChanged);
    connect(m_scrollArea, &UQScrollArea::viewportSizeChanged, this, &UQThumbnailView::onViewportSizeChanged);
    connect(m_scrollArea, &UQScrollArea::layoutChanged, this, &UQThumbnailView::syncSize);
    connect(m_viewWidget, &UQViewWidget::syncSizeRequest, this, &UQThumbnailView::syncSize);
    // Queued, so the offset changes after the handler that asked for it has returned, not in the
    // middle of it.
    connect(m_viewWidget, &UQViewWidget::changeSliderOffSetRequest, this,
            &UQThumbnailView::revChangeSliderOffsetRequst, Qt::QueuedConnection);
    initItems();
}

void UQThumbnailView::initItems()
{
    for (int i = 0; i < PlaceholderCells; ++i)
        m_viewWidget->addItem(new UQGraphicsItem(i));
}

void UQThumbnailView::clearItems()
{
    if (m_viewWidget)
        m_viewWidget->clearItems();
}

void UQThumbnailView::releaseWidgets()
{
    if (m_viewWidget) {
        // The canvas goes before the scroll area: as a child of the viewport it would otherwise be
        // deleted along with it, leaving m_viewWidget dangling.
        m_viewWidget->setParent(nullptr);
        delete m_viewWidget;
        m_viewWidget = nullptr;
    }
    delete m_scrollArea;
    m_scrollArea = nullptr;
}

void UQThumbnailView::release()
{
    if (m_scrollArea && m_viewWidget) {
        // Cut first, so that no signal sent during the teardown reaches a slot here.
        m_scrollArea->disconnect(this);
        m_viewWidget->disconnect(this);
    }
    delete m_layout;
    m_layout = nullptr;
    releaseWidgets();
}

void UQThumbnailView::onOffsetChanged(int horizontal, int vertical)
{
    if (m_viewWidget)
        m_viewWidget->setOffset(vertical, horizontal);
}

void UQThumbnailView::onViewportSizeChanged(QSize)
{
    if (m_scrollArea && m_viewWidget)
        syncSize();
}

void UQThumbnailView::syncSize()
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    const QSize port = m_scrollArea->viewportSize();
    const QSize target(port.width(), qMax(port.height(), m_viewWidget->height()));
    // The height only grows here: a 640x900 canvas in an 800x600 viewport becomes 800x900. The
    // width must be set before realSize() is asked, because it decides the column count and so the
    // number of rows.
    if (m_viewWidget->size() != target)
        m_viewWidget->resize(target);
    m_scrollArea->setViewSize(m_viewWidget->realSize());
}

void UQThumbnailView::revChangeSliderOffsetRequst(unsigned short orientation, int delta)
{
    if (m_scrollArea)
        m_scrollArea->changeOffset(Qt::Orientation(orientation), delta);
}

void UQThumbnailView::wheelEvent(QWheelEvent* event)
{
    if (m_scrollArea)
        m_scrollArea->revWheelEvent(event);
}

void UQThumbnailView::resizeEvent(QResizeEvent* event)
{
    if (!m_scrollArea || !m_viewWidget)
        return;
    QWidget::resizeEvent(event);
    syncSize();
    update();
}

void UQThumbnailView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_scrollArea && m_viewWidget) {
        syncSize();
        update();
    }
}
