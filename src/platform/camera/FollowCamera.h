// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace gw {

// On the main camera: trails the followed node from behind and above. Height and heading ease
// towards the node's so that a vehicle's bumps and quick turns do not jerk the view.
class FollowCamera : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<FollowCamera>& t);

    Ref<SceneObject> target;
    float distance = 8.0f;         // m behind the target along its heading, >= 0
    float height = 4.0f;           // m above the target
    float heightOffset = 1.0f;     // m above the target's origin where the camera aims
    float heightDamping = 2.0f;    // 1/s, how fast the height catches up; 0 holds it
    float rotationDamping = 3.0f;  // 1/s, how fast the heading catches up; 0 holds it

    // Takes up the current target and places the camera straight behind it at once.
    void Init();

protected:
    void onLateFrame() override;

private:
    // heading: degrees about world up, 0 along +Z; cameraHeight: world metres.
    void place(const Node& followed, float heading, float cameraHeight);

    bool reportedNoTarget_ = false;
};

}  // namespace gw
