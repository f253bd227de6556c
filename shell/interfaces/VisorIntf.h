#pragma once
// The visor overlay module. Implemented by VisorImpl; what it shares with
// the spotlight is in OverlayIntf.

#include "OverlayIntf.h"

class QWidget;

class VisorIntf : public OverlayIntf
{
    Q_OBJECT
public:
    virtual QWidget* allocateVisorWidget(QWidget* parent) = 0;
    // Removes the overlay from the module's list and deletes it; null ignored.
    virtual void releaseVisorWidget(QWidget* overlay) = 0;
    virtual void showVisorWidget(QWidget* overlay) = 0;
    virtual void hideVisorWidget(QWidget* overlay) = 0;
    virtual void resetVisorArguments(QWidget* overlay) = 0;
    virtual bool isVisorWidgetShowed(QWidget* overlay) = 0;

signals:
    void visorWidgetShowed(QWidget* overlay);
    void visorWidgetHidden(QWidget* overlay);
};

// The shared visor module; counted.
VisorIntf* acquireVisorImpl();
