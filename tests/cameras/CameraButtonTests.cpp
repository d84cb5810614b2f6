// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/CameraButton.h"

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"

namespace {

// Presses the camera button on the loaded camera level and checks which of the follow and orbit
// cameras is enabled afterwards. The tests start from the level's own state, follow on and orbit
// off. They call SwitchCameraMode directly and run no frame after it, so what they check is the
// work of the press itself.
class CameraButtonTest : public cameras_test::CameraLevel {
protected:
    void press() { object("CameraButton").getComponent<CameraButton>()->SwitchCameraMode(); }
    void expectEnabled(bool followOn, bool orbitOn, const char* why) {
        EXPECT_EQ(follow->enabled(), followOn) << why;
        EXPECT_EQ(orbit->enabled(), orbitOn) << why;
    }
};

TEST_F(CameraButtonTest, TogglesBetweenFollowAndOrbit) {
    press();
    expectEnabled(false, true, "first press: orbit");
    EXPECT_NEAR(orbit->x, 90, 1e-3f) << "orbit initialised from the lorry";
    EXPECT_EQ(orbit->playerTransform.get(), &object("Lorry"));

    // Moved far away first, so the distance check below passes only if the second press places the
    // camera at once.
    camera->node().setPosition({100, 100, 100});
    press();
    expectEnabled(true, false, "second press: follow");
    // Follow camera re-initialised: straight behind the lorry's camera target (lorry faces +X).
    EXPECT_LT(glm::distance(camera->node().position(), glm::vec3(-8, 5, 20)), 1e-3f);
}

TEST_F(CameraButtonTest, InABoringMachineDoesNothing) {
    player->currentCar = object("Lorry").getComponent<Construction::Vehicle>();
    player->currentCar->carType = CarType::BoringMachine;
    // A value unlike the lorry's heading of 90, so an Init would show.
    orbit->x = 7;
    press();
    expectEnabled(true, false, "unchanged");
    EXPECT_FLOAT_EQ(orbit->x, 7) << "orbit not initialised";
}

TEST_F(CameraButtonTest, WithNeitherEnabledChangesNothing) {
    follow->setEnabled(false);
    press();
    expectEnabled(false, false, "after a fixed view the button is dead");
}

TEST_F(CameraButtonTest, MissingOrbitIsReportedAndTheFollowCameraStays) {
    gw::LogCapture log;
    // The fixture's orbit pointer is dead from here on, so expectEnabled, which reads it, cannot
    // be used.
    w->destroyNow(*orbit);
    press();
    EXPECT_TRUE(follow->enabled()) << "the camera keeps a behaviour";
    EXPECT_TRUE(log.contains(gw::LogLevel::Error,
                             "CameraButton on CameraButton: the scene has no "
                             "CameraOrbit to switch to"));
}

}  // namespace
