/*
 * Hands out the visor module, resets an overlay if widgetOf() finds its widget, and reports
 * showing and hiding through the visor's own signals.
 */
#include "VisorImpl.h"

VisorIntf* acquireVisorImpl()
{
    return ModuleInstance<VisorImpl>::acquire();
}

VisorImpl::VisorImpl() = default;
VisorImpl::~VisorImpl() = default;

void VisorImpl::resetVisorArguments(QWidget* overlay)
{
    if (VisorWidget* w = widgetOf(overlay))
        w->setVisorProperty(true);
}

void VisorImpl::announce(QWidget* overlay, bool shown)
{
    if (shown)
        emit visorWidgetShowed(overlay);
    else
        emit visorWidgetHidden(overlay);
}
