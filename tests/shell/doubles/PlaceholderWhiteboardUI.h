#pragma once
// Recording double of the whiteboard module for the host's tests: it records what
// the host asks of it in PlaceholderLog and offers the state switches those
// tests need. Its own object file, so a program linking the real module never
// pulls it in.

#include "WhiteboardUIIntf.h"
#include "ModulePattern.h"

class PlaceholderWhiteboardUI : public WhiteboardUIIntf
{
    Q_OBJECT
public:
    PlaceholderWhiteboardUI();
    ~PlaceholderWhiteboardUI() override;
    void release() override;
    QWidget* allocateWhiteboardWidget(QWidget* parent) override;
    void releaseWhiteboardWidget(QWidget* widget) override;
    void showViewBar(bool show) override { viewBarShown = show; }
    void enterFullScreen() override;
    void leaveFullScreen() override;
    bool addNewPage() override { return false; }
    bool removeCurrentPage() override { return false; }
    bool gotoNextPage() override { return false; }
    bool gotoPrevPage() override { return false; }
    // Asks the host for a screen when there is none, as the module does.
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE from) override;
    void updateLanguageUI() override;
    bool isWhiteboardStart() override { return started; }
    void recordStatusChanged(bool) override {}
    void printWhiteboardImage() override;

    void setScreenProvider(std::function<void()> provider) override { m_provider = std::move(provider); }

    bool started = false;
    bool viewBarShown = true;

private:
    ModuleWidgetList m_widgets;
    std::function<void()> m_provider;
};
