// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace Construction {

// The stage one construction is set to when a mission starts.
struct BuildingStage {
    gw::Ref<gw::SceneObject> buildingStages;  // the object whose staged construction is meant
    int stageId = 0;                          // -1 resets; 0 to the last stage index

    static void describe(gw::TypeBuilder<BuildingStage>& t) {
        t.field("buildingStages", &BuildingStage::buildingStages);
        t.field("stageId", &BuildingStage::stageId);
    }
};

}  // namespace Construction
