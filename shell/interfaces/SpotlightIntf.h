#pragma once
// The spotlight overlay module. Implemented by SpotlightImpl; what it shares
// with the visor is in OverlayIntf.

#include "OverlayIntf.h"

class QWidget;

class SpotlightIntf : public OverlayIntf
{
    Q_OBJECT
public:
    enum SHAPE {
        ShapeCircle = 0,
        ShapeTriangle = 1,
        ShapeRectangle = 2,
    };
    Q_ENUM(SHAPE)

    virtual QWidget* allocateSpotlightWidget(QWidget* parent) = 0;
    // Removes the overlay from the module's list and deletes it; null ignored.
    virtual void releaseSpotlightWidget(QWidget* overlay) = 0;
    virtual void showSpotlightWidget(QWidget* overlay) = 0;
    virtual void hideSpotlightWidget(QWidget* overlay) = 0;
    virtual void resetSpotlightArgument(QWidget* overlay) = 0;
    virtual bool isSpotlightWidgetShowed(QWidget* overlay) = 0;

signals:
    void spotlightWidgetShowed(QWidget* overlay);
    void spotlightWidgetHidden(QWidget* overlay);
};

// The shared spotlight module; counted.
SpotlightIntf* acquireSpotlightImpl();
