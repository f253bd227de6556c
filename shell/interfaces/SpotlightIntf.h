#pragma once
// The spotlight overlay module. Implemented by SpotlightImpl. Every operation
// after release() names the overlay widget it works on.

#include <QImage>
#include <QObject>
#include <QRect>

class QWidget;

class SpotlightIntf : public QObject
{
    Q_OBJECT
public:
    enum SHAPE {
        ShapeCircle = 0,
        ShapeTriangle = 1,
        ShapeRectangle = 2,
    };
    Q_ENUM(SHAPE)

    ~SpotlightIntf() override {}

    virtual void release() = 0;
    virtual QWidget* allocateSpotlightWidget(QWidget* parent) = 0;
    // Removes the overlay from the module's list and deletes it; null ignored.
    virtual void releaseSpotlightWidget(QWidget* overlay) = 0;
    virtual void showSpotlightWidget(QWidget* overlay) = 0;
    virtual void hideSpotlightWidget(QWidget* overlay) = 0;
    virtual void resetSpotlightArgument(QWidget* overlay) = 0;
    // The overlay as drawn; `ratio` is width / height of the picture it is
    // merged onto. A null image means nothing to draw.
    virtual QImage snapshot(QWidget* overlay, bool keepAspect, float ratio) = 0;
    virtual void updateLanguageUI(QWidget* overlay) = 0;
    // The picture rectangle relative to the overlay and the whole stage.
    virtual void updateVisionRect(QWidget* overlay, QRect picture, QRect stage) = 0;
    virtual void zoom(QWidget* overlay, double factor) = 0;
    virtual void setResizeMode(QWidget* overlay, bool originalSize) = 0;
    virtual bool isSpotlightWidgetShowed(QWidget* overlay) = 0;

signals:
    void spotlightWidgetShowed(QWidget* overlay);
    void spotlightWidgetHidden(QWidget* overlay);
};

// The shared spotlight module; counted.
SpotlightIntf* acquireSpotlightImpl();
