// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/core/MathCodecs.h"

namespace gw {

// Gives a collider a capsule sized by its node's scale. Radius, height and direction feed shape(),
// so their setters store the value and end in shapeChanged(); the centre feeds only the pose, so
// setCenter() ends in centerChanged() and leaves the built shape alone.
void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    t.field("radius", &CapsuleCollider::radius_);
    t.field("height", &CapsuleCollider::height_);
    t.field("direction", &CapsuleCollider::direction_);
    t.field("center", &CapsuleCollider::center_);
}

// The numbers must keep matching the order of CapsuleAxis, which counts X, Y, Z from 0.
std::span<const EnumEntry> enumEntries(CapsuleAxis) {
    static const EnumEntry entries[] = {{"X", 0}, {"Y", 1}, {"Z", 2}};
    return entries;
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleAxis direction) {
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider::setCenter(const glm::vec3& center) {
    center_ = center;
    centerChanged();
}

ColliderShape CapsuleCollider::shape(const glm::vec3& scale) const {
    // The length follows the scale along the capsule, the radius the larger of the other two.
    float along = scale.y;
    float across = std::max(scale.x, scale.z);
    if (direction_ == CapsuleAxis::X) {
        along = scale.x;
        across = std::max(scale.y, scale.z);
    } else if (direction_ == CapsuleAxis::Z) {
        along = scale.z;
        across = std::max(scale.x, scale.y);
    }
    // Along Y with radius 0.5, height 2 and scale (1, 3, 2): across is max(1, 2) = 2 and along is
    // 3, giving radius 1 and height 6.
    return CapsuleShape{radius_ * across, height_ * along, direction_};
}

}  // namespace gw
