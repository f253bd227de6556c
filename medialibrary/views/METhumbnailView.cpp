/*
 * Gives the explorer view its own canvas and passes requests to browse or upload on to the
 * registered observers. Requests arrive through the canvas's signals or by a direct call of the
 * same slots.
 */
#include "METhumbnailView.h"

#include "MEBaseGraphicsItem.h"
#include "MEViewWidget.h"
#include "ThumbnailViewObserver.h"
#include "UQScrollArea.h"

METhumbnailView::METhumbnailView(QWidget* parent)
    : MEBaseThumbnailView(false, parent)
{
    // The base was told not to build, so both steps run here, in the order the base constructor
    // uses.
    initWidgets();
    UQThumbnailView::initUI();
}

METhumbnailView::~METhumbnailView() = default;

void METhumbnailView::initWidgets()
{
    m_scrollArea = new UQScrollArea(this);
    auto* canvas = new MEViewWidget(this, nullptr);
    m_viewWidget = canvas;
    connect(canvas, &MEViewWidget::browseFolderRequest, this, &METhumbnailView::revBrowseFolderRequest);
    connect(canvas, &MEViewWidget::uploadRequest, this, &METhumbnailView::revUploadRequest);
    updateAccessibleSummary();
}

MEViewWidget* METhumbnailView::canvas() const
{
    return qobject_cast<MEViewWidget*>(m_viewWidget);
}

void METhumbnailView::regObserver(ThumbnailViewObserver* observer)
{
    // Null and repeated registrations are ignored, so an observer is called once per request.
    if (observer && !m_observers.contains(observer))
        m_observers.append(observer);
}

void METhumbnailView::unregObserver(ThumbnailViewObserver* observer)
{
    m_observers.removeAll(observer);
}

void METhumbnailView::revBrowseFolderRequest(QString path)
{
    // The loop runs over a copy of the list, so an observer may register or unregister during its
    // call without disturbing the iteration.
    for (ThumbnailViewObserver* observer : QList<ThumbnailViewObserver*>(m_observers))
        observer->revBrowseFolderRequest(path);
}

void METhumbnailView::revUploadRequest(QStringList paths)
{
    for (ThumbnailViewObserver* observer : QList<ThumbnailViewObserver*>(m_observers))
        observer->revUploadRequest(paths);
}

QStringList METhumbnailView::getSelectedPath(unsigned int& typeBits) const
{
    MEViewWidget* grid = canvas();
    // Without a canvas typeBits is left as the caller set it.
    return grid ? grid->getSelectedFiles(typeBits) : QStringList();
}

unsigned int METhumbnailView::getFileType(const QString& path)
{
    return MEViewWidget::getFileType(path);
}
