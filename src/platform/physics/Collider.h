// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/ColliderShape.h"

namespace gw {

class PhysicsCollider;
class PhysicsSystem;
class Rigidbody;

// Base of the collider components: a shape at the object's node, solid or a trigger volume,
// on the layer of its object. It belongs to the nearest Rigidbody at or above its object, or
// is static. Switched off it touches nothing (leaving a trigger that way raises no exit).
class Collider : public Component {
public:
    using Base = Component;
    static void describe(TypeBuilder<Collider>& t);

    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);  // Coulomb coefficient, >= 0
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);  // 0-1

    // The body this collider is part of; none for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The simulated collider; none before the component is first switched on.
    PhysicsCollider* physicsCollider() const { return collider_.get(); }

protected:
    // The shape in the node's frame, its size multiplied by the node's world scale.
    virtual ColliderShape shape(const glm::vec3& scale) const = 0;
    // Where the shape's middle sits in the node's unscaled frame.
    virtual glm::vec3 center() const { return glm::vec3(0.0f); }
    // Subclasses call this after changing what shape() gives.
    void shapeChanged();
    // Subclasses call this after changing what center() gives.
    void centerChanged();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsSystem;

    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool operator==(const Pose&) const = default;
    };

    Rigidbody* findRigidbody() const;
    Pose poseIn(const Rigidbody* body) const;
    // Joins the nearest body (or turns static) at the node's current pose.
    void rebind();
    // Notes what the pose is composed from now; false if that is what it was last time.
    bool noteInputs(const Rigidbody* body);
    // Before a step: the node's pose and scale, and the body it belongs to.
    void followNode();
    void applyShape();
    // A static collider watches the nodes up to the root instead of looking every step.
    void watchNodes(bool watch);

    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float restitution_ = 0.0f;

    PhysicsSystem* system_ = nullptr;
    std::unique_ptr<PhysicsCollider> collider_;
    Ref<Rigidbody> body_;  // the body it was last attached to
    bool watchingNodes_ = false;
    bool inStep_ = false;                 // already among the colliders a step follows
    std::uint64_t followOrder_ = 0;       // when it came alive, among the system's colliders
    std::uint64_t hierarchyVersion_ = 0;  // the world's, when body_ was looked for
    Pose pose_;
    glm::vec3 scale_{1.0f};
    // What pose_ and scale_ were worked out from: while the nodes up to the body (or the root)
    // keep their local poses, the body its scale and the shape its middle, both still hold.
    // (A body turning under an unevenly scaled parent shears its colliders' world scale
    // without any of these changing; the scale then follows at the next change.)
    std::uint64_t chainVersion_ = 0;
    glm::vec3 bodyScale_{1.0f};
    glm::vec3 center_{0.0f};
};

}  // namespace gw
