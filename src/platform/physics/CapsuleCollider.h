// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "platform/physics/Collider.h"

namespace gw {

class CapsuleCollider : public Collider {
public:
    using Base = Collider;
    static void describe(TypeBuilder<CapsuleCollider>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);  // m before the node's scale, > 0
    float height() const { return height_; }
    void setHeight(float height);  // m end to end before the node's scale, >= 0
    CapsuleAxis direction() const { return direction_; }
    void setDirection(CapsuleAxis direction);  // the node axis the capsule lies along
    glm::vec3 center() const override { return center_; }
    void setCenter(const glm::vec3& center);  // m, node frame

protected:
    ColliderShape shape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
    glm::vec3 center_{0.0f};
};

std::span<const EnumEntry> enumEntries(CapsuleAxis);

}  // namespace gw
