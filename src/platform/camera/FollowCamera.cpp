// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/camera/FollowCamera.h"

#include <cmath>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

namespace gw {

namespace {

// Degrees about world up of a direction's horizontal part; none when it has (almost) none.
std::optional<float> headingOf(const glm::vec3& direction) {
    if (std::hypot(direction.x, direction.z) < 1e-4f)
        return std::nullopt;
    // Measures from +Z towards +X: the direction (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

// Turns the short way round: from 350 to 10 the remainder of -340 is +20, so half the way gives
// 360 rather than 180. The result is not wrapped into one turn, which makes no difference to a
// rotation.
float easeAngle(float from, float to, float fraction) {
    const float delta = std::remainder(to - from, 360.0f);
    return from + delta * fraction;
}

// Fraction of the remaining gap closed in `seconds`, the same whatever the frame rate.
float easeFraction(float damping, float seconds) {
    // A negative damping counts as 0. Damping 3 over a 1/60 s frame gives 1 - exp(-0.05), about
    // 0.049; a damping or a time of 0 gives 0 and so holds the value.
    return 1.0f - std::exp(-std::max(0.0f, damping) * seconds);
}

}  // namespace

void FollowCamera::describe(TypeBuilder<FollowCamera>& t) {
    t.field("target", &FollowCamera::target);
    t.field("distance", &FollowCamera::distance);
    t.field("height", &FollowCamera::height);
    t.field("heightOffset", &FollowCamera::heightOffset);
    t.field("heightDamping", &FollowCamera::heightDamping);
    t.field("rotationDamping", &FollowCamera::rotationDamping);
    t.operation("Init", &FollowCamera::Init);
}

void FollowCamera::Init() {
    SceneObject* followed = target.get();
    if (!followed) {
        logError("FollowCamera on ", object().path(), ": no target to follow; set its target");
        return;
    }
    const Node& n = followed->node();
    place(n, headingOf(n.forward()).value_or(0.0f), n.position().y + height);
}

void FollowCamera::onLateFrame() {
    SceneObject* followed = target.get();
    if (!followed) {
        if (!reportedNoTarget_) {
            logError("FollowCamera on ", object().path(), ": no target to follow; set its target");
            reportedNoTarget_ = true;
        }
        return;
    }
    // Re-arms the report, so that a target lost later is logged once more, but not on every frame.
    reportedNoTarget_ = false;

    const Node& n = followed->node();
    const glm::vec3 targetPosition = n.position();
    const glm::vec3 cameraPosition = node().position();
    // The camera's heading is read back from where it stands instead of being stored, so easing
    // carries on from wherever it was moved. Straight above or below the target there is none, and
    // the target's own heading is used.
    const float current =
        headingOf(targetPosition - cameraPosition).value_or(headingOf(n.forward()).value_or(0.0f));
    // A target pointing straight up or down has no heading; keeping the current one stops the
    // camera from swinging round.
    const float wanted = headingOf(n.forward()).value_or(current);
    const float dt = world().time().deltaTime;

    const float heading = easeAngle(current, wanted, easeFraction(rotationDamping, dt));
    const float cameraHeight =
        glm::mix(cameraPosition.y, targetPosition.y + height, easeFraction(heightDamping, dt));
    place(n, heading, cameraHeight);
}

void FollowCamera::place(const Node& followed, float heading, float cameraHeight) {
    const glm::vec3 targetPosition = followed.position();
    const glm::vec3 back = angleAxis(heading, axes::up) * -axes::forward;
    glm::vec3 position = targetPosition + back * distance;
    // The eased height replaces whatever the target's height gave; only x and z come from the
    // distance.
    position.y = cameraHeight;
    node().setPosition(position);
    node().lookAt(targetPosition + axes::up * heightOffset);
}

}  // namespace gw
