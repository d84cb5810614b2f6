// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "platform/core/Mesh.h"

namespace gw {

// Simple shapes built in code, centred on the origin, with outward unit normals, uvs in [0, 1]
// and triangles clockwise seen from outside. Negative sizes count as their magnitude, and too
// few segments, rings or cells are raised to the smallest that still makes the shape.
class MeshPrimitives {
public:
    // size: edge lengths along X, Y, Z (m). Every face has its own four vertices (flat normals).
    static Mesh box(const glm::vec3& size);

    // Axis along Y. radius (m), height (m), segments around the axis (>= 3).
    static Mesh cylinder(float radius, float height, int segments = 24);

    // radius (m), segments around Y (>= 3), rings from pole to pole (>= 2).
    static Mesh sphere(float radius, int segments = 24, int rings = 16);

    // Axis along Y. height (m) is the total length including both caps (at least 2 x radius);
    // ringsPerCap (>= 1) rings from each pole to the equator.
    static Mesh capsule(float radius, float height, int segments = 24, int ringsPerCap = 8);

    // Flat grid in the XZ plane facing +Y. size: extent along X and Z (m); cellsX, cellsZ >= 1.
    // Vertex (ix, iz) has index iz * (cellsX + 1) + ix and runs from -X/-Z to +X/+Z.
    static Mesh planeGrid(const glm::vec2& size, int cellsX, int cellsZ);
};

}  // namespace gw
