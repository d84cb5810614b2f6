// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/anim/ValueAnimator.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace gw {

// Moves a node's local position and rotation to their targets over several frames. moveLocal and
// rotateLocal only record start, target and time in a channel; onLateFrame then advances the
// running channels and writes the eased values to the node. Callers that use of() on one object
// share its animator, so a later move replaces an earlier one.
ValueAnimator& ValueAnimator::of(SceneObject& object) {
    if (ValueAnimator* animator = object.getComponent<ValueAnimator>())
        return *animator;
    return object.addComponent<ValueAnimator>();
}

// Quadratic: at t = 0.5, u is 0.5 and the result 0.75, so half the time covers three quarters of
// the way.
float ValueAnimator::ease(float t) {
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u;
}

template <typename V>
float ValueAnimator::Channel<V>::advance(float deltaTime) {
    elapsed += deltaTime;
    // As in the frame loop, a tiny tolerance keeps a sum of frame times from missing the end.
    if (elapsed >= duration - 1e-6f) {
        running = false;
        return 1.0f;
    }
    // duration is above zero here, since a channel is started only for seconds > 0.
    return ease(elapsed / duration);
}

void ValueAnimator::moveLocal(const glm::vec3& target, float seconds) {
    if (seconds <= 0.0f) {
        // Without this, a move still running would overwrite the target in the next late frame.
        position_.running = false;
        node().setLocalPosition(target);
        return;
    }
    position_ = {node().localPosition(), target, seconds, 0.0f, true};
}

void ValueAnimator::rotateLocal(const glm::quat& target, float seconds) {
    if (seconds <= 0.0f) {
        rotation_.running = false;
        node().setLocalRotation(target);
        return;
    }
    rotation_ = {node().localRotation(), target, seconds, 0.0f, true};
}

void ValueAnimator::onLateFrame() {
    const float deltaTime = world().time().deltaTime;
    if (position_.running) {
        const float t = position_.advance(deltaTime);
        // The last step writes the target itself, so no rounding from the blend is left over.
        node().setLocalPosition(t >= 1.0f ? position_.to
                                          : position_.from + (position_.to - position_.from) * t);
    }
    if (rotation_.running) {
        const float t = rotation_.advance(deltaTime);
        node().setLocalRotation(t >= 1.0f ? rotation_.to : slerp(rotation_.from, rotation_.to, t));
    }
}

// The node stays where the last frame put it; it does not jump to the target.
void ValueAnimator::onDisable() {
    position_.running = false;
    rotation_.running = false;
}

}  // namespace gw
