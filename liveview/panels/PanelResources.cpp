/*
 * Registers the compiled-in pictures once, however many panels ask.
 */
#include "PanelResources.h"

#include <QtGlobal>

void initPanelResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(panels);
        return true;
    }();
    Q_UNUSED(registered);
}
