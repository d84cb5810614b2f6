// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/replay/WorldDigest.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace gw {
namespace {

// Two worlds built and stepped alike: a crane on a site with a hook below it.
void build(test::TestWorld& w) {
    SceneObject& crane = w.spawn("Crane");
    crane.node().setLocalPosition({10.0f, 0.0f, 5.0f});
    SceneObject& hook = w.world().createObject("Hook", &crane.node());
    hook.node().setLocalPosition({0.0f, -4.0f, 0.0f});
    w.frames(3);
}

TEST(WorldDigest, AgreesForWorldsThatAgreeAndNoticesTheSmallestChange) {
    test::TestWorld a;
    test::TestWorld b;
    build(a);
    build(b);
    const std::uint64_t same = worldDigest(a.world());
    ASSERT_EQ(worldDigest(b.world()), same) << "built and stepped alike";

    SceneObject* hook = b->findObject("Hook");
    ASSERT_NE(hook, nullptr);
    const glm::vec3 at = hook->node().localPosition();
    hook->node().setLocalPosition({at.x, std::nextafter(at.y, 0.0f), at.z});
    EXPECT_NE(worldDigest(b.world()), same) << "the hook a float's last bit higher";
    hook->node().setLocalPosition(at);
    ASSERT_EQ(worldDigest(b.world()), same);

    b.frame();
    EXPECT_NE(worldDigest(b.world()), same) << "one frame further on";
}

}  // namespace
}  // namespace gw
