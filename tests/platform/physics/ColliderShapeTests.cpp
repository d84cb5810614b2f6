// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/ColliderShape.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Mesh.h"

namespace gw {
namespace {

// Checks describeShapeProblem, which looks at a ColliderShape and returns an empty string when it
// is usable or a readable reason when it is not. One test runs through good shapes and the other
// through bad ones, each with words its reason must contain. The small meshes built here are the
// raw material: copies of the triangle are damaged in one way each. Mesh shapes refer to their
// mesh by pointer, so the meshes are locals that outlive the shape tables.
Mesh triangle() {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    mesh.triangles = {0, 1, 2};
    return mesh;
}

// Four vertices with four faces: the smallest mesh that passes the convex check, which the flat
// triangle fails.
Mesh tetrahedron() {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    mesh.triangles = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    return mesh;
}

TEST(ColliderShape, GoodShapesHaveNoProblem) {
    const Mesh tri = triangle();
    const Mesh tetra = tetrahedron();
    // A mesh shape without a mesh counts as good, since a collider may exist before it is given
    // one. The heightfield has 2 x 3 samples and therefore 6 heights.
    const ColliderShape shapes[] = {
        BoxShape{{1, 2, 3}},
        SphereShape{0.1f},
        CapsuleShape{0.5f, 0.2f, CapsuleAxis::Z},
        MeshShape{&tri, false, glm::vec3(2.0f)},
        MeshShape{&tetra, true, glm::vec3(1.0f)},
        MeshShape{nullptr, false, glm::vec3(1.0f)},
        HeightfieldShape{2, 3, {1.0f, 2.0f}, {0, 0, 0, 1, 1, 1}},
    };
    for (const ColliderShape& shape : shapes)
        EXPECT_EQ(describeShapeProblem(shape), "");
}

TEST(ColliderShape, BadShapesSayWhatIsWrong) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Mesh outOfRange = triangle();
    // Index 7 stands at place 2 of the list, and just vertices 0 to 2 exist, which is what the
    // expected message spells out.
    outOfRange.triangles = {0, 1, 7};
    Mesh partial = triangle();
    partial.triangles = {0, 1};
    Mesh notFinite = triangle();
    // A single bad coordinate is enough to make the whole mesh unusable.
    notFinite.vertices[1].y = nan;
    const Mesh tri = triangle();

    struct Case {
        ColliderShape shape;
        const char* reasonPart;
    };
    // Each shape has one thing wrong with it, so the reason cannot come from another check. NaN is
    // tried as well as zero and negative sizes because it fails every ordered comparison: a test
    // for size <= 0 would let it through.
    const Case cases[] = {
        // shape                                                  words the reason contains
        {BoxShape{{1, 0, 1}}, "box size"},
        {BoxShape{{1, nan, 1}}, "box size"},
        {SphereShape{-1.0f}, "sphere radius"},
        {CapsuleShape{0.0f, 1.0f, CapsuleAxis::Y}, "capsule radius"},
        {CapsuleShape{0.5f, -1.0f, CapsuleAxis::Y}, "capsule height"},
        {MeshShape{&outOfRange, false, glm::vec3(1.0f)}, "index 2 points past the 3 vertices"},
        {MeshShape{&partial, false, glm::vec3(1.0f)}, "whole triangles"},
        {MeshShape{&notFinite, false, glm::vec3(1.0f)}, "not a finite number"},
        {MeshShape{&tri, true, glm::vec3(1.0f)}, "at least 4 vertices"},
        {MeshShape{&tri, false, glm::vec3(1, 0, 1)}, "scale"},
        {HeightfieldShape{1, 3, {1, 1}, {0, 0, 0}}, "at least 2 x 2"},
        {HeightfieldShape{2, 2, {1, 0}, {0, 0, 0, 0}}, "spacing"},
        {HeightfieldShape{2, 3, {1, 1}, {0, 0, 0, 0}}, "has 4 heights, expected 6 (2 x 3)"},
        {HeightfieldShape{2, 2, {1, 1}, {0, nan, 0, 0}}, "not a finite number"},
    };
    for (const Case& c : cases) {
        const std::string problem = describeShapeProblem(c.shape);
        // Looks for a part of the reason, so the wording around it can change without breaking the
        // test.
        EXPECT_NE(problem.find(c.reasonPart), std::string::npos)
            << "expected \"" << c.reasonPart << "\" in \"" << problem << "\"";
    }
}

}  // namespace
}  // namespace gw
