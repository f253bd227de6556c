/*
 * Makes the presenter's parts factory, passing one controller both to the presenter's pages and to
 * the live view's factory.
 */
#include "PresenterStageParts.h"

#include "VisionMainImpl.h"

PresenterStageParts::PresenterStageParts(VisionMainImpl* visionController)
    : PresenterPartsOf<LiveStagePartsFactory>(visionController, visionController)
{
}

extern "C" LiveStagePartsFactory* kiru_presenter_stage_parts(VisionMainImpl* controller)
{
    return new PresenterStageParts(controller);
}
