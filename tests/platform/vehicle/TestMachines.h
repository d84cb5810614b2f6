// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/WheeledVehicle.h"

namespace gw::test {

// 50 steps make one simulated second. Controller and world are stepped by this same amount, so
// their clocks stay together.
inline constexpr float kStep = 0.02f;  // s

// A 10 t two-axle lorry: steered front axle, driven and handbraked rear axle. Its own frame
// sits roughly at ground level under the middle of the chassis.
inline VehicleSettings lorrySettings() {
    VehicleSettings s;
    // Goes side by side, so the wheel order is front left, rear left, front right, rear right. The
    // scene version of the lorry lists both front wheels first, so an index does not mean the same
    // wheel in both.
    for (float side : {-1.0f, 1.0f}) {
        // Height 1.0 less the 0.45 rest length gives 0.55, the height of the wheel nodes in the
        // scene version.
        s.wheels.push_back(WheelSettings{.position = {side * 1.0f, 1.0f, 2.6f},
                                         .radius = 0.5f,
                                         .suspensionRestLength = 0.45f,
                                         .steered = true,
                                         .driven = false});
        // `driven` is not set here, so the rear axle relies on the default of WheelSettings for
        // its drive.
        s.wheels.push_back(WheelSettings{.position = {side * 1.0f, 1.0f, -2.4f},
                                         .radius = 0.5f,
                                         .suspensionRestLength = 0.45f,
                                         .handbrake = true});
    }
    // The dig test expects this torque and the top speed below as the values to restore, so change
    // them together with it.
    s.engineTorque = 12000.0f;
    s.topSpeed = 60.0f;
    s.reverseTopSpeed = 15.0f;
    s.brakeTorque = 8000.0f;
    s.maxSteerAngle = 30.0f;
    s.suspensionStiffness = 30.0f;
    s.suspensionDampingRatio = 0.5f;
    s.tyreGrip = 1.2f;
    s.dragArea = 6.0f;
    return s;
}

// A 25 t tracked excavator; each track is three driven wheels.
inline VehicleSettings excavatorSettings() {
    VehicleSettings s;
    for (float side : {-1.0f, 1.0f}) {
        // Back to front within a track, left track first: wheels 0 to 2 are left, 3 to 5 right.
        for (float along : {-1.6f, 0.0f, 1.6f}) {
            s.wheels.push_back(WheelSettings{.position = {side * 1.3f, 0.7f, along},
                                             .radius = 0.4f,
                                             .suspensionRestLength = 0.3f,
                                             .handbrake = true});
        }
    }
    s.engineTorque = 30000.0f;
    // In km/h, about 1.67 m/s.
    s.topSpeed = 6.0f;
    s.reverseTopSpeed = 5.0f;
    s.brakeTorque = 20000.0f;
    // The wheels never steer; the machine turns through the turn angle of track drive instead.
    s.maxSteerAngle = 0.0f;
    s.suspensionStiffness = 60.0f;
    s.suspensionDampingRatio = 0.7f;
    s.suspensionTravel = 0.15f;
    s.tyreGrip = 1.0f;
    s.dragArea = 8.0f;
    return s;
}

// Chassis body, its hull and the vehicle on it, placed with its own frame at `at`.
struct Machine {
    // The body has to be built first, as the hull takes its address and the vehicle is built on
    // it.
    Machine(PhysicsWorld& world, const VehicleSettings& settings, float mass, glm::vec3 hullSize,
            glm::vec3 hullCentre, glm::vec3 centreOfMass, glm::vec3 at, glm::quat facing)
        : body(world, BodySettings{.position = at,
                                   .rotation = facing,
                                   .mass = mass,
                                   .angularDrag = 0.5f,
                                   .centerOfMass = centreOfMass}),
          hull(
              world,
              ColliderSettings{.shape = BoxShape{hullSize}, .body = &body, .position = hullCentre}),
          vehicle(world, body, settings) {}

    glm::vec3 forward() const { return body.rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return body.rotation() * glm::vec3(0, 1, 0); }
    // 0 faces +Z and 90 faces +X: a forward of (1, 0, 0) gives atan2(1, 0) = 90. The result wraps
    // at 180, so subtracting two headings only gives the turn if the machine did not cross that
    // line.
    float headingDegrees() const {
        const glm::vec3 f = forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }

    // Initialisation follows this order, whatever the constructor's list says, so keep the body
    // first. The hull is given the body's address, so a Machine must stay where it was built; the
    // factories below return it by unique_ptr.
    PhysicsBody body;
    PhysicsCollider hull;
    WheeledVehicle vehicle;
};

// For tests that vary the settings. Mass, hull and centre of mass stay those of the standard
// lorry.
inline std::unique_ptr<Machine> makeLorry(PhysicsWorld& world, glm::vec3 at,
                                          const VehicleSettings& settings,
                                          glm::quat facing = glm::quat(1, 0, 0, 0)) {
    return std::make_unique<Machine>(world, settings, 10000.0f, glm::vec3(2.4f, 1.6f, 7.5f),
                                     glm::vec3(0, 1.7f, 0), glm::vec3(0, 1.2f, 0), at, facing);
}

inline std::unique_ptr<Machine> makeLorry(PhysicsWorld& world, glm::vec3 at,
                                          glm::quat facing = glm::quat(1, 0, 0, 0)) {
    return makeLorry(world, at, lorrySettings(), facing);
}

inline std::unique_ptr<Machine> makeExcavator(PhysicsWorld& world, glm::vec3 at,
                                              glm::quat facing = glm::quat(1, 0, 0, 0)) {
    return std::make_unique<Machine>(world, excavatorSettings(), 25000.0f,
                                     glm::vec3(3.0f, 1.6f, 4.6f), glm::vec3(0, 1.5f, 0),
                                     glm::vec3(0, 1.0f, 0), at, facing);
}

// A large flat slab whose top face passes through `surfacePoint`, tilted by `tilt`.
inline std::unique_ptr<PhysicsCollider> makeGround(PhysicsWorld& world,
                                                   glm::quat tilt = glm::quat(1, 0, 0, 0),
                                                   glm::vec3 surfacePoint = glm::vec3(0.0f)) {
    // The centre lies half the thickness, 1 m, below the surface. That offset is turned by the
    // tilt too, otherwise the top face of a sloping slab would miss `surfacePoint`.
    return std::make_unique<PhysicsCollider>(
        world, ColliderSettings{.shape = BoxShape{{400, 2, 400}},
                                .position = surfacePoint + tilt * glm::vec3(0, -1, 0),
                                .rotation = tilt});
}

}  // namespace gw::test
