// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/DriveController.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsBody.h"
#include "platform/vehicle/TrackDrive.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace gw {
namespace {

// Feeds a vehicle its controls once per physics step and runs the timed slow-down for digging.
// update advances the clock and restores values that are due, then picks either the driver's input
// or the one made from the two track axes, and finally steps the vehicle. The setters only store
// state for the next update, while DownSpeedFromDig changes the vehicle at once.
constexpr float kDigTorque = 5000.0f;  // N·m
constexpr float kDigTopSpeed = 10.0f;  // km/h
constexpr double kDigSlowDown = 2.0;   // s
// Steps of 0.02 s add up to a hair under whole seconds; a restore is due within this.
constexpr double kTimeTolerance = 1e-6;  // s

}  // namespace

// The vehicle is held by reference, so it must outlive the controller.
DriveController::DriveController(WheeledVehicle& vehicle, AxisReader readAxis,
                                 ControlGate acceptsControl)
    : vehicle_(vehicle),
      readAxis_(std::move(readAxis)),
      acceptsControl_(std::move(acceptsControl)),
      savedEngineTorque_(vehicle.engineTorque()),
      savedTopSpeed_(vehicle.topSpeed()) {}

void DriveController::setTrackDriveAxes(std::string vertical, std::string horizontal) {
    verticalAxis_ = std::move(vertical);
    horizontalAxis_ = std::move(horizontal);
}

void DriveController::DownSpeedFromDig() {
    vehicle_.setEngineTorque(kDigTorque);
    vehicle_.setTopSpeed(kDigTopSpeed);
    // The delay is constant and the clock runs forward, so appending keeps the queue sorted and
    // update need only look at its front. Calls at 1 s and 2 s fall due at 3 s and 4 s.
    restores_.push_back(time_ + kDigSlowDown);
}

void DriveController::update(float dt) {
    time_ += dt;
    while (!restores_.empty() && restores_.front() <= time_ + kTimeTolerance) {
        restores_.pop_front();
        vehicle_.setEngineTorque(savedEngineTorque_);
        vehicle_.setTopSpeed(savedTopSpeed_);
    }

    DriveInput applied = input_;
    if (trackDrive_) {
        if (readAxis_ && acceptsControl_ && acceptsControl_())
            readTrackAxes(dt);
        // The on-screen handbrake plays no part here: in track drive the axes alone decide it.
        applied = trackInput_;
    } else {
        applied.handbrake = input_.handbrake || handbrakePressed_;
    }
    vehicle_.setHandbrakeOnAllWheels(trackDrive_);
    vehicle_.setInput(applied);
    vehicle_.update(dt);
}

void DriveController::readTrackAxes(float dt) {
    TrackDriveInput axes;
    axes.vertical = readAxis_(verticalAxis_);
    axes.horizontal = readAxis_(horizontalAxis_);
    axes.shiftingGear = vehicle_.isShiftingGear();
    axes.boostControl = boostControl_;
    axes.rotationModificator = rotationModificator_;
    axes.dt = dt;
    const TrackDriveCommand command = trackDriveCommand(axes);

    trackInput_.throttle = command.throttle;
    trackInput_.brake = command.brake;
    trackInput_.steering = command.steering;
    trackInput_.handbrake = command.handbrake;
    if (command.boost)
        trackInput_.boost = *command.boost;

    // A parked (kinematic) machine is placed by whoever holds it, not turned by its tracks.
    PhysicsBody& body = vehicle_.chassis();
    if (command.turnDegrees != 0.0f && !body.isKinematic()) {
        const glm::quat turn =
            glm::angleAxis(glm::radians(command.turnDegrees), glm::vec3(0, 1, 0));
        // Multiplying on the right turns the body in its own frame, so a tilted machine turns
        // about its own up axis and not the world's. Full stick at modificator 1 gives 40 * 0.02 =
        // 0.8 degrees in a 0.02 s step.
        body.setPose(body.position(), body.rotation() * turn);
    }
}

}  // namespace gw
