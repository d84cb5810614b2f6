// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/impact/MeshDent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gw {

namespace {

// Triangles split into n x n cells have (n + 1)(n + 2) / 2 grid vertices.
std::size_t gridVertices(std::size_t n) {
    // n = 1 gives the 3 corners, n = 2 gives 6 and n = 3 gives 10.
    return (n + 1) * (n + 2) / 2;
}

// Measures the triangle in metres, after scaling, and takes enough cells along each side for its
// longest edge: 1.2 m with a maxEdge of 0.5 gives ceil(2.4) = 3.
std::size_t cellsFor(const Mesh& mesh, std::size_t t, const glm::vec3& scale, float maxEdge) {
    const glm::vec3 a = mesh.vertices[mesh.triangles[t]] * scale;
    const glm::vec3 b = mesh.vertices[mesh.triangles[t + 1]] * scale;
    const glm::vec3 c = mesh.vertices[mesh.triangles[t + 2]] * scale;
    const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    // At least one cell, even for a triangle collapsed to a point, since subdivideMesh() divides
    // by this number.
    return static_cast<std::size_t>(std::max(1.0f, std::ceil(longest / maxEdge)));
}

// Predicts the size of subdivideMesh()'s result without building it. Triangles share no vertices
// there, so the grids simply add up.
std::size_t countVertices(const Mesh& mesh, const glm::vec3& scale, float maxEdge) {
    std::size_t total = 0;
    // Written as t + 2 < size because size - 2 would wrap on an empty list; leftover indices that
    // form no full triangle are ignored.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        total += gridVertices(cellsFor(mesh, t, scale, maxEdge));
    return total;
}

// Blends the three corner values: u = w = 0 gives the first corner, u = 1 the second and w = 1 the
// third. A list that is not empty must have an entry for each corner index.
template <typename V>
void addInterpolated(const std::vector<V>& from, std::vector<V>& to, const std::uint32_t* corner,
                     float u, float w) {
    // An attribute the source lacks stays empty in the result; otherwise each call adds one entry,
    // which keeps the attribute lists parallel to the vertices.
    if (from.empty())
        return;
    const V& a = from[corner[0]];
    to.push_back(a + (from[corner[1]] - a) * u + (from[corner[2]] - a) * w);
}

// A repeatable number in [0, 1) for a rest position, so that coinciding vertices agree.
float jitterOf(const glm::vec3& rest) {
    std::uint32_t h = 2166136261u;
    for (int i = 0; i < 3; ++i) {
        // Rounding to thousandths of a mesh unit lets positions that differ by a tiny float error
        // hash alike: 1.0001 and 1.0002 both become 1000.
        const auto q = static_cast<std::int32_t>(std::lround(rest[i] * 1000.0f));
        h = (h ^ static_cast<std::uint32_t>(q)) * 16777619u;
        h ^= h >> 15;
    }
    h *= 2246822519u;
    h ^= h >> 13;
    // The low 16 bits reach at most 65535, so the result stays below 1.
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

// Share of the full depth at a given point. Despite its name, nearness is distance over radius: 0
// at the contact and 1 at the rim. Round follows a circle's profile, so 0.6 gives 0.8.
float falloff(ImpactShape shape, float nearness) {
    if (shape == ImpactShape::Round)
        return std::sqrt(std::max(0.0f, 1.0f - nearness * nearness));
    // Level over the inner half of the reach, easing out over the outer half.
    const float t = std::clamp((nearness - 0.5f) / 0.5f, 0.0f, 1.0f);
    // Smoothstep turned upside down, with no crease at either end: a nearness of 0.75 gives t =
    // 0.5 and half the depth.
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

}  // namespace

Mesh subdivideMesh(const Mesh& mesh, const glm::vec3& scale, float maxEdge,
                   std::size_t maxVertices) {
    // A zero or negative edge length would break the division in cellsFor().
    float edge = std::max(maxEdge, 1e-3f);
    for (std::size_t total = countVertices(mesh, scale, edge); total > maxVertices;
         total = countVertices(mesh, scale, edge)) {
        edge *= std::max(1.1f, std::sqrt(static_cast<float>(total) / maxVertices));
    }

    Mesh out;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const std::uint32_t* corner = &mesh.triangles[t];
        const std::size_t n = cellsFor(mesh, t, scale, edge);
        // The grid helper below counts from here, so this must be read before the triangle's own
        // vertices are added.
        const auto first = static_cast<std::uint32_t>(out.vertices.size());
        // Grid vertex (i, j) lies i cells from the first corner towards the second and j cells
        // towards the third; row i holds n + 1 - i vertices.
        for (std::size_t i = 0; i <= n; ++i) {
            for (std::size_t j = 0; i + j <= n; ++j) {
                const float u = static_cast<float>(i) / static_cast<float>(n);
                const float w = static_cast<float>(j) / static_cast<float>(n);
                addInterpolated(mesh.vertices, out.vertices, corner, u, w);
                addInterpolated(mesh.normals, out.normals, corner, u, w);
                addInterpolated(mesh.uvs, out.uvs, corner, u, w);
                addInterpolated(mesh.colors, out.colors, corner, u, w);
            }
        }
        // Index of a grid vertex in the order the loops above added them. For n = 2, row 1 starts
        // at 3 and row 2 at 2 * 3 - 1 = 5. In row 0 the unsigned i - 1 wraps, but multiplying by
        // zero cancels it.
        auto at = [&](std::size_t i, std::size_t j) {
            // Rows before i hold (n + 1) + n + ... + (n + 2 - i) vertices.
            const std::size_t before = i * (n + 1) - i * (i - 1) / 2;
            return first + static_cast<std::uint32_t>(before + j);
        };
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; i + j < n; ++j) {
                out.triangles.insert(out.triangles.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
                // The second, inverted triangle of a cell exists only where the cell does not
                // touch the slanted side. n = 2 gives 3 upright and 1 inverted, n * n in all,
                // wound like the source triangle.
                if (i + j + 1 < n)
                    out.triangles.insert(out.triangles.end(),
                                         {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    }
    // Blending unit normals that differ shortens them, so they are brought back to length 1;
    // opposed normals that blend to zero are left as they are.
    for (glm::vec3& normal : out.normals) {
        const float length = glm::length(normal);
        if (length > 0.0f)
            normal /= length;
    }
    return out;
}

bool pressDent(std::vector<glm::vec3>& vertices, std::span<const glm::vec3> rest,
               const glm::vec3& scale, const glm::vec3& point, const glm::vec3& push, float depth,
               const DentShape& shape) {
    if (depth <= 0.0f || shape.radius <= 0.0f)
        return false;
    bool moved = false;
    const std::size_t count = std::min(vertices.size(), rest.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Reach is measured from where the vertex is now, not from its rest place, so earlier
        // dents affect which vertices a later hit catches.
        const float distance = glm::length((vertices[i] - point) * scale);
        if (distance >= shape.radius)
            continue;
        float amount = depth * falloff(shape.shape, distance / shape.radius);
        // The factor runs from 0.3 to just under 1.7. It depends on the rest position alone, so a
        // vertex keeps its factor from hit to hit.
        if (shape.type == ImpactType::Fracture)
            amount *= 0.3f + 1.4f * jitterOf(rest[i]);
        if (amount <= 0.0f)
            continue;
        // The offset is the total from rest, earlier hits included, which is what the limit below
        // applies to.
        glm::vec3 offset = vertices[i] + push * amount - rest[i];
        const float metres = glm::length(offset * scale);
        // Measured in metres but applied in mesh units, which works because it is a ratio: 0.8 m
        // against a limit of 0.6 scales the offset by 0.75 and keeps its direction.
        if (metres > shape.maxOffset)
            offset *= shape.maxOffset / metres;
        vertices[i] = rest[i] + offset;
        moved = true;
    }
    return moved;
}

}  // namespace gw
