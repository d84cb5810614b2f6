// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/impact/MeshDent.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/MeshPrimitives.h"

namespace gw {
namespace {

float longestEdge(const Mesh& mesh, const glm::vec3& scale) {
    float longest = 0.0f;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const glm::vec3 a = mesh.vertices[mesh.triangles[t + e]] * scale;
            const glm::vec3 b = mesh.vertices[mesh.triangles[t + (e + 1) % 3]] * scale;
            longest = std::max(longest, glm::distance(a, b));
        }
    }
    return longest;
}

// Sum of the triangles' area vectors: zero for a closed mesh, the face's area along its
// outward normal for an open one; it changes sign if any winding turns over.
glm::vec3 areaVector(const Mesh& mesh) {
    glm::vec3 sum(0.0f);
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const glm::vec3& a = mesh.vertices[mesh.triangles[t]];
        sum += glm::cross(mesh.vertices[mesh.triangles[t + 1]] - a,
                          mesh.vertices[mesh.triangles[t + 2]] - a) *
               0.5f;
    }
    return sum;
}

TEST(SubdivideMesh, SplitsEveryEdgeToTheCellSizeKeepingShapeWindingAndAttributes) {
    const Mesh plane = MeshPrimitives::planeGrid({4.0f, 4.0f}, 1, 1);
    for (const glm::vec3 scale : {glm::vec3(1.0f), glm::vec3(2.0f, 1.0f, 0.5f)}) {
        const Mesh fine = subdivideMesh(plane, scale, 0.5f, 100000);
        EXPECT_LE(longestEdge(fine, scale), 0.5f + 1e-4f) << "scale " << scale.x;
        const glm::vec3 before = areaVector(plane);
        const glm::vec3 after = areaVector(fine);
        EXPECT_NEAR(after.y, before.y, 1e-3f) << "same area, same side up";
        ASSERT_EQ(fine.uvs.size(), fine.vertices.size());
        ASSERT_EQ(fine.normals.size(), fine.vertices.size());
        for (std::size_t i = 0; i < fine.vertices.size(); ++i) {
            // The plane's texture runs corner to corner with its position.
            EXPECT_NEAR(fine.uvs[i].x, fine.vertices[i].x / 4.0f + 0.5f, 1e-4f);
            EXPECT_NEAR(fine.normals[i].y, 1.0f, 1e-5f);
        }
    }
    const Mesh closed =
        subdivideMesh(MeshPrimitives::box({2, 3, 4}), glm::vec3(1.0f), 0.7f, 100000);
    EXPECT_LT(glm::length(areaVector(closed)), 1e-3f) << "a box stays closed";
}

TEST(SubdivideMesh, GrowsItsCellsToKeepWithinTheVertexBudget) {
    const Mesh box = MeshPrimitives::box({10, 10, 10});
    const Mesh fine = subdivideMesh(box, glm::vec3(1.0f), 0.1f, 3000);
    EXPECT_LE(fine.vertices.size(), 3000u);
    EXPECT_GT(fine.vertices.size(), 500u) << "still split, only coarser";
}

// A flat sheet of vertices 0.1 m apart in X on the plane y = 0, pressed downward at x = 0.
struct Sheet {
    std::vector<glm::vec3> rest;
    std::vector<glm::vec3> now;
    Sheet() {
        for (int i = -20; i <= 20; ++i)
            rest.emplace_back(0.1f * static_cast<float>(i), 0.0f, 0.0f);
        now = rest;
    }
    float depthAt(float x) const {
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (std::abs(rest[i].x - x) < 1e-4f)
                return -now[i].y;
        }
        return NAN;
    }
};

TEST(PressDent, ShapesFallOffWithDistanceAndNothingMovesOutsideTheReach) {
    struct Case {
        ImpactShape shape;
        float x;      // m from the contact
        float depth;  // m the vertex sinks for a 0.2 m press of radius 1
    };
    const Case cases[] = {
        {ImpactShape::Round, 0.0f, 0.2f},
        {ImpactShape::Round, 0.6f, 0.2f * 0.8f},  // sqrt(1 - 0.36)
        {ImpactShape::Round, 1.0f, 0.0f},
        {ImpactShape::Round, 1.5f, 0.0f},
        {ImpactShape::Flat, 0.0f, 0.2f},
        {ImpactShape::Flat, 0.4f, 0.2f},                    // level over the inner half
        {ImpactShape::Flat, 0.8f, 0.2f * (1.0f - 0.648f)},  // smoothstep at 0.6 of the edge
        {ImpactShape::Flat, 1.2f, 0.0f},
    };
    for (const Case& c : cases) {
        Sheet s;
        pressDent(s.now, s.rest, glm::vec3(1.0f), {0, 0, 0}, {0, -1, 0}, 0.2f,
                  DentShape{c.shape, ImpactType::Dent, 1.0f, 1.0f});
        EXPECT_NEAR(s.depthAt(c.x), c.depth, 1e-4f)
            << (c.shape == ImpactShape::Round ? "round" : "flat") << " at " << c.x;
    }
}

TEST(PressDent, RepeatedHitsStopAtTheLargestOffsetAndScaleCountsInMetres) {
    Sheet s;
    const DentShape shape{ImpactShape::Round, ImpactType::Dent, 1.0f, 0.5f};
    for (int hit = 0; hit < 10; ++hit)
        pressDent(s.now, s.rest, glm::vec3(1.0f), {0, 0, 0}, {0, -1, 0}, 0.2f, shape);
    EXPECT_NEAR(s.depthAt(0.0f), 0.5f, 1e-4f) << "capped, not 2 m deep";

    // A node scaled 2x in X: mesh units are half metres, so the 1 m reach covers 0.5 units.
    Sheet scaled;
    pressDent(scaled.now, scaled.rest, glm::vec3(2.0f, 1.0f, 1.0f), {0, 0, 0}, {0, -1, 0}, 0.2f,
              shape);
    EXPECT_GT(scaled.depthAt(0.4f), 0.0f);
    EXPECT_EQ(scaled.depthAt(0.6f), 0.0f);
}

TEST(PressDent, FractureIsUnevenButCoincidingVerticesMoveAlike) {
    std::vector<glm::vec3> rest;
    for (int i = 0; i < 50; ++i) {
        const float a = 0.12f * static_cast<float>(i);
        const glm::vec3 p(0.3f * std::cos(a), 0.0f, 0.3f * std::sin(a));
        rest.push_back(p);
        rest.push_back(p);  // the same place on the next face
    }
    std::vector<glm::vec3> now = rest;
    pressDent(now, rest, glm::vec3(1.0f), {0, 0, 0}, {0, -1, 0}, 0.2f,
              DentShape{ImpactShape::Round, ImpactType::Fracture, 1.0f, 1.0f});
    float least = 1.0f, most = 0.0f;
    for (std::size_t i = 0; i < now.size(); i += 2) {
        EXPECT_EQ(now[i], now[i + 1]) << "the seam stays closed";
        least = std::min(least, -now[i].y);
        most = std::max(most, -now[i].y);
    }
    EXPECT_GT(most - least, 0.05f) << "jagged: same distance, different depths";
}

}  // namespace
}  // namespace gw
