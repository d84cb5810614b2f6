// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "framework/registry/Registered.h"
#include "ground/GroundLevel.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/MeshFilter.h"
#include "vehicles/PlayerController.h"

namespace {

using ground_test::gridMesh;
using ground_test::GroundLevel;

// Checks how ground vertices sink near a deformer, when they rise, rest or stay locked, and that
// collider and drawn mesh follow. Each test places a deformer and a small grid mesh, runs frames
// and reads the vertices back. Sinking is a fade that grows with time and is scaled by
// _deformMagnifier into a depth, so the expected rates per second are multiplied by this frame
// length.
constexpr float kFrame = gw::test::TestWorld::frameSeconds;

using Deformation = GroundLevel;

// One vertex at (0, 2, 0) with a deformer 0.5 m above it; the other three are 10 m away.
TEST_F(Deformation, GroundSinksNearADeformerAndRisesBackWhenItLeaves) {
    struct Case {
        bool restore;
        float risePerFrame;  // of the fade, once the deformer is 3 m away
    };
    const Case cases[] = {
        // restore  rise per frame
        {true, 4.0f * kFrame},
        {false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restore ? "restoring" : "never rising");
        Deformer& d = deformer({0.0f, 2.5f, 0.0f});
        Deformable& g = ground(gridMesh(1, 10.0f, 2.0f));
        g._restore = c.restore;
        // Shallow, so that the sinking vertex stays 0.5 m from the deformer.
        g._deformMagnifier = 0.001f;
        w.frames(2);
        // Turns the vertex height back into the fade: at full depth y is 1.999, and (2 - 1.999) /
        // 0.001 gives 1.
        const auto fade = [&] { return (2.0f - g.mesh()->vertices[0].y) / 0.001f; };
        const float before = fade();
        w.frames(6);
        // Measured as a difference, so it does not matter how much the first two frames already
        // did. Floats just below 2 lie about 1.2e-7 apart, which the division turns into 1.2e-4 of
        // fade, well within the tolerance.
        EXPECT_NEAR(fade() - before, 6 * kFrame, 2e-3f) << "0.5 m away: 1 per second";
        EXPECT_EQ(g.mesh()->vertices[3].y, 2.0f) << "10 m away: at rest";

        w.frames(24);
        // The vertex is still almost at 2 m, so a deformer at 5 m is 3 m away. The ground then
        // either rises or stays, depending on _restore.
        d.node().setPosition({0.0f, 5.0f, 0.0f});
        const float sunk = fade();
        w.frames(3);
        EXPECT_NEAR(sunk - fade(), 3 * c.risePerFrame, 2e-3f) << "3 m away";
        // Both go before the next case, whose ground would otherwise have two deformers near it.
        w->destroyNow(d.object());
        w->destroyNow(g.object());
    }
}

TEST_F(Deformation, GroundPushedBelowItsZeroPlaneStaysThere) {
    Deformer& d = deformer({0.0f, 0.05f, 0.0f});
    Deformable& g = ground(gridMesh(1, 10.0f, 0.05f));
    w.frames(6);
    const float locked = g.mesh()->vertices[0].y;
    // The rule under test starts only below zero, so the vertex must first have got there. The
    // exact comparison after 30 frames with the deformer far away then rules out any rise.
    EXPECT_LT(locked, 0.0f);
    d.node().setPosition({0.0f, 20.0f, 0.0f});
    w.frames(30);
    EXPECT_EQ(g.mesh()->vertices[0].y, locked) << "neither sinks further nor rises";
}

TEST_F(Deformation, GroundForDiggingMovesOnlyInsideTheDigWindow) {
    Deformer& d = deformer({0.0f, 2.2f, 0.0f});
    Deformable& g = ground(gridMesh(1, 10.0f, 2.0f));
    g.isToDig = true;
    // The deformer is only 0.2 m above the vertex, so distance is no reason for the ground to
    // rest.
    w.frames(10);
    EXPECT_EQ(g.mesh()->vertices[0].y, 2.0f) << "window closed";

    d.ScoopDeform();
    w.run(0.5f);
    // Comes 0.5 s into the open window. Were it to restart the second, the window would last until
    // 1.5 s, but at 1.02 s it must be closed.
    d.ScoopDeform();
    EXPECT_LT(g.mesh()->vertices[0].y, 2.0f);
    w.run(0.52f);
    EXPECT_FALSE(d.canDeform) << "the first opening closes 1 s after it, whatever came since";
    const float dug = g.mesh()->vertices[0].y;
    w.run(0.2f);
    EXPECT_EQ(g.mesh()->vertices[0].y, dug)
        << "closed again, the dug ground neither sinks nor rises";
}

TEST_F(Deformation, GroundFarFromTheFirstDeformerRestsUnlessAlwaysActive) {
    struct Case {
        float groundX;  // m; the vertex near the deformer stays at world (0, 2, 0)
        bool always;
        bool sinks;
    };
    const Case cases[] = {
        // ground x  always  sinks
        {-10.0f, false, true},
        {-20.0f, false, false},
        {-20.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.groundX);
        Deformer& d = deformer({0.0f, 2.5f, 0.0f});
        // The grid spacing cancels the ground's offset: with the ground at -20, vertex 1 lies at
        // local x 20 and so at world x 0. Only the ground's own distance from the deformer differs
        // between the cases, not that of the vertex.
        auto mesh = gridMesh(1, -c.groundX, 2.0f);
        Deformable& g = ground(mesh, {c.groundX, 0.0f, 0.0f});
        g.isNeedActiveAlways = c.always;
        w.frames(5);
        EXPECT_EQ(g.mesh()->vertices[1].y < 2.0f, c.sinks);
        w->destroyNow(d.object());
        w->destroyNow(g.object());
    }
}

TEST_F(Deformation, AMeshWithoutNormalsIsPushedAwayFromTheNearestDeformerInReach) {
    // At the height of vertex 0 and 0.5 m behind it in z, so the push away from the deformer runs
    // purely along +z and leaves x and y exactly as they were.
    deformer({0.0f, 2.0f, -0.5f});
    Deformable& g = ground(gridMesh(1, 10.0f, 2.0f, false));
    w.frames(5);
    EXPECT_TRUE(log.contains(gw::LogLevel::Warning,
                             "Missing vertex colors, original mesh will be "
                             "duplicated and reassigned to the mesh filter."));
    EXPECT_TRUE(log.contains(gw::LogLevel::Warning,
                             "Missing vertex normals, dynamic normal will be used. Either assign a "
                             "value to the dynamic normal or runtime normals will apply."));
    EXPECT_TRUE(g._useDynamicNormal);
    const glm::vec3 pushed = g.mesh()->vertices[0];
    EXPECT_GT(pushed.z, 0.0f) << "0.5 m from the deformer: pushed away from it";
    EXPECT_EQ(pushed.x, 0.0f);
    EXPECT_EQ(pushed.y, 2.0f);
    EXPECT_EQ(g.mesh()->vertices[1], glm::vec3(10.0f, 2.0f, 0.0f)) << "beyond 4 m: untouched";
    EXPECT_LT(g.mesh()->colors[0].w, 1.0f) << "the fade lives in the colour's alpha";
}

TEST_F(Deformation, AfterAVehicleSwitchTheNewVehiclesDeformersAct) {
    auto* players = Construction::registered<Construction::PlayerController>();
    // The second car is the digger. It is switched on and moved to the origin before the deformer
    // is attached, which puts that deformer 0.5 m above vertex 0.
    gw::SceneObject& digger = players->cars.at(1)->object();
    digger.setActive(true);
    digger.node().setPosition({0.0f, 0.0f, 0.0f});
    deformer({0.0f, 2.5f, 0.0f}, 0.0f, &digger);
    Deformable& g = ground(gridMesh(1, 10.0f, 2.0f));
    w.frames(5);
    EXPECT_EQ(g.mesh()->vertices[0].y, 2.0f) << "the lorry carries no deformer";

    // Changing the current car is all it takes: the ground collects its deformers again, now from
    // the digger, and the shared list holds just that one.
    players->currentCar = digger.getComponent<Construction::Vehicle>();
    w.frames(5);
    EXPECT_LT(g.mesh()->vertices[0].y, 2.0f);
    ASSERT_EQ(Deformable::_deformers.size(), 1u);
    EXPECT_EQ(&Deformable::_deformers[0]->object().node().root(), &digger.node());
    int duplicated = 0;
    for (const gw::LogLine& line : log.lines())
        duplicated += line.text.starts_with("Missing vertex colors") ? 1 : 0;
    EXPECT_EQ(duplicated, 1) << "the duplicate carries colours: no second copy on re-init";
}

// What is drawn and what is driven on is the dug shape as soon as the step is over.
TEST_F(Deformation, TheColliderAndTheDrawnMeshFollowInTheSameFrame) {
    deformer({4.0f, 1.2f, 4.0f}, 0.3f);
    Deformable& g = ground(gridMesh(8, 1.0f, 1.0f), glm::vec3(0.0f), true);
    w.frame();
    const std::uint64_t version = g.mesh()->version();
    // A grid of 8 cells has 9 vertices per row, so index 40 is the vertex at x 4, z 4, right below
    // the deformer.
    const std::size_t dug = 4 * 9 + 4;
    for (int i = 0; i < 20; ++i) {
        w.frame();
        const glm::vec3 vertex = g.mesh()->vertices[dug];
        // Cast straight down onto that vertex after every frame, so a collider lagging one frame
        // behind the mesh would show as a height difference while the ground sinks.
        const auto hit = gw::PhysicsSystem::raycast(w.world(), {4.0f, 5.0f, 4.0f}, {0, -1, 0});
        ASSERT_TRUE(hit.has_value()) << "frame " << i;
        EXPECT_NEAR(hit->point.y, vertex.y, 1e-4f) << "frame " << i;
    }
    EXPECT_LT(g.mesh()->vertices[dug].y, 0.5f);
    EXPECT_GT(g.mesh()->version(), version);
    EXPECT_EQ(g.object().getComponent<gw::MeshFilter>()->mesh(), g.mesh());
    // The neighbour one step back in x lies on the dent's rim. The ground falls away towards +x
    // there, so its normal must tilt that way.
    EXPECT_GT(g.mesh()->normals[dug - 1].x, 0.1f) << "the slope into the dent faces the light";
}

// A deformer resting in a dent it has dug fully still counts as deforming (the machine stays
// slowed), but the mesh and its colliders are left alone once no vertex moves any more.
TEST_F(Deformation, ADentAsDeepAsItGoesIsNotWrittenBackAgain) {
    deformer({0.0f, 2.2f, 0.0f});
    Deformable& g = ground(gridMesh(1, 10.0f, 2.0f), glm::vec3(0.0f), true);
    g._restore = false;
    // Sets the full depth: a fade of 1 lowers the vertex by 0.1 m, from 2.0 to 1.9.
    g._deformMagnifier = 0.1f;
    w.frames(60);
    // Has to hold before the version is recorded, as a vertex still sinking would rightly raise
    // it.
    ASSERT_NEAR(g.mesh()->vertices[0].y, 1.9f, 1e-4f) << "sunk the full depth";
    const std::uint64_t settled = g.mesh()->version();
    w.frames(10);
    // The version counts writes to the mesh, so an equal number after ten more frames shows that
    // nothing was written, not merely that the same heights were.
    EXPECT_EQ(g.mesh()->version(), settled);
    EXPECT_NEAR(g.mesh()->vertices[0].y, 1.9f, 1e-4f);
}

}  // namespace
