/*
 * Registers the storage windows' pictures once per process, after asking for those of the class
 * windows.
 */
#include "StorageResources.h"

#include "ClassWindowSupport.h"

#include <QtGlobal>

static void registerStorageResources()
{
    // This macro must not be used inside a namespace, hence the static function at file level.
    Q_INIT_RESOURCE(classroom_storage);
}

void ensureStorageResources()
{
    ClassWindows::ensureResources();
    static const bool registered = (registerStorageResources(), true);
    Q_UNUSED(registered);
}
