// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsJoint.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include "platform/physics/BulletConversions.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {
namespace {

// A rotation whose z axis (the one Bullet's hinge turns about) points along `axis`.
glm::quat frameAlong(const glm::vec3& axis) {
    const float length = glm::length(axis);
    // A zero axis falls back to x rather than dividing by zero. The rotation below needs unit
    // vectors: (0, 3, 0) becomes (0, 1, 0), which gives a turn of -90 degrees about x.
    const glm::vec3 z = length > 0.0f ? axis / length : glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), z);
}

}  // namespace

PhysicsJoint::PhysicsJoint(PhysicsWorld& world, const JointSettings& settings)
    : world_(&world),
      type_(settings.type),
      body_(settings.body),
      connectedBody_(settings.connectedBody),
      connectedAnchor_(0.0f),
      connectedRotation_(1.0f, 0.0f, 0.0f, 0.0f) {
    world.registerJoint(*this);
    // Without a body, or with the same body on both ends, the joint stays registered but has no
    // constraint, so isHolding() is false.
    if (!body_ || body_ == connectedBody_)
        return;

    const glm::quat jointRotation =
        type_ == JointType::Hinge ? frameAlong(settings.axis) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const btTransform jointInBody = bullet::toBt(settings.anchor, jointRotation);
    const btTransform bodyFrame = body_->ownFrame();
    const btTransform connectedFrame =
        connectedBody_ ? connectedBody_->ownFrame() : btTransform::getIdentity();
    // Goes from the body's frame through the world into the connected frame. With unrotated bodies
    // at x = 10 and x = 4 and an anchor at x = 1, the result is 10 + 1 - 4 = 7.
    const btTransform jointInConnected = connectedFrame.inverse() * bodyFrame * jointInBody;
    connectedAnchor_ =
        settings.connectedAnchor.value_or(bullet::toGlm(jointInConnected.getOrigin()));
    // The rotation comes from the creation pose even when the settings give their own connected
    // anchor.
    connectedRotation_ = bullet::toGlm(jointInConnected.getRotation());

    // Bullet's body frames sit at the centres of mass.
    const btTransform frameA =
        btTransform(btQuaternion::getIdentity(), bullet::toBt(-body_->centerOfMass())) *
        jointInBody;
    const btTransform frameB = this->connectedFrame();
    btRigidBody& a = body_->bulletBody();
    btRigidBody& b =
        connectedBody_ ? connectedBody_->bulletBody() : btTypedConstraint::getFixedBody();
    if (type_ == JointType::Hinge) {
        constraint_ = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
    } else {
        constraint_ = std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
    }
    // The second argument turns off collisions between the two linked bodies.
    world.world_->addConstraint(constraint_.get(), true);
    // Both bodies list the joint; release() takes it off these lists again.
    body_->joints_.push_back(this);
    if (connectedBody_)
        connectedBody_->joints_.push_back(this);
    body_->wakeUp();
}

PhysicsJoint::~PhysicsJoint() {
    release();
    if (world_)
        world_->unregisterJoint(*this);
}

btTransform PhysicsJoint::connectedFrame() const {
    // Bullet measures from the centre of mass: an anchor at (0, 2, 0) with the centre at (0, 0.5,
    // 0) becomes (0, 1.5, 0). The world has no such shift.
    const glm::vec3 centre = connectedBody_ ? connectedBody_->centerOfMass() : glm::vec3(0.0f);
    return bullet::toBt(connectedAnchor_ - centre, connectedRotation_);
}

void PhysicsJoint::setConnectedAnchor(const glm::vec3& anchor) {
    connectedAnchor_ = anchor;
    if (!constraint_)
        return;
    const btTransform frameB = connectedFrame();
    if (type_ == JointType::Hinge) {
        auto& hinge = static_cast<btHingeConstraint&>(*constraint_);
        // Only the connected side changes; the frame on the body is passed back as it was.
        hinge.setFrames(hinge.getFrameOffsetA(), frameB);
    } else {
        auto& fixed = static_cast<btFixedConstraint&>(*constraint_);
        fixed.setFrames(fixed.getFrameOffsetA(), frameB);
    }
    body_->wakeUp();
    if (connectedBody_)
        connectedBody_->wakeUp();
}

void PhysicsJoint::release() {
    // Makes a repeated call harmless, as when a body has released the joint and the destructor
    // runs later.
    if (!constraint_)
        return;
    // After orphan() the constraint has already left the world, but the bodies' lists still have
    // to be cleaned below.
    if (world_)
        world_->world_->removeConstraint(constraint_.get());
    constraint_.reset();
    std::erase(body_->joints_, this);
    if (connectedBody_)
        std::erase(connectedBody_->joints_, this);
    body_->wakeUp();
    if (connectedBody_)
        connectedBody_->wakeUp();
    body_ = nullptr;
    connectedBody_ = nullptr;
}

// Keeps the constraint and the body pointers, so that a later release() can still take the joint
// off its bodies' lists.
void PhysicsJoint::orphan() {
    if (constraint_)
        world_->world_->removeConstraint(constraint_.get());
    world_ = nullptr;
}

}  // namespace gw
