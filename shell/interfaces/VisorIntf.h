#pragma once
// The visor overlay module. Implemented by VisorImpl. Every operation after
// release() names the overlay widget it works on.

#include <QImage>
#include <QObject>
#include <QRect>

class QWidget;

class VisorIntf : public QObject
{
    Q_OBJECT
public:
    ~VisorIntf() override {}

    virtual void release() = 0;
    virtual QWidget* allocateVisorWidget(QWidget* parent) = 0;
    // Removes the overlay from the module's list and deletes it; null ignored.
    virtual void releaseVisorWidget(QWidget* overlay) = 0;
    virtual void showVisorWidget(QWidget* overlay) = 0;
    virtual void hideVisorWidget(QWidget* overlay) = 0;
    virtual void resetVisorArguments(QWidget* overlay) = 0;
    // The overlay as drawn; `ratio` is width / height of the picture it is
    // merged onto. A null image means nothing to draw.
    virtual QImage snapshot(QWidget* overlay, bool keepAspect, float ratio) = 0;
    virtual void updateLanguageUI(QWidget* overlay) = 0;
    // The picture rectangle relative to the overlay and the whole stage.
    virtual void updateVisionRect(QWidget* overlay, QRect picture, QRect stage) = 0;
    virtual void zoom(QWidget* overlay, double factor) = 0;
    virtual void setResizeMode(QWidget* overlay, bool originalSize) = 0;
    virtual bool isVisorWidgetShowed(QWidget* overlay) = 0;

signals:
    void visorWidgetShowed(QWidget* overlay);
    void visorWidgetHidden(QWidget* overlay);
};

// The shared visor module; counted.
VisorIntf* acquireVisorImpl();
