// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/BoringMachineControl.h"

#include <glm/geometric.hpp>

#include "platform/core/World.h"

namespace Construction {

// Runs the boring machine from two sources. Lever changes arrive through the callback set in
// onCreate, which stores boringState and starts or stops the effects. onFrame reads the body's
// velocity to spin the cutter head and pushes the machine while boringState is Check. The spin
// follows speed and not the lever, so the head also turns when something else moves the machine.
void BoringMachineControl::describe(gw::TypeBuilder<BoringMachineControl>& t) {
    t.field("digger", &BoringMachineControl::digger);
    t.field("boringGUIControl", &BoringMachineControl::boringGUIControl);
    t.field("particlesBoring", &BoringMachineControl::particlesBoring);
    t.field("audioBoring", &BoringMachineControl::audioBoring);
    t.field("rigidBody", &BoringMachineControl::rigidBody);
    t.field("boringState", &BoringMachineControl::boringState);
}

void BoringMachineControl::onCreate() {
    rigidBody = object().getComponent<gw::Rigidbody>();
    // Looked up before the lever test, so a machine without a lever still spins its head as it
    // moves.
    if (!boringGUIControl)
        return;
    // The callback tests this reference before using it, because the lever may outlive the
    // machine.
    gw::Ref<BoringMachineControl> self(this);
    boringGUIControl->SetChangeStateCallback([self](CheckerState state) {
        if (self)
            self->OnBoringStateChanged(state);
    });
}

void BoringMachineControl::OnBoringStateChanged(CheckerState state) {
    boringState = state;
    if (state == CheckerState::Check) {
        for (const gw::Ref<gw::ParticleEffect>& effect : particlesBoring) {
            if (effect)
                effect->play();
        }
        if (audioBoring) {
            // The sound's object may be inactive in the scene, so it is switched on before
            // playing.
            audioBoring->object().setActive(true);
            audioBoring->play();
        }
    } else {
        // The sound runs on after the lever is let go.
        for (const gw::Ref<gw::ParticleEffect>& effect : particlesBoring) {
            if (effect)
                effect->stop();
        }
    }
}

void BoringMachineControl::onFrame() {
    gw::Rigidbody* body = rigidBody.get();
    if (!body)
        return;
    const glm::vec3 velocity = body->velocity();
    const float squaredSpeed = glm::dot(velocity, velocity);
    // 0.001 is a speed of about 0.03 m/s; below it the head stands still instead of creeping with
    // tiny movements of the body.
    if (squaredSpeed > 0.001f && digger) {
        // The spin grows with the square of the speed: 0.5 m/s gives 50 degrees per second, 1 m/s
        // gives 200.
        const float degrees = squaredSpeed * ROTATION_SPEED_FACTOR * world().time().deltaTime;
        digger->node().rotate({0.0f, 0.0f, degrees});
    }
    if (boringState == CheckerState::Check)
        body->addForce({0.0f, 0.0f, -POWER_BORING});
}

}  // namespace Construction
