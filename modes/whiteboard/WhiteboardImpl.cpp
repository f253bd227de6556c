#include "WhiteboardImpl.h"

#include "AnnotationIntf.h"
#include "Whiteboard.h"

#include <QGraphicsView>
#include <QPainter>

using Instance = ModuleInstance<WhiteboardImpl, ModuleCounting::Uncounted>;

WhiteboardIntf* acquireWhiteboardImpl()
{
    return Instance::acquire();
}

WhiteboardImpl::WhiteboardImpl()
    : annotation(acquireAnnotationImpl())
    , board(new Whiteboard(nullptr))
{
}

WhiteboardImpl::~WhiteboardImpl()
{
    if (board && !board->parentWidget())
        delete board;
}

void WhiteboardImpl::release()
{
    Instance::release();
}

QWidget* WhiteboardImpl::holder() const
{
    return board;
}

QWidget* WhiteboardImpl::page(int index) const
{
    return index >= 0 && index < pages.size() ? pages.at(index).data() : nullptr;
}

QWidget* WhiteboardImpl::getWhiteboard(QSize size, QWidget* parent)
{
    board->setParent(parent);
    board->resize(size);
    newPage();
    return board;
}

void WhiteboardImpl::hideAll()
{
    for (const QPointer<QWidget>& p : std::as_const(pages)) {
        if (p)
            p->hide();
    }
}

int WhiteboardImpl::newPage()
{
    hideAll();
    QWidget* surface = annotation->allocateCanvasWidget(board->size(), board, 0, false);
    ++current;
    pages.insert(current, surface);
    goToPage(current);
    return current;
}

void WhiteboardImpl::goToPage(int index)
{
    if (index < 0 || index >= pages.size())
        return;
    hideAll();
    annotation->clearUndoStack();
    current = index;
    QWidget* shown = pages.at(index);
    annotation->setActiveCanvasWidget(shown);
    if (shown)
        shown->show();
}

void WhiteboardImpl::nextPage()
{
    if (current < pages.size() - 1)
        goToPage(current + 1);
}

void WhiteboardImpl::previousPage()
{
    if (!pages.isEmpty() && current > 0)
        goToPage(current - 1);
}

void WhiteboardImpl::activateWhiteboard()
{
    if (current >= 0 && current < pages.size())
        annotation->setActiveCanvasWidget(pages.at(current));
}

void WhiteboardImpl::deleteCurrentPage()
{
    if (current < 0 || current >= pages.size())
        return;
    QWidget* doomed = pages.takeAt(current);
    annotation->releaseCanvasWidget(doomed);
    --current;
    // After the first page goes no page is current until the next
    // nextPage() or newPage().
    hideAll();
    goToPage(current);
}

void WhiteboardImpl::deletePageAtIndex(int index)
{
    if (index == current) {
        deleteCurrentPage();
        return;
    }
    if (index < 0 || index >= pages.size())
        return;
    QWidget* doomed = pages.takeAt(index);
    annotation->releaseCanvasWidget(doomed);
    if (index < current)
        --current;
}

void WhiteboardImpl::resizeWhiteboard(QSize size)
{
    board->resize(size);
    for (const QPointer<QWidget>& p : std::as_const(pages)) {
        if (!p)
            continue;
        // An empty page takes the new size as its own (drawn at 1:1); a page
        // with drawings scales them with the board.
        if (annotation->isCanvasEmpty(*p))
            annotation->setCanvasSize(p, size.width(), size.height());
        p->resize(size);
    }
}

QImage WhiteboardImpl::capture()
{
    // What the holder shows: its white ground and the page on show. Painted
    // straight into an opaque image, which the capture's JPEG encoder takes
    // as it is (a grab would add a pixmap, a copy and an alpha channel).
    QImage picture(board->size(), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QWidget* shown = page(current);
    if (shown && shown->isVisibleTo(board)) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        if (auto* view = qobject_cast<QGraphicsView*>(shown))
            view->render(&painter, QRectF(shown->geometry()), view->viewport()->rect(), Qt::IgnoreAspectRatio);
        else
            shown->render(&painter, shown->pos(), QRegion(), QWidget::DrawChildren);
    }
    return picture;
}

int WhiteboardImpl::getAllPagesCount()
{
    return int(pages.size());
}

int WhiteboardImpl::getCurrentPageIndex()
{
    return current;
}
