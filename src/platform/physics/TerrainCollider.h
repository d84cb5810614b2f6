// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace gw {

// The ground of a terrain: a grid of heights starting at the node's origin, rows along +z and
// samples within a row along +x.
class TerrainCollider : public Collider {
public:
    using Base = Collider;
    static void describe(TypeBuilder<TerrainCollider>& t);

    HeightfieldShape heightfield() const;
    void setHeightfield(const HeightfieldShape& heightfield);

protected:
    ColliderShape shape(const glm::vec3& scale) const override;

private:
    int samplesX_ = 2;         // >= 2
    int samplesZ_ = 2;         // >= 2
    glm::vec2 spacing_{1.0f};  // m between samples along x and z, before the node's scale
    std::vector<float> heights_{0.0f, 0.0f, 0.0f, 0.0f};  // m, samplesX * samplesZ, row by row
};

}  // namespace gw
