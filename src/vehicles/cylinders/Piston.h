// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "vehicles/cylinders/ActivePistonPart.h"
#include "vehicles/parts/MovingPart.h"

// A hydraulic cylinder joining two parts: it faces its far anchor every frame, optionally
// stretched and centred between its anchors, and carries its hoses along.
struct Piston {
    std::string pistonName;         // for the error message
    gw::Ref<gw::SceneObject> part;  // the cylinder body
    gw::Ref<gw::SceneObject> pos1;  // anchor on the first part
    gw::Ref<gw::SceneObject> pos2;  // anchor on the second part, faced by the body
    bool updatePistonSize = false;  // X scale = the anchors' world X distance; body centred
    MovingPart::axisOfRotation axisToRotate = MovingPart::axisOfRotation::axis_x;
    std::vector<ActivePistonPart> activePistonParts;

    static void describe(gw::TypeBuilder<Piston>& t);

    void Init();
    void UpdatePiston();
};
