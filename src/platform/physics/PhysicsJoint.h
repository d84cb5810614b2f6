// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class btTransform;
class btTypedConstraint;

namespace gw {

class PhysicsBody;
class PhysicsWorld;

enum class JointType {
    Fixed,  // holds the two frames together
    Hinge,  // lets them turn about one axis only
};

struct JointSettings {
    JointType type = JointType::Fixed;
    PhysicsBody* body = nullptr;           // required
    PhysicsBody* connectedBody = nullptr;  // none: the joint holds the body to the world
    glm::vec3 anchor{0.0f};                // m, in the body's frame
    glm::vec3 axis{1.0f, 0.0f, 0.0f};      // hinge axis in the body's frame; any length but zero
    // m, in the connected body's frame (world space without one). Unset: wherever the anchor
    // is at creation, so the joint starts relaxed.
    std::optional<glm::vec3> connectedAnchor;
};

// Ties a body to another body or to the world. The bodies' orientations at creation are the
// ones the joint keeps (fixed) or turns from (hinge). The two bodies do not collide.
class PhysicsJoint {
public:
    PhysicsJoint(PhysicsWorld& world, const JointSettings& settings);
    ~PhysicsJoint();
    PhysicsJoint(const PhysicsJoint&) = delete;
    PhysicsJoint& operator=(const PhysicsJoint&) = delete;

    JointType type() const { return type_; }
    // False once either body is gone (or none was given): the joint then holds nothing.
    bool isHolding() const { return constraint_ != nullptr; }

    glm::vec3 connectedAnchor() const { return connectedAnchor_; }
    // Moves where the joint pulls the body to, waking both bodies.
    void setConnectedAnchor(const glm::vec3& anchor);

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    btTransform connectedFrame() const;
    void release();  // one of the bodies is going away
    void orphan();

    PhysicsWorld* world_;
    JointType type_;
    PhysicsBody* body_;
    PhysicsBody* connectedBody_;
    glm::vec3 connectedAnchor_;
    glm::quat connectedRotation_;  // the joint frame's rotation in the connected frame
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace gw
