// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/core/MathCodecs.h"

namespace gw {

// Supplies a sphere to the shared collider code; a new radius and a new centre are announced
// through separate notifications.
void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    t.field("radius", &SphereCollider::radius_);
    t.field("center", &SphereCollider::center_);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    centerChanged();
}

// A sphere cannot stretch by axis, so the largest scale wins: radius 0.5 under scale (1, 3, 2)
// gives 1.5.
ColliderShape SphereCollider::shape(const glm::vec3& scale) const {
    return SphereShape{radius_ * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace gw
