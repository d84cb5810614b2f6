// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/TreeStandIn.h"

#include "platform/core/MeshPrimitives.h"

namespace gw {

// Fits a coarse unit sphere to a mesh's bounding box, then adapts its normals and gives every
// vertex the mean colour.
Mesh treeStandIn(const Mesh& detailed) {
    if (detailed.vertices.empty())
        return Mesh();
    glm::vec3 low = detailed.vertices.front();
    glm::vec3 high = low;
    for (const glm::vec3& v : detailed.vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    const glm::vec3 centre = 0.5f * (low + high);
    // A flat mesh has a half extent of 0 on one axis; the floor keeps the normals' division below
    // finite.
    const glm::vec3 half = glm::max(0.5f * (high - low), glm::vec3(1e-4f));

    // Four segments and two rings of a unit sphere make a diamond.
    Mesh standIn = MeshPrimitives::sphere(1.0f, 4, 2);
    for (glm::vec3& v : standIn.vertices)
        v = centre + v * half;
    // Normals take the inverse of the stretch to stay perpendicular: with half (1, 2, 1), (0.6,
    // 0.8, 0) becomes (0.6, 0.4, 0) before normalising.
    for (glm::vec3& n : standIn.normals)
        n = glm::normalize(n / half);
    if (!detailed.colors.empty()) {
        glm::vec4 sum(0.0f);
        for (const glm::vec4& c : detailed.colors)
            sum += c;
        standIn.colors.assign(standIn.vertices.size(),
                              sum / static_cast<float>(detailed.colors.size()));
    }
    standIn.markChanged();
    return standIn;
}

}  // namespace gw
