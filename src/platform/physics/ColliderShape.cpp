// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/ColliderShape.h"

#include <cmath>

#include "platform/core/Mesh.h"

namespace gw {
namespace {

// Checks a shape's data before it is built, with one problemOf() for each shape type;
// describeShapeProblem() picks the one matching what the variant holds. Each returns the first
// problem it meets, or an empty string when there is none, and Collider::onEnable() relies on that
// to replace a bad shape with an empty one. Sizes that must be above zero go through
// positiveFinite(), which also turns away NaN and infinity.
bool positiveFinite(float v) {
    return std::isfinite(v) && v > 0.0f;
}

std::string problemOf(const BoxShape& box) {
    if (!positiveFinite(box.size.x) || !positiveFinite(box.size.y) || !positiveFinite(box.size.z)) {
        return "box size must be positive on every axis";
    }
    return {};
}

std::string problemOf(const SphereShape& sphere) {
    return positiveFinite(sphere.radius) ? std::string() : "sphere radius must be positive";
}

std::string problemOf(const CapsuleShape& capsule) {
    if (!positiveFinite(capsule.radius))
        return "capsule radius must be positive";
    // Unlike the radius, the height may be 0 or less than the two caps need: with radius 0.5, a
    // height of 0.8 is accepted.
    if (!std::isfinite(capsule.height) || capsule.height < 0.0f) {
        return "capsule height must not be negative";
    }
    return {};
}

std::string problemOf(const MeshShape& shape) {
    // Must come before the mesh is read; onEnable() depends on this case being valid.
    if (!shape.mesh)
        return {};
    const Mesh& mesh = *shape.mesh;
    // Only zero is refused, as it flattens the mesh; a negative scale mirrors it.
    if (shape.scale.x == 0.0f || shape.scale.y == 0.0f || shape.scale.z == 0.0f) {
        return "mesh scale must not be zero on any axis";
    }
    if (mesh.vertices.empty())
        return "mesh has no vertices";
    for (const glm::vec3& v : mesh.vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            return "mesh has a vertex that is not a finite number";
        }
    }
    // A hull is made from the vertices alone, so the triangle indices go unchecked. Four points
    // are the fewest that can enclose a volume.
    if (shape.convex) {
        return mesh.vertices.size() >= 4 ? std::string() : "convex mesh needs at least 4 vertices";
    }
    if (mesh.triangles.size() < 3 || mesh.triangles.size() % 3 != 0) {
        return "mesh needs whole triangles (a multiple of 3 indices, at least one triangle)";
    }
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
        // With 8 vertices the last usable index is 7.
        if (mesh.triangles[i] >= mesh.vertices.size()) {
            return "mesh triangle index " + std::to_string(i) + " points past the " +
                   std::to_string(mesh.vertices.size()) + " vertices";
        }
    }
    return {};
}

std::string problemOf(const HeightfieldShape& field) {
    if (field.samplesX < 2 || field.samplesZ < 2) {
        return "heightfield needs at least 2 x 2 samples";
    }
    if (!positiveFinite(field.spacing.x) || !positiveFinite(field.spacing.y)) {
        return "heightfield spacing must be positive";
    }
    // Widened before multiplying: 50000 x 50000 samples is 2.5 billion, more than a 32-bit int
    // holds. The check for at least 2 has already ruled out negative counts.
    const std::size_t expected =
        static_cast<std::size_t>(field.samplesX) * static_cast<std::size_t>(field.samplesZ);
    if (field.heights.size() != expected) {
        return "heightfield has " + std::to_string(field.heights.size()) + " heights, expected " +
               std::to_string(expected) + " (" + std::to_string(field.samplesX) + " x " +
               std::to_string(field.samplesZ) + ")";
    }
    for (float h : field.heights) {
        if (!std::isfinite(h))
            return "heightfield has a height that is not a finite number";
    }
    return {};
}

}  // namespace

std::string describeShapeProblem(const ColliderShape& shape) {
    // A shape type added to the variant needs its own problemOf() for this to compile.
    return std::visit([](const auto& s) { return problemOf(s); }, shape);
}

}  // namespace gw
