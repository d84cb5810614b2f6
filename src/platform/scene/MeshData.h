// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Mesh.h"
#include "platform/core/Reflection.h"

namespace gw {

// A mesh as a scene or mesh asset file writes it:
//   {"vertices": [[x, y, z], ...], "normals": [...], "uvs": [[u, v], ...],
//    "colors": [[r, g, b, a], ...], "triangles": [0, 1, 2, ...]}
// Loading checks that the optional arrays match the vertices and that every triangle names
// vertices that exist, so a damaged mesh fails its scene with the place of the fault.
struct MeshData {
    std::vector<glm::vec3> vertices;       // m
    std::vector<glm::vec3> normals;        // unit, one per vertex or none
    std::vector<glm::vec2> uvs;            // one per vertex or none
    std::vector<glm::vec4> colors;         // linear RGBA 0..1, one per vertex or none
    std::vector<std::uint32_t> triangles;  // three vertex indices each, clockwise from the front

    Mesh toMesh() const;
};

template <>
struct FieldCodec<MeshData> {
    static void read(const Json& j, MeshData& out, ReferenceResolver& refs);
    static Json write(const MeshData& mesh);
    static void copy(const MeshData& from, MeshData& to, const RemapTable&) { to = from; }
};

}  // namespace gw
