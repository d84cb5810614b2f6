// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace gw {

// Eases a node's local position and local rotation to targets over a time. Each of the two
// values runs at most one animation: a new one starts from where the value is now and replaces
// the running one. Rotations turn the short way. An animation counts scaled frame time from
// the frame in which it began, that frame included, so a controller that starts a new short
// animation every frame still moves its part in every frame; a pause holds every animation.
// Switching the object off drops its animations.
class ValueAnimator : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<ValueAnimator>&) {}

    // The object's animator, added on first use. Like any component added while a frame runs,
    // a new one first ticks in the next frame: controllers take theirs when they start.
    static ValueAnimator& of(SceneObject& object);

    // `seconds` <= 0 sets the target at once.
    void moveLocal(const glm::vec3& target, float seconds);
    void rotateLocal(const glm::quat& target, float seconds);

    bool moving() const { return position_.running; }
    bool rotating() const { return rotation_.running; }

    // Ease-out: quick at first, settling gently on the target. t and the result are 0..1.
    static float ease(float t);

protected:
    void onLateFrame() override;
    void onDisable() override;

private:
    template <typename V>
    struct Channel {
        V from{};
        V to{};
        float duration = 0.0f;  // s
        float elapsed = 0.0f;   // s of scaled frame time so far
        bool running = false;

        // Counts this frame's time; 0..1 of the way, 1 once the time is over.
        float advance(float deltaTime);
    };

    Channel<glm::vec3> position_;
    Channel<glm::quat> rotation_;
};

}  // namespace gw
