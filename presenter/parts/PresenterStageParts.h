#pragma once

#include "LiveStageParts.h"
#include "PresenterParts.h"

// Corvik2's parts of the live-view stage: the live view's own, with the
// presenter's pages. The live view finds it through the weak reference
// kiru_presenter_stage_parts (LiveStageParts.h); the program's link keeps
// that function in (shell/CMakeLists.txt).
class PresenterStageParts : public PresenterPartsOf<LiveStagePartsFactory>
{
public:
    explicit PresenterStageParts(VisionMainImpl* controller);
};
