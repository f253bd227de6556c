/*
 * Registers the resources once; later calls find the static already set.
 */
#include "UploadResources.h"

#include <QtGlobal>

static void registerUploadResources()
{
    Q_INIT_RESOURCE(upload);
}

void ensureUploadResources()
{
    static const bool registered = (registerUploadResources(), true);
    Q_UNUSED(registered);
}
