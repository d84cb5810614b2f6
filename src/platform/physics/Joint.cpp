// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Joint.h"

#include "platform/core/MathCodecs.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace gw {

// Keeps a PhysicsJoint in step with the component's settings. Changing the connected body or the
// anchor only drops the joint, and form() later builds a new one from the current fields; a new
// connected anchor goes straight to the living joint. onEnable() and onDisable() add the component
// to and remove it from the physics system of its world, if there is one.
void Joint::describe(TypeBuilder<Joint>& t) {
    t.field("connectedBody", &Joint::connectedBody_);
    t.field("anchor", &Joint::anchor_);
    t.field("connectedAnchor", &Joint::connectedAnchor_);
    t.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor_);
}

Joint::Joint() = default;

Joint::~Joint() = default;

void Joint::onCreate() {
    // Kept apart from the reference because form() must tell a body that has since gone from one
    // never given; both read as null.
    wantsConnectedBody_ = connectedBody_.exists();
}

void Joint::onEnable() {
    system_ = PhysicsSystem::of(world());
    if (system_)
        system_->add(*this);
}

void Joint::onDisable() {
    joint_.reset();
    if (system_)
        system_->remove(*this);
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    wantsConnectedBody_ = body != nullptr;
    reform();
}

void Joint::setAnchor(const glm::vec3& anchor) {
    anchor_ = anchor;
    reform();
}

void Joint::setConnectedAnchor(const glm::vec3& anchor) {
    connectedAnchor_ = anchor;
    autoConfigureConnectedAnchor_ = false;
    if (joint_)
        joint_->setConnectedAnchor(anchor);
}

void Joint::form() {
    const Rigidbody* own = object().getComponent<Rigidbody>();
    PhysicsBody* body = own ? own->body() : nullptr;
    Rigidbody* connected = connectedBody_.get();
    PhysicsBody* connectedPhysics = connected ? connected->body() : nullptr;
    // Without this test, losing the connected body would tie the joint to the world instead of
    // letting go.
    const bool connectedGone = wantsConnectedBody_ && !connected;
    if (!body || connectedGone || (connected && !connectedPhysics)) {
        joint_.reset();
        return;
    }
    if (joint_ && formedFor_ == body && formedForConnected_ == connectedPhysics)
        return;

    JointSettings settings{.type = type(),
                           .body = body,
                           .connectedBody = connectedPhysics,
                           .anchor = anchor_ * node().lossyScale(),
                           .axis = axis()};
    if (!autoConfigureConnectedAnchor_)
        settings.connectedAnchor = connectedAnchor_;
    joint_ = std::make_unique<PhysicsJoint>(system_->physicsWorld(), settings);
    // Read back so connectedAnchor() shows a self-configured value; while the flag stays on, the
    // next forming ignores it.
    connectedAnchor_ = joint_->connectedAnchor();
    formedFor_ = body;
    formedForConnected_ = connectedPhysics;
}

}  // namespace gw
