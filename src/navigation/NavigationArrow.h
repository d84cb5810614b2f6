// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "framework/registry/Controller.h"
#include "missions/ITargetArrow.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldInstance.h"

namespace gw {
class Camera;
}

// The level's target arrow: every frame it shows the bearing of its target, raised by 25
// degrees whatever the target's height (towards the camera it rides, if it rides one). Off (no
// target, object switched off) between tasks. Riding a camera while a work screen is up, it
// stands smaller in the upper right: the machine's tool is worked in the middle of the view.
class NavigationArrow : public Construction::Controller, public Construction::ITargetArrow {
public:
    using Base = Construction::Controller;
    static void describe(gw::TypeBuilder<NavigationArrow>& t);

    // Pitch (degrees) the arrow always shows; negative turns its forward axis upward.
    static constexpr float PITCH = -25.0f;
    // In a work view: the arrow's place right of and above the view's middle, in half-heights
    // the view shows at the arrow's distance (clear of the task panel on the left and the
    // buttons in the corner), and its size against the authored one.
    static constexpr glm::vec2 WORK_VIEW_PLACE{0.8f, 0.55f};
    static constexpr float WORK_VIEW_SCALE = 0.6f;

    gw::Ref<gw::SceneObject> targetPos;  // what the arrow points at; none while it is off

    // The level's arrow: the cached one while it exists, else the first active one found in
    // the loaded scenes, else the registry's, switched off or not (nullptr if none).
    static NavigationArrow* Instance();

    void StartArrow(gw::SceneObject* target) override;
    void OffArrow() override;

protected:
    void onFrame() override;

private:
    // Where the camera rides it: as authored while driving, up and smaller at work.
    void placeInView(const gw::Camera& camera, bool working);

    bool restKnown_ = false;
    glm::vec3 restPosition_{0.0f};  // as authored, in the camera's frame
    glm::vec3 restScale_{1.0f};
    static gw::WorldInstance<NavigationArrow> _instance;
};
