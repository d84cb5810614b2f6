// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Mesh.h"

namespace gw {

// How the surface gives under a hit: a ball pressed in (round, deepest at the contact), or a
// flat face pressed in (level over the middle of the reach, easing out at its edge).
enum class ImpactShape { Round, Flat };
// A dent stays smooth; a fracture breaks the surface into jagged pieces of uneven depth.
enum class ImpactType { Dent, Fracture };

struct DentShape {
    ImpactShape shape = ImpactShape::Round;
    ImpactType type = ImpactType::Dent;
    float radius = 1.0f;     // m reached from the contact point
    float maxOffset = 0.5f;  // m a vertex may move from its rest place, all hits together
};

// A copy of `mesh` whose triangles are split into grids until no edge is longer than
// `maxEdge` metres (`scale` turns mesh units into metres), so that a flat face has vertices to
// dent. Normals, texture coordinates and colours are interpolated. When that would make more
// than `maxVertices` vertices, the cells grow until it does not.
Mesh subdivideMesh(const Mesh& mesh, const glm::vec3& scale, float maxEdge,
                   std::size_t maxVertices);

// Presses the vertices within `shape.radius` of `point` by up to `depth` metres along `push`
// (point and push in mesh space, push a world unit direction carried into mesh space, so one
// metre long in metres). No vertex ends further than `shape.maxOffset` from its place in
// `rest`. Vertices coinciding at rest move alike, so seams stay closed. True when any moved.
bool pressDent(std::vector<glm::vec3>& vertices, std::span<const glm::vec3> rest,
               const glm::vec3& scale, const glm::vec3& point, const glm::vec3& push, float depth,
               const DentShape& shape);

}  // namespace gw
