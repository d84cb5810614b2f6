// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/WorkView.h"

#include "framework/registry/Registered.h"
#include "platform/camera/FollowCamera.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Camera.h"
#include "vehicles/PlayerController.h"

using namespace Construction;

namespace {

// Lends the main camera's follow view the work settings and later gives the level's own back. Each
// late frame checks the player's vehicle and its mode, then either writes the work values or calls
// restore, as onDisable also does. applied_ tells whether saved level values are held, so restore
// can be called at any time and does nothing without them.
gw::FollowCamera* followView(gw::World& world) {
    gw::Camera* camera = gw::Camera::main(world);
    return camera ? camera->object().getComponent<gw::FollowCamera>() : nullptr;
}

}  // namespace

void WorkView::describe(gw::TypeBuilder<WorkView>& t) {
    t.field("target", &WorkView::target);
    t.field("distance", &WorkView::distance);
    t.field("height", &WorkView::height);
}

void WorkView::onLateFrame() {
    const auto* player = registered<PlayerController>();
    const Vehicle* current = player ? player->currentCar.get() : nullptr;
    const bool working = current && &current->object() == &object() &&
                         current->currentDriveMode == Vehicle::DrivingMode::WORKMODE;
    if (!working) {
        restore();
        return;
    }
    gw::FollowCamera* follow = followView(world());
    if (!follow)
        return;
    // Saved only on the first working frame; saving on later ones would record the work values as
    // the level's own.
    if (!applied_) {
        levelTarget_ = follow->target;
        levelDistance_ = follow->distance;
        levelHeight_ = follow->height;
        applied_ = true;
    }
    // With no target of its own, the view keeps its followed point and changes only distance and
    // height.
    if (target)
        follow->target = target;
    follow->distance = distance;
    follow->height = height;
}

void WorkView::onDisable() {
    restore();
}

void WorkView::restore() {
    if (!applied_)
        return;
    // Cleared even if no follow camera is found below, so the next spell of work saves fresh
    // values.
    applied_ = false;
    if (gw::FollowCamera* follow = followView(world())) {
        follow->target = levelTarget_;
        follow->distance = levelDistance_;
        follow->height = levelHeight_;
    }
}
