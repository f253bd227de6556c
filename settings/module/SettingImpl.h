#pragma once

#include "FirmwareNoticeFlag.h"
#include "ModulePattern.h"
#include "SettingIntf.h"

#include <QPointer>

class SettingDialog;

// The settings module: opens the options dialog, one at a time, and keeps
// the firmware-notice flag. Busy from the moment a dialog opens until it has
// finished (OK, Cancel, the close cross or Escape).
class SettingImpl : public SettingIntf
{
    Q_OBJECT
public:
    SettingImpl();
    ~SettingImpl() override;

    void release() override;
    // `tab` is a SettingIntf::Page; other values open the first page.
    void showDoModelSettingDialog(QWidget* parent, int tab) override;
    bool getIsShowPadlensUpdateMessage() override;
    void setIsShowPadlensUpdateMessage(bool show) override;
    bool isSettingIntfBusy() override { return m_busy; }

    // The open dialog, or null.
    SettingDialog* dialog() const { return m_dialog; }

private slots:
    void settingClosed(int result);

private:
    QPointer<SettingDialog> m_dialog;
    bool m_busy = false;
    FirmwareNoticeFlag m_flag;
};
