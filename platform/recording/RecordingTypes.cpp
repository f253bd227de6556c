/*
 * Registers the name once, through a static local, however often called.
 */
#include "RecordingTypes.h"

void registerRecResultType()
{
    static const int id = qRegisterMetaType<long>("RecResult");
    Q_UNUSED(id);
}
