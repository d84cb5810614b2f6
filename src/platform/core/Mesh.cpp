// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/Mesh.h"

#include <atomic>
#include <limits>

namespace gw {

// Derives normals and bounds from a mesh's arrays and hands out version numbers. One atomic
// counter serves all meshes and is raised before its value is returned, so the first version is 1.
std::uint64_t Mesh::nextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0.0f));
    // One or two leftover indices at the end are ignored. Each index must be below
    // vertices.size().
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3& a = vertices[triangles[i]];
        const glm::vec3& b = vertices[triangles[i + 1]];
        const glm::vec3& c = vertices[triangles[i + 2]];
        // Left-handed coordinates with clockwise front faces: (b - a) x (c - a) points outward.
        const glm::vec3 n = glm::cross(b - a, c - a);
        // The cross product is twice the triangle's area long, so larger triangles weigh more in a
        // shared vertex's normal.
        normals[triangles[i]] += n;
        normals[triangles[i + 1]] += n;
        normals[triangles[i + 2]] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex that no triangle uses has a zero sum, and dividing by its length would give
        // NaN.
        n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    markChanged();
}

glm::vec3 Mesh::boundsMin() const {
    if (vertices.empty())
        return glm::vec3(0.0f);
    glm::vec3 m(std::numeric_limits<float>::max());
    for (const glm::vec3& v : vertices)
        m = glm::min(m, v);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices.empty())
        return glm::vec3(0.0f);
    // lowest() is the most negative float; min() is a tiny positive one and would hide negative
    // coordinates.
    glm::vec3 m(std::numeric_limits<float>::lowest());
    for (const glm::vec3& v : vertices)
        m = glm::max(m, v);
    return m;
}

}  // namespace gw
