#pragma once
// The whiteboard's pages: each page one drawing surface of the annotation
// service on the white holder. After every page operation exactly the
// current page is shown and is the service's active surface; with no
// current page none is shown. Pages, drawings and undo history live in
// memory only. The set is made by the first acquireWhiteboardImpl(); later
// acquires add no use, and its one user releases it once.

#include "ModulePattern.h"
#include "WhiteboardIntf.h"

#include <QList>
#include <QPointer>

class AnnotationIntf;
class Whiteboard;

class WhiteboardImpl : public WhiteboardIntf
{
public:
    void release() override;
    // Re-parents and sizes the holder and makes the first page.
    QWidget* getWhiteboard(QSize size, QWidget* parent) override;
    void resizeWhiteboard(QSize size) override;
    void activateWhiteboard() override;
    // The holder as shown: white ground, current page and its drawings.
    QImage capture() override;
    // A new page right after the current one, made current.
    int newPage() override;
    void deleteCurrentPage() override;
    void deletePageAtIndex(int index) override;
    void nextPage() override;
    void previousPage() override;
    // Shows page `index` and empties the undo stack (undo never crosses a
    // page change); other values do nothing.
    void goToPage(int index) override;
    int getAllPagesCount() override;
    int getCurrentPageIndex() override;

    QWidget* holder() const;
    QWidget* page(int index) const;

private:
    friend class ModuleInstance<WhiteboardImpl, ModuleCounting::Uncounted>;
    WhiteboardImpl();
    // Frees only the list: the holder and its pages belong to the holder's
    // parent (a holder that never got one is deleted here).
    ~WhiteboardImpl() override;
    void hideAll();

    AnnotationIntf* annotation;
    QPointer<Whiteboard> board;
    QList<QPointer<QWidget>> pages;
    int current = -1;
};
