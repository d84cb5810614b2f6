// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/World.h"
#include "platform/physics/ColliderHit.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsEventListener.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {

class Collider;
class Component;
class Joint;
class Rigidbody;

// The world's physics: each fixed step it moves kinematic bodies and static colliders to where
// their nodes are, steps the simulation, writes dynamic bodies back to their nodes, then tells
// the components on both objects of every trigger and collision event.
class PhysicsSystem : public PhysicsSimulation, private PhysicsEventListener {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // The world's physics system, installed on first use. Null only when the world runs
    // another kind of simulation.
    static PhysicsSystem* of(World& world);

    // The nearest collider along the ray, on the given layers; trigger volumes only if asked.
    std::optional<ColliderHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       LayerMask layers = kAllLayers, bool hitTriggers = false);
    static std::optional<ColliderHit> raycast(
        World& world, const glm::vec3& origin, const glm::vec3& direction,
        float maxDistance = std::numeric_limits<float>::infinity(), LayerMask layers = kAllLayers,
        bool hitTriggers = false);

    PhysicsWorld& physicsWorld() { return physics_; }

    void simulate(float stepSeconds) override;
    void dispatchEvents() override;

    // For the physics components: the live ones take part in each step.
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Joint& joint);
    void remove(Joint& joint);
    // Colliders at and below `root` look again for the body they belong to.
    void rebindColliders(SceneObject& root);
    // A collider on a body follows its node before every step; a static one only after a
    // node up to the root changed, or when asked.
    void followEveryStep(Collider& collider, bool every);
    void followAtNextStep(Collider& collider);

private:
    using TriggerCall = void (Component::*)(Collider&);
    using CollisionCall = void (Component::*)(const Collision&);

    void onTriggerEnter(PhysicsCollider& trigger, PhysicsCollider& other) override;
    void onTriggerStay(PhysicsCollider& trigger, PhysicsCollider& other) override;
    void onTriggerExit(PhysicsCollider& trigger, PhysicsCollider& other) override;
    void onCollisionEnter(const PhysicsCollision& collision) override;
    void onCollisionExit(const PhysicsCollision& collision) override;

    void deliverTrigger(PhysicsCollider& trigger, PhysicsCollider& other, TriggerCall call);
    void deliverCollision(const PhysicsCollision& collision, CollisionCall call);
    void syncLayers();
    // Into collidersInStep_, in the order they came alive: those on bodies and the static
    // ones whose nodes moved.
    void collectCollidersToFollow();
    void collectWatchersBelow(const Node& node);

    World& world_;
    PhysicsWorld physics_;
    std::vector<Rigidbody*> bodies_;  // in the order they came alive
    std::vector<Collider*> colliders_;
    std::vector<Collider*> onBodies_;
    std::vector<Collider*> askedToFollow_;
    std::vector<Joint*> joints_;
    std::uint64_t colliderCount_ = 0;  // colliders ever added: each one's place in the order
    std::uint64_t layerVersion_ = 0;   // the world's, when the layers were last followed
    // Copies walked by a step, as the calls may add or remove members; kept to spare the step
    // an allocation.
    std::vector<Rigidbody*> bodiesInStep_;
    std::vector<Collider*> collidersInStep_;
    std::vector<Joint*> jointsInStep_;
    std::vector<Node*> movedNodes_;
};

}  // namespace gw
