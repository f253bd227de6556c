#pragma once
// The whiteboard pages. Implemented by WhiteboardImpl. A plain abstract class
// (no QObject).

#include <QImage>
#include <QSize>

class QWidget;

class WhiteboardIntf
{
public:
    virtual void release() = 0;
    // The page holder, re-parented to `parent` and sized.
    virtual QWidget* getWhiteboard(QSize size, QWidget* parent) = 0;
    virtual void resizeWhiteboard(QSize size) = 0;
    virtual void activateWhiteboard() = 0;
    // The current page.
    virtual QImage capture() = 0;
    // Index of the new page.
    virtual int newPage() = 0;
    virtual void deleteCurrentPage() = 0;
    virtual void deletePageAtIndex(int index) = 0;
    virtual void nextPage() = 0;
    virtual void previousPage() = 0;
    virtual void goToPage(int index) = 0;
    virtual int getAllPagesCount() = 0;
    // -1 before the first page.
    virtual int getCurrentPageIndex() = 0;

    // Declared after the operations on purpose: it follows them in the
    // virtual table.
    virtual ~WhiteboardIntf() {}
};

// The page set: created on the first call, later calls add no use.
WhiteboardIntf* acquireWhiteboardImpl();
