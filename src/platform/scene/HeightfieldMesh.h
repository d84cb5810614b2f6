// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Mesh.h"
#include "platform/physics/ColliderShape.h"

namespace gw {

// The surface of a heightfield laid out like the terrain collider's: sample (ix, iz) at
// (ix * spacing.x, height, iz * spacing.y), vertex index iz * samplesX + ix.
class HeightfieldMesh {
public:
    // What is wrong with the field, naming the field at fault; empty when it can be built.
    static std::string problem(const HeightfieldShape& field);

    // Positions, smooth normals and uvs from 0 to 1 across the field; the field must be valid.
    static Mesh build(const HeightfieldShape& field);

    // Height of the built surface at local (x, z), on the same triangles; clamped to the edges.
    static float heightAt(const HeightfieldShape& field, glm::vec2 xz);
};

}  // namespace gw
