/*
 * Registers the compiled-in resources through a function-local static, whose initialiser runs once
 * even when first calls come from several threads.
 */
#include "PresenterResources.h"

#include "AnnotationFamily.h"
#include "PanelResources.h"
#include "StagePartsFactory.h"

#include <QtGlobal>

static void initPresenterResourcesOnce()
{
    Q_INIT_RESOURCE(presenter);
}

void ensurePresenterResources()
{
    static const bool registered = [] {
        initPresenterResourcesOnce();
        initPanelResources();
        ensureStageResources();
        ensureAnnotationPanelResources();
        return true;
    }();
    Q_UNUSED(registered);
}
