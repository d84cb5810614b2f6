// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/Rigidbody.h"

namespace gw {
namespace {

// Connects the scene's physics components with the physics world. simulate() carries node poses
// into physics in a fixed order (bodies, colliders, joints), steps, and moves the bodies' nodes to
// the result. dispatchEvents() is a separate call that hands contacts back to this object as
// listener; it finds each component through the collider's user key, which must therefore hold a
// Collider pointer, and passes the event to the components on the objects concerned. The
// registration lists hold plain pointers, so a component has to be removed before it is destroyed.
Collider* componentOf(const PhysicsCollider& collider) {
    return static_cast<Collider*>(collider.userKey());
}

// The objects that hear of a collider's events: its own, and its body's when that is another.
std::vector<SceneObject*> listenersOf(const Collider& collider) {
    std::vector<SceneObject*> objects{&collider.object()};
    // A collider on a child of the body's object gives two entries, its own object first. When
    // both are the same object it is listed once, so its components do not hear the event twice.
    if (const Rigidbody* body = collider.attachedRigidbody(); body && &body->object() != objects[0])
        objects.push_back(&body->object());
    return objects;
}

// Calls every live component of the objects; any of them may switch things off or destroy
// them on the way, so each is checked again right before its call.
template <typename Call>
void tell(const std::vector<SceneObject*>& objects, const Ref<Collider>& about, Call call) {
    std::vector<Ref<SceneObject>> targets(objects.begin(), objects.end());
    for (const Ref<SceneObject>& target : targets) {
        if (!target)
            continue;
        // Copying the list lets a handler add or remove components without upsetting the loop; one
        // added on the way does not hear this event.
        std::vector<Ref<Component>> components;
        for (const auto& c : target->components())
            components.emplace_back(c.get());
        for (const Ref<Component>& c : components) {
            // The call dereferences the collider it reports, so once that is gone the remaining
            // listeners are skipped.
            if (!about)
                return;
            if (c && c->isActiveAndEnabled())
                call(*c);
        }
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world), layerVersion_(world.layerVersion()) {}

PhysicsSystem::~PhysicsSystem() = default;

// Creates the system on first use. The result is null when the world already holds a different
// kind of physics system.
PhysicsSystem* PhysicsSystem::of(World& world) {
    if (!world.physics())
        world.setPhysics(std::make_unique<PhysicsSystem>(world));
    return dynamic_cast<PhysicsSystem*>(world.physics());
}

std::optional<ColliderHit> PhysicsSystem::raycast(const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  LayerMask layers, bool hitTriggers) {
    // Brings in layer changes made since the last step, so that the mask filters on current
    // layers. No poses are followed here, so nodes moved since then are not brought up to date by
    // this call.
    syncLayers();
    const std::optional<RaycastHit> hit =
        physics_.raycast(Ray{origin, direction, maxDistance},
                         RaycastFilter{.layers = layers, .hitTriggers = hitTriggers});
    if (!hit)
        return std::nullopt;
    return ColliderHit{hit->point, hit->normal, hit->distance, componentOf(*hit->collider)};
}

std::optional<ColliderHit> PhysicsSystem::raycast(World& world, const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance,
                                                  LayerMask layers, bool hitTriggers) {
    PhysicsSystem* system = of(world);
    if (!system)
        return std::nullopt;
    return system->raycast(origin, direction, maxDistance, layers, hitTriggers);
}

void PhysicsSystem::simulate(float stepSeconds) {
    // Bodies first: colliders on them are placed relative to where they are.
    bodiesInStep_.assign(bodies_.begin(), bodies_.end());
    // The loops walk copies, so the registration lists may change while a component is being
    // handled.
    for (Rigidbody* body : bodiesInStep_)
        body->followNode();
    syncLayers();
    collectCollidersToFollow();
    for (Collider* collider : collidersInStep_)
        collider->followNode();
    // Joints come after the poses are in, because a new PhysicsJoint takes its rest pose from
    // where its bodies are at that moment.
    jointsInStep_.assign(joints_.begin(), joints_.end());
    for (Joint* joint : jointsInStep_)
        joint->form();
    physics_.step(stepSeconds);
    // Copied afresh, since bodies may have come or gone since the start of the step.
    bodiesInStep_.assign(bodies_.begin(), bodies_.end());
    for (Rigidbody* body : bodiesInStep_)
        body->moveNode();
}

void PhysicsSystem::dispatchEvents() {
    physics_.dispatchEvents(*this);
}

void PhysicsSystem::syncLayers() {
    // One version number stands for all layers in the world: while it is unchanged this costs a
    // single comparison, and after any change every collider's layer is copied again.
    if (layerVersion_ == world_.layerVersion())
        return;
    layerVersion_ = world_.layerVersion();
    for (Collider* collider : colliders_)
        collider->physicsCollider()->setLayer(collider->object().layer());
}

// Gathers colliders from three sources: those followed every step, those that asked for this step,
// and those watching nodes that moved. The result has no duplicates and is sorted by registration
// order.
void PhysicsSystem::collectCollidersToFollow() {
    collidersInStep_.clear();
    const auto take = [this](Collider* collider) {
        // The flag drops repeats without a search: a collider that is on a body and has also asked
        // to follow is taken once.
        if (collider->inStep_)
            return;
        collider->inStep_ = true;
        collidersInStep_.push_back(collider);
    };
    for (Collider* collider : onBodies_)
        take(collider);
    for (Collider* collider : askedToFollow_)
        take(collider);
    // Emptied here because collectWatchersBelow() uses the same list for its finds.
    askedToFollow_.clear();
    world_.takeWatchedMoves(movedNodes_);
    for (const Node* node : movedNodes_)
        collectWatchersBelow(*node);
    for (Collider* collider : askedToFollow_)
        take(collider);
    askedToFollow_.clear();
    // The order they came alive keeps the step the same from run to run.
    std::sort(
        collidersInStep_.begin(), collidersInStep_.end(),
        [](const Collider* a, const Collider* b) { return a->followOrder_ < b->followOrder_; });
    // Cleared only after all sources are merged; a flag left set would shut the collider out of
    // the next step.
    for (Collider* collider : collidersInStep_)
        collider->inStep_ = false;
}

void PhysicsSystem::collectWatchersBelow(const Node& node) {
    // A zero count ends the descent for the whole subtree, so the count has to include watchers on
    // nodes further down.
    if (node.poseWatchers() == 0)
        return;
    for (Collider* collider : node.object().getComponents<Collider>()) {
        if (collider->watchingNodes_)
            askedToFollow_.push_back(collider);
    }
    for (const Node* child : node.children())
        collectWatchersBelow(*child);
}

void PhysicsSystem::add(Rigidbody& body) {
    bodies_.push_back(&body);
}
void PhysicsSystem::remove(Rigidbody& body) {
    std::erase(bodies_, &body);
}
void PhysicsSystem::add(Collider& collider) {
    // The counter only grows, so a collider that is removed and added again moves to the end of
    // the order.
    collider.followOrder_ = ++colliderCount_;
    colliders_.push_back(&collider);
}
void PhysicsSystem::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    std::erase(onBodies_, &collider);
    std::erase(askedToFollow_, &collider);
}

void PhysicsSystem::followEveryStep(Collider& collider, bool every) {
    // Erasing first means that asking twice does not list the collider twice.
    std::erase(onBodies_, &collider);
    if (every)
        onBodies_.push_back(&collider);
}

void PhysicsSystem::followAtNextStep(Collider& collider) {
    // Repeated requests may pile up here; collectCollidersToFollow() filters them out.
    askedToFollow_.push_back(&collider);
}
void PhysicsSystem::add(Joint& joint) {
    joints_.push_back(&joint);
}
void PhysicsSystem::remove(Joint& joint) {
    std::erase(joints_, &joint);
}

void PhysicsSystem::rebindColliders(SceneObject& root) {
    for (Collider* collider : root.getComponentsInChildren<Collider>(true))
        collider->rebind();
}

void PhysicsSystem::onTriggerEnter(PhysicsCollider& trigger, PhysicsCollider& other) {
    deliverTrigger(trigger, other, &Component::onTriggerEnter);
}

void PhysicsSystem::onTriggerStay(PhysicsCollider& trigger, PhysicsCollider& other) {
    deliverTrigger(trigger, other, &Component::onTriggerStay);
}

void PhysicsSystem::onTriggerExit(PhysicsCollider& trigger, PhysicsCollider& other) {
    deliverTrigger(trigger, other, &Component::onTriggerExit);
}

void PhysicsSystem::onCollisionEnter(const PhysicsCollision& collision) {
    deliverCollision(collision, &Component::onCollisionEnter);
}

void PhysicsSystem::onCollisionExit(const PhysicsCollision& collision) {
    deliverCollision(collision, &Component::onCollisionExit);
}

// The volume's listeners are told of the visitor and then the visitor's of the volume, unless the
// visitor is itself a trigger. The second round is skipped if the first destroyed either collider.
void PhysicsSystem::deliverTrigger(PhysicsCollider& trigger, PhysicsCollider& other,
                                   TriggerCall call) {
    // Listeners may destroy either collider: take what is needed before the first call.
    const Ref<Collider> volume = componentOf(trigger);
    const Ref<Collider> visitor = componentOf(other);
    // Read now because `other` may no longer exist once the first listeners have run.
    const bool visitorIsTrigger = other.isTrigger();
    if (!volume || !visitor)
        return;
    tell(listenersOf(*volume), visitor, [&](Component& c) { (c.*call)(*visitor); });
    // Two trigger volumes get an event each way; each side hears of it through its own.
    if (!visitorIsTrigger && volume && visitor)
        tell(listenersOf(*visitor), volume, [&](Component& c) { (c.*call)(*volume); });
}

void PhysicsSystem::deliverCollision(const PhysicsCollision& collision, CollisionCall call) {
    const Ref<Collider> first = componentOf(*collision.collider);
    const Ref<Collider> second = componentOf(*collision.other);
    // Later calls read only the velocity and contacts of this copy, not its collider pointers,
    // which a listener may have left dangling. A normal of (0, 1, 0) with velocity (0, -3, 0)
    // becomes (0, -1, 0) with (0, 3, 0).
    const PhysicsCollision seenBySecond = collision.flipped();
    auto tellSide = [&](const Ref<Collider>& self, const Ref<Collider>& other,
                        const PhysicsCollision& seen) {
        if (!self || !other)
            return;
        tell(listenersOf(*self), other, [&](Component& c) {
            // Built anew for each component, so the attached body is the current one even if an
            // earlier handler changed it.
            Collision heard;
            heard.collider = other.get();
            heard.thisCollider = self.get();
            heard.rigidbody = other->attachedRigidbody();
            heard.relativeVelocity = seen.relativeVelocity;
            heard.contacts = seen.contacts;
            (c.*call)(heard);
        });
    };
    tellSide(first, second, collision);
    tellSide(second, first, seenBySecond);
}

}  // namespace gw
