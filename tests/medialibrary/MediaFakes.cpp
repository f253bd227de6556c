/*
 * Gives each fake module one shared instance, created on first use and not deleted here. The
 * acquire functions hand it out as the interface and add a hold, which release() takes back
 * without destroying anything.
 */
#include "MediaFakes.h"

FakeUpload& FakeUpload::instance()
{
    static auto* module = new FakeUpload;
    return *module;
}

FakeComparison& FakeComparison::instance()
{
    static auto* module = new FakeComparison;
    return *module;
}

FakeWhiteboard& FakeWhiteboard::instance()
{
    static auto* module = new FakeWhiteboard;
    return *module;
}

UploadIntf* acquireUploadImpl()
{
    ++FakeUpload::instance().holds;
    return &FakeUpload::instance();
}

ImageComparsionIntf* acquireImageComparsionImpl()
{
    ++FakeComparison::instance().holds;
    return &FakeComparison::instance();
}

WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    ++FakeWhiteboard::instance().holds;
    return &FakeWhiteboard::instance();
}
