// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace gw {

// The six planes of a view-projection matrix (OpenGL clip depth -1..1), for skipping
// meshes that cannot show.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // True when the sphere (world, m) may touch the inside; errs on the side of true.
    bool intersectsSphere(const glm::vec3& centre, float radius) const;
    // The same for the sphere swept from centre to centre + sweep (m).
    bool intersectsSweptSphere(const glm::vec3& centre, float radius, const glm::vec3& sweep) const;

private:
    std::array<glm::vec4, 6> planes_;  // normal.xyz, distance; inside where dot >= 0
};

}  // namespace gw
