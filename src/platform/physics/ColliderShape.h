// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace gw {

class Mesh;

// A box centred on the collider's origin.
struct BoxShape {
    glm::vec3 size{1.0f};  // m, full edge lengths along local x, y, z; each > 0
};

// A sphere centred on the collider's origin.
struct SphereShape {
    float radius = 0.5f;  // m, > 0
};

enum class CapsuleAxis { X, Y, Z };

// A capsule centred on the collider's origin, its length along one local axis.
struct CapsuleShape {
    float radius = 0.5f;  // m, > 0
    float height =
        2.0f;  // m, end to end including both caps; shorter than 2 * radius reads as a sphere
    CapsuleAxis axis = CapsuleAxis::Y;
};

// A mesh in the collider's local space. The collider copies what it needs, so the mesh may
// change or go away afterwards. A null mesh means "no mesh": the collider then has no shape.
struct MeshShape {
    const Mesh* mesh = nullptr;
    bool convex = false;    // true: the hull of the vertices (any body); false: the triangles
                            // themselves (static or kinematic bodies only)
    glm::vec3 scale{1.0f};  // applied to every vertex; each component non-zero
};

// A grid of heights whose first sample sits at the collider's origin, rows running along +z and
// samples within a row along +x.
struct HeightfieldShape {
    int samplesX = 2;            // samples per row, >= 2
    int samplesZ = 2;            // rows, >= 2
    glm::vec2 spacing{1.0f};     // m, distance between neighbouring samples along x and z; > 0
    std::vector<float> heights;  // m, samplesX * samplesZ values, row by row
};

using ColliderShape =
    std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape, HeightfieldShape>;

// What is wrong with the shape's data, in words; empty when it can be built. A mesh shape with
// a null mesh is valid (it builds no shape).
std::string describeShapeProblem(const ColliderShape& shape);

}  // namespace gw
