/*
 * Registers the views' own pictures and the shared ones once; the static's lambda runs on the
 * first call only.
 */
#include "ClassViewResources.h"

#include "ClassWindowSupport.h"
#include "MediaLibraryResources.h"

static void registerClassViewResources()
{
    Q_INIT_RESOURCE(classroom_classview);
}

void initClassViewResources()
{
    static const bool done = [] {
        registerClassViewResources();
        ClassWindows::ensureResources();
        initMediaLibraryResources();
        return true;
    }();
    Q_UNUSED(done);
}
