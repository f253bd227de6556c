/*
 * The source is consulted at each acquisition, so installing another one affects only later calls.
 */
#include "ModeServices.h"

#include "VisionMainIntf.h"

namespace ModeServices {

namespace {
VisionMainSource g_source = nullptr;
}

VisionMainIntf* acquireVisionMain()
{
    return g_source ? g_source() : acquireVisionMainImpl();
}

void setVisionMainSource(VisionMainSource source)
{
    g_source = source;
}

}
