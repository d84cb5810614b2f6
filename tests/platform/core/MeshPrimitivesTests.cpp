// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/core/MeshPrimitives.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace gw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Shape {
    std::string name;
    std::function<Mesh()> build;
    float volume;     // expected enclosed volume (m^3)
    float tolerance;  // relative
};

// The shapes as built with their default segment counts, with volumes of the faceted solids
// where the facets make a difference a test should see.
std::vector<Shape> closedShapes() {
    const float n = 24.0f;
    const float prism = 0.5f * n * std::sin(2.0f * kPi / n);  // polygon area / r^2
    return {
        // name, mesh, volume, relative tolerance
        {"box",
         [] {
             return MeshPrimitives::box({2.0f, 3.0f, 4.0f});
         },
         24.0f, 1e-5f},
        {"box with negative size",
         [] {
             return MeshPrimitives::box({-2.0f, 3.0f, -4.0f});
         },
         24.0f, 1e-5f},
        {"cylinder", [] { return MeshPrimitives::cylinder(0.5f, 2.0f); }, prism * 0.25f * 2.0f,
         1e-4f},
        {"three-sided cylinder", [] { return MeshPrimitives::cylinder(1.0f, 1.0f, 1); },
         0.5f * 3.0f * std::sin(2.0f * kPi / 3.0f), 1e-4f},
        {"sphere", [] { return MeshPrimitives::sphere(1.5f); }, 4.0f / 3.0f * kPi * 3.375f, 0.03f},
        {"capsule", [] { return MeshPrimitives::capsule(0.5f, 3.0f); },
         kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f, 0.03f},
        {"capsule shorter than its caps", [] { return MeshPrimitives::capsule(0.5f, 0.2f); },
         4.0f / 3.0f * kPi * 0.125f, 0.03f},
    };
}

// Divergence theorem: positive only when the triangles face outward.
float signedVolume(const Mesh& mesh) {
    double volume = 0.0;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::dvec3 a = mesh.vertices[mesh.triangles[t]];
        const glm::dvec3 b = mesh.vertices[mesh.triangles[t + 1]];
        const glm::dvec3 c = mesh.vertices[mesh.triangles[t + 2]];
        // Clockwise front faces in left-handed space: (b - a) x (c - a) points out.
        volume += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
    }
    return static_cast<float>(volume);
}

// Each edge, by vertex position, must be used once in each direction: no holes, and every
// neighbour wound the same way.
void expectClosedAndConsistent(const Mesh& mesh) {
    const auto key = [](const glm::vec3& p) {
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                               std::lround(p.z * 1e4f));
    };
    std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const auto from = key(mesh.vertices[mesh.triangles[t + e]]);
            const auto to = key(mesh.vertices[mesh.triangles[t + (e + 1) % 3]]);
            ASSERT_NE(from, to) << "degenerate triangle " << t / 3;
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        ASSERT_EQ(count, 1) << "edge used twice in one direction";
        ASSERT_TRUE(reverse != edges.end() && reverse->second == 1) << "open or flipped edge";
    }
}

void expectWellFormed(const Mesh& mesh) {
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
    for (std::uint32_t index : mesh.triangles)
        ASSERT_LT(index, mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-5f);
        EXPECT_GE(mesh.uvs[i].x, 0.0f);
        EXPECT_LE(mesh.uvs[i].x, 1.0f);
        EXPECT_GE(mesh.uvs[i].y, 0.0f);
        EXPECT_LE(mesh.uvs[i].y, 1.0f);
    }
    // The winding agrees with the normals the vertices carry.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::vec3& a = mesh.vertices[mesh.triangles[t]];
        const glm::vec3 face = glm::cross(mesh.vertices[mesh.triangles[t + 1]] - a,
                                          mesh.vertices[mesh.triangles[t + 2]] - a);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(glm::dot(face, mesh.normals[mesh.triangles[t + k]]), 0.0f)
                << "triangle " << t / 3 << " is wound against its normals";
        }
    }
}

TEST(MeshPrimitivesTest, ClosedShapesFaceOutwardWithConsistentWinding) {
    for (const Shape& shape : closedShapes()) {
        SCOPED_TRACE(shape.name);
        const Mesh mesh = shape.build();
        expectWellFormed(mesh);
        expectClosedAndConsistent(mesh);
        EXPECT_NEAR(signedVolume(mesh), shape.volume, shape.volume * shape.tolerance);
    }
}

TEST(MeshPrimitivesTest, NormalsOfConvexShapesPointAwayFromTheCentre) {
    for (const Shape& shape : closedShapes()) {
        SCOPED_TRACE(shape.name);
        const Mesh mesh = shape.build();
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            // Pole and cap-centre vertices sit on the axis; their normal is along it.
            EXPECT_GE(glm::dot(mesh.normals[i], mesh.vertices[i]), 0.0f) << "vertex " << i;
        }
    }
}

TEST(MeshPrimitivesTest, BoxFacesAreFlatAndSpanTheSize) {
    const Mesh box = MeshPrimitives::box({2.0f, 4.0f, 6.0f});
    EXPECT_EQ(box.vertices.size(), 24u);
    EXPECT_EQ(box.triangles.size(), 36u);
    EXPECT_EQ(box.boundsMin(), glm::vec3(-1.0f, -2.0f, -3.0f));
    EXPECT_EQ(box.boundsMax(), glm::vec3(1.0f, 2.0f, 3.0f));
    for (std::size_t i = 0; i < box.vertices.size(); ++i) {
        const glm::vec3& n = box.normals[i];
        // A flat face's normal is one axis, and its vertices lie on that side's plane.
        EXPECT_FLOAT_EQ(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1.0f);
        EXPECT_FLOAT_EQ(glm::dot(box.vertices[i], n), glm::dot(glm::vec3(1, 2, 3), glm::abs(n)));
    }
}

TEST(MeshPrimitivesTest, PlaneGridLaysOutVerticesRowByRow) {
    const Mesh grid = MeshPrimitives::planeGrid({10.0f, 4.0f}, 5, 2);
    expectWellFormed(grid);
    ASSERT_EQ(grid.vertices.size(), 6u * 3u);
    EXPECT_EQ(grid.triangles.size(), 5u * 2u * 6u);
    // vertex (ix, iz) is at index iz * (cellsX + 1) + ix, from -X/-Z to +X/+Z
    EXPECT_EQ(grid.vertices[0], glm::vec3(-5.0f, 0.0f, -2.0f));
    EXPECT_EQ(grid.vertices[1], glm::vec3(-3.0f, 0.0f, -2.0f));
    EXPECT_EQ(grid.vertices[6], glm::vec3(-5.0f, 0.0f, 0.0f));
    EXPECT_EQ(grid.vertices[17], glm::vec3(5.0f, 0.0f, 2.0f));
    EXPECT_EQ(grid.uvs[17], glm::vec2(1.0f, 1.0f));
    for (const glm::vec3& n : grid.normals)
        EXPECT_EQ(n, glm::vec3(0.0f, 1.0f, 0.0f));
}

TEST(MeshPrimitivesTest, TooFewDivisionsAreRaisedToTheSmallestShape) {
    // name, mesh, vertices, triangles
    const std::vector<std::tuple<std::string, Mesh, std::size_t, std::size_t>> cases = {
        {"grid of no cells", MeshPrimitives::planeGrid({1.0f, 1.0f}, 0, -3), 4, 2},
        {"cylinder of one segment", MeshPrimitives::cylinder(1.0f, 1.0f, 1), 2 * 4 + 2 * 5, 12},
        {"sphere of one ring", MeshPrimitives::sphere(1.0f, 3, 1), 3 * 4, 6},
    };
    for (const auto& [name, mesh, vertices, triangles] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(mesh.vertices.size(), vertices);
        EXPECT_EQ(mesh.triangles.size(), triangles * 3);
    }
}

}  // namespace
}  // namespace gw
