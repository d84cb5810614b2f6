// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/vehicle/DriveController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleWheel.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace gw {

class Node;
class World;
class PhysicsBody;
class PhysicsWorld;

// The vehicle physics controller of a machine: drives the Rigidbody on its object on the
// wheels named in its fields, every physics step. Pedals and steering come from setInput();
// with `excavator` set the tracks follow two named input axes instead, in every step in which
// the machine takes control (by default always; the game decides through setControlGate()).
class VehiclePhysics : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<VehiclePhysics>& t);

    VehiclePhysics();
    ~VehiclePhysics() override;

    void setInput(const DriveInput& input);
    bool excavator() const { return excavator_; }
    void setExcavator(bool on) { excavator_ = on; }
    // How track drive reads an axis (the world's input axes by default) and whether the
    // machine takes control now.
    void setAxisReader(DriveController::AxisReader read);
    void setControlGate(DriveController::ControlGate acceptsControl);
    bool acceptsControl() const;
    // The default gate of every vehicle: the game tells whether a control screen is up (the
    // engine knows no screens). Without one, vehicles always take control.
    static void setControlCheck(std::function<bool(World&)> check);
    // The on-screen boost control's pressed value, or none when the screen shows none.
    void setBoostControl(std::optional<float> pressed);

    // Named as the game calls them.
    void DownSpeedFromDig();
    void PressHandbrake();
    void ReleaseHandbrake();
    bool handbrakePressed() const { return handbrakePressed_; }

    // The running vehicle; none until the first physics step with the Rigidbody simulated.
    WheeledVehicle* vehicle() { return vehicle_.get(); }
    DriveController* controller() { return controller_.get(); }

protected:
    void onPhysicsStep() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    struct Visual {
        std::size_t wheel;
        Node* node;
        glm::vec3 offset;        // m, from the wheel's centre, chassis frame
        glm::quat restRotation;  // relative to the chassis
        // The world pose last given and the node's chain version right after: while neither
        // changes, the node still stands there (a parked vehicle's wheels cost no inverse).
        glm::vec3 shownPosition{0.0f};
        glm::quat shownRotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::uint64_t shownVersion = ~std::uint64_t{0};
    };

    VehicleSettings settings() const;
    PhysicsBody* chassis() const;
    void build(PhysicsWorld& physics, PhysicsBody& chassis);
    void dismantle();

    std::vector<VehicleWheel> wheels_;
    float engineTorque_ = 8000.0f;         // N·m
    float topSpeed_ = 80.0f;               // km/h
    float reverseTopSpeed_ = 15.0f;        // km/h
    float brakeTorque_ = 6000.0f;          // N·m per wheel
    float maxSteerAngle_ = 30.0f;          // degrees
    float gearShiftTime_ = 0.4f;           // s
    float suspensionStiffness_ = 30.0f;    // 1/s²
    float suspensionDampingRatio_ = 0.5f;  // 0-1
    float suspensionTravel_ = 0.25f;       // m
    float suspensionForceLimit_ = 4.0f;    // × weight share
    float tyreGrip_ = 1.2f;
    float rollInfluence_ = 0.1f;
    float rollingResistance_ = 0.02f;
    float dragArea_ = 6.0f;       // m²
    float engineBraking_ = 0.0f;  // N·m
    bool excavator_ = false;
    std::string verticalAxis_;
    std::string horizontalAxis_;
    float rotationModificator_ = 1.0f;

    DriveInput input_;
    DriveController::AxisReader readAxis_;
    DriveController::ControlGate acceptsControl_;
    std::optional<float> boostControl_;
    bool handbrakePressed_ = false;
    std::unique_ptr<WheeledVehicle> vehicle_;
    std::unique_ptr<DriveController> controller_;
    PhysicsBody* builtFor_ = nullptr;
    bool reportedMissingBody_ = false;
    std::vector<Visual> visuals_;
};

}  // namespace gw
