// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

// On a machine whose work reaches higher and wider than the driving view shows (a pump's boom
// over a slab): while it is the player's vehicle in work mode, the main camera's follow view
// trails `target` (a point on the slewing part, facing where it works, so the view turns with
// it), this far back and this high; in drive mode, or for another vehicle, the level's own view
// comes back.
class WorkView : public gw::Component {
public:
    using Base = gw::Component;
    static void describe(gw::TypeBuilder<WorkView>& t);

    gw::Ref<gw::SceneObject> target;  // followed at work; empty: the driving view's point
    float distance = 24.0f;           // m behind the followed point
    float height = 16.0f;             // m above it

protected:
    void onLateFrame() override;
    void onDisable() override;

private:
    void restore();

    bool applied_ = false;
    // The follow view's own values while this one is applied.
    gw::Ref<gw::SceneObject> levelTarget_;
    float levelDistance_ = 0.0f;  // m
    float levelHeight_ = 0.0f;    // m
};
