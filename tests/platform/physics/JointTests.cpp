// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/physics/Joint.h"

#include <gtest/gtest.h>

#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

// Loads small scenes from JSON, runs them and checks where jointed bodies end up. Together the
// scenes cover a joint to the world, a hinge on a kinematic body, a connected anchor moved at run
// time, and joints that are re-formed or lose their body. Positions are read from the scene nodes,
// so the tests exercise the path from loaded components through the simulation back to the scene.
// Each test owns its world.
TEST(Joints, FixedJointToTheWorldHoldsAgainstGravity) {
    test::TestWorld w;
    w.load(R"({"objects": [{"name": "Sign", "position": [0, 5, 0], "components": [
        {"type": "Rigidbody", "fields": {"mass": 30}}, {"type": "BoxCollider"},
        {"type": "FixedJoint"}]}]})");
    w.run(2.0f);
    EXPECT_NEAR(w->findObject("Sign")->node().position().y, 5.0f, 0.01f);
    EXPECT_TRUE(w->findObject("Sign")->getComponent<Joint>()->isHolding());
}

TEST(Joints, HingeChainHangsFromItsConnectedBodyAndSwings) {
    test::TestWorld w;
    // The anchor lies 1.5 m to the left of the bone, which puts the hinge at x = 0, the centre of
    // the jib. With the axis along z, the bone can only swing in the xy plane.
    w.load(R"({"objects": [
        {"id": "top", "name": "Jib", "position": [0, 10, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"}]},
        {"name": "Bone", "position": [1.5, 10, 0], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.2}},
            {"type": "HingeJoint", "fields": {"connectedBody": "top", "anchor": [-1.5, 0, 0],
                                              "axis": [0, 0, 1]}}]}]})");
    SceneObject& bone = *w->findObject("Bone");
    float lowest = 10.0f;
    // Checked on each frame, because a joint that stretches for a moment could look right again at
    // the end.
    for (int i = 0; i < 90; ++i) {
        w.frame();
        lowest = std::min(lowest, bone.node().position().y);
        ASSERT_NEAR(glm::distance(bone.node().position(), glm::vec3(0, 10, 0)), 1.5f, 0.03f)
            << "keeps its distance from the hinge, frame " << i;
        ASSERT_NEAR(bone.node().position().z, 0.0f, 1e-3f) << "swings in its plane";
    }
    // Hanging straight down, the bone would be at 10 - 1.5 = 8.5, so 8.6 shows that it swung
    // almost to the bottom.
    EXPECT_LT(lowest, 8.6f);
    const auto* hinge = bone.getComponent<HingeJoint>();
    // The connected anchor is in the jib's own space: the hinge at (0, 10, 0) less the jib's
    // position gives zero.
    EXPECT_NEAR(glm::distance(hinge->connectedAnchor(), glm::vec3(0, 0, 0)), 0.0f, 1e-4f)
        << "configured where the anchor met the jib";
}

TEST(Joints, ConnectedAnchorMovedByCodeLengthensTheRope) {
    test::TestWorld w;
    w.load(R"({"objects": [
        {"id": "drum", "name": "Drum", "position": [0, 10, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
        {"name": "Hook", "position": [0, 8, 0], "components": [
            {"type": "Rigidbody", "fields": {"mass": 50}}, {"type": "SphereCollider"},
            {"type": "FixedJoint", "fields": {"connectedBody": "drum"}}]}]})");
    // Let the joint form first, because the next lines build on the anchor it worked out for
    // itself.
    w.run(0.5f);
    auto* rope = w->findObject("Hook")->getComponent<Joint>();
    ASSERT_TRUE(rope->autoConfigureConnectedAnchor());
    // Setting the anchor also ends automatic configuration, which would otherwise compete with the
    // chosen value. Lowering it by 1.5 m takes the hook from 8 to 6.5.
    rope->setConnectedAnchor(rope->connectedAnchor() + glm::vec3(0, -1.5f, 0));
    EXPECT_FALSE(rope->autoConfigureConnectedAnchor());
    w.run(1.0f);
    EXPECT_NEAR(w->findObject("Hook")->node().position().y, 6.5f, 0.05f);
}

TEST(Joints, JointsReformWhenTheirObjectComesBackAndLetGoOfDestroyedBodies) {
    test::TestWorld w;
    w.load(R"({"objects": [
        {"id": "post", "name": "Post", "position": [0, 6, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}]},
        {"name": "Lamp", "position": [0, 5, 0], "components": [
            {"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.3}},
            {"type": "FixedJoint", "fields": {"connectedBody": "post"}}]}]})");
    SceneObject& lamp = *w->findObject("Lamp");
    w.run(0.5f);
    EXPECT_NEAR(lamp.node().position().y, 5.0f, 0.01f);

    // No frame runs between the two calls, so the joint must re-form even after such a brief
    // absence.
    lamp.setActive(false);
    lamp.setActive(true);
    w.run(0.5f);
    EXPECT_NEAR(lamp.node().position().y, 5.0f, 0.01f) << "held again";

    w->destroy(*w->findObject("Post"));
    w.run(0.5f);
    EXPECT_FALSE(lamp.getComponent<Joint>()->isHolding());
    // Half a second of free fall covers about 1.2 m, from 5 to roughly 3.8.
    EXPECT_LT(lamp.node().position().y, 4.0f) << "falls once its post is gone";
}

}  // namespace
}  // namespace gw
