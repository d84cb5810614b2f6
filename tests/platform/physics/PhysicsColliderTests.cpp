// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/PhysicsCollider.h"

#include <memory>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/BulletShape.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace gw {
namespace {

using test::key;
using test::run;

// Height of whatever a ray straight down at (x, z) hits first, or NaN.
float groundHeight(const PhysicsWorld& world, float x, float z) {
    // The ray starts at y = 100 and sees only what lies below that. A miss gives NaN, which fails
    // EXPECT_NEAR, so it cannot pass for a height.
    const auto hit = world.raycast(Ray{{x, 100, z}, {0, -1, 0}});
    return hit ? hit->point.y : std::numeric_limits<float>::quiet_NaN();
}

// A 16 x 16 m ground mesh of 17 x 17 vertices, static, like a deformable patch of soil.
class MeshColliderTest : public ::testing::Test {
protected:
    // Lowers a block of vertices, both ends included; a negative depth raises it. Vertices are
    // stored row by row along x, and the 17 ties this to the fixture's first mesh. Only the mesh
    // data changes: the collider must still be given it through updateMesh or setShape.
    void sink(int fromX, int toX, int fromZ, int toZ, float depth) {
        for (int z = fromZ; z <= toZ; ++z) {
            for (int x = fromX; x <= toX; ++x)
                mesh.vertices[static_cast<std::size_t>(z * 17 + x)].y -= depth;
        }
    }

    // The order matters: soil needs the world, and its settings point at mesh, so both must exist
    // before it.
    PhysicsWorld world;
    Mesh mesh = test::gridMesh(16, 1.0f);
    PhysicsCollider soil{world,
                         ColliderSettings{.shape = MeshShape{&mesh}, .userKey = key("soil")}};
};

TEST_F(MeshColliderTest, EditedVerticesAreRefittedAndRaysFindTheNewSurface) {
    EXPECT_NEAR(groundHeight(world, 8, 8), 0.0f, 1e-4f);
    sink(6, 10, 6, 10, 0.8f);
    ASSERT_TRUE(soil.updateMesh(mesh));
    EXPECT_NEAR(groundHeight(world, 8, 8), -0.8f, 1e-3f) << "inside the sunk patch";
    EXPECT_NEAR(groundHeight(world, 2, 2), 0.0f, 1e-3f) << "outside it";

    // From -0.8, raising by 1.8 brings the patch to 1.0.
    sink(6, 10, 6, 10, -1.8f);  // now a mound 1 m high
    ASSERT_TRUE(soil.updateMesh(mesh));
    EXPECT_NEAR(groundHeight(world, 8, 8), 1.0f, 1e-3f) << "above the mesh's first bounds";
}

TEST_F(MeshColliderTest, RefitServesSameTrianglesWithinBoundsOnly) {
    // Works on the shape directly, because the collider hides a refused refit by building a new
    // shape.
    std::unique_ptr<BulletShape> shape = BulletShape::build(MeshShape{&mesh});
    Mesh edited = mesh;
    // Index 40 is row 2, column 6. A drop of 2 m still fits, so the bounds reach beyond the flat
    // mesh.
    edited.vertices[40].y = -2.0f;
    EXPECT_TRUE(shape->refit(edited));
    edited.vertices[41].y = -500.0f;
    EXPECT_FALSE(shape->refit(edited)) << "far outside the tree's bounds";
    EXPECT_FALSE(shape->refit(test::gridMesh(8, 2.0f))) << "other triangles";
    EXPECT_FALSE(BulletShape::build(BoxShape{})->refit(mesh)) << "not a triangle mesh";
}

TEST_F(MeshColliderTest, MeshChangingSizeOrFarOutOfBoundsIsRebuilt) {
    // Row 8, column 8 is the vertex right under the ray. The drop is too deep for a refit, yet
    // updateMesh must still succeed.
    mesh.vertices[8 * 17 + 8].y = -60.0f;
    ASSERT_TRUE(soil.updateMesh(mesh));
    EXPECT_NEAR(groundHeight(world, 8, 8), -60.0f, 1e-2f);

    // The new grid replaces the old one in the same object, so an unchanged mesh address says
    // nothing about the size of its contents.
    mesh = test::gridMesh(32, 1.0f);
    ASSERT_TRUE(soil.updateMesh(mesh));
    EXPECT_NEAR(groundHeight(world, 30, 30), 0.0f, 1e-3f) << "the bigger mesh reaches further";
}

TEST_F(MeshColliderTest, MeshSetToNoneThenToANewMeshIsBuiltFromTheNewShape) {
    // The way ground deformation hands its edited mesh back: none first, then the mesh.
    ASSERT_TRUE(soil.setShape(MeshShape{nullptr}));
    // A null mesh is accepted as having no shape, not refused as bad data, and rays then pass
    // through.
    EXPECT_FALSE(soil.hasShape());
    EXPECT_TRUE(std::isnan(groundHeight(world, 8, 8)));
    // The mesh is edited while the collider has no shape, so the next setShape must read the
    // vertices as they are now. Reusing the earlier surface as it was would give 0 here.
    sink(6, 10, 6, 10, 0.5f);
    ASSERT_TRUE(soil.setShape(MeshShape{&mesh}));
    EXPECT_NEAR(groundHeight(world, 8, 8), -0.5f, 1e-3f) << "same triangles, moved vertices";
    EXPECT_NEAR(groundHeight(world, 1, 1), 0.0f, 1e-3f);

    ASSERT_TRUE(soil.setShape(MeshShape{nullptr}));
    // This grid ends at 4 m, so the later miss at (8, 8) proves that nothing of the 16 m mesh
    // remains.
    Mesh raised = test::gridMesh(4, 1.0f);
    for (glm::vec3& v : raised.vertices)
        v.y = 3.0f;
    ASSERT_TRUE(soil.setShape(MeshShape{&raised}));
    EXPECT_NEAR(groundHeight(world, 2, 2), 3.0f, 1e-3f) << "a different mesh altogether";
    EXPECT_TRUE(std::isnan(groundHeight(world, 8, 8))) << "the old shape is gone";
}

// A dent under a resting box, handed to the collider either way; the box must drop into it,
// not rest on contacts left over from the flat surface, and the tree above the edited patch
// must take in the lower triangles.
TEST(MeshColliderEdits, BodyRestingOnTheMeshFallsIntoADentMadeUnderIt) {
    struct Case {
        const char* way;
        // A plain function pointer is enough because the lambdas capture nothing. They return
        // void, as ASSERT_TRUE requires, and a failed assertion leaves only the lambda, not the
        // whole test.
        void (*hand)(PhysicsCollider& soil, const Mesh& mesh);
    };
    const Case cases[] = {
        {"updated",
         [](PhysicsCollider& soil, const Mesh& mesh) { ASSERT_TRUE(soil.updateMesh(mesh)); }},
        {"none, then the mesh",
         [](PhysicsCollider& soil, const Mesh& mesh) {
             ASSERT_TRUE(soil.setShape(MeshShape{nullptr}));
             ASSERT_TRUE(soil.setShape(MeshShape{&mesh}));
         }},
    };
    for (const Case& c : cases) {
        // The larger grid has 65 x 65 vertices against 17 x 17, so its tree has more levels above
        // the same small patch.
        for (int size : {16, 64}) {
            PhysicsWorld world;
            Mesh mesh = test::gridMesh(size, 1.0f);
            PhysicsCollider soil(world, ColliderSettings{.shape = MeshShape{&mesh}});
            const float middle = static_cast<float>(size / 2);
            // Starts with its underside already on the surface, at the middle of the grid.
            PhysicsBody body(world, BodySettings{.position = {middle, 0.5f, middle}});
            PhysicsCollider box(world,
                                ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &body});
            run(world, 4.0f);
            // The dent must be made under a sleeping body: nothing else touches the box, so the
            // edit itself has to wake it.
            ASSERT_TRUE(body.isSleeping());

            // Lowers 9 x 9 vertices, which leaves a flat floor 8 m wide, so the 1 m box lands
            // clear of the slopes.
            for (int z = size / 2 - 4; z <= size / 2 + 4; ++z) {
                for (int x = size / 2 - 4; x <= size / 2 + 4; ++x)
                    mesh.vertices[static_cast<std::size_t>(z * (size + 1) + x)].y -= 1.0f;
            }
            c.hand(soil, mesh);
            run(world, 2.0f);
            // The floor is now at -1, and half the box height above it is -0.5.
            EXPECT_NEAR(body.position().y, -0.5f, 0.03f) << c.way << ", " << size << " x " << size;
        }
    }
}

TEST_F(MeshColliderTest, BadMeshDataIsRefusedAndTheOldShapeKept) {
    Mesh broken = mesh;
    // The mesh has 17 x 17 = 289 vertices, so index 9999 refers to none of them.
    broken.triangles.back() = 9999;
    std::string problem;
    EXPECT_FALSE(soil.updateMesh(broken, &problem));
    EXPECT_NE(problem.find("points past"), std::string::npos) << problem;
    // Still finding the flat surface shows that the refused mesh did not replace the working
    // shape.
    EXPECT_NEAR(groundHeight(world, 8, 8), 0.0f, 1e-4f);

    // Built without a mesh shape, so there is nothing for updateMesh to edit.
    PhysicsCollider box(world, ColliderSettings{.position = {50, 0, 0}});
    EXPECT_FALSE(box.updateMesh(mesh, &problem));
    EXPECT_EQ(problem, "collider was not built from a mesh");
}

TEST_F(MeshColliderTest, BoxDroppedOnTheMeshRestsOnIt) {
    // Falls from 3 m onto the flat mesh, so contact has to be found by a moving body and not only
    // by rays.
    PhysicsBody body(world, BodySettings{.position = {8, 3, 8}});
    PhysicsCollider box(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &body});
    run(world, 3.0f);
    EXPECT_NEAR(body.position().y, 0.5f, 0.03f);
}

TEST(ShapeColliders, RaysMeetEachShapeWhereItsSurfaceIs) {
    Mesh cube;
    // The three low bits of i choose the sign along x, y and z: i = 5 gives (1, -1, 1). The eight
    // corners form a cube with 2 m sides.
    for (int i = 0; i < 8; ++i)
        cube.vertices.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    // topHeight is the world height of the surface at x = z = 0, where the ray comes down.
    struct Case {
        const char* what;
        ColliderShape shape;
        glm::vec3 at;
        float topHeight;
    };
    // The capsule's 3 m includes its round ends, so it reaches 1.5 upright and only its radius,
    // 0.5, when lying. The hull's y scale halves the cube's top from 1 to 0.5, above a centre at
    // 2. The heightfield starts at its first sample, so moving it by -1 along x and z brings the
    // middle sample, 2 high, under the ray.
    const Case cases[] = {
        // shape                                           placed at        top surface
        {"box", BoxShape{{2, 3, 2}}, {0, 0, 0}, 1.5f},
        {"sphere", SphereShape{0.7f}, {0, 1, 0}, 1.7f},
        {"capsule", CapsuleShape{0.5f, 3.0f, CapsuleAxis::Y}, {0, 0, 0}, 1.5f},
        {"lying capsule", CapsuleShape{0.5f, 3.0f, CapsuleAxis::X}, {0, 0, 0}, 0.5f},
        {"convex hull", MeshShape{&cube, true, glm::vec3(1, 0.5f, 1)}, {0, 2, 0}, 2.5f},
        {"heightfield",
         HeightfieldShape{3, 3, {1, 1}, {0, 0, 0, 0, 2, 0, 0, 0, 0}},
         {-1, 0, -1},
         2.0f},
    };
    for (const Case& c : cases) {
        // A world for each shape, since the ray reports only the first thing it hits.
        PhysicsWorld world;
        PhysicsCollider collider(world, ColliderSettings{.shape = c.shape, .position = c.at});
        EXPECT_NEAR(groundHeight(world, 0, 0), c.topHeight, 0.015f) << c.what;
    }
}

TEST(ShapeColliders, HeightfieldStartsAtItsFirstSampleAndSpreadsAlongXAndZ) {
    PhysicsWorld world;
    // 4 samples along x, 3 rows along z, 2 m apart; sample (i, j) stands i + 10 j high.
    std::vector<float> heights;
    // The samples run along x first, so sample (i, j) is at index i + 4j. Swapping the loops would
    // turn the terrain on its side.
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i)
            heights.push_back(static_cast<float>(i + 10 * j));
    }
    // Three gaps of 2 m along x and two along z cover x from 10 to 16 and z from 20 to 24.
    PhysicsCollider terrain(world,
                            ColliderSettings{.shape = HeightfieldShape{4, 3, {2, 2}, heights},
                                             .position = {10, 0, 20}});
    // x = 12 is one gap from the start and so is z = 22, which gives sample (1, 1) with height 1 +
    // 10 = 11.
    EXPECT_NEAR(groundHeight(world, 12, 22), 11.0f, 1e-3f);
    EXPECT_NEAR(groundHeight(world, 14, 22), 12.0f, 1e-3f);
    EXPECT_NEAR(groundHeight(world, 13, 22), 11.5f, 1e-3f) << "between samples";
    // 0.1 m is a twentieth of a gap, so the height is 0.05 + 10 · 0.05 = 0.55.
    EXPECT_NEAR(groundHeight(world, 10.1f, 20.1f), 0.55f, 1e-2f) << "near the first sample";
    EXPECT_TRUE(std::isnan(groundHeight(world, 9.9f, 21))) << "before the first sample";
    EXPECT_TRUE(std::isnan(groundHeight(world, 16.1f, 21))) << "past the last sample";
    EXPECT_TRUE(std::isnan(groundHeight(world, 12, 24.1f))) << "past the last row";
}

TEST(ShapeColliders, ConvexHullOnABodyFallsAndRests) {
    PhysicsWorld world;
    PhysicsCollider ground(
        world, ColliderSettings{.shape = BoxShape{{20, 2, 20}}, .position = {0, -1, 0}});
    Mesh tetra;
    // Three points at y = 0 form the base and the fourth is the tip. No triangles are given, as
    // the hull needs only the points.
    tetra.vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1.5f, 0}};
    PhysicsBody body(world, BodySettings{.position = {0, 4, 0}});
    PhysicsCollider hull(world, ColliderSettings{.shape = MeshShape{&tetra, true}, .body = &body});
    run(world, 4.0f);
    // The body's origin lies in the base, not at the middle of the hull, so it rests at 0.
    EXPECT_NEAR(body.position().y, 0.0f, 0.03f) << "resting on its flat base";
}

TEST(ShapeColliders, SetShapeRefusesBadDataAndKeepsTheOldShape) {
    PhysicsWorld world;
    PhysicsCollider collider(world, ColliderSettings{.shape = BoxShape{{2, 2, 2}}});
    std::string problem;
    EXPECT_FALSE(collider.setShape(SphereShape{-2.0f}, &problem));
    EXPECT_EQ(problem, "sphere radius must be positive");
    // The 2 m box still has its top at 1, so the refused sphere changed nothing.
    EXPECT_NEAR(groundHeight(world, 0, 0), 1.0f, 1e-3f);
}

TEST(CompoundColliders, RaysNameThePartTheyHitAndFollowItsPose) {
    PhysicsWorld world;
    // No step is run in this test, so each change of pose or state must be visible to the very
    // next ray.
    PhysicsBody body(world, BodySettings{.position = {0, 0, 0}, .kinematic = true});
    PhysicsCollider low(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                .body = &body,
                                                .position = {-2, 0, 0},
                                                .userKey = key("low")});
    PhysicsCollider high(world, ColliderSettings{.shape = BoxShape{{1, 1, 1}},
                                                 .body = &body,
                                                 .position = {2, 1, 0},
                                                 .userKey = key("high")});
    // The answer comes from the collider's user key, which shows that a hit names the part and not
    // just the body.
    auto nameAt = [&](float x) {
        const auto hit = world.raycast(Ray{{x, 100, 0}, {0, -1, 0}});
        return hit ? test::nameOf(*hit->collider) : std::string("none");
    };
    EXPECT_EQ(nameAt(-2), "low");
    EXPECT_EQ(nameAt(2), "high");
    // The part is 1 m above the body's origin, and half its height adds 0.5.
    EXPECT_NEAR(groundHeight(world, 2, 0), 1.5f, 1e-3f);

    body.setPose({0, 10, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(groundHeight(world, -2, 0), 10.5f, 1e-3f) << "parts move with their body";
    // A part's pose is relative to its body, so the part moves to x = 5 while keeping the body's
    // height of 10.
    high.setPose({5, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(nameAt(2), "none");
    EXPECT_EQ(nameAt(5), "high");

    // Disabling hides the part from rays but keeps its pose, so it returns in the same place.
    high.setEnabled(false);
    EXPECT_EQ(nameAt(5), "none");
    high.setEnabled(true);
    EXPECT_EQ(nameAt(5), "high");
}

TEST(CompoundColliders, CollidersMoveBetweenBodiesAndStayBehindWhenTheirBodyGoes) {
    PhysicsWorld world;
    // Held by pointer so that the body can be destroyed while its collider lives on.
    auto body = std::make_unique<PhysicsBody>(
        world, BodySettings{.position = {0, 5, 0}, .kinematic = true});
    PhysicsCollider part(
        world,
        ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = body.get(), .position = {1, 0, 0}});
    EXPECT_NEAR(groundHeight(world, 1, 0), 5.5f, 1e-3f);
    // Destroying the body must clear the collider's pointer to it and turn the relative pose into
    // a world pose: 5 + 0 + half the box height is 5.5.
    body.reset();
    EXPECT_EQ(part.body(), nullptr);
    EXPECT_NEAR(groundHeight(world, 1, 0), 5.5f, 1e-3f) << "left where the body held it";

    PhysicsBody other(world, BodySettings{.position = {0, 0, 0}, .kinematic = true});
    // The pose is given in the new body's space, replacing the one left from the old body: 0 + 2 +
    // 0.5 = 2.5.
    part.attach(&other, {0, 2, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(groundHeight(world, 0, 0), 2.5f, 1e-3f);
    EXPECT_TRUE(std::isnan(groundHeight(world, 1, 0)));
    // Without a body, the same argument is a pose in the world.
    part.attach(nullptr, {7, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NEAR(groundHeight(world, 7, 0), 0.5f, 1e-3f);
}

TEST(CompoundColliders, MassIsTheBodysWhateverItsColliders) {
    PhysicsWorld world;
    PhysicsCollider ground(
        world, ColliderSettings{.shape = BoxShape{{20, 2, 20}}, .position = {0, -1, 0}});
    // The mass is set on the body. Two boxes must neither add to it nor share it out.
    PhysicsBody body(world, BodySettings{.position = {0, 1, 0}, .mass = 10.0f});
    PhysicsCollider a(
        world,
        ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &body, .position = {-1, 0, 0}});
    PhysicsCollider b(
        world,
        ColliderSettings{.shape = BoxShape{{1, 1, 1}}, .body = &body, .position = {1, 0, 0}});
    body.setUseGravity(false);
    body.addImpulse({20, 0, 0});
    // 20 N·s on 10 kg gives 2 m/s. If each box counted 10 kg, the result would be 1.
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace gw
