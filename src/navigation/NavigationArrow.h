// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "framework/registry/Controller.h"
#include "missions/ITargetArrow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldInstance.h"

// The level's target arrow: every frame it shows the bearing of its target, raised by 25
// degrees whatever the target's height (towards the camera it rides, if it rides one). Off (no
// target, object switched off) between tasks.
class NavigationArrow : public Construction::Controller, public Construction::ITargetArrow {
public:
    using Base = Construction::Controller;
    static void describe(gw::TypeBuilder<NavigationArrow>& t);

    // Pitch (degrees) the arrow always shows; negative turns its forward axis upward.
    static constexpr float PITCH = -25.0f;

    gw::Ref<gw::SceneObject> targetPos;  // what the arrow points at; none while it is off

    // The level's arrow: the cached one while it exists, else the first active one found in
    // the loaded scenes, else the registry's, switched off or not (nullptr if none).
    static NavigationArrow* Instance();

    void StartArrow(gw::SceneObject* target) override;
    void OffArrow() override;

protected:
    void onFrame() override;

private:
    static gw::WorldInstance<NavigationArrow> _instance;
};
