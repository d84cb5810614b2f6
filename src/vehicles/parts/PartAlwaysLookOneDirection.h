// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

// A part that keeps pointing at a target. The target is first moved onto the part's own
// coordinate on each chosen world axis, so the part turns only in the plane of the others.
struct PartAlwaysLookOneDirection {
    gw::Ref<gw::SceneObject> part;
    gw::Ref<gw::SceneObject> objectToLook;  // moved by every update
    bool copy_pos_x = false;
    bool copy_pos_y = false;
    bool copy_pos_z = false;
    bool fixedRotation = false;  // then one Euler angle is forced
    float rotation = 0.0f;       // degrees, the forced angle
    int axis = 0;                // the forced angle: 0 = X (world), 1 = Y (world), 2 = Z (local)

    static void describe(gw::TypeBuilder<PartAlwaysLookOneDirection>& t);

    void UpdatePart();
};
