// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ColliderId.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Raycast.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btVector3;

namespace gw {

class PhysicsBody;
class PhysicsCollider;
class PhysicsEventListener;
class PhysicsJoint;

// Rigid bodies, colliders, triggers and joints stepped at the fixed step the caller gives.
// Stepping is deterministic: the same objects created in the same order with the same inputs
// give bit-identical results. Bodies, colliders and joints that outlive their world stop
// taking part in any simulation.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const glm::vec3& gravity = glm::vec3(0.0f, -9.81f, 0.0f));  // m/s²
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Advances the simulation by dt seconds (> 0; the game steps 0.02) and collects the step's
    // trigger and collision events.
    void step(float dt);

    // Hands the events collected since the last call to the listener, in their fixed order.
    void dispatchEvents(PhysicsEventListener& listener);

    // The nearest hit along the ray among colliders the filter lets through.
    std::optional<RaycastHit> raycast(const Ray& ray, const RaycastFilter& filter = {}) const;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& gravity);  // m/s²

private:
    friend class PhysicsBody;
    friend class PhysicsCollider;
    friend class PhysicsJoint;

    struct PendingEvent {
        ContactTracker::Event event;
        glm::vec3 relativeVelocity{0.0f};
    };

    // The live collider with this id, if any.
    PhysicsCollider* findCollider(ColliderId id) const;
    ColliderId registerCollider(PhysicsCollider& collider);
    void unregisterCollider(PhysicsCollider& collider);
    void registerBody(PhysicsBody& body);
    void unregisterBody(PhysicsBody& body);
    void registerJoint(PhysicsJoint& joint);
    void unregisterJoint(PhysicsJoint& joint);
    // Drops every pair this collider is in, so that it raises no exit.
    void forgetContacts(ColliderId id) { tracker_.forget(id); }

    static void beforeInternalStep(btDynamicsWorld* world, float dt);
    TouchingPairs collectTouchingPairs() const;
    // Adds the pairs of moving triggers with the static ground meshes or heightfields whose
    // surface lies above their middle.
    void addTriggersUnderGround(TouchingPairs& touching) const;
    glm::vec3 relativeVelocity(ColliderId self, ColliderId other) const;
    static PhysicsCollider* colliderAt(const btCollisionObject* object, int part, int index,
                                       const btVector3& worldPoint);

    glm::vec3 gravity_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    ContactTracker tracker_;
    std::vector<PendingEvent> pending_;
    std::map<ColliderId, PhysicsCollider*> colliders_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsJoint*> joints_;
    ColliderId nextColliderId_ = 1;
};

}  // namespace gw
