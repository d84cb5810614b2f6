// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/scene/Camera.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneComponents.h"
#include "platform/ui/Display.h"
#include "support/TestWorld.h"

namespace gw::test {
namespace {

// Loads small scenes and checks which camera counts as the main one, what view it hands to the
// renderer, and how it maps points to the screen. The fixture registers the component types, so
// that scene text can name them, and gives the world an 800 by 600 display as a service, from
// which the camera takes its screen size. The main camera is looked up afresh after each change to
// the scene, so switching, moving and retagging objects show at once.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        registerSceneComponents();
        w->setService(std::make_shared<Display>(glm::vec2(800.0f, 600.0f)));
    }
    TestWorld w;
};

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    // The first three objects each miss one condition: the tag, an enabled component, an active
    // object. Chase is then first, although it sits one level deeper than Later.
    w.load(R"({"objects": [
        {"name": "Untagged", "components": [{"type": "Camera"}]},
        {"name": "Disabled", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
        {"name": "Off", "tag": "MainCamera", "active": false, "components": [{"type": "Camera"}]},
        {"name": "Rig", "children": [
            {"name": "Chase", "tag": "MainCamera", "components": [{"type": "Camera"}]}]},
        {"name": "Later", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})");
    const Camera* main = Camera::main(w.world());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->object().name(), "Chase");
    // The lookup without an argument uses the current world, so this one has to be made current
    // first.
    w->makeCurrent();
    EXPECT_EQ(Camera::main(), main);

    SceneObject& chase = *w->findObject("Chase");
    SceneObject& later = *w->findObject("Later");
    chase.setActive(false);
    EXPECT_EQ(Camera::main(w.world())->object().name(), "Later") << "camera switching";
    chase.setActive(true);
    EXPECT_EQ(Camera::main(w.world()), &*chase.getComponent<Camera>())
        << "switched on last, it still comes first in the scene";
    // Index 0 puts Later ahead of Rig, and so ahead of Rig's child Chase.
    later.node().setSiblingIndex(0);
    EXPECT_EQ(Camera::main(w.world())->object().name(), "Later") << "moved to the front";
    later.setTag("Untagged");
    EXPECT_EQ(Camera::main(w.world())->object().name(), "Chase") << "no longer tagged";
    // Disabled and Off still have the tag, but they do not stand in when no live camera is left.
    chase.setActive(false);
    EXPECT_EQ(Camera::main(w.world()), nullptr);
}

TEST_F(CameraTest, TheViewCarriesTheWorldPoseAndTheLens) {
    // The camera is a child of a turned parent, so reporting its local pose by mistake would fail
    // the checks.
    w.load(R"({"objects": [{"name": "Boom", "position": [0, 5, 0], "rotation": [0, 90, 0],
        "children": [{"name": "Eye", "tag": "MainCamera", "position": [0, 1, -2],
            "components": [{"type": "Camera", "fields": {"fieldOfView": 45, "farClipPlane": 300,
                "clearFlags": "SolidColor", "backgroundColor": "#336699", "fogDensity": 0}}]}]}]})");
    const CameraView view = Camera::main(w.world())->view();
    // The child sits 2 m behind the boom's +Z, which the boom's yaw turns to +X.
    EXPECT_NEAR(view.position.x, -2.0f, 1e-5f);
    // The boom's height of 5 and the eye's own 1 add up, as a yaw leaves heights alone.
    EXPECT_NEAR(view.position.y, 6.0f, 1e-5f);
    EXPECT_NEAR(view.position.z, 0.0f, 1e-5f);
    const glm::vec3 forward = view.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_EQ(view.verticalFov, 45.0f);
    EXPECT_EQ(view.farPlane, 300.0f);
    EXPECT_EQ(view.clear, ClearMode::SolidColor);
    // The middle pair of digits in #336699 is green: 0x66 is 102, and 102/255 is 0.4.
    EXPECT_NEAR(view.backgroundColor.y, 0x66 / 255.0f, 1e-5f);
    EXPECT_EQ(view.fogDensity, 0.0f);
}

TEST_F(CameraTest, ScreenPointsUseTheWorldsDisplay) {
    Camera& camera = w.spawn("Eye").addComponent<Camera>();
    // The camera is not turned, so the point 10 m along +Z at the same height falls on the
    // screen's centre.
    camera.node().setPosition({0.0f, 2.0f, 0.0f});
    const glm::vec3 ahead = camera.worldToScreenPoint({0.0f, 2.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 400.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 300.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    // The middle of the right edge: x is the full width of 800 and y half the height of 600.
    const CameraMath::Ray ray = camera.screenPointToRay({800.0f, 300.0f});
    EXPECT_GT(ray.direction.x, 0.5f) << "the right edge of the screen looks to the right";
    // Any distance along the ray will do; projecting the point must lead back to the pixel the ray
    // started from.
    const glm::vec3 back = camera.worldToScreenPoint(ray.origin + 7.0f * ray.direction);
    EXPECT_NEAR(back.x, 800.0f, 1e-2f);
}

}  // namespace
}  // namespace gw::test
