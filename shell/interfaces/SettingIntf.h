#pragma once
// The options-dialog module and the wireless-camera firmware-notice flag.
// Implemented by SettingImpl. A QObject without signals.

#include <QObject>

class QWidget;

class SettingIntf : public QObject
{
    Q_OBJECT
public:
    // Pages of the options dialog that callers may ask for. The values are
    // what callers pass; the dialog shows its pages in its own order (Image,
    // Video, Image process, Padlens, Upload).
    enum Page {
        ImagePage = 0,
        VideoPage = 1,
        ImageProcessPage = 2,
        UploadPage = 3,
        PadlensPage = 4, // wireless cameras
    };

    ~SettingIntf() override {}

    virtual void release() = 0;
    // Opens the options dialog on page `tab` (a Page; other values open the
    // Image page) unless one is open already.
    virtual void showDoModelSettingDialog(QWidget* parent, int tab) = 0;
    virtual bool getIsShowPadlensUpdateMessage() = 0;
    virtual void setIsShowPadlensUpdateMessage(bool show) = 0;
    // True while the options dialog is open.
    virtual bool isSettingIntfBusy() = 0;
};

// The settings module; counted.
SettingIntf* acquireSettingImpl();
