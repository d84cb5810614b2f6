// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/physics/Collider.h"

namespace gw {

class BoxCollider : public Collider {
public:
    using Base = Collider;
    static void describe(TypeBuilder<BoxCollider>& t);

    glm::vec3 size() const { return size_; }
    void setSize(const glm::vec3& size);  // m, edge lengths before the node's scale; > 0
    glm::vec3 center() const override { return center_; }
    void setCenter(const glm::vec3& center);  // m, node frame

protected:
    ColliderShape shape(const glm::vec3& scale) const override;

private:
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};

}  // namespace gw
