// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsJoint.h"

namespace gw {

class PhysicsBody;
class PhysicsSystem;
class Rigidbody;

// Base of the joint components: ties the Rigidbody of its object to a connected Rigidbody, or
// to the world when none is given. The joint forms before the first step in which both bodies
// are in the simulation, and again whenever one of them comes back; a joint whose connected
// body has been destroyed lets go.
class Joint : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Joint>& t);

    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* body);
    glm::vec3 anchor() const { return anchor_; }
    void setAnchor(const glm::vec3& anchor);  // m, node frame (scaled with the node)
    // m, in the connected body's frame (world without one). While it configures itself it is
    // where the anchor was when the joint formed; setting it ends that.
    glm::vec3 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const glm::vec3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }

    bool isHolding() const { return joint_ && joint_->isHolding(); }

protected:
    virtual JointType type() const = 0;
    virtual glm::vec3 axis() const { return glm::vec3(1.0f, 0.0f, 0.0f); }
    // Subclasses call this after changing the joint's make-up.
    void reform() { joint_.reset(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;

    // Before a step: forms the joint when both bodies are there and it is not yet formed for
    // them.
    void form();

    Ref<Rigidbody> connectedBody_;
    glm::vec3 anchor_{0.0f};
    glm::vec3 connectedAnchor_{0.0f};
    bool autoConfigureConnectedAnchor_ = true;

    bool wantsConnectedBody_ = false;
    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<PhysicsJoint> joint_;
    PhysicsBody* formedFor_ = nullptr;
    PhysicsBody* formedForConnected_ = nullptr;
};

}  // namespace gw
