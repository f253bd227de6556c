/*
 * Registration runs once, guarded by a static local, even across threads.
 */
#include "MediaLibraryResources.h"

#include <QtGlobal>

void initMediaLibraryResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(medialibrary);
        return true;
    }();
    Q_UNUSED(registered);
}
