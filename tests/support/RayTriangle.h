// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <optional>

#include <glm/glm.hpp>

namespace gw::test {

// How far along the ray from `origin` it meets the triangle, from either face, in lengths of
// `direction`; nothing if it misses or only the ray's backward line would meet it.
inline std::optional<float> rayMeetsTriangle(const glm::vec3& origin, const glm::vec3& direction,
                                             const glm::vec3& a, const glm::vec3& b,
                                             const glm::vec3& c) {
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    const glm::vec3 p = glm::cross(direction, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-9f)
        return std::nullopt;
    const glm::vec3 t = origin - a;
    const float u = glm::dot(t, p) / det;
    const glm::vec3 q = glm::cross(t, ab);
    const float v = glm::dot(direction, q) / det;
    const float along = glm::dot(ac, q) / det;
    if (u < 0.0f || v < 0.0f || u + v > 1.0f || along <= 0.0f)
        return std::nullopt;
    return along;
}

}  // namespace gw::test
