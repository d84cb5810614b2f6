// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/TerrainCollider.h"

#include "platform/core/MathCodecs.h"

namespace gw {

// Keeps a height grid in unscaled node units and hands out a scaled copy of it as the collision
// shape. Replacing the grid stores its four parts first and then announces the change of shape.
void TerrainCollider::describe(TypeBuilder<TerrainCollider>& t) {
    t.field("samplesX", &TerrainCollider::samplesX_);
    t.field("samplesZ", &TerrainCollider::samplesZ_);
    t.field("spacing", &TerrainCollider::spacing_);
    t.field("heights", &TerrainCollider::heights_);
}

HeightfieldShape TerrainCollider::heightfield() const {
    return HeightfieldShape{samplesX_, samplesZ_, spacing_, heights_};
}

void TerrainCollider::setHeightfield(const HeightfieldShape& heightfield) {
    samplesX_ = heightfield.samplesX;
    samplesZ_ = heightfield.samplesZ;
    spacing_ = heightfield.spacing;
    heights_ = heightfield.heights;
    shapeChanged();
}

ColliderShape TerrainCollider::shape(const glm::vec3& scale) const {
    // Works on a copy so heights_ stays unscaled for the next call. Under scale (2, 3, 4), a
    // spacing of (1, 1) becomes (2, 4) and a height of 5 becomes 15.
    HeightfieldShape field{samplesX_, samplesZ_, spacing_ * glm::vec2(scale.x, scale.z), heights_};
    for (float& h : field.heights)
        h *= scale.y;
    return field;
}

}  // namespace gw
