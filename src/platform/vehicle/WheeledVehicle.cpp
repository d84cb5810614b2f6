// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/WheeledVehicle.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleRayCaster.h"

namespace gw {
namespace {

constexpr float kAirDensity = 1.2f;  // kg/m³
// Slower than this counts as standing still: gears may change and brakes hold.
constexpr float kStandstillSpeed = 0.3f;  // m/s
// The engine fades out over the last part of the way to top speed instead of cutting out.
constexpr float kTopSpeedFade = 0.05f;  // fraction of top speed
constexpr float kKmhPerMs = 3.6f;
// A vehicle on its handbrake without pedals that stays this slow for this long is parked: it
// is put to sleep, so that it stops casting its wheels' rays until a pedal, the handbrake
// coming off or a push wakes it.
constexpr float kParkedSpeed = 0.1f;  // m/s
constexpr float kParkedAfter = 0.5f;  // s

// Bullet's axes for the chassis: x right, y up, z forward. The axle points left so that
// Bullet's forward (up x axle) comes out as +z.
const btVector3 kWheelDown(0.0f, -1.0f, 0.0f);
const btVector3 kWheelAxle(-1.0f, 0.0f, 0.0f);

}  // namespace

WheeledVehicle::WheeledVehicle(PhysicsWorld& world, PhysicsBody& chassis,
                               const VehicleSettings& settings)
    : world_(world),
      chassis_(chassis),
      settings_(settings),
      rayCaster_(std::make_unique<VehicleRayCaster>(world, chassis, settings.groundLayers)),
      engineTorque_(std::max(0.0f, settings.engineTorque)),
      topSpeed_(std::max(0.1f, settings.topSpeed)),
      drivenWheels_(
          static_cast<int>(std::count_if(settings.wheels.begin(), settings.wheels.end(),
                                         [](const WheelSettings& w) { return w.driven; }))) {
    const float wheels = static_cast<float>(std::max<std::size_t>(1, settings_.wheels.size()));
    const float stiffness = std::max(0.1f, settings_.suspensionStiffness);
    // Spring and damper forces are per kg of the vehicle; this damping gives the ratio asked
    // for to the body bouncing on all its springs at once.
    const float damping =
        2.0f * settings_.suspensionDampingRatio * std::sqrt(wheels * stiffness) / wheels;
    const float weightShare = chassis_.mass() * glm::length(world_.gravity()) / wheels;

    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = stiffness;
    tuning.m_suspensionCompression = damping;
    tuning.m_suspensionDamping = damping;
    tuning.m_maxSuspensionTravelCm = 100.0f * settings_.suspensionTravel;
    tuning.m_frictionSlip = settings_.tyreGrip;
    tuning.m_maxSuspensionForce = std::max(1.0f, settings_.suspensionForceLimit) * weightShare;

    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis_.bulletBody(), rayCaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (const WheelSettings& wheel : settings_.wheels) {
        // Bullet's chassis frame sits at the centre of mass.
        const btVector3 connection = bullet::toBt(wheel.position - chassis_.centerOfMass());
        btWheelInfo& info =
            vehicle_->addWheel(connection, kWheelDown, kWheelAxle, wheel.suspensionRestLength,
                               wheel.radius, tuning, wheel.steered);
        info.m_rollInfluence = settings_.rollInfluence;
    }
}

WheeledVehicle::~WheeledVehicle() = default;

void WheeledVehicle::setInput(const DriveInput& input) {
    input_.throttle = std::clamp(input.throttle, 0.0f, 1.0f);
    input_.brake = std::clamp(input.brake, 0.0f, 1.0f);
    input_.steering = std::clamp(input.steering, -1.0f, 1.0f);
    input_.handbrake = input.handbrake;
    input_.boost = std::clamp(input.boost, 1.0f, 2.5f);
}

void WheeledVehicle::setEngineTorque(float torque) {
    engineTorque_ = std::max(0.0f, torque);
}

void WheeledVehicle::setTopSpeed(float speed) {
    topSpeed_ = std::max(0.1f, speed);
}

float WheeledVehicle::forwardSpeed() const {
    return glm::dot(chassis_.velocity(), chassis_.rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
}

void WheeledVehicle::update(float dt) {
    holding_ = false;
    if (!(dt > 0.0f) || chassis_.isKinematic() || settings_.wheels.empty())
        return;
    // A sleeping vehicle wakes for the pedals, and when the handbrake comes off so that it can
    // roll away downhill.
    const bool pedalDown = input_.throttle > 0.0f || input_.brake > 0.0f;
    const bool handbrakeReleased = lastHandbrake_ && !input_.handbrake;
    lastHandbrake_ = input_.handbrake;
    if (chassis_.isSleeping()) {
        if (!pedalDown && !handbrakeReleased)
            return;
        chassis_.wakeUp();
    }

    // As the last step left it: the impulses below are not yet turned into motion.
    const float speed = chassis_.speed();
    const float forward = forwardSpeed();
    shiftTimeLeft_ = std::max(0.0f, shiftTimeLeft_ - dt);
    changeGear(forward);

    const bool inReverse = gear_ == Gear::Reverse;
    const float drivePedal = isShiftingGear() ? 0.0f : (inReverse ? input_.brake : input_.throttle);
    const float brakePedal = inReverse ? input_.throttle : input_.brake;

    const float topSpeed = (inReverse ? settings_.reverseTopSpeed : topSpeed_) / kKmhPerMs;
    const float speedInGear = inReverse ? -forward : forward;
    const float fade =
        std::clamp((topSpeed - speedInGear) / (kTopSpeedFade * topSpeed), 0.0f, 1.0f);
    const float driveTorque = drivePedal * engineTorque_ * input_.boost * fade;

    for (std::size_t i = 0; i < settings_.wheels.size(); ++i) {
        const WheelSettings& wheel = settings_.wheels[i];
        const int index = static_cast<int>(i);
        float engineForce = 0.0f;  // N at the tyre
        if (wheel.driven) {
            engineForce = driveTorque / (static_cast<float>(drivenWheels_) * wheel.radius);
            if (inReverse)
                engineForce = -engineForce;
        }
        vehicle_->applyEngineForce(engineForce, index);

        float brakeTorque = brakePedal * settings_.brakeTorque;
        if (input_.handbrake && (wheel.handbrake || handbrakeOnAllWheels_)) {
            brakeTorque = settings_.brakeTorque;
        }
        // Bullet takes the brake as the largest impulse the tyre may give in this step.
        vehicle_->setBrake(brakeTorque / wheel.radius * dt, index);

        const float steer = wheel.steered ? input_.steering * settings_.maxSteerAngle : 0.0f;
        vehicle_->setSteeringValue(glm::radians(steer), index);
    }

    vehicle_->updateVehicle(dt);
    applyResistance(dt, forward, drivePedal == 0.0f && !isShiftingGear());

    const bool braked = brakePedal > 0.0f || input_.handbrake || isShiftingGear();
    if (drivePedal == 0.0f && braked && std::abs(forward) < kStandstillSpeed)
        holdStill(dt);
    park(dt, pedalDown, speed);
}

void WheeledVehicle::park(float dt, bool pedalDown, float speed) {
    if (pedalDown || !input_.handbrake || speed > kParkedSpeed) {
        restingSeconds_ = 0.0f;
        return;
    }
    restingSeconds_ += dt;
    if (restingSeconds_ >= kParkedAfter) {
        restingSeconds_ = 0.0f;
        chassis_.sleep();
    }
}

void WheeledVehicle::changeGear(float forward) {
    if (isShiftingGear())
        return;
    const bool stopped = std::abs(forward) < kStandstillSpeed;
    Gear wanted = gear_;
    if (gear_ == Gear::Forward && input_.brake > 0.0f && input_.throttle == 0.0f && stopped) {
        wanted = Gear::Reverse;
    } else if (gear_ == Gear::Reverse && input_.throttle > 0.0f && input_.brake == 0.0f &&
               stopped) {
        wanted = Gear::Forward;
    }
    if (wanted == gear_)
        return;
    gear_ = wanted;
    shiftTimeLeft_ = settings_.gearShiftTime;
}

void WheeledVehicle::applyResistance(float dt, float forward, bool engineBrakes) {
    btRigidBody& body = chassis_.bulletBody();
    const float mass = chassis_.mass();

    float load = 0.0f;         // N on the ground
    float engineBrake = 0.0f;  // N at the tyres of the driven wheels on the ground
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        if (!info.m_raycastInfo.m_isInContact)
            continue;
        load += info.m_wheelsSuspensionForce;
        const WheelSettings& wheel = settings_.wheels[static_cast<std::size_t>(i)];
        if (engineBrakes && wheel.driven)
            engineBrake +=
                settings_.engineBraking / (static_cast<float>(drivenWheels_) * wheel.radius);
    }
    // No force here may do more than bring the vehicle to a stop within the step.
    if (forward != 0.0f && load > 0.0f) {
        const float impulse = std::min((settings_.rollingResistance * load + engineBrake) * dt,
                                       mass * std::abs(forward));
        const glm::vec3 ahead = chassis_.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        body.applyCentralImpulse(bullet::toBt(ahead * (forward > 0.0f ? -impulse : impulse)));
    }
    const glm::vec3 velocity = chassis_.velocity();
    const float speed = glm::length(velocity);
    if (speed > 0.0f) {
        const float force = 0.5f * kAirDensity * settings_.dragArea * speed * speed;
        const float impulse = std::min(force * dt, mass * speed);
        body.applyCentralImpulse(bullet::toBt(-velocity / speed * impulse));
    }
}

void WheeledVehicle::holdStill(float dt) {
    // Braked tyres at a standstill grip the ground: take out all sliding and yaw, and the slice
    // of gravity that would pull the vehicle downhill during the coming step.
    glm::vec3 normal(0.0f);
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const btWheelInfo& info = vehicle_->getWheelInfo(i);
        if (info.m_raycastInfo.m_isInContact)
            normal += bullet::toGlm(info.m_raycastInfo.m_contactNormalWS);
    }
    if (glm::length(normal) == 0.0f)
        return;
    normal = glm::normalize(normal);

    btRigidBody& body = chassis_.bulletBody();
    const glm::vec3 velocity = bullet::toGlm(body.getLinearVelocity());
    const glm::vec3 gravity = world_.gravity();
    const glm::vec3 downhill = gravity - glm::dot(gravity, normal) * normal;
    body.setLinearVelocity(bullet::toBt(glm::dot(velocity, normal) * normal - downhill * dt));
    const glm::vec3 spin = bullet::toGlm(body.getAngularVelocity());
    body.setAngularVelocity(bullet::toBt(spin - glm::dot(spin, normal) * normal));
    holding_ = true;
}

WheelPose WheeledVehicle::wheelPose(std::size_t wheel) const {
    const btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(wheel));
    const glm::vec3 top =
        chassis_.position() + chassis_.rotation() * settings_.wheels[wheel].position;
    const glm::vec3 down = chassis_.rotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    WheelPose pose;
    pose.position = top + down * info.m_raycastInfo.m_suspensionLength;
    // Rolling forward turns the wheel about its +x axle (top going forward).
    pose.rotation = chassis_.rotation() * glm::angleAxis(info.m_steering, glm::vec3(0, 1, 0)) *
                    glm::angleAxis(info.m_rotation, glm::vec3(1, 0, 0));
    pose.grounded = info.m_raycastInfo.m_isInContact;
    return pose;
}

}  // namespace gw
