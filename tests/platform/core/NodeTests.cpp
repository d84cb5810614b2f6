// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "support/TestWorld.h"
#include "support/Tolerance.h"

namespace {

using gw::test::near;
using gw::test::TestWorld;

// Builds small parent and child trees in a TestWorld and checks the poses, axes, scales, order and
// paths their nodes report. Poses are set locally or in world space and read back through rotated
// and scaled parents, then the tree itself is changed to see whether the world or the local pose
// survives. Expected values use a left-handed frame in which a yaw of 90 degrees turns +Z into +X.
// Vectors are compared with a small tolerance because the results pass through float rotation
// maths.
TEST(Node, WorldAndLocalRoundTripUnderRotatedScaledParents) {
    TestWorld w;
    gw::SceneObject& a = w.spawn("A");
    gw::SceneObject& b = w->createObject("B", &a.node());
    gw::SceneObject& c = w->createObject("C", &b.node());
    a.node().setLocalPosition({10, 0, 0});
    a.node().setLocalEulerAngles({0, 90, 0});
    a.node().setLocalScale({2, 2, 2});
    b.node().setLocalPosition({0, 1, 1});
    b.node().setLocalEulerAngles({30, 0, 0});
    c.node().setLocalPosition({0, 0, 1});

    // B: A's +Z maps to world +X, scaled by 2.
    EXPECT_TRUE(near(b.node().position(), {12, 2, 0}, 1e-4f))
        << "child position through a rotated, scaled parent";
    const glm::vec3 target(3, -4, 7);
    // Setting the world position must rewrite C's local position through the inverse of B's world
    // pose; the two checks after it use that new local position in both directions.
    c.node().setPosition(target);
    EXPECT_TRUE(near(c.node().position(), target, 1e-4f)) << "set world position reads back";
    EXPECT_TRUE(near(b.node().transformPoint(c.node().localPosition()), target, 1e-4f))
        << "local to world";
    EXPECT_TRUE(near(b.node().inverseTransformPoint(target), c.node().localPosition(), 1e-4f))
        << "world to local";

    const glm::quat want = gw::eulerToQuat({10, 200, -5});
    c.node().setRotation(want);
    EXPECT_LT(gw::angleBetween(c.node().rotation(), want), 1e-2f)
        << "set world rotation reads back";

    // Moving the root moves every cached world pose below it.
    a.node().setLocalPosition({0, 0, 0});
    // Only A was touched, by -10 along X, so C must go from (3, -4, 7) to (-7, -4, 7). A stale
    // cached pose would still give the old target.
    EXPECT_TRUE(near(c.node().position(), target - glm::vec3(10, 0, 0), 1e-4f))
        << "cache refreshed after parent move";
}

TEST(Node, LookAtAndAxes) {
    TestWorld w;
    gw::SceneObject& o = w.spawn();
    o.node().setPosition({1, 1, 1});
    // The argument is a world point, not a direction: from (1, 1, 1) to (1, 1, 5) is straight
    // along +Z.
    o.node().lookAt(glm::vec3(1, 1, 5));
    EXPECT_TRUE(near(o.node().forward(), {0, 0, 1}, 1e-4f)) << "looks along +Z";
    o.node().lookAt(glm::vec3(5, 1, 1));
    EXPECT_TRUE(near(o.node().forward(), {1, 0, 0}, 1e-4f)) << "looks along +X";
    EXPECT_TRUE(near(o.node().right(), {0, 0, -1}, 1e-4f))
        << "right of +X forward is -Z (left-handed)";
    EXPECT_TRUE(near(o.node().up(), {0, 1, 0}, 1e-4f)) << "world up kept";
}

TEST(Node, ReparentKeepsWorldPoseOrLocalPose) {
    TestWorld w;
    gw::SceneObject& parent = w.spawn("Parent");
    parent.node().setPosition({5, 0, 0});
    parent.node().setEulerAngles({0, 90, 0});
    gw::SceneObject& child = w.spawn("Child");
    child.node().setPosition({1, 2, 3});
    child.node().setParent(&parent.node(), true);
    EXPECT_TRUE(near(child.node().position(), {1, 2, 3}, 1e-4f)) << "keep world pose";
    // Without a parent the local pose is the world pose, so the next line puts the child at (0, 0,
    // 1) in both.
    child.node().setParent(nullptr, true);
    child.node().setLocalPosition({0, 0, 1});
    // With false the local (0, 0, 1) is kept and read in the parent's frame: the yaw turns it into
    // (1, 0, 0), and the parent's (5, 0, 0) makes it (6, 0, 0).
    child.node().setParent(&parent.node(), false);
    EXPECT_TRUE(near(child.node().position(), {6, 0, 0}, 1e-4f)) << "keep local pose";
}

// The length of each basis column is the scale along that local axis. A length has no sign, so
// mirroring cannot be seen this way.
glm::vec3 columnLengths(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
            glm::length(glm::vec3(m[2]))};
}

// The world scale is what the world matrix holds: an uneven parent scale reaches a rotated
// child on its other axes.
TEST(Node, WorldScaleFollowsTheWorldMatrixUnderRotation) {
    TestWorld w;
    gw::SceneObject& parent = w.spawn("Parent");
    parent.node().setLocalScale({1, 2, 1});
    gw::SceneObject& child = w->createObject("Child", &parent.node());
    // The turn lays the child's X axis along the parent's Y, which is scaled by 2, so the 2 shows
    // up in the child's X.
    child.node().setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(near(child.node().lossyScale(), {2, 1, 1}, 1e-4f)) << "rotated 90 degrees about Z";
    EXPECT_TRUE(near(child.node().lossyScale(), columnLengths(child.node().localToWorld()), 1e-4f))
        << "the world matrix's own scale";

    // Held by value, so it still has the old matrix after the reparenting.
    const glm::mat4 before = child.node().localToWorld();
    child.node().setParent(nullptr, true);
    EXPECT_TRUE(near(columnLengths(child.node().localToWorld()), columnLengths(before), 1e-4f))
        << "reparenting keeps the world scale";

    gw::SceneObject& mirrored = w.spawn("Mirrored");
    mirrored.node().setLocalScale({-1, 1, 1});
    gw::SceneObject& inside = w->createObject("Inside", &mirrored.node());
    EXPECT_TRUE(near(inside.node().lossyScale(), {-1, 1, 1}, 1e-4f))
        << "a mirroring parent's sign is kept";
}

TEST(Node, SiblingOrderAndPathSearch) {
    TestWorld w;
    gw::SceneObject& root = w.spawn("Root");
    gw::SceneObject& x = w->createObject("X", &root.node());
    gw::SceneObject& y = w->createObject("Y", &root.node());
    gw::SceneObject& z = w->createObject("Z", &y.node());
    // The search path starts below the node it is called on, while path() further down includes
    // the root's own name.
    EXPECT_EQ(root.node().find("Y/Z"), &z.node());
    EXPECT_EQ(root.node().find("Y/Q"), nullptr);
    EXPECT_EQ(x.node().siblingIndex(), 0);
    y.node().setSiblingIndex(0);
    EXPECT_EQ(root.node().child(0), &y.node());
    EXPECT_EQ(x.node().siblingIndex(), 1);
    EXPECT_EQ(z.path(), "Root/Y/Z");
    // A cycle is refused.
    root.node().setParent(&z.node());
    // Z lies below the root through Y, so accepting it would have put the root beneath itself.
    EXPECT_EQ(root.node().parent(), nullptr);
}

}  // namespace
