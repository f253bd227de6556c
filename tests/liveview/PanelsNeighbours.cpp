/*
 * Supplies the factory functions through which the panels reach other modules. Three hand out
 * recording fakes, each kept in a ModuleInstance holder that the fake's release also goes to. The
 * remaining four answer null, so code run in a panel test must accept that there is no annotation,
 * visor, spotlight or class module.
 */
#include "PanelsNeighbours.h"

#include "AnnotationIntf.h"
#include "ClassIntf.h"
#include "ModulePattern.h"
#include "SpotlightIntf.h"
#include "VisorIntf.h"

void PanelsFakeMediaLibrary::release() { ModuleInstance<PanelsFakeMediaLibrary>::release(); }
void PanelsFakeComparsion::release() { ModuleInstance<PanelsFakeComparsion>::release(); }
void PanelsFakeWhiteboard::release() { ModuleInstance<PanelsFakeWhiteboard>::release(); }

__attribute__((weak)) MediaLibraryIntf* acquireMediaLibraryImpl()
{
    return ModuleInstance<PanelsFakeMediaLibrary>::acquire();
}
__attribute__((weak)) ImageComparsionIntf* acquireImageComparsionImpl()
{
    return ModuleInstance<PanelsFakeComparsion>::acquire();
}
__attribute__((weak)) WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    return ModuleInstance<PanelsFakeWhiteboard>::acquire();
}

// The stage's neighbours: the panel tests build no stage.
__attribute__((weak)) AnnotationIntf* acquireAnnotationImpl() { return nullptr; }
__attribute__((weak)) VisorIntf* acquireVisorImpl() { return nullptr; }
__attribute__((weak)) SpotlightIntf* acquireSpotlightImpl() { return nullptr; }
__attribute__((weak)) ClassIntf* acquireClassImpl() { return nullptr; }
