#pragma once
// The options-dialog module and the wireless-camera firmware-notice flag.
// Implemented by SettingImpl. A QObject without signals.

#include <QObject>

class QWidget;

class SettingIntf : public QObject
{
    Q_OBJECT
public:
    ~SettingIntf() override {}

    virtual void release() = 0;
    // Opens the options dialog on `tab` (0 the first, 4 wireless cameras)
    // unless one is open already.
    virtual void showDoModelSettingDialog(QWidget* parent, int tab) = 0;
    virtual bool getIsShowPadlensUpdateMessage() = 0;
    virtual void setIsShowPadlensUpdateMessage(bool show) = 0;
    // True while the options dialog is open.
    virtual bool isSettingIntfBusy() = 0;
};

// The settings module; counted.
SettingIntf* acquireSettingImpl();
