// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/FollowTarget.h"

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"

namespace {

using gw::test::TestWorld;

// Pins down the distance rule of a component that removes its own object once its target is too
// far away. The first test tries distances around the limit, each in a fresh world; the second
// lets the target move off later and adds an object with no target, which must survive with an
// error logged.
TEST(FollowTarget, RemovesItsObjectOnlyBeyondThirtyMetres) {
    struct Case {
        float distance;  // m from the target
        bool removed;
    };
    // The limit itself still counts as near: 30 is kept and 30.1 is removed.
    const Case cases[] = {{0, false}, {29.9f, false}, {30, false}, {30.1f, true}, {500, true}};
    cameras_test::registerAll();
    for (const Case& c : cases) {
        TestWorld w;
        gw::SceneObject& target = w.spawn("Target");
        gw::SceneObject& follower = w.spawn("Debris");
        follower.addComponent<FollowTarget>().target = &target;
        // The Ref can be asked whether the object still exists after its removal, when the plain
        // reference may no longer be used.
        gw::Ref<gw::SceneObject> alive = &follower;
        target.node().setPosition({0, 0, c.distance});
        w.frame();
        EXPECT_EQ(!alive.exists(), c.removed) << c.distance << " m";
    }
}

TEST(FollowTarget, GoesWhenTheTargetMovesAwayAndStaysWithoutOne) {
    cameras_test::registerAll();
    TestWorld w;
    gw::LogCapture log;
    gw::SceneObject& target = w.spawn("Target");
    gw::SceneObject& follower = w.spawn("Debris");
    gw::SceneObject& lonely = w.spawn("Lonely");
    follower.addComponent<FollowTarget>().target = &target;
    lonely.addComponent<FollowTarget>();
    gw::Ref<gw::SceneObject> alive = &follower;
    w.frames(5);
    EXPECT_TRUE(alive.exists());
    target.node().setPosition({40, 0, 0});
    w.frame();
    EXPECT_FALSE(alive.exists()) << "removed once the target is far";
    EXPECT_TRUE(w->findObject("Lonely")) << "no target: kept";
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "FollowTarget on Lonely: no target"));
}

}  // namespace
