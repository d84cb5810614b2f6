// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/BuildingScript.h"

#include <algorithm>

#include "platform/core/Log.h"

// Moves a construction between stages by switching scene objects on and off. The public moves all
// end in SetStage, which compares the wanted stage with currentStage and has apply do or undo the
// stages between them. The stage reached is kept in currentStage, so each move builds on the one
// before.
void BuildingScript::Stage::describe(gw::TypeBuilder<Stage>& t) {
    t.field("description", &Stage::description);
    t.field("objectsToActivate", &Stage::objectsToActivate);
    t.field("objectsToDeactivate", &Stage::objectsToDeactivate);
}

void BuildingScript::describe(gw::TypeBuilder<BuildingScript>& t) {
    t.field("useDebug", &BuildingScript::useDebug);
    t.field("currentStage", &BuildingScript::currentStage);
    t.field("stages", &BuildingScript::stages);
    t.operation("SetStage", static_cast<void (BuildingScript::*)(int)>(&BuildingScript::SetStage));
    t.operation("NextStage", &BuildingScript::NextStage);
    t.operation("PreviousStage", &BuildingScript::PreviousStage);
    t.operation("ResetStage", &BuildingScript::ResetStage);
    t.operation("FullStage", &BuildingScript::FullStage);
}

// The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its low bound
// no higher than its high one.
int BuildingScript::clampedStage(int stage) const {
    const int last = static_cast<int>(stages.size()) - 1;
    return std::clamp(stage, 0, std::max(last, 0));
}

void BuildingScript::apply(int stage, bool forward) {
    if (stage < 0 || stage >= static_cast<int>(stages.size()))
        return;
    const Stage& s = stages[static_cast<std::size_t>(stage)];
    for (const gw::Ref<gw::SceneObject>& o : s.objectsToActivate) {
        if (o)
            o->setActive(forward);
    }
    // Runs second, so an object in both lists ends off when the stage is applied and on when it is
    // undone.
    for (const gw::Ref<gw::SceneObject>& o : s.objectsToDeactivate) {
        if (o)
            o->setActive(!forward);
    }
}

void BuildingScript::SetStage(int stage) {
    const int old = clampedStage(currentStage);
    currentStage = old;
    if (useDebug)
        gw::logInfo("Попытка текущей стадии ", old, " замененить на ", stage, "!");
    const int last = static_cast<int>(stages.size()) - 1;
    if (stage == 0) {
        apply(0, true);
    } else if (stage == -1) {
        // Last stage first, so where two stages switch the same object, the earlier stage's undo
        // has the final say.
        for (int i = last; i >= 0; --i)
            apply(i, false);
        SetStage(0);
        return;
    } else if (stage > currentStage) {
        // Starts at the current stage, which is applied again: from 1 to 3 applies 1, 2 and 3.
        for (int i = currentStage; i <= stage; ++i)
            apply(i, true);
    } else if (stage < currentStage) {
        // Stops above the target, which stays applied: from 3 to 1 undoes 3, then 2.
        for (int i = currentStage; i > stage; --i)
            apply(i, false);
    }
    if (stage == currentStage)
        return;
    currentStage = stage;
    if (useDebug)
        gw::logInfo("Текущая стадия ", old, " заменена ", stage, "!");
}

void BuildingScript::NextStage() {
    SetStage(clampedStage(currentStage + 1));
}

void BuildingScript::PreviousStage() {
    SetStage(clampedStage(currentStage - 1));
}

void BuildingScript::FullStage() {
    // With no stages this passes -1, which takes the reset path and leaves currentStage at 0.
    SetStage(static_cast<int>(stages.size()) - 1);
}
