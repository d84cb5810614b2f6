// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "vehicles/MachineWorld.h"
#include "vehicles/machines/TrackScroll.h"
#include "vehicles/machines/TracksMachinesController.h"

namespace {

using gw::test::MachineWorld;

// Checks how far track textures slide, first by calling the scrolling function directly for one
// second and then through the controller over simulated frames. Speed moves both tracks the same
// way, while turning adds 3 per second at full stick with opposite signs. For travel 1, turn -1
// and 1 m/s, the left is -1 + 3 = 2 and the right is -1 - 3 = -4.
TEST(TrackScroll, TheSpeedScrollsBothTracksOneWayAndTurningScrollsThemApart) {
    // travel stick, turning stick, speed (m/s), left and right offset after one second
    const struct {
        float travel, turn, speed, left, right;
    } cases[] = {
        {1.0f, 0.0f, 2.0f, -2.0f, -2.0f},    // forward
        {-1.0f, 0.0f, 2.0f, -2.0f, -2.0f},   // reversing fast: exactly as forward
        {0.0f, 0.0f, 0.02f, 0.0f, 0.0f},     // coasting slower than 0.03: nothing
        {-1.0f, 0.0f, 0.02f, 0.02f, 0.02f},  // pulled back, creeping: the other way
        {-1.0f, 0.5f, 0.0f, -1.5f, 1.5f},    // standing: only the turning term
        {1.0f, -1.0f, 1.0f, 2.0f, -4.0f},
    };
    for (const auto& c : cases) {
        // New renderers start with an offset of 0, so the values below are the result of a single
        // call.
        MachineWorld w;
        auto& left = w.spawn("L").addComponent<gw::MeshRenderer>();
        auto& right = w.spawn("R").addComponent<gw::MeshRenderer>();
        scrollTracks(&left, &right, TrackCoordinate::V, c.travel, c.turn, c.speed, 1.0f);
        EXPECT_FLOAT_EQ(left.material.textureOffset.y, c.left)
            << c.travel << ", " << c.turn << ", " << c.speed;
        EXPECT_FLOAT_EQ(right.material.textureOffset.y, c.right)
            << c.travel << ", " << c.turn << ", " << c.speed;
        EXPECT_EQ(left.material.textureOffset.x, 0.0f);
    }
}

// The machine has no body that could move it, so its speed is 0 and the turning term alone
// remains: -3 and 3 after one second.
TEST(TracksMachinesController, ScrollsTheChosenCoordinateInEveryMode) {
    for (const bool isNeedX : {true, false}) {
        MachineWorld w;
        gw::SceneObject& machine = w.spawn("Dozer");
        auto& left = w.spawnUnder(machine, "L").addComponent<gw::MeshRenderer>();
        auto& right = w.spawnUnder(machine, "R").addComponent<gw::MeshRenderer>();
        auto& tracks = machine.addComponent<TracksMachinesController>();
        tracks.leftTrack = &left;
        tracks.rightTrack = &right;
        tracks.isNeedX = isNeedX;
        w.setAxis("ExcavatorMovingHorizontal", 1.0f);
        w.run(1.0f);
        // Indexes the offset as a vector, 0 for X and 1 for Y; 1 - scrolled is then the coordinate
        // that must stay untouched.
        const int scrolled = isNeedX ? 0 : 1;
        EXPECT_NEAR(left.material.textureOffset[scrolled], -3.0f, 1e-3f) << isNeedX;
        EXPECT_NEAR(right.material.textureOffset[scrolled], 3.0f, 1e-3f) << isNeedX;
        EXPECT_EQ(left.material.textureOffset[1 - scrolled], 0.0f) << isNeedX;
    }
}

}  // namespace
