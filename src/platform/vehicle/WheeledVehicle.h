// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleSettings.h"

class btRaycastVehicle;

namespace gw {

class PhysicsBody;
class PhysicsWorld;
class VehicleRayCaster;

enum class Gear { Forward, Reverse };

struct WheelPose {
    glm::vec3 position{0.0f};                    // m, world, wheel centre
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world, with steering and rolling
    bool grounded = false;
};

// A wheeled vehicle on a chassis body: suspension, tyres, engine with a forward and a reverse
// gear, brakes, steering, handbrake and boost. Adds what Bullet's ray-cast vehicle leaves out:
// rolling resistance, air drag, a suspension cap that scales with weight, and holding still
// while braked at a standstill instead of jittering.
class WheeledVehicle {
public:
    WheeledVehicle(PhysicsWorld& world, PhysicsBody& chassis, const VehicleSettings& settings);
    ~WheeledVehicle();
    WheeledVehicle(const WheeledVehicle&) = delete;
    WheeledVehicle& operator=(const WheeledVehicle&) = delete;

    void setInput(const DriveInput& input);
    const DriveInput& input() const { return input_; }
    // Tracked machines brake every wheel with the handbrake.
    void setHandbrakeOnAllWheels(bool all) { handbrakeOnAllWheels_ = all; }

    // Drives the vehicle for one step; call before each world step with the same dt. Does
    // nothing while the chassis is kinematic, or asleep with nothing asking it to move; one
    // left standing on its handbrake is put to sleep.
    void update(float dt);

    float engineTorque() const { return engineTorque_; }
    void setEngineTorque(float torque);  // N·m, >= 0
    float topSpeed() const { return topSpeed_; }
    void setTopSpeed(float speed);  // km/h, > 0

    Gear gear() const { return gear_; }
    bool isShiftingGear() const { return shiftTimeLeft_ > 0.0f; }
    float forwardSpeed() const;  // m/s along the chassis' forward axis; negative backwards
    bool isHolding() const { return holding_; }

    std::size_t wheelCount() const { return settings_.wheels.size(); }
    WheelPose wheelPose(std::size_t wheel) const;

    PhysicsBody& chassis() { return chassis_; }

private:
    void changeGear(float forward);
    void applyResistance(float dt, float forward, bool engineBrakes);
    void holdStill(float dt);
    void park(float dt, bool pedalDown, float speed);

    PhysicsWorld& world_;
    PhysicsBody& chassis_;
    VehicleSettings settings_;
    std::unique_ptr<VehicleRayCaster> rayCaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;

    DriveInput input_;
    bool handbrakeOnAllWheels_ = false;
    bool lastHandbrake_ = false;
    float engineTorque_;
    float topSpeed_;
    int drivenWheels_;
    Gear gear_ = Gear::Forward;
    float shiftTimeLeft_ = 0.0f;
    bool holding_ = false;
    float restingSeconds_ = 0.0f;  // s on the handbrake at a crawl
};

}  // namespace gw
