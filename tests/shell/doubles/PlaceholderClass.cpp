/*
 * Hands out and releases the class double under the tag "Class", noting a release before carrying
 * it out.
 */
#include "PlaceholderClass.h"

#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

void PlaceholderClass::release()
{
    note("release", "Class");
    ModuleInstance<PlaceholderClass>::release();
}

ClassIntf* acquireClassImpl()
{
    return acquireRecorded<PlaceholderClass>("Class");
}

#include "moc_PlaceholderClass.cpp"
