// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "missions/IBuildingStages.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// A construction shown in stages: applying a stage switches its objects on and its others off,
// undoing it does the opposite. Missions move it to the stage they list when they start.
class BuildingScript : public gw::Component, public Construction::IBuildingStages {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<BuildingScript>& t);

    struct Stage {
        std::string description;  // authored, not read
        std::vector<gw::Ref<gw::SceneObject>> objectsToActivate;
        std::vector<gw::Ref<gw::SceneObject>> objectsToDeactivate;

        static void describe(gw::TypeBuilder<Stage>& t);
    };

    bool useDebug = false;  // log the stage changes
    int currentStage = 0;   // the stage reached
    std::vector<Stage> stages;

    // -1 undoes every stage and applies stage 0 again; 0 to the last index are the stages.
    void SetStage(int stage) override;
    void SetStage() { SetStage(currentStage); }
    void NextStage();
    void PreviousStage();
    void ResetStage() { SetStage(-1); }
    void FullStage();

private:
    int clampedStage(int stage) const;
    void apply(int stage, bool forward);
};
