#pragma once
// Stand-in for the options dialog until its module lands: it records what the
// host asks of it in PlaceholderLog and offers the state switches the host's
// tests need. Its own object file, so a program linking the real module never
// pulls it in.

#include "SettingIntf.h"
#include "ModulePattern.h"

class PlaceholderSetting : public SettingIntf
{
    Q_OBJECT
public:
    PlaceholderSetting();
    ~PlaceholderSetting() override;
    void release() override;
    void showDoModelSettingDialog(QWidget* parent, int tab) override;
    bool getIsShowPadlensUpdateMessage() override { return showPadlensUpdateMessage; }
    void setIsShowPadlensUpdateMessage(bool show) override { showPadlensUpdateMessage = show; }
    bool isSettingIntfBusy() override { return busy; }

    bool busy = false;
    bool showPadlensUpdateMessage = true;
};
