// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/ChangeCameraPosition.h"

#include <string>

#include <gtest/gtest.h>

#include "cameras/CameraButton.h"
#include "cameras/CameraController.h"
#include "cameras/CameraLevel.h"

namespace {

using ChangeCameraPositionTest = cameras_test::CameraLevel;

// Exercises a fixed view that, once its object becomes active, switches off the behaviours on the
// main camera and hides the UI it lists. Two tests run in the shared camera level, one with a
// tagged main camera and one without, and the third loads an edited copy of that level in which
// the view is on from the start. Activation is the trigger throughout, so the references and flags
// have to be in place before the object goes active.
TEST_F(ChangeCameraPositionTest, SwitchingTheFixedViewOnStopsEveryCameraBehaviour) {
    gw::SceneObject* fixed = nullptr;
    // The object starts inactive, so it is picked from the scene's roots, which include inactive
    // objects.
    for (gw::SceneObject* root : w->activeScene().roots()) {
        if (root->name() == "FixedView")
            fixed = root;
    }
    ASSERT_TRUE(fixed);
    auto* controller = camera->getComponent<CameraController>();
    gw::SceneObject& hud = object("Hud");
    // Forced on so that the check below proves it was switched off, not merely off already.
    orbit->setEnabled(true);
    fixed->setActive(true);
    EXPECT_FALSE(follow->enabled());
    EXPECT_FALSE(orbit->enabled());
    EXPECT_FALSE(manager->enabled());
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(hud.activeSelf()) << "listed UI hidden; the empty entry skipped";

    const glm::vec3 placed = camera->node().position();
    w.frames(3);
    EXPECT_EQ(camera->node().position(), placed) << "nothing moves the camera any more";
    object("CameraButton").getComponent<CameraButton>()->SwitchCameraMode();
    EXPECT_FALSE(follow->enabled() || orbit->enabled()) << "and the camera button cannot";

    // Each time the object is switched on again.
    follow->setEnabled(true);
    // Still active from above, so it must go off before it can be switched on again.
    fixed->setActive(false);
    fixed->setActive(true);
    EXPECT_FALSE(follow->enabled());
}

TEST_F(ChangeCameraPositionTest, WithoutMainCameraItSaysSoAndStillHidesTheUi) {
    gw::LogCapture log;
    camera->setTag("Untagged");
    gw::SceneObject& hud = object("Hud");
    gw::SceneObject& fixed = w.spawn("Fixed");
    // Inactive while the component is added, so that OtherUI is filled before the activation that
    // uses it.
    fixed.setActive(false);
    fixed.addComponent<ChangeCameraPosition>().OtherUI = {&hud};
    fixed.setActive(true);
    EXPECT_TRUE(
        log.contains(gw::LogLevel::Error,
                     "ChangeCameraPosition on Fixed: no main camera (an active Camera tagged "
                     "\"MainCamera\") to take the view from"));
    EXPECT_FALSE(hud.activeSelf());
    EXPECT_TRUE(follow->enabled()) << "the untagged camera is left alone";
}

TEST(ChangeCameraPosition, AFixedViewOnAtLevelStartHoldsTheCameraFromTheFirstFrame) {
    cameras_test::registerAll();
    gw::test::TestWorld w;
    std::string level = cameras_test::cameraLevel;
    // Has to match the level text to the character: if find() fails, replace() throws
    // std::out_of_range.
    const std::string off = R"("name": "FixedView", "active": false)";
    level.replace(level.find(off), off.size(), R"("name": "FixedView")");
    w.load(level);
    w.frame();
    gw::SceneObject* camera = w->findObject("Main Camera");
    ASSERT_TRUE(camera);
    EXPECT_FALSE(camera->getComponent<gw::FollowCamera>()->enabled());
    EXPECT_FALSE(camera->getComponent<gw::CameraManager>()->enabled());
    EXPECT_EQ(camera->node().position(), glm::vec3(0)) << "never moved";
}

}  // namespace
