// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics/Collider.h"

namespace gw {

class SphereCollider : public Collider {
public:
    using Base = Collider;
    static void describe(TypeBuilder<SphereCollider>& t);

    float radius() const { return radius_; }
    // m before the node's scale (its largest axis), > 0
    void setRadius(float radius);
    glm::vec3 center() const override { return center_; }
    void setCenter(const glm::vec3& center);  // m, node frame

protected:
    ColliderShape shape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

}  // namespace gw
