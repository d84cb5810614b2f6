// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Construction {

class DrillZoneEnter;
class FillHoleZone;

// One hole in the ground, shared by the drill task that opens it and the task that fills it.
class Hole : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<Hole>& t);

    gw::Ref<gw::SceneObject> blackHole;      // the open hole's look
    gw::Ref<gw::SceneObject> whiteHole;      // the filled hole's look
    gw::Ref<gw::SceneObject> holeIndicator;  // where to work
    gw::Ref<FillHoleZone> fillZone;
    gw::Ref<DrillZoneEnter> drillZone;
    float freeSpaceInZone = 0.0f;  // s of pouring still needed to fill it
};

}  // namespace Construction
