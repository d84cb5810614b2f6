// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/vehicle/DriveInput.h"

namespace gw {

class WheeledVehicle;

// The game's side of a vehicle: takes the driver's controls (or, for tracked machines, two
// named input axes), the on-screen handbrake, and the slow-down while digging, and drives the
// vehicle with them every physics step. Time here is the simulated time of those steps.
class DriveController {
public:
    using AxisReader = std::function<float(const std::string& axis)>;  // value -1 to 1
    using ControlGate = std::function<bool()>;  // whether the vehicle takes control now

    // Remembers the vehicle's engine torque and top speed as they are now.
    DriveController(WheeledVehicle& vehicle, AxisReader readAxis, ControlGate acceptsControl);

    // Pedals and steering; not used in track drive.
    void setInput(const DriveInput& input) { input_ = input; }

    // Track drive: each step in which control is accepted, the two axes drive the tracks and
    // turn the body on the spot; otherwise the last values stay.
    bool trackDrive() const { return trackDrive_; }
    void setTrackDrive(bool on) { trackDrive_ = on; }
    void setTrackDriveAxes(std::string vertical, std::string horizontal);
    float rotationModificator() const { return rotationModificator_; }
    void setRotationModificator(float modificator) { rotationModificator_ = modificator; }
    // The screen's boost control, or none when the screen has no such control.
    void setBoostControl(std::optional<float> pressed) { boostControl_ = pressed; }

    // The on-screen handbrake, as if the player pressed or released it.
    void pressHandbrake() { handbrakePressed_ = true; }
    void releaseHandbrake() { handbrakePressed_ = false; }
    bool handbrakePressed() const { return handbrakePressed_; }

    // Named as the game calls it: engine torque 5000 and top speed 10 at once, and 2 seconds
    // later back to the values remembered at creation. Every call restores at its own time.
    void DownSpeedFromDig();

    // One physics step of dt seconds: due restores, controls, then the vehicle itself.
    void update(float dt);

    double time() const { return time_; }  // s of simulated time so far
    float savedEngineTorque() const { return savedEngineTorque_; }
    float savedTopSpeed() const { return savedTopSpeed_; }

private:
    void readTrackAxes(float dt);

    WheeledVehicle& vehicle_;
    AxisReader readAxis_;
    ControlGate acceptsControl_;
    float savedEngineTorque_;
    float savedTopSpeed_;

    DriveInput input_;
    DriveInput trackInput_;
    bool trackDrive_ = false;
    std::string verticalAxis_;
    std::string horizontalAxis_;
    float rotationModificator_ = 1.0f;
    std::optional<float> boostControl_;
    bool handbrakePressed_ = false;

    double time_ = 0.0;
    std::deque<double> restores_;  // due times, earliest first
};

}  // namespace gw
