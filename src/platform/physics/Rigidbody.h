// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace gw {

class PhysicsBody;
class PhysicsSystem;

// Puts its object under physics. Colliders on the object and below it (up to another
// Rigidbody) make up its shape. A dynamic body moves its node after every step; a kinematic
// one follows its node and pushes dynamic bodies aside. Switched off, the body leaves the
// simulation; switched on again it starts at rest from its node.
class Rigidbody : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Rigidbody>& t);

    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float mass);  // kg, > 0
    float drag() const { return drag_; }
    void setDrag(float drag);  // 1/s, >= 0
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);  // 1/s, >= 0
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);
    glm::bvec3 freezeRotation() const;
    void setFreezeRotation(const glm::bvec3& freeze);  // about the world axes
    glm::vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const glm::vec3& centre);  // m, in the node's frame

    // Motion; zero while the body is out of the simulation.
    glm::vec3 velocity() const;  // m/s
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // degrees/s about each world axis
    void setAngularVelocity(const glm::vec3& degreesPerSecond);
    float speed() const;  // m/s

    void addForce(const glm::vec3& force);  // N, during the next step
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& point);
    void addImpulse(const glm::vec3& impulse);  // N·s, at once
    void addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // The simulated body; none while switched off or in a world without physics.
    PhysicsBody* body() const { return body_.get(); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsSystem;

    void leaveSimulation();
    // Before a step: where the node was put since the last one.
    void followNode();
    // After a step: where the simulation moved the body.
    void moveNode();

    float mass_ = 1.0f;          // kg, > 0
    float drag_ = 0.0f;          // 1/s
    float angularDrag_ = 0.05f;  // 1/s
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotationX_ = false;
    bool freezeRotationY_ = false;
    bool freezeRotationZ_ = false;
    glm::vec3 centerOfMass_{0.0f};  // m, node frame

    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<PhysicsBody> body_;
    glm::vec3 nodePosition_{0.0f};  // the node's pose when the body last matched it
    glm::quat nodeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace gw
