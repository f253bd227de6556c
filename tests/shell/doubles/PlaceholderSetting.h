#pragma once
// Recording double of the settings module for the host's tests: it records
// what the host asks of it in PlaceholderLog and offers the state switches
// the host's tests need.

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
