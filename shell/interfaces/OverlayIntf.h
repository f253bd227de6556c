#pragma once
// What the overlay modules over the live picture (spotlight, visor) offer
// alike. Every operation after release() names the overlay widget it works
// on; SpotlightIntf and VisorIntf add the operations named after them.

#include <QImage>
#include <QObject>
#include <QRect>

class QWidget;

class OverlayIntf : public QObject
{
    Q_OBJECT
public:
    ~OverlayIntf() override {}

    virtual void release() = 0;
    // The overlay as drawn; `ratio` is width / height of the picture it is
    // merged onto. A null image means nothing to draw.
    virtual QImage snapshot(QWidget* overlay, bool keepAspect, float ratio) = 0;
    virtual void updateLanguageUI(QWidget* overlay) = 0;
    // The picture rectangle relative to the overlay and the whole stage.
    virtual void updateVisionRect(QWidget* overlay, QRect picture, QRect stage) = 0;
    virtual void zoom(QWidget* overlay, double factor) = 0;
    virtual void setResizeMode(QWidget* overlay, bool originalSize) = 0;
};
