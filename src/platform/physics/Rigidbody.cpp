// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsSystem.h"

namespace gw {

// Binds names to the members themselves, not to the setters, so values given this way miss the
// setters' limits; onEnable() checks mass and drag again.
void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass_);
    t.field("drag", &Rigidbody::drag_);
    t.field("angularDrag", &Rigidbody::angularDrag_);
    t.field("useGravity", &Rigidbody::useGravity_);
    t.field("isKinematic", &Rigidbody::isKinematic_);
    t.field("freezeRotationX", &Rigidbody::freezeRotationX_);
    t.field("freezeRotationY", &Rigidbody::freezeRotationY_);
    t.field("freezeRotationZ", &Rigidbody::freezeRotationZ_);
    t.field("centerOfMass", &Rigidbody::centerOfMass_);
}

Rigidbody::Rigidbody() = default;

// Defined here, where PhysicsBody is a complete type, as destroying body_ requires.
Rigidbody::~Rigidbody() = default;

// Builds the body from the node's pose and the stored settings. Without a physics system body_
// stays null: setters then only store, and forces do nothing.
void Rigidbody::onEnable() {
    system_ = PhysicsSystem::of(world());
    if (!system_)
        return;
    // The negation catches NaN as well as zero and negative masses.
    if (!(mass_ > 0.0f)) {
        logError("Rigidbody on \"", object().path(), "\": mass ", mass_,
                 " is not positive; using 1 kg");
        mass_ = 1.0f;
    }
    // Remembered so that the first followNode() sees no change and leaves the new body alone.
    nodePosition_ = node().position();
    nodeRotation_ = node().rotation();
    body_ = std::make_unique<PhysicsBody>(system_->physicsWorld(),
                                          BodySettings{.position = nodePosition_,
                                                       .rotation = nodeRotation_,
                                                       .mass = mass_,
                                                       .drag = std::max(0.0f, drag_),
                                                       .angularDrag = std::max(0.0f, angularDrag_),
                                                       .kinematic = isKinematic_,
                                                       .useGravity = useGravity_,
                                                       .freezeRotation = freezeRotation(),
                                                       .centerOfMass = centerOfMass_});
    system_->add(*this);
    // Comes last: the colliders look for the body they belong to, so it must exist by then.
    system_->rebindColliders(object());
}

void Rigidbody::onDisable() {
    leaveSimulation();
}

// May follow onDisable(); the second call finds body_ null and does nothing.
void Rigidbody::onDestroy() {
    leaveSimulation();
}

void Rigidbody::leaveSimulation() {
    if (!body_)
        return;
    // The order matters: the system lets go of this component while its body still exists, and the
    // body is gone before the colliders look again, so they cannot bind to it.
    system_->remove(*this);
    body_.reset();
    // Its colliders stay where they are as static ones, or join a body further up.
    system_->rebindColliders(object());
}

// Carries a node moved from outside over to the body. The exact comparison works because
// moveNode() stores what it reads back from the node, so the simulation's own moves do not look
// like new ones. Needs body_.
void Rigidbody::followNode() {
    const glm::vec3 position = node().position();
    const glm::quat rotation = node().rotation();
    if (position == nodePosition_ && rotation == nodeRotation_)
        return;
    nodePosition_ = position;
    nodeRotation_ = rotation;
    // A kinematic body is moved to its new place, while a dynamic one has its pose set outright.
    if (isKinematic_) {
        body_->moveKinematic(position, rotation);
    } else {
        body_->setPose(position, rotation);
    }
}

void Rigidbody::moveNode() {
    // A kinematic body is led by its node, not the other way round, and a sleeping one has not
    // moved.
    if (isKinematic_ || body_->isSleeping())
        return;
    node().setPositionAndRotation(body_->position(), body_->rotation());
    // Read back: a parent's transform may round the values a little.
    nodePosition_ = node().position();
    nodeRotation_ = node().rotation();
}

// Raises anything lower to 0.0001 kg, so 0 becomes 0.0001 here, whereas onEnable() turns it into
// 1.
void Rigidbody::setMass(float mass) {
    mass_ = std::max(mass, 1e-4f);
    if (body_)
        body_->setMass(mass_);
}

// The value is stored even without a body, and the next onEnable() passes it on.
void Rigidbody::setDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_)
        body_->setDrag(drag_);
}

void Rigidbody::setAngularDrag(float angularDrag) {
    angularDrag_ = std::max(0.0f, angularDrag);
    if (body_)
        body_->setAngularDrag(angularDrag_);
}

void Rigidbody::setUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (body_)
        body_->setUseGravity(useGravity);
}

// Also decides the direction of syncing from now on: moveNode() skips kinematic bodies, and
// followNode() chooses its call by this flag.
void Rigidbody::setKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    if (body_)
        body_->setKinematic(kinematic);
}

glm::bvec3 Rigidbody::freezeRotation() const {
    return {freezeRotationX_, freezeRotationY_, freezeRotationZ_};
}

void Rigidbody::setFreezeRotation(const glm::bvec3& freeze) {
    freezeRotationX_ = freeze.x;
    freezeRotationY_ = freeze.y;
    freezeRotationZ_ = freeze.z;
    if (body_)
        body_->setFreezeRotation(freeze);
}

void Rigidbody::setCenterOfMass(const glm::vec3& centre) {
    centerOfMass_ = centre;
    if (body_)
        body_->setCenterOfMass(centre);
}

// Read from the body, so it is zero while the component is out of the simulation.
glm::vec3 Rigidbody::velocity() const {
    return body_ ? body_->velocity() : glm::vec3(0.0f);
}

// Unlike the settings above, a velocity is not stored: without a body it is lost, and a body made
// later does not get it.
void Rigidbody::setVelocity(const glm::vec3& velocity) {
    if (body_)
        body_->setVelocity(velocity);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? body_->angularVelocity() : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const glm::vec3& degreesPerSecond) {
    if (body_)
        body_->setAngularVelocity(degreesPerSecond);
}

float Rigidbody::speed() const {
    return body_ ? body_->speed() : 0.0f;
}

// Forces and impulses, too, are dropped when there is no body to take them.
void Rigidbody::addForce(const glm::vec3& force) {
    if (body_)
        body_->addForce(force);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& point) {
    if (body_)
        body_->addForceAtPosition(force, point);
}

void Rigidbody::addImpulse(const glm::vec3& impulse) {
    if (body_)
        body_->addImpulse(impulse);
}

void Rigidbody::addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point) {
    if (body_)
        body_->addImpulseAtPosition(impulse, point);
}

// False without a body, so false does not prove that the body is being simulated.
bool Rigidbody::isSleeping() const {
    return body_ && body_->isSleeping();
}

void Rigidbody::sleep() {
    if (body_)
        body_->sleep();
}

void Rigidbody::wakeUp() {
    if (body_)
        body_->wakeUp();
}

}  // namespace gw
