// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/MeshCollider.h"

namespace gw {

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    t.field("convex", &MeshCollider::convex_);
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
