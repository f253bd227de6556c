#include "SpotlightImpl.h"

#include "SpotlightWidget.h"

#include <QMutexLocker>

namespace {
using Instance = ModuleInstance<SpotlightImpl>;

SpotlightWidget* spot(QWidget* overlay)
{
    return qobject_cast<SpotlightWidget*>(overlay);
}
}

SpotlightIntf* acquireSpotlightImpl()
{
    return Instance::acquire();
}

SpotlightImpl::SpotlightImpl() = default;
SpotlightImpl::~SpotlightImpl() = default;

void SpotlightImpl::release()
{
    Instance::release();
}

QWidget* SpotlightImpl::allocateSpotlightWidget(QWidget* parent)
{
    QMutexLocker locker(&Instance::mutex());
    auto* overlay = new SpotlightWidget(*this, parent);
    connect(overlay, &SpotlightWidget::showSpotLightWidget, this, &SpotlightImpl::doShowSpotlightWidget);
    list.append(overlay);
    return overlay;
}

void SpotlightImpl::releaseSpotlightWidget(QWidget* overlay)
{
    QMutexLocker locker(&Instance::mutex());
    if (list.take(overlay))
        delete overlay;
}

void SpotlightImpl::showSpotlightWidget(QWidget* overlay)
{
    if (!overlay)
        return;
    emit spotlightWidgetShowed(overlay);
    overlay->show();
}

void SpotlightImpl::hideSpotlightWidget(QWidget* overlay)
{
    if (!overlay)
        return;
    emit spotlightWidgetHidden(overlay);
    overlay->hide();
}

void SpotlightImpl::resetSpotlightArgument(QWidget* overlay)
{
    if (SpotlightWidget* w = spot(overlay))
        w->setSpotProperty(true);
}

QImage SpotlightImpl::snapshot(QWidget* overlay, bool adapt, float ratio)
{
    SpotlightWidget* w = spot(overlay);
    return w ? w->getSnapShot(adapt, ratio) : QImage();
}

void SpotlightImpl::updateLanguageUI(QWidget* overlay)
{
    if (SpotlightWidget* w = spot(overlay))
        w->updateString();
}

void SpotlightImpl::updateVisionRect(QWidget* overlay, QRect picture, QRect stage)
{
    if (SpotlightWidget* w = spot(overlay))
        w->updateVisionRect(picture, stage);
}

void SpotlightImpl::zoom(QWidget* overlay, double factor)
{
    if (SpotlightWidget* w = spot(overlay))
        w->zoom(factor);
}

void SpotlightImpl::setResizeMode(QWidget* overlay, bool originalSize)
{
    if (SpotlightWidget* w = spot(overlay))
        w->setResizeMode(originalSize);
}

bool SpotlightImpl::isSpotlightWidgetShowed(QWidget* overlay)
{
    return overlay && !overlay->isHidden();
}

void SpotlightImpl::doShowSpotlightWidget(bool shown)
{
    auto* from = qobject_cast<QWidget*>(sender());
    QWidget* overlay = list.widgets().contains(from) ? from : list.first();
    if (shown)
        emit spotlightWidgetShowed(overlay);
    else
        emit spotlightWidgetHidden(overlay);
}
