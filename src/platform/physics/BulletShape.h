// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "platform/physics/ColliderShape.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace gw {

// A Bullet collision shape built from a ColliderShape, together with the vertex and height data
// Bullet keeps reading from.
class BulletShape {
public:
    // Builds the shape; nothing for a mesh shape without a mesh. The shape must be valid
    // (describeShapeProblem() empty).
    static std::unique_ptr<BulletShape> build(const ColliderShape& shape);

    ~BulletShape();
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btCollisionShape& shape() { return *shape_; }
    // From the collider's origin to the Bullet shape's own origin (heightfields are centred).
    const btTransform& offset() const { return offset_; }
    bool isConcave() const { return shape_->isConcave(); }

    // Takes the mesh's new vertex positions into a triangle-mesh shape by refitting the tree over
    // the changed region. Returns false, changing nothing, when that cannot serve: not a triangle
    // mesh, other triangles or vertex count, or vertices leaving the tree's quantisation bounds.
    bool refit(const Mesh& mesh);

private:
    BulletShape() = default;

    std::unique_ptr<btCollisionShape> shape_;
    btTransform offset_ = btTransform::getIdentity();

    // Triangle meshes: Bullet reads these in place.
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    glm::vec3 meshScale_{1.0f};
    glm::vec3 treeMin_{0.0f};
    glm::vec3 treeMax_{0.0f};
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
    btBvhTriangleMeshShape* triangleMesh_ = nullptr;

    // Heightfields: Bullet reads these in place.
    std::vector<float> heights_;
};

}  // namespace gw
