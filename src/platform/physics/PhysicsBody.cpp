// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/BulletObjectTag.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsCollider.h"
#include "platform/physics/PhysicsJoint.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {
namespace {

// Below these a body counts as resting and falls asleep after two seconds.
constexpr float kSleepSpeed = 0.1f;         // m/s
constexpr float kSleepAngularSpeed = 0.1f;  // rad/s
// Bullet takes a mass of zero to mean immovable, so masses are raised to at least this.
constexpr float kMinimumMass = 1e-4f;       // kg
// Points a little outside a concave part's bounds still belong to it.
constexpr float kContactBoundsSlack = 0.05f;  // m

// Drag as a decay rate (1/s) to Bullet's damping (the fraction of speed lost per second).
float dampingFromDrag(float drag) {
    // Bullet scales speed by (1 - damping)^t, so this value yields exp(-drag * t). Drag 1 gives
    // about 0.632, leaving 36.8% of the speed after one second; drag 0 gives 0.
    return 1.0f - std::exp(-std::max(0.0f, drag));
}

btTransform shift(const glm::vec3& offset) {
    return btTransform(btQuaternion::getIdentity(), bullet::toBt(offset));
}

}  // namespace

// The compound starts empty; colliders fill it later through rebuildShape(). Mass and pose are set
// before addToWorld(), so the body enters the world where it belongs and with its final motion
// type.
PhysicsBody::PhysicsBody(PhysicsWorld& world, const BodySettings& settings)
    : world_(&world),
      compound_(std::make_unique<btCompoundShape>()),
      mass_(std::max(settings.mass, kMinimumMass)),
      drag_(settings.drag),
      angularDrag_(settings.angularDrag),
      kinematic_(settings.kinematic),
      useGravity_(settings.useGravity),
      freezeRotation_(settings.freezeRotation),
      centerOfMass_(settings.centerOfMass) {
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserIndex(static_cast<int>(BulletObjectTag::Body));
    body_->setUserPointer(this);
    body_->setSleepingThresholds(kSleepSpeed, kSleepAngularSpeed);
    body_->setDamping(dampingFromDrag(drag_), dampingFromDrag(angularDrag_));
    setFreezeRotation(freezeRotation_);
    world.registerBody(*this);
    updateMassProperties();
    setPose(settings.position, settings.rotation);
    addToWorld();
}

// The order matters: the frame is read while the Bullet body still exists, and each collider is
// handed that frame to stay where it was. The joint loop runs over a copy, so it stays valid even
// if release() edits joints_. After orphan() there is no world left to unregister from.
PhysicsBody::~PhysicsBody() {
    removeFromWorld();
    const btTransform frame = ownFrame();
    for (PhysicsJoint* joint : std::vector<PhysicsJoint*>(joints_))
        joint->release();
    for (PhysicsCollider* collider : colliders_)
        collider->becomeStatic(frame);
    if (world_)
        world_->unregisterBody(*this);
}

// Bullet puts a body's origin at its centre of mass, so the offset is applied in the body's
// rotated frame. An unrotated body at (0, 1, 0) with its centre at (0, -0.5, 0) gets the Bullet
// origin (0, 0.5, 0); ownFrame() undoes this.
btTransform PhysicsBody::toBulletFrame(const glm::vec3& position, const glm::quat& rotation) const {
    return bullet::toBt(position, rotation) * shift(centerOfMass_);
}

btTransform PhysicsBody::ownFrame() const {
    return body_->getWorldTransform() * shift(-centerOfMass_);
}

// Compound children are placed relative to the centre of mass. With the centre at (0, -0.5, 0), a
// collider at the body's origin becomes a child at (0, 0.5, 0).
btTransform PhysicsBody::childTransform(const PhysicsCollider& collider) const {
    return shift(-centerOfMass_) * collider.localTransform();
}

glm::vec3 PhysicsBody::position() const {
    return bullet::toGlm(ownFrame().getOrigin());
}

glm::quat PhysicsBody::rotation() const {
    // The shift to the centre of mass has no rotation, so both frames share this one.
    return bullet::toGlm(body_->getWorldTransform().getRotation());
}

void PhysicsBody::setPose(const glm::vec3& position, const glm::quat& rotation) {
    const btTransform t = toBulletFrame(position, glm::normalize(rotation));
    body_->setWorldTransform(t);
    // Moving both transforms together leaves no difference to derive a velocity from, so a
    // kinematic body jumps here, unlike in moveKinematic().
    body_->setInterpolationWorldTransform(t);
    if (inWorld_)
        world_->world_->updateSingleAabb(body_.get());
    if (!kinematic_)
        body_->activate(true);
    syncTriggers();
}

void PhysicsBody::moveKinematic(const glm::vec3& position, const glm::quat& rotation) {
    if (!kinematic_) {
        setPose(position, rotation);
        return;
    }
    // Bullet derives the kinematic velocity from the interpolation transform left unchanged.
    const btTransform to = toBulletFrame(position, glm::normalize(rotation));
    // A reference to the live transform: the comparison must come before setWorldTransform(), or
    // nothing would ever count as moved.
    const btTransform& from = body_->getWorldTransform();
    const bool moved =
        !(to.getOrigin() == from.getOrigin()) || !(to.getRotation() == from.getRotation());
    body_->setWorldTransform(to);
    // A kinematic body joins no island, so what hangs on it sleeps on unless woken here.
    if (moved) {
        for (PhysicsJoint* joint : joints_) {
            // Both ends are woken without asking which one is this body, since wakeUp() ignores
            // kinematic bodies.
            joint->body_->wakeUp();
            if (joint->connectedBody_)
                joint->connectedBody_->wakeUp();
        }
    }
    if (inWorld_)
        world_->world_->updateSingleAabb(body_.get());
    syncTriggers();
}

glm::vec3 PhysicsBody::velocity() const {
    return bullet::toGlm(body_->getLinearVelocity());
}

void PhysicsBody::setVelocity(const glm::vec3& velocity) {
    // A kinematic body's velocity follows from how it is moved, so it can't be set.
    if (kinematic_)
        return;
    body_->setLinearVelocity(bullet::toBt(velocity));
    body_->activate(true);
}

glm::vec3 PhysicsBody::angularVelocity() const {
    // Bullet works in radians per second; 180 degrees/s outside is about 3.14 inside.
    return glm::degrees(bullet::toGlm(body_->getAngularVelocity()));
}

void PhysicsBody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
    if (kinematic_)
        return;
    body_->setAngularVelocity(bullet::toBt(glm::radians(degreesPerSecond)));
    body_->activate(true);
}

float PhysicsBody::speed() const {
    return body_->getLinearVelocity().length();
}

void PhysicsBody::addForce(const glm::vec3& force) {
    if (kinematic_)
        return;
    body_->applyCentralForce(bullet::toBt(force));
    body_->activate(true);
}

void PhysicsBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& point) {
    if (kinematic_)
        return;
    // Bullet wants the lever arm from the centre of mass, not a world point. A point at the centre
    // gives a zero arm and so no spin.
    body_->applyForce(bullet::toBt(force), bullet::toBt(point) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void PhysicsBody::addImpulse(const glm::vec3& impulse) {
    if (kinematic_)
        return;
    body_->applyCentralImpulse(bullet::toBt(impulse));
    body_->activate(true);
}

void PhysicsBody::addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point) {
    if (kinematic_)
        return;
    body_->applyImpulse(bullet::toBt(impulse),
                        bullet::toBt(point) - body_->getCenterOfMassPosition());
    body_->activate(true);
}

void PhysicsBody::setMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    updateMassProperties();
}

void PhysicsBody::setDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    body_->setDamping(dampingFromDrag(drag_), dampingFromDrag(angularDrag_));
}

void PhysicsBody::setAngularDrag(float angularDrag) {
    angularDrag_ = std::max(0.0f, angularDrag);
    body_->setDamping(dampingFromDrag(drag_), dampingFromDrag(angularDrag_));
}

void PhysicsBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_)
        return;
    // Bullet filters pairs by motion type when they are made, so the body re-enters the world.
    removeFromWorld();
    // Changed between leaving and re-entering, because addRigidBody() chooses the collision filter
    // from the motion type. updateMassProperties() must set the flags before that too.
    kinematic_ = kinematic;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Clears any leftover difference between the two transforms, which would otherwise turn into a
    // velocity once the body is kinematic.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    updateMassProperties();
    addToWorld();
}

void PhysicsBody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    updateMassProperties();
}

void PhysicsBody::setFreezeRotation(const glm::bvec3& freeze) {
    freezeRotation_ = freeze;
    // Bullet multiplies spin changes by this factor for each world axis. Freezing x and z gives
    // (0, 1, 0), leaving only turns about y.
    body_->setAngularFactor(
        btVector3(freeze.x ? 0.0f : 1.0f, freeze.y ? 0.0f : 1.0f, freeze.z ? 0.0f : 1.0f));
}

void PhysicsBody::setCenterOfMass(const glm::vec3& centerOfMass) {
    // Read before centerOfMass_ changes, since ownFrame() depends on it. The new offset moves
    // every compound child, hence the rebuild, and setPose() then puts the body's own frame back
    // where it was.
    const glm::vec3 keptPosition = position();
    const glm::quat keptRotation = rotation();
    centerOfMass_ = centerOfMass;
    rebuildShape();
    setPose(keptPosition, keptRotation);
}

bool PhysicsBody::isSleeping() const {
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsBody::sleep() {
    if (kinematic_)
        return;
    // Velocities are cleared first so that a later wake finds the body at rest.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->forceActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::wakeUp() {
    if (!kinematic_)
        body_->activate(true);
}

void PhysicsBody::attach(PhysicsCollider& collider) {
    colliders_.push_back(&collider);
}

void PhysicsBody::detach(PhysicsCollider& collider) {
    std::erase(colliders_, &collider);
}

bool PhysicsBody::isPart(const PhysicsCollider& collider) const {
    return std::find(compoundParts_.begin(), compoundParts_.end(), &collider) !=
           compoundParts_.end();
}

// Takes the body out of the world while its children change, which also discards the collision
// pairs made with the old shape. Inertia is worked out only after the new children are in.
void PhysicsBody::rebuildShape() {
    removeFromWorld();
    while (compound_->getNumChildShapes() > 0) {
        compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    }
    compoundParts_.clear();
    for (PhysicsCollider* collider : colliders_) {
        if (!collider->enabled_ || collider->trigger_ || !collider->shape_)
            continue;
        compound_->addChildShape(childTransform(*collider), &collider->shape_->shape());
        // Pushed in step with addChildShape(), so compoundParts_[i] is always compound child i.
        // updateChildPose() and colliderForContact() rely on this.
        compoundParts_.push_back(collider);
    }
    // Adding a child only grows the compound's bounds; this shrinks them to the present children.
    compound_->recalculateLocalAabb();
    refreshMaterial();
    updateMassProperties();
    addToWorld();
}

void PhysicsBody::updateChildPose(const PhysicsCollider& collider) {
    const auto part = std::find(compoundParts_.begin(), compoundParts_.end(), &collider);
    if (part == compoundParts_.end())
        return;
    // Passing true makes the compound recompute its local bounds, which the world's bounds below
    // are then taken from.
    compound_->updateChildTransform(static_cast<int>(part - compoundParts_.begin()),
                                    childTransform(collider), true);
    if (inWorld_)
        world_->world_->updateSingleAabb(body_.get());
}

void PhysicsBody::refreshMaterial() {
    // Bullet keeps one material per body; its first solid collider's stands for all of them.
    if (compoundParts_.empty())
        return;
    body_->setFriction(compoundParts_.front()->friction_);
    body_->setRestitution(compoundParts_.front()->restitution_);
}

void PhysicsBody::updateMassProperties() {
    if (kinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        if (compound_->getNumChildShapes() > 0) {
            compound_->calculateLocalInertia(mass_, inertia);
        } else {
            // Without colliders a body still turns like a solid ball half a metre across.
            inertia.setValue(0.1f * mass_, 0.1f * mass_, 0.1f * mass_);
        }
        body_->setMassProps(mass_, inertia);
    }
    // setMassProps marks a massless body static; it is kinematic or dynamic, never static.
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic_)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    // Must follow setMassProps(), because Bullet stores gravity as a force already multiplied by
    // the mass.
    applyGravitySetting();
}

void PhysicsBody::applyGravitySetting() {
    // The flag stops Bullet's world from giving the body its own gravity, while setGravity() below
    // sets the pull the body has now. Both are needed to switch gravity off.
    int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!useGravity_)
        flags |= BT_DISABLE_WORLD_GRAVITY;
    body_->setFlags(flags);
    const bool pulled = useGravity_ && !kinematic_ && world_;
    body_->setGravity(pulled ? bullet::toBt(world_->gravity()) : btVector3(0, 0, 0));
}

// Does nothing when the body is already in or has been orphaned, so callers needn't check.
void PhysicsBody::addToWorld() {
    if (!world_ || inWorld_)
        return;
    world_->world_->addRigidBody(body_.get());
    inWorld_ = true;
    // A kinematic body never falls asleep, as its motion comes from the caller; a dynamic one
    // enters awake with its sleep timer at zero.
    body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0.0f);
    applyGravitySetting();
}

void PhysicsBody::removeFromWorld() {
    if (!inWorld_)
        return;
    world_->world_->removeRigidBody(body_.get());
    inWorld_ = false;
}

// Triggers are collision objects of their own outside the compound, so Bullet doesn't carry them
// along and each must be placed from the body's frame.
void PhysicsBody::syncTriggers() {
    const btTransform frame = ownFrame();
    for (PhysicsCollider* collider : colliders_) {
        if (!collider->trigger_ || !collider->objectInWorld_)
            continue;
        collider->object_->setWorldTransform(frame * collider->localTransform());
        world_->world_->updateSingleAabb(collider->object_.get());
    }
}

void PhysicsBody::orphan() {
    // Removal needs world_, so it comes before the pointer is cleared.
    removeFromWorld();
    world_ = nullptr;
}

PhysicsCollider* PhysicsBody::colliderForContact(int part, int index,
                                                 const btVector3& worldPoint) const {
    if (compoundParts_.empty())
        return nullptr;
    const int count = static_cast<int>(compoundParts_.size());
    // For a convex part Bullet reports -1 and the child's index in the compound, which is also its
    // index in compoundParts_.
    if (part == -1 && index >= 0 && index < count)
        return compoundParts_[index];
    // A concave part reports its triangle rather than its place in the compound; find it by
    // where the contact is.
    PhysicsCollider* firstConcave = nullptr;
    for (int i = 0; i < count; ++i) {
        PhysicsCollider* collider = compoundParts_[static_cast<std::size_t>(i)];
        if (!collider->shape_->isConcave())
            continue;
        if (!firstConcave)
            firstConcave = collider;
        btVector3 lo;
        btVector3 hi;
        // The bounds are taken in world space, to match worldPoint.
        compound_->getChildShape(i)->getAabb(
            body_->getWorldTransform() * compound_->getChildTransform(i), lo, hi);
        const btVector3 slack(kContactBoundsSlack, kContactBoundsSlack, kContactBoundsSlack);
        lo -= slack;
        hi += slack;
        // With a part's top at y = 1.0, a contact at 1.03 is accepted and one at 1.06 is not.
        // Where bounds overlap, the earliest part wins.
        if (worldPoint.x() >= lo.x() && worldPoint.y() >= lo.y() && worldPoint.z() >= lo.z() &&
            worldPoint.x() <= hi.x() && worldPoint.y() <= hi.y() && worldPoint.z() <= hi.z()) {
            return collider;
        }
    }
    // When no bounds hold the point, the first concave part is the best guess, then the first part
    // of all; the early return ensures there is one.
    return firstConcave ? firstConcave : compoundParts_.front();
}

}  // namespace gw
