/*
 * Hands out the spotlight module, restarts an overlay that widgetOf() recognises and quietly skips
 * any other, and turns a change of visibility into one of two signals.
 */
#include "SpotlightImpl.h"

SpotlightIntf* acquireSpotlightImpl()
{
    return ModuleInstance<SpotlightImpl>::acquire();
}

SpotlightImpl::SpotlightImpl() = default;
SpotlightImpl::~SpotlightImpl() = default;

void SpotlightImpl::resetSpotlightArgument(QWidget* overlay)
{
    if (SpotlightWidget* w = widgetOf(overlay))
        w->setSpotProperty(true);
}

void SpotlightImpl::announce(QWidget* overlay, bool shown)
{
    if (shown)
        emit spotlightWidgetShowed(overlay);
    else
        emit spotlightWidgetHidden(overlay);
}
