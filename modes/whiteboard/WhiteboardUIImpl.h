#pragma once
// The whiteboard module: a counted singleton that makes whiteboard screens
// on request, relays their signals as its own and forwards every other
// operation to the first screen it made. Its four page operations are inert
// (pages change only through the whiteboard's own bar). Operations that need
// a screen do nothing (or answer false) while there is none.

#include "ModulePattern.h"
#include "WhiteboardUIIntf.h"

#include <QList>

class WhiteboardWidget;

class WhiteboardUIImpl : public WhiteboardUIIntf
{
    Q_OBJECT
public:
    void release() override;
    QWidget* allocateWhiteboardWidget(QWidget* parent) override;
    void releaseWhiteboardWidget(QWidget* widget) override;
    void showViewBar(bool show) override;
    void enterFullScreen() override;
    void leaveFullScreen() override;
    bool addNewPage() override;
    bool removeCurrentPage() override;
    bool gotoNextPage() override;
    bool gotoPrevPage() override;
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE from) override;
    void updateLanguageUI() override;
    bool isWhiteboardStart() override;
    void recordStatusChanged(bool recording) override;
    void printWhiteboardImage() override;

    const QList<WhiteboardWidget*>& screens() const { return list; }
    static int useCount() { return ModuleInstance<WhiteboardUIImpl>::useCount(); }

private:
    friend class ModuleInstance<WhiteboardUIImpl>;
    WhiteboardUIImpl();
    ~WhiteboardUIImpl() override;
    WhiteboardWidget* screen() const;

    QList<WhiteboardWidget*> list;
};
