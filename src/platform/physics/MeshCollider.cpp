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
    Collider::onCreate();
    if (meshFile)
        setMesh(std::make_shared<const Mesh>(meshFile->toMesh()));
}

void MeshCollider::onStart() {
    Collider::onStart();
    // On the first frame, so that the filter has built its mesh whatever the component order.
    if (meshFile || !useFilterMesh || mesh_)
        return;
    if (const MeshFilter* filter = object().getComponent<MeshFilter>())
        setMesh(filter->sharedMesh());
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
