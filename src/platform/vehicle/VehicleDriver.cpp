// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehicleDriver.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/input/InputAxes.h"
#include "platform/input/InputSystem.h"
#include "platform/vehicle/VehiclePhysics.h"

namespace gw {

// Turns two named axes and two named buttons into one DriveInput per physics step and hands it to
// the VehiclePhysics on the same object. The step ends early when that component is absent, in
// track-drive mode or not accepting control. Disabling sends a neutral input, because the vehicle
// keeps the last one it was given.
void VehicleDriver::describe(TypeBuilder<VehicleDriver>& t) {
    t.field("throttleAxis", &VehicleDriver::throttleAxis);
    t.field("steeringAxis", &VehicleDriver::steeringAxis);
    t.field("handbrakeButton", &VehicleDriver::handbrakeButton);
    t.field("boostButton", &VehicleDriver::boostButton);
}

VehiclePhysics* VehicleDriver::physics() const {
    return object().getComponent<VehiclePhysics>();
}

void VehicleDriver::onPhysicsStep() {
    VehiclePhysics* vehicle = physics();
    if (!vehicle || vehicle->excavator() || !vehicle->acceptsControl())
        return;
    InputSystem* input = world().service<InputSystem>();
    // One signed axis feeds two pedals: -0.4 gives throttle 0 and brake 0.4, so the two are never
    // pressed together.
    const float pedal = std::clamp(InputSystem::axis(world(), throttleAxis), -1.0f, 1.0f);
    DriveInput drive;
    drive.throttle = std::max(pedal, 0.0f);
    drive.brake = std::max(-pedal, 0.0f);
    drive.steering = std::clamp(InputSystem::axis(world(), steeringAxis), -1.0f, 1.0f);
    drive.handbrake = input && input->axes().buttonHeld(handbrakeButton);
    drive.boost = input && input->axes().buttonHeld(boostButton) ? 2.0f : 1.0f;
    vehicle->setInput(drive);
}

void VehicleDriver::onDisable() {
    if (VehiclePhysics* vehicle = physics())
        vehicle->setInput(DriveInput{});
}

}  // namespace gw
