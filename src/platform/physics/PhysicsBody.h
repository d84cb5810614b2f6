// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class btCompoundShape;
class btRigidBody;
class btTransform;
class btVector3;

namespace gw {

class PhysicsCollider;
class PhysicsJoint;
class PhysicsWorld;

struct BodySettings {
    glm::vec3 position{0.0f};                    // m, world, of the body's own frame
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // world
    float mass = 1.0f;                           // kg, > 0
    float drag = 0.0f;          // 1/s, >= 0: speed decays as exp(-drag * t) besides other forces
    float angularDrag = 0.05f;  // 1/s, >= 0: the same for spin
    bool kinematic = false;
    bool useGravity = true;
    glm::bvec3 freezeRotation{false};  // no spin about these world axes
    glm::vec3 centerOfMass{0.0f};      // m, in the body's own frame
};

// A rigid body. Its solid colliders together form its shape; its trigger colliders ride along.
// Dynamic bodies move under forces and contacts; kinematic bodies go where the caller moves
// them and push dynamic bodies out of the way.
class PhysicsBody {
public:
    PhysicsBody(PhysicsWorld& world, const BodySettings& settings = {});
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Pose of the body's own frame (not of its centre of mass).
    glm::vec3 position() const;  // m, world
    glm::quat rotation() const;
    // Puts the body there at once; velocities are kept.
    void setPose(const glm::vec3& position, const glm::quat& rotation);
    // Kinematic bodies: where to be after the next step, reaching it with the matching velocity
    // so that dynamic bodies in the way are pushed. Dynamic bodies just go there.
    void moveKinematic(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 velocity() const;  // m/s, world, of the centre of mass
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // degrees/s, world axis times rate
    void setAngularVelocity(const glm::vec3& degreesPerSecond);
    float speed() const;  // m/s

    // Continuous forces act during the next step only; impulses change velocity at once.
    void addForce(const glm::vec3& force);                                    // N, world
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& point);  // N; m, world
    void addImpulse(const glm::vec3& impulse);                                // N·s, world
    void addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point);

    float mass() const { return mass_; }
    void setMass(float mass);  // kg, > 0
    float drag() const { return drag_; }
    void setDrag(float drag);  // 1/s, >= 0
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float angularDrag);  // 1/s, >= 0
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool usesGravity() const { return useGravity_; }
    void setUseGravity(bool useGravity);
    glm::bvec3 frozenRotation() const { return freezeRotation_; }
    void setFreezeRotation(const glm::bvec3& freeze);
    glm::vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(const glm::vec3& centerOfMass);  // m, body frame; keeps the pose

    // A sleeping body costs nearly nothing until touched, pushed or woken.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    // For other engine modules that extend the simulation (the vehicle backend). Bullet's frame
    // of this body sits at its centre of mass.
    btRigidBody& bulletBody() { return *body_; }
    const btRigidBody& bulletBody() const { return *body_; }

private:
    friend class PhysicsWorld;
    friend class PhysicsCollider;
    friend class PhysicsJoint;

    btTransform toBulletFrame(const glm::vec3& position, const glm::quat& rotation) const;
    btTransform ownFrame() const;  // the body's own frame in world space
    btTransform childTransform(const PhysicsCollider& collider) const;

    void attach(PhysicsCollider& collider);
    void detach(PhysicsCollider& collider);
    bool isPart(const PhysicsCollider& collider) const;
    // Rebuilds the compound from the solid colliders and refreshes mass and inertia.
    void rebuildShape();
    void updateChildPose(const PhysicsCollider& collider);
    void refreshMaterial();
    void updateMassProperties();
    void applyGravitySetting();
    void addToWorld();
    void removeFromWorld();
    void syncTriggers();
    void orphan();
    PhysicsCollider* colliderForContact(int part, int index, const btVector3& worldPoint) const;

    PhysicsWorld* world_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    bool inWorld_ = false;

    float mass_;
    float drag_;
    float angularDrag_;
    bool kinematic_;
    bool useGravity_;
    glm::bvec3 freezeRotation_;
    glm::vec3 centerOfMass_;
    glm::vec3 velocityBeforeStep_{0.0f};

    std::vector<PhysicsCollider*> colliders_;      // attached, in attach order
    std::vector<PhysicsCollider*> compoundParts_;  // solid ones, by compound child index
    std::vector<PhysicsJoint*> joints_;
};

}  // namespace gw
