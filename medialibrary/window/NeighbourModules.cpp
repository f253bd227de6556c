/*
 * Acquires the upload, comparison and whiteboard modules, answering null for one the program was
 * linked without.
 */
#include "NeighbourModules.h"

#include "ImageComparsionIntf.h"
#include "UploadIntf.h"
#include "WhiteboardUIIntf.h"

// Declared weak so that the program links without a definition. The address is then null, which
// each function tests before calling.
extern UploadIntf* acquireUploadImpl() __attribute__((weak));
extern ImageComparsionIntf* acquireImageComparsionImpl() __attribute__((weak));
extern WhiteboardUIIntf* acquireWhiteboardUIImpl() __attribute__((weak));

namespace NeighbourModules {

UploadIntf* acquireUpload()
{
    return acquireUploadImpl ? acquireUploadImpl() : nullptr;
}

ImageComparsionIntf* acquireComparison()
{
    return acquireImageComparsionImpl ? acquireImageComparsionImpl() : nullptr;
}

WhiteboardUIIntf* acquireWhiteboard()
{
    return acquireWhiteboardUIImpl ? acquireWhiteboardUIImpl() : nullptr;
}

}
