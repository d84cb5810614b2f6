// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/BroadphasePairFilter.h"
#include "platform/physics/BulletConversions.h"
#include "platform/physics/BulletObjectTag.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsEventListener.h"
#include "platform/physics/PhysicsJoint.h"

namespace gw {
namespace {

// Solid colliders this close count as touching, so resting contacts do not flicker.
constexpr float kCollisionTouchDistance = 0.01f;  // m
// Rays without a limit still need an end for Bullet.
constexpr float kLongestRay = 100000.0f;  // m

// Gathers the objects whose bounds a ray crosses.
struct RayCandidates : btBroadphaseRayCallback {
    // Sets the fields Bullet's broadphase ray walk reads: inverse direction, its signs and the
    // ray's length. The two ends must differ, or there is no direction to normalise. A ray from
    // (0, 0, 0) to (0, 0, -10) gives a direction of (0, 0, -1), signs of (0, 0, 1) and an
    // m_lambda_max of 10.
    RayCandidates(const btVector3& from, const btVector3& to) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along would divide by zero; the large value stands in
            // for infinity.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f ? 1 : 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    // Crossing the bounds does not mean hitting the shape, so raycast() still tests each gathered
    // object exactly.
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    std::vector<btCollisionObject*> objects;
};

// Gathers the objects whose bounds a box overlaps.
struct BoxCandidates : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    std::vector<btCollisionObject*> objects;
};

// At most 16 pairs of bodies touch at once in the busiest mission. Bullet's pools of 4096 held
// 4 MB, and past its pools Bullet allocates as it goes, so they need only the usual count.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

// Bullet keeps raw pointers to these parts. The members are declared so that the world comes last:
// it is built after everything it uses and destroyed before it.
PhysicsWorld::PhysicsWorld(const glm::vec3& gravity)
    : gravity_(gravity),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      pairFilter_(std::make_unique<BroadphasePairFilter>()),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    // With a callback set, Bullet asks it about each pair instead of comparing group and mask
    // bits. It goes in before any object can be added.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    world_->setGravity(bullet::toBt(gravity_));
    // Static colliders never move on their own; their bounds are refreshed when they are moved.
    world_->setForceUpdateAllAabbs(false);
    // The final true asks for the call before each internal step rather than after it; `this`
    // comes back as the world's user info.
    world_->setInternalTickCallback(&PhysicsWorld::beforeInternalStep, this, true);
}

// Runs while the Bullet objects still exist, as members are destroyed only after this body. The
// loops walk the registries themselves, so orphan() must not unregister anything.
PhysicsWorld::~PhysicsWorld() {
    for (PhysicsJoint* joint : joints_)
        joint->orphan();
    for (auto& [id, collider] : colliders_)
        collider->orphan();
    for (PhysicsBody* body : bodies_)
        body->orphan();
}

void PhysicsWorld::step(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f))
        return;
    // Zero substeps makes Bullet take a single step of exactly dt, instead of cutting time into
    // its own fixed steps and carrying a remainder over.
    world_->stepSimulation(dt, 0, dt);
    // Comes after the bodies have moved and before the pairs are collected, since
    // addTriggersUnderGround() reads where the triggers are.
    for (PhysicsBody* body : bodies_)
        body->syncTriggers();
    for (ContactTracker::Event& event : tracker_.update(collectTouchingPairs())) {
        // Worked out now, because the next step overwrites the velocities it reads. It must also
        // come before the event is moved from. Several steps may queue events before one dispatch.
        const glm::vec3 relative = relativeVelocity(event.first, event.second);
        pending_.push_back(PendingEvent{std::move(event), relative});
    }
}

// Saves each body's velocity before the solver acts. After the step a contact has already changed
// it, so the speed of the impact could no longer be read.
void PhysicsWorld::beforeInternalStep(btDynamicsWorld* world, float) {
    auto* self = static_cast<PhysicsWorld*>(world->getWorldUserInfo());
    for (PhysicsBody* body : self->bodies_) {
        body->velocityBeforeStep_ = bullet::toGlm(body->body_->getLinearVelocity());
    }
}

void PhysicsWorld::dispatchEvents(PhysicsEventListener& listener) {
    // Listeners may destroy or switch off colliders; every event checks its pair again.
    const std::vector<PendingEvent> events = std::exchange(pending_, {});
    using Kind = ContactTracker::Kind;
    // The queue was emptied first, so events added while listeners run wait for the next call and
    // do not disturb this loop.
    for (const PendingEvent& pending : events) {
        const ContactTracker::Event& e = pending.event;
        // Events hold ids, not pointers. Ids are not reused, so a collider destroyed since the
        // step is found as null and never mistaken for a newer one.
        PhysicsCollider* first = findCollider(e.first);
        PhysicsCollider* second = findCollider(e.second);
        if (!first || !second || !first->enabled() || !second->enabled())
            continue;
        const bool triggerEvent = e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerStay ||
                                  e.kind == Kind::TriggerExit;
        // A collider may have become a trigger, or stopped being one, since the step. A trigger
        // event needs its first collider to be a trigger still, whatever the second is; a
        // collision needs both to be solid.
        if (triggerEvent ? !first->isTrigger() : first->isTrigger() || second->isTrigger())
            continue;
        switch (e.kind) {
            case Kind::TriggerEnter:
                listener.onTriggerEnter(*first, *second);
                break;
            case Kind::TriggerStay:
                listener.onTriggerStay(*first, *second);
                break;
            case Kind::TriggerExit:
                listener.onTriggerExit(*first, *second);
                break;
            case Kind::CollisionEnter:
                listener.onCollisionEnter(
                    PhysicsCollision{first, second, pending.relativeVelocity, e.contacts});
                break;
            case Kind::CollisionExit:
                listener.onCollisionExit(
                    PhysicsCollision{first, second, pending.relativeVelocity, {}});
                break;
        }
    }
}

// Sorts contact points, not whole manifolds, into pairs: a body with several colliders is one
// Bullet object, so one manifold may hold points of different pairs.
TouchingPairs PhysicsWorld::collectTouchingPairs() const {
    TouchingPairs touching;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            PhysicsCollider* a = colliderAt(manifold->getBody0(), point.m_partId0, point.m_index0,
                                            point.getPositionWorldOnA());
            PhysicsCollider* b = colliderAt(manifold->getBody1(), point.m_partId1, point.m_index1,
                                            point.getPositionWorldOnB());
            // Skips points that cannot be traced to two different colliders.
            if (!a || !b || a == b)
                continue;
            const float distance = point.getDistance();
            if (a->isTrigger() || b->isTrigger()) {
                // Bullet also keeps points that are still apart, with a positive distance. A
                // trigger needs contact or overlap, so it gets no margin, unlike solid colliders.
                if (distance > 0.0f)
                    continue;
                // The key is ordered, trigger first. When triggers 3 and 7 overlap, both (3, 7)
                // and (7, 3) go in, so each is told about the other.
                if (a->isTrigger())
                    touching.triggers.insert({a->id(), b->id()});
                if (b->isTrigger())
                    touching.triggers.insert({b->id(), a->id()});
                continue;
            }
            if (distance > kCollisionTouchDistance)
                continue;
            // Bullet's normal points from B to A.
            const bool aFirst = a->id() < b->id();
            const glm::vec3 normalTowardsA = bullet::toGlm(point.m_normalWorldOnB);
            ContactPoint contact;
            contact.point = 0.5f * (bullet::toGlm(point.getPositionWorldOnA()) +
                                    bullet::toGlm(point.getPositionWorldOnB()));
            contact.normal = aFirst ? normalTowardsA : -normalTowardsA;
            contact.separation = distance;
            const ColliderPair key =
                aFirst ? ColliderPair{a->id(), b->id()} : ColliderPair{b->id(), a->id()};
            // The first point creates the pair's list; further points of the same pair join it.
            touching.collisions[key].push_back(contact);
        }
    }
    addTriggersUnderGround(touching);
    return touching;
}

// To Bullet a triangle mesh or a heightfield is a surface: a trigger sunk wholly beneath it
// touches no triangle. Ground is solid below its surface, so a trigger whose middle has the
// ground's surface straight above it is inside that ground.
void PhysicsWorld::addTriggersUnderGround(TouchingPairs& touching) const {
    // Only colliders on bodies are walked, so a static trigger is not looked for under ground.
    for (const PhysicsBody* body : bodies_) {
        for (const PhysicsCollider* trigger : body->colliders_) {
            if (!trigger->trigger_ || !trigger->objectInWorld_)
                continue;
            btVector3 lo;
            btVector3 hi;
            trigger->object_->getCollisionShape()->getAabb(trigger->object_->getWorldTransform(),
                                                           lo, hi);
            const btVector3 middle = (lo + hi) * 0.5f;
            BoxCandidates column;
            // A box without width, from the middle straight up: it finds objects whose bounds lie
            // over the middle and leaves out those wholly below.
            broadphase_->aabbTest(middle, btVector3(middle.x(), kLongestRay, middle.z()), column);
            for (const btCollisionObject* object : column.objects) {
                // The tag tells what the user pointer points to, so it must be checked before the
                // cast.
                if (static_cast<BulletObjectTag>(object->getUserIndex()) !=
                    BulletObjectTag::Collider)
                    continue;
                const auto* ground = static_cast<const PhysicsCollider*>(object->getUserPointer());
                // Only static, solid, concave shapes count as ground. Convex shapes have an inside
                // of their own, which ordinary contacts already cover.
                if (ground->body() || ground->trigger_ || !ground->shape_->isConcave())
                    continue;
                btVector3 groundLo;
                btVector3 groundHi;
                object->getCollisionShape()->getAabb(object->getWorldTransform(), groundLo,
                                                     groundHi);
                // Ends 1 m above the ground's bounds, so the ray passes through any surface over
                // the middle. With the middle at -3 and the bounds' top at 2 it runs from -3 to 3.
                const btVector3 above(middle.x(), groundHi.y() + 1.0f, middle.z());
                // The ray meets the surface from beneath. That works because Bullet's triangle ray
                // test accepts back faces unless told to filter them.
                btCollisionWorld::ClosestRayResultCallback surface(middle, above);
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), middle),
                                                btTransform(btQuaternion::getIdentity(), above),
                                                const_cast<btCollisionObject*>(object),
                                                object->getCollisionShape(),
                                                object->getWorldTransform(), surface);
                if (surface.hasHit())
                    touching.triggers.insert({trigger->id(), ground->id()});
            }
        }
    }
}

// A body is one Bullet object for several colliders, so the contact's part, index and position
// pick the right one. A collider with its own object is the answer itself. Other tags give null,
// which collectTouchingPairs() skips.
PhysicsCollider* PhysicsWorld::colliderAt(const btCollisionObject* object, int part, int index,
                                          const btVector3& worldPoint) {
    switch (static_cast<BulletObjectTag>(object->getUserIndex())) {
        case BulletObjectTag::Body:
            return static_cast<PhysicsBody*>(object->getUserPointer())
                ->colliderForContact(part, index, worldPoint);
        case BulletObjectTag::Collider:
            return static_cast<PhysicsCollider*>(object->getUserPointer());
    }
    return nullptr;
}

// The velocity of `other` as seen from `self`, before the step. If self moves at (2, 0, 0) and
// other has no body, the result is (-2, 0, 0). Spin is not included.
glm::vec3 PhysicsWorld::relativeVelocity(ColliderId self, ColliderId other) const {
    auto velocityOf = [this](ColliderId id) {
        const PhysicsCollider* collider = findCollider(id);
        return collider && collider->body() ? collider->body()->velocityBeforeStep_
                                            : glm::vec3(0.0f);
    };
    return velocityOf(other) - velocityOf(self);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, const RaycastFilter& filter) const {
    const float length = glm::length(ray.direction);
    // The negated tests also refuse NaN, and a zero direction before it is divided by.
    if (!(length > 0.0f) || !(ray.maxDistance > 0.0f))
        return std::nullopt;
    const glm::vec3 direction = ray.direction / length;
    // An infinite distance becomes kLongestRay. As direction is now of unit length, reach is the
    // ray's true length in metres.
    const float reach = std::min(ray.maxDistance, kLongestRay);
    const btVector3 from = bullet::toBt(ray.origin);
    const btVector3 to = bullet::toBt(ray.origin + direction * reach);

    RayCandidates candidates(from, to);
    broadphase_->rayTest(from, to, candidates);

    struct Target {
        PhysicsCollider* collider;
        btCollisionObject* object;
        btTransform transform;
    };
    std::vector<Target> targets;
    auto accepts = [&filter](const PhysicsCollider& c) {
        return (layerBit(c.layer()) & filter.layers) != 0 && (filter.hitTriggers || !c.isTrigger());
    };
    for (btCollisionObject* object : candidates.objects) {
        switch (static_cast<BulletObjectTag>(object->getUserIndex())) {
            case BulletObjectTag::Body: {
                const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
                if (body == filter.ignoredBody)
                    break;
                // Parts are tested singly, not as one compound, so that the filter applies to each
                // and the hit can name its collider. Part i must be child i of the compound.
                for (std::size_t i = 0; i < body->compoundParts_.size(); ++i) {
                    PhysicsCollider* part = body->compoundParts_[i];
                    if (!accepts(*part))
                        continue;
                    // A child's transform is relative to the body, so the two are multiplied to
                    // place the part in the world.
                    targets.push_back(
                        Target{part, object,
                               object->getWorldTransform() *
                                   body->compound_->getChildTransform(static_cast<int>(i))});
                }
                break;
            }
            case BulletObjectTag::Collider: {
                auto* collider = static_cast<PhysicsCollider*>(object->getUserPointer());
                // A collider with its own Bullet object can still belong to the ignored body, and
                // must be passed through as well.
                if (filter.ignoredBody && collider->body() == filter.ignoredBody)
                    break;
                if (accepts(*collider)) {
                    targets.push_back(Target{collider, object, object->getWorldTransform()});
                }
                break;
            }
        }
    }
    // Equal distances go to the earliest-made collider, whatever order Bullet found them in.
    std::sort(targets.begin(), targets.end(),
              [](const Target& l, const Target& r) { return l.collider->id() < r.collider->id(); });

    const btTransform fromTransform(btQuaternion::getIdentity(), from);
    const btTransform toTransform(btQuaternion::getIdentity(), to);
    // Shared by all targets: its closest fraction shrinks with each hit, so a later target counts
    // only if it is nearer.
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    // Bullet's default convex ray test stops a few millimetres short of box faces.
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    PhysicsCollider* hitCollider = nullptr;
    for (const Target& target : targets) {
        const float before = nearest.m_closestHitFraction;
        btCollisionWorld::rayTestSingle(fromTransform, toTransform, target.object,
                                        &target.collider->shape_->shape(), target.transform,
                                        nearest);
        // Strictly less, so at equal distances the earlier target keeps the hit; this is what
        // makes the sort by id decide.
        if (nearest.m_closestHitFraction < before)
            hitCollider = target.collider;
    }
    if (!hitCollider)
        return std::nullopt;

    RaycastHit hit;
    hit.point = bullet::toGlm(nearest.m_hitPointWorld);
    hit.normal = glm::normalize(bullet::toGlm(nearest.m_hitNormalWorld));
    // The fraction runs from 0 to 1 along the ray: 0.25 of a reach of 40 is 10 m.
    hit.distance = nearest.m_closestHitFraction * reach;
    hit.collider = hitCollider;
    return hit;
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    world_->setGravity(bullet::toBt(gravity));
    // Comes after the world's setGravity, which itself writes to active bodies and passes over
    // sleeping ones; each body then applies its own setting on top.
    for (PhysicsBody* body : bodies_)
        body->applyGravitySetting();
}

PhysicsCollider* PhysicsWorld::findCollider(ColliderId id) const {
    const auto found = colliders_.find(id);
    return found == colliders_.end() ? nullptr : found->second;
}

// Ids count up, so a lower id means an earlier collider. Pair order and ties between ray hits rest
// on this.
ColliderId PhysicsWorld::registerCollider(PhysicsCollider& collider) {
    const ColliderId id = nextColliderId_++;
    colliders_.emplace(id, &collider);
    return id;
}

// Erases by id, so the collider must still carry the one it was given. Queued events that name it
// are then dropped in dispatchEvents().
void PhysicsWorld::unregisterCollider(PhysicsCollider& collider) {
    colliders_.erase(collider.id());
}

// Kept in the order of registration, which fixes the order of every walk over the bodies.
void PhysicsWorld::registerBody(PhysicsBody& body) {
    bodies_.push_back(&body);
}

// The remaining bodies keep their order. This must not run inside a loop over bodies_.
void PhysicsWorld::unregisterBody(PhysicsBody& body) {
    std::erase(bodies_, &body);
}

// Listed so that the destructor can orphan the joints that outlive the world.
void PhysicsWorld::registerJoint(PhysicsJoint& joint) {
    joints_.push_back(&joint);
}

void PhysicsWorld::unregisterJoint(PhysicsJoint& joint) {
    std::erase(joints_, &joint);
}

}  // namespace gw
