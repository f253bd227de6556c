#pragma once
// The whiteboard module: a counted singleton that makes whiteboard screens
// on request, relays their signals as its own and forwards every other
// operation to the first screen it made. Its four page operations are inert
// (pages change only through the whiteboard's own bar). The host makes the
// screen when the whiteboard first starts (setScreenProvider); other
// operations that need a screen do nothing (or answer false) while there is
// none. The recording state is kept and handed to a screen made later.

#include "ModeScreenList.h"
#include "ModulePattern.h"
#include "WhiteboardUIIntf.h"

#include <QList>

#include <optional>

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
    void setScreenProvider(std::function<void()> provider) override;

    const QList<WhiteboardWidget*>& screens() const { return list.all(); }
    static int useCount() { return ModuleInstance<WhiteboardUIImpl>::useCount(); }

private:
    friend class ModuleInstance<WhiteboardUIImpl>;
    WhiteboardUIImpl();
    ~WhiteboardUIImpl() override;
    WhiteboardWidget* screen() const;

    ModeScreenList<WhiteboardWidget> list;
    std::optional<bool> recording;
};
