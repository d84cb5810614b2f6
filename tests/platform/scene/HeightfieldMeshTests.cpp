// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/HeightfieldMesh.h"

#include <gtest/gtest.h>

#include "platform/core/MeshPrimitives.h"

namespace gw::test {
namespace {

// Checks how a grid of height samples becomes a mesh: vertex layout, facing, smooth normals,
// heights between samples and the messages for bad fields. Most inputs are tilted planes from one
// helper, because the true normal of a plane is known at every vertex. A second helper derives a
// face normal from the order of a triangle's three indices, so swapping two of them would flip its
// sign and show up as wrong facing.
glm::vec3 faceNormal(const Mesh& mesh, std::size_t triangle) {
    const glm::vec3 a = mesh.vertices[mesh.triangles[triangle * 3]];
    const glm::vec3 b = mesh.vertices[mesh.triangles[triangle * 3 + 1]];
    const glm::vec3 c = mesh.vertices[mesh.triangles[triangle * 3 + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

// 4 x 3 samples, 2 m apart along x and 1 m along z.
HeightfieldShape field(float riseAlongX, float riseAlongZ) {
    HeightfieldShape f{4, 3, {2.0f, 1.0f}, {}};
    // Rows of z outside and x inside put sample (ix, iz) at index iz * 4 + ix. The rises are per
    // metre: a rise of 0.5 along x lifts the last column, ix 3, to 0.5 * 3 * 2 = 3 m.
    for (int iz = 0; iz < f.samplesZ; ++iz) {
        for (int ix = 0; ix < f.samplesX; ++ix)
            f.heights.push_back(riseAlongX * float(ix) * 2.0f + riseAlongZ * float(iz));
    }
    return f;
}

TEST(HeightfieldMeshTest, SamplesBecomeAGridOfVerticesFromTheOrigin) {
    const HeightfieldShape f = field(0.5f, 0.0f);
    const Mesh mesh = HeightfieldMesh::build(f);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.normals.size(), 12u);
    EXPECT_EQ(mesh.uvs.size(), 12u);
    // 4 x 3 samples enclose 3 x 2 cells, each cut into two triangles of three indices: 36 in all.
    EXPECT_EQ(mesh.triangles.size(), 3u * 2u * 6u);
    EXPECT_EQ(mesh.vertices[0], glm::vec3(0.0f));
    EXPECT_EQ(mesh.vertices[2 * 4 + 3], glm::vec3(6.0f, 3.0f, 2.0f)) << "row by row, x within";
    EXPECT_EQ(mesh.uvs[2 * 4 + 3], glm::vec2(1.0f));

    // Same facing as the flat grids every other mesh pass already draws.
    const glm::vec3 plane = faceNormal(MeshPrimitives::planeGrid({1.0f, 1.0f}, 1, 1), 0);
    const Mesh flat = HeightfieldMesh::build(field(0.0f, 0.0f));
    for (std::size_t t = 0; t < flat.triangles.size() / 3; ++t)
        EXPECT_EQ(faceNormal(flat, t), plane) << "triangle " << t;
}

TEST(HeightfieldMeshTest, NormalsTiltAwayFromTheUphillSide) {
    struct Case {
        const char* name;
        float riseX;
        float riseZ;
        glm::vec3 normal;
    };
    // A plane with rises rx and rz has the normal (-rx, 1, -rz), normalized, so falling along +z
    // by 0.5 leans it towards +z.
    const Case cases[] = {
        {"flat", 0.0f, 0.0f, {0.0f, 1.0f, 0.0f}},
        {"rising along +x", 1.0f, 0.0f, glm::normalize(glm::vec3(-1.0f, 1.0f, 0.0f))},
        {"falling along +z", 0.0f, -0.5f, glm::normalize(glm::vec3(0.0f, 1.0f, 0.5f))},
    };
    for (const Case& c : cases) {
        const Mesh mesh = HeightfieldMesh::build(field(c.riseX, c.riseZ));
        // Vertex 0 and vertex 11 are opposite corners with neighbours on two sides only; vertex 5
        // is inside the grid.
        for (std::size_t i : {std::size_t{0}, std::size_t{5}, std::size_t{11}}) {
            EXPECT_NEAR(glm::distance(mesh.normals[i], c.normal), 0.0f, 1e-5f)
                << c.name << ", vertex " << i << " (borders too)";
        }
        EXPECT_NEAR(glm::distance(faceNormal(mesh, 0), c.normal), 0.0f, 1e-5f)
            << c.name << ": smooth normals agree with the faces on a plane";
    }
}

TEST(HeightfieldMeshTest, HeightAtFollowsTheTrianglesAndClampsAtTheEdges) {
    // One cell with a single raised far corner: the diagonal runs through it.
    const HeightfieldShape f{2, 2, {2.0f, 2.0f}, {0.0f, 0.0f, 0.0f, 4.0f}};
    struct Case {
        glm::vec2 at;
        float height;
    };
    // At (1.5, 0.5) the triangle under the diagonal gives 4 * 0.25 = 1, where bilinear blending
    // would give 0.75. The point (-3, 2) clamps to the corner (0, 2), which is not raised.
    const Case cases[] = {
        {{0.0f, 0.0f}, 0.0f}, {{2.0f, 2.0f}, 4.0f}, {{1.0f, 1.0f}, 2.0f},  {{1.5f, 0.5f}, 1.0f},
        {{0.5f, 1.5f}, 1.0f}, {{9.0f, 9.0f}, 4.0f}, {{-3.0f, 2.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(HeightfieldMesh::heightAt(f, c.at), c.height, 1e-5f)
            << "at " << c.at.x << ", " << c.at.y;
    }
}

TEST(HeightfieldMeshTest, ProblemsNameTheFieldAtFault) {
    struct Case {
        HeightfieldShape field;
        const char* names;
    };
    const Case cases[] = {
        {{3, 2, {1.0f, 1.0f}, {0, 0, 0, 0, 0}},
         "heights has 5 values but samplesX * samplesZ is 6"},
        {{1, 4, {1.0f, 1.0f}, {0, 0, 0, 0}}, "samplesX"},
        {{2, 2, {0.0f, 1.0f}, {0, 0, 0, 0}}, "spacing"},
        {{2, 2, {1.0f, 1.0f}, {}}, "heights has 0 values"},
    };
    for (const Case& c : cases)
        EXPECT_NE(HeightfieldMesh::problem(c.field).find(c.names), std::string::npos)
            << HeightfieldMesh::problem(c.field);
    // An empty string means the field has no problem.
    EXPECT_EQ(HeightfieldMesh::problem(field(1.0f, 1.0f)), "");
}

}  // namespace
}  // namespace gw::test
