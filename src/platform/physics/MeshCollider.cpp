// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/MeshCollider.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/MeshFilter.h"

namespace gw {

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    t.field("convex", &MeshCollider::convex_);
    t.field("meshFile", &MeshCollider::meshFile);
    t.field("useFilterMesh", &MeshCollider::useFilterMesh);
}

void MeshCollider::onCreate() {
    // The collider takes its mesh before it is enabled: the tree is then built while the scene
    // loads, not in the first frame of play.
    if (mesh_)
        return;
    if (meshFile) {
        mesh_ = std::make_shared<const Mesh>(meshFile->toMesh());
    } else if (const MeshFilter* filter = object().getComponent<MeshFilter>();
               filter && useFilterMesh) {
        mesh_ = filter->sharedMesh();
    }
}

void MeshCollider::setMesh(std::shared_ptr<const Mesh> mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

void MeshCollider::meshChanged() {
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

ColliderShape MeshCollider::shape(const glm::vec3& scale) const {
    return MeshShape{mesh_.get(), convex_, scale};
}

}  // namespace gw
