// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "platform/core/AssetRef.h"
#include "platform/core/Mesh.h"
#include "platform/physics/Collider.h"
#include "platform/scene/MeshData.h"

namespace gw {

// A collider shaped by a mesh: its triangles as they are (static or kinematic bodies only), or
// with `convex` set the hull of its vertices (any body). It starts with its mesh file, else the
// mesh of a mesh filter on its object; without a mesh it touches nothing.
class MeshCollider : public Collider {
public:
    using Base = Collider;
    static void describe(TypeBuilder<MeshCollider>& t);

    AssetRef<MeshData> meshFile;  // the shape, when set
    bool useFilterMesh = true;    // without a mesh file: the mesh filter's mesh on the same object

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    // None, or a mesh in the node's frame. Taking a mesh away and giving it back with only its
    // vertices moved is cheap: the collider refits rather than rebuilds.
    void setMesh(std::shared_ptr<const Mesh> mesh);
    // Takes in the mesh's edited vertices (or its new shape).
    void meshChanged();

    bool convex() const { return convex_; }
    void setConvex(bool convex);

protected:
    void onCreate() override;
    ColliderShape shape(const glm::vec3& scale) const override;

private:
    bool convex_ = false;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace gw
