/*
 * Registers the library's resources once, on the first call, through a function-local static.
 */
#include "ShellResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace, hence a file-level function.
static void registerShellResources()
{
    Q_INIT_RESOURCE(shell);
}

void ensureShellResources()
{
    static const bool registered = (registerShellResources(), true);
    Q_UNUSED(registered);
}
