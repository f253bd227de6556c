#pragma once
// The spotlight's and the visor's modules in one: a counted singleton
// (ModuleInstance<Self>) that makes overlays of type Widget, keeps them in a
// list, forwards the live view's requests to them and tells its listeners
// when one is shown or hidden, always before its visibility changes. Self
// names its operations after itself and says which signals announce an
// overlay (announce()).

#include "ModulePattern.h"

#include <QImage>
#include <QMutexLocker>
#include <QRect>
#include <QWidget>

template <class Intf, class Widget, class Self>
class OverlayModule : public Intf
{
public:
    void release() override { ModuleInstance<Self>::release(); }
    QImage snapshot(QWidget* overlay, bool adapt, float ratio) override
    {
        Widget* w = widgetOf(overlay);
        return w ? w->getSnapshot(adapt, ratio) : QImage();
    }
    void updateLanguageUI(QWidget* overlay) override
    {
        if (Widget* w = widgetOf(overlay))
            w->updateString();
    }
    void updateVisionRect(QWidget* overlay, QRect picture, QRect stage) override
    {
        if (Widget* w = widgetOf(overlay))
            w->updateVisionRect(picture, stage);
    }
    void zoom(QWidget* overlay, double factor) override
    {
        if (Widget* w = widgetOf(overlay))
            w->zoom(factor);
    }
    void setResizeMode(QWidget* overlay, bool originalSize) override
    {
        if (Widget* w = widgetOf(overlay))
            w->setResizeMode(originalSize);
    }

    const QList<QWidget*>& widgets() const { return list.widgets(); }

protected:
    // Emits the module's own signal that `overlay` is shown or hidden.
    virtual void announce(QWidget* overlay, bool shown) = 0;

    static Widget* widgetOf(QWidget* overlay) { return qobject_cast<Widget*>(overlay); }

    QWidget* allocateOverlay(QWidget* parent)
    {
        QMutexLocker locker(&ModuleInstance<Self>::mutex());
        auto* overlay = new Widget(static_cast<Self&>(*this), parent);
        // An overlay closed from its own button (false) is announced for
        // itself while listed, else for the first listed one.
        QObject::connect(overlay, &Widget::shownByItself, this, [this, overlay](bool shown) {
            announce(list.widgets().contains(overlay) ? overlay : list.first(), shown);
        });
        list.append(overlay);
        return overlay;
    }
    void releaseOverlay(QWidget* overlay)
    {
        QMutexLocker locker(&ModuleInstance<Self>::mutex());
        if (list.take(overlay))
            delete overlay;
    }
    void showOverlay(QWidget* overlay)
    {
        if (!overlay)
            return;
        announce(overlay, true);
        overlay->show();
    }
    void hideOverlay(QWidget* overlay)
    {
        if (!overlay)
            return;
        announce(overlay, false);
        overlay->hide();
    }
    static bool isOverlayShown(QWidget* overlay) { return overlay && !overlay->isHidden(); }

private:
    ModuleWidgetList list;
};
