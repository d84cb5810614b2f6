// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "vehicles/machines/FrontalLoaderControl.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/World.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "vehicles/MachineInput.h"
#include "vehicles/Vehicle.h"

namespace Construction {

// Lifts a front loader's arm and tips its scoop from two named input axes, and taps the handbrake
// when the vehicle enters work mode. onStart records both parts' rest rotations and subscribes to
// mode changes. From then on every pose is built from the rest rotation and one accumulated,
// clamped angle, so rounding errors do not pile up in the nodes.
void FrontalLoaderControl::describe(gw::TypeBuilder<FrontalLoaderControl>& t) {
    t.field("arm", &FrontalLoaderControl::arm);
    t.field("scoop", &FrontalLoaderControl::scoop);
    t.field("armAxisName", &FrontalLoaderControl::armAxisName);
    t.field("scoopAxisName", &FrontalLoaderControl::scoopAxisName);
    t.field("startArmRotate", &FrontalLoaderControl::startArmRotate);
    t.field("startScoopRotate", &FrontalLoaderControl::startScoopRotate);
    t.field("currentArmAngle", &FrontalLoaderControl::currentArmAngle);
    t.field("currentScoopAngle", &FrontalLoaderControl::currentScoopAngle);
    t.operation("Handbreak", &FrontalLoaderControl::Handbreak);
    t.operation("RotateMainArm", &FrontalLoaderControl::RotateMainArm);
    t.operation("RotateScoop", &FrontalLoaderControl::RotateScoop);
}

void FrontalLoaderControl::onStart() {
    if (arm)
        startArmRotate = arm->node().localRotation();
    if (scoop)
        startScoopRotate = scoop->node().localRotation();
    if (Vehicle* vehicle = object().getComponent<Vehicle>()) {
        // The listener is handed to the vehicle, so it captures a reference it can test instead of
        // a bare this; an empty one turns the call into nothing.
        gw::Ref<FrontalLoaderControl> self(this);
        vehicle->SetChangeListener([self](ScreenControl::DrivingMode mode) {
            if (self)
                self->Handbreak(mode);
        });
    }
}

void FrontalLoaderControl::onFrame() {
    const float dt = world().time().deltaTime;
    const float lift = inputAxis(world(), armAxisName);
    // Inside the dead band the arm holds still. Beyond it only the sign of the axis counts: a
    // slight push and a full one move the arm equally fast.
    if (lift < -JOYSTICK_EPSILON)
        RotateMainArm(-ARM_SPEED * dt);
    else if (lift > JOYSTICK_EPSILON)
        RotateMainArm(ARM_SPEED * dt);
    const float tip = inputAxis(world(), scoopAxisName);
    if (tip < -JOYSTICK_EPSILON)
        RotateScoop(-SCOOP_SPEED * dt);
    else if (tip > JOYSTICK_EPSILON)
        RotateScoop(SCOOP_SPEED * dt);
}

void FrontalLoaderControl::RotateMainArm(float incrementDegree) {
    // Clamping the stored angle means excess input is not saved up: 1 degree below the maximum, an
    // increment of 5 adds 1, and the first opposite step moves the arm at once.
    currentArmAngle = std::clamp(currentArmAngle + incrementDegree, ARM_ANGLE_MIN, ARM_ANGLE_MAX);
    if (arm) {
        // A growing angle turns the arm negatively about its right axis, starting from the rest
        // pose.
        arm->node().setLocalRotation(startArmRotate *
                                     gw::angleAxis(-currentArmAngle, gw::axes::right));
    }
}

void FrontalLoaderControl::RotateScoop(float incrementDegree) {
    currentScoopAngle =
        std::clamp(currentScoopAngle + incrementDegree, SCOOP_ANGLE_MIN, SCOOP_ANGLE_MAX);
    if (scoop) {
        // Same scheme as the arm, with the scoop's own rest pose and limits.
        scoop->node().setLocalRotation(startScoopRotate *
                                       gw::angleAxis(-currentScoopAngle, gw::axes::right));
    }
}

// Other modes start no sequence, so leaving work mode does not touch the handbrake.
void FrontalLoaderControl::Handbreak(ScreenControl::DrivingMode newMode) {
    if (newMode == ScreenControl::DrivingMode::WORKMODE)
        startSequence(tapHandbrake());
}

gw::Sequence FrontalLoaderControl::tapHandbrake() {
    // The press comes a frame after the mode change, not inside the listener's call.
    co_await gw::nextFrame();
    if (auto* physics = object().getComponent<gw::VehiclePhysics>())
        physics->PressHandbrake();
    co_await gw::waitSeconds(kHandbrakeTap);
    // Looked up again because the component may have gone during the wait; a pointer kept from
    // before it could dangle.
    if (auto* physics = object().getComponent<gw::VehiclePhysics>())
        physics->ReleaseHandbrake();
}

}  // namespace Construction
