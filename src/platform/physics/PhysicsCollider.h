// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ColliderId.h"
#include "platform/physics/ColliderShape.h"

class btCollisionObject;
class btTransform;

namespace gw {

class BulletShape;
class Mesh;
class PhysicsBody;
class PhysicsWorld;

struct ColliderSettings {
    ColliderShape shape = BoxShape{};  // bad data gives no shape; describeShapeProblem() says why
    PhysicsBody* body = nullptr;       // none: a static collider
    glm::vec3 position{0.0f};          // m, in the body's frame, or world when static
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool trigger = false;
    bool enabled = true;
    int layer = 0;             // 0-31
    void* userKey = nullptr;   // opaque to physics; handed back in hits and events
    float friction = 0.6f;     // Coulomb coefficient, >= 0
    float restitution = 0.0f;  // bounciness, 0-1
};

// A collision shape, static or carried by a body, solid or a trigger volume.
class PhysicsCollider {
public:
    PhysicsCollider(PhysicsWorld& world, const ColliderSettings& settings);
    ~PhysicsCollider();
    PhysicsCollider(const PhysicsCollider&) = delete;
    PhysicsCollider& operator=(const PhysicsCollider&) = delete;

    ColliderId id() const { return id_; }

    // Replaces the shape; on bad data keeps the old one, says why in `problem` and returns
    // false. A mesh shape without a mesh leaves the collider without a shape: it touches and
    // is hit by nothing until it gets one. A mesh with the same triangles as the one before
    // (also before such a gap) refits the existing tree instead of building a new one.
    bool setShape(const ColliderShape& shape, std::string* problem = nullptr);
    bool hasShape() const { return shape_ != nullptr; }
    // Takes new vertex positions of the mesh this mesh collider was built from: refits the
    // triangle tree over the region that moved, or rebuilds when the mesh changed shape or
    // size, or the collider is convex. Returns false (changing nothing) on bad mesh data.
    bool updateMesh(const Mesh& mesh, std::string* problem = nullptr);

    bool enabled() const { return enabled_; }
    // A disabled collider touches nothing; leaving a trigger that way raises no exit.
    void setEnabled(bool enabled);
    bool isTrigger() const { return trigger_; }
    // Switching drops the collider's current contacts without exit events.
    void setTrigger(bool trigger);
    int layer() const { return layer_; }
    void setLayer(int layer);  // 0-31
    void* userKey() const { return userKey_; }
    float friction() const { return friction_; }
    void setFriction(float friction);
    float restitution() const { return restitution_; }
    void setRestitution(float restitution);

    PhysicsBody* body() const { return body_; }
    // Moves the collider onto a body (pose in the body's frame) or, with none, makes it static
    // (pose in world space).
    void attach(PhysicsBody* body, const glm::vec3& position, const glm::quat& rotation);
    // Pose in the body's frame, or in world space when static.
    void setPose(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 localPosition() const { return position_; }
    glm::quat localRotation() const { return rotation_; }

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    btTransform localTransform() const;  // collider pose times the shape's own offset
    btTransform worldTransform() const;
    bool ownsObject() const;  // standalone in the world rather than a compound part
    void replaceShape(std::unique_ptr<BulletShape> shape);
    // Takes the mesh's vertices into the current or the set-aside triangle tree; false when
    // neither can take them.
    bool refitInPlace(const Mesh& mesh);
    void forgetStaleContacts(btCollisionObject& object);
    void wakeTouching(btCollisionObject& object);
    // Puts the collider where its state says: nowhere, in its body's compound, or standalone.
    void refreshPlacement();
    void addObject();
    void removeObject();
    void applyMaterial();
    void becomeStatic(const btTransform& bodyFrame);  // its body is going away
    void orphan();

    PhysicsWorld* world_;
    ColliderId id_;
    std::unique_ptr<BulletShape> shape_;
    std::unique_ptr<BulletShape> spare_;  // a mesh's tree kept while the collider has no mesh
    bool fromMesh_ = false;
    MeshShape meshSettings_;  // how the mesh was turned into a shape, for rebuilds
    std::unique_ptr<btCollisionObject> object_;
    bool objectInWorld_ = false;

    PhysicsBody* body_ = nullptr;
    glm::vec3 position_;
    glm::quat rotation_;
    bool trigger_;
    bool enabled_;
    int layer_;
    void* userKey_;
    float friction_;
    float restitution_;
};

}  // namespace gw
