// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/BoxCollider.h"

#include "platform/core/MathCodecs.h"

namespace gw {

// Holds a box's size and centre; each setter stores its value before notifying the base class, and
// shape() scales the edges per axis, so an edge of 2 under scale 3 becomes 6.
void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    t.field("size", &BoxCollider::size_);
    t.field("center", &BoxCollider::center_);
}

void BoxCollider::setSize(const glm::vec3& size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    centerChanged();
}

ColliderShape BoxCollider::shape(const glm::vec3& scale) const {
    return BoxShape{size_ * scale};
}

}  // namespace gw
