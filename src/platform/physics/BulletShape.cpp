// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/BulletShape.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "platform/core/Mesh.h"
#include "platform/physics/BulletConversions.h"

namespace gw {
namespace {

// Bullet pads convex hulls outward by their margin; keep it small so hulls stay true to size.
constexpr float kHullMargin = 0.01f;  // m

// Bullet's partial refit updates the subtrees over the edited region but not the nodes above
// them: queries by box (contacts, unlike rays) then miss the moved triangles. Children follow
// their parent in the node array, so one backward pass merges every node from its children.
void refitNodesAboveSubtrees(btQuantizedBvh& tree) {
    QuantizedNodeArray& nodes = tree.getQuantizedNodeArray();
    for (int i = nodes.size() - 1; i >= 0; --i) {
        btQuantizedBvhNode& node = nodes[i];
        if (node.isLeafNode())
            continue;
        // The left child sits right after its parent, and the right child after the whole left
        // subtree. A leaf takes one slot; an inner node's escape index is its subtree's size, so
        // for node 0 with a left child of escape index 3 the right child is node 4.
        const btQuantizedBvhNode& left = nodes[i + 1];
        const btQuantizedBvhNode& right =
            nodes[i + 1 + (left.isLeafNode() ? 1 : left.getEscapeIndex())];
        // All nodes share one quantisation, so the integer bounds can be merged directly.
        for (int axis = 0; axis < 3; ++axis) {
            node.m_quantizedAabbMin[axis] =
                std::min(left.m_quantizedAabbMin[axis], right.m_quantizedAabbMin[axis]);
            node.m_quantizedAabbMax[axis] =
                std::max(left.m_quantizedAabbMax[axis], right.m_quantizedAabbMax[axis]);
        }
    }
}

// Room left around a triangle mesh's bounds for later vertex edits to refit within.
glm::vec3 treePadding(const glm::vec3& extent) {
    const float largest = std::max({extent.x, extent.y, extent.z});
    // The same padding goes on each side of each axis, so a flat mesh gets room in its thin
    // direction too. Extents of 20, 2 and 10 give 1 + 2 = 3 m.
    return glm::vec3(1.0f + 0.1f * largest);  // m
}

}  // namespace

BulletShape::~BulletShape() = default;

std::unique_ptr<BulletShape> BulletShape::build(const ColliderShape& description) {
    // The object is created first and filled in place, because Bullet's mesh and terrain shapes
    // keep pointers into its arrays instead of copying them.
    std::unique_ptr<BulletShape> built(new BulletShape());
    BulletShape& b = *built;

    if (const auto* box = std::get_if<BoxShape>(&description)) {
        // Bullet takes half extents: an edge of 2 m is passed as 1.
        b.shape_ = std::make_unique<btBoxShape>(bullet::toBt(box->size * 0.5f));
    } else if (const auto* sphere = std::get_if<SphereShape>(&description)) {
        b.shape_ = std::make_unique<btSphereShape>(sphere->radius);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&description)) {
        // Bullet wants the length between the cap centres, not the full height: height 2 with
        // radius 0.5 gives 1. A capsule shorter than its two caps would go negative, so it is
        // clamped to 0 and becomes a sphere.
        const float cylinder = std::max(0.0f, capsule->height - 2.0f * capsule->radius);
        switch (capsule->axis) {
            case CapsuleAxis::X:
                b.shape_ = std::make_unique<btCapsuleShapeX>(capsule->radius, cylinder);
                break;
            case CapsuleAxis::Y:
                b.shape_ = std::make_unique<btCapsuleShape>(capsule->radius, cylinder);
                break;
            case CapsuleAxis::Z:
                b.shape_ = std::make_unique<btCapsuleShapeZ>(capsule->radius, cylinder);
                break;
        }
    } else if (const auto* meshShape = std::get_if<MeshShape>(&description)) {
        if (!meshShape->mesh)
            return nullptr;
        const Mesh& mesh = *meshShape->mesh;
        // Kept because refit() is given unscaled vertices and has to scale them the same way.
        b.meshScale_ = meshShape->scale;
        if (meshShape->convex) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (const glm::vec3& v : mesh.vertices) {
                // false puts off the bounds update, which is then done once for all points below.
                hull->addPoint(bullet::toBt(v * meshShape->scale), false);
            }
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            hull->setMargin(kHullMargin);
            b.shape_ = std::move(hull);
        } else {
            b.vertices_.reserve(mesh.vertices.size());
            for (const glm::vec3& v : mesh.vertices)
                b.vertices_.push_back(v * meshShape->scale);
            // Stored as int to match the PHY_INTEGER type and the stride declared below.
            b.indices_.assign(mesh.triangles.begin(), mesh.triangles.end());

            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(b.indices_.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(b.indices_.data());
            part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
            part.m_numVertices = static_cast<int>(b.vertices_.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(b.vertices_.data());
            part.m_vertexStride = static_cast<int>(sizeof(glm::vec3));
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            b.meshInterface_ = std::make_unique<btTriangleIndexVertexArray>();
            b.meshInterface_->addIndexedMesh(part, PHY_INTEGER);

            // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies
            // away from it.
            glm::vec3 lo = b.vertices_.front();
            glm::vec3 hi = lo;
            for (const glm::vec3& v : b.vertices_) {
                lo = glm::min(lo, v);
                hi = glm::max(hi, v);
            }
            const glm::vec3 pad = treePadding(hi - lo);
            // These bounds fix the range the tree quantises over, so refit() checks moved vertices
            // against them.
            b.treeMin_ = lo - pad;
            b.treeMax_ = hi + pad;
            // The quantised tree is the one that can be refitted in place after vertex edits.
            auto triangles = std::make_unique<btBvhTriangleMeshShape>(
                b.meshInterface_.get(), true, bullet::toBt(b.treeMin_), bullet::toBt(b.treeMax_));
            // A typed view of the shape that shape_ owns. It is set only for triangle meshes,
            // which is how refit() knows the other kinds.
            b.triangleMesh_ = triangles.get();
            b.shape_ = std::move(triangles);
        }
    } else if (const auto* field = std::get_if<HeightfieldShape>(&description)) {
        // The terrain shape reads heights through a pointer, so they have to live as long as it
        // does.
        b.heights_ = field->heights;
        const auto [lo, hi] = std::minmax_element(b.heights_.begin(), b.heights_.end());
        const float minHeight = *lo;
        const float maxHeight = *hi;
        // The 1 makes Y the up axis; false leaves the diagonal of each grid cell unflipped.
        auto terrain = std::make_unique<btHeightfieldTerrainShape>(
            field->samplesX, field->samplesZ, b.heights_.data(), minHeight, maxHeight, 1, false);
        // Samples are one unit apart to Bullet, so the spacing becomes the scale, with spacing.y
        // running along Z. Heights stay unscaled.
        terrain->setLocalScaling(btVector3(field->spacing.x, 1.0f, field->spacing.y));
        terrain->buildAccelerator();
        // Bullet centres the grid on its bounds; the collider's origin is the first sample.
        b.offset_.setOrigin(
            btVector3(0.5f * static_cast<float>(field->samplesX - 1) * field->spacing.x,
                      0.5f * (minHeight + maxHeight),
                      0.5f * static_cast<float>(field->samplesZ - 1) * field->spacing.y));
        // For 5 by 5 samples 2 m apart with heights from 0 to 6, the offset is (4, 3, 4).
        b.shape_ = std::move(terrain);
    }
    return built;
}

// Moves the vertices of an existing triangle mesh without rebuilding its tree. False means this
// shape cannot take the edit; every check comes before the first write, so the shape is then left
// as it was. True also covers a mesh with no change.
bool BulletShape::refit(const Mesh& mesh) {
    if (!triangleMesh_)
        return false;
    if (mesh.vertices.size() != vertices_.size() || mesh.triangles.size() != indices_.size()) {
        return false;
    }
    // The tree's leaves refer to triangles by number, so only positions may differ, never which
    // vertices a triangle joins.
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (static_cast<std::uint32_t>(indices_[i]) != mesh.triangles[i])
            return false;
    }

    bool changed = false;
    glm::vec3 regionMin(0.0f);
    glm::vec3 regionMax(0.0f);
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const glm::vec3 moved = mesh.vertices[i] * meshScale_;
        // Exact comparison works because the stored value came from the same multiplication.
        if (moved == vertices_[i])
            continue;
        if (glm::any(glm::lessThan(moved, treeMin_)) ||
            glm::any(glm::greaterThan(moved, treeMax_))) {
            return false;
        }
        if (!changed) {
            // The region starts at the first moved vertex, so the zero it was initialised with
            // never widens it.
            regionMin = regionMax = vertices_[i];
            changed = true;
        }
        // Both places count: the old one finds the subtrees that held the vertex, the new one
        // covers where it went. A vertex going from y 1 to y 4 stretches the region over 1..4.
        regionMin = glm::min(regionMin, glm::min(vertices_[i], moved));
        regionMax = glm::max(regionMax, glm::max(vertices_[i], moved));
    }
    if (!changed)
        return true;

    // Written in place, without resizing, because Bullet holds the address of this array and reads
    // the new positions from it during the refit.
    for (std::size_t i = 0; i < vertices_.size(); ++i)
        vertices_[i] = mesh.vertices[i] * meshScale_;
    triangleMesh_->partialRefitTree(bullet::toBt(regionMin), bullet::toBt(regionMax));
    // Has to follow the partial refit, since it builds the upper boxes from the subtree boxes
    // updated there.
    refitNodesAboveSubtrees(*triangleMesh_->getOptimizedBvh());
    return true;
}

}  // namespace gw
