// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "platform/vehicle/VehicleDriver.h"

#include <gtest/gtest.h>

#include "SceneMachines.h"
#include "platform/core/Math.h"
#include "platform/input/InputAxes.h"
#include "platform/input/InputSystem.h"
#include "platform/vehicle/VehiclePhysics.h"
#include "support/TestWorld.h"

namespace gw {
namespace {

class VehicleDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = &InputSystem::install(w.world(), {1280, 720});
        w.load(test::sceneWith(test::kLorry));
        lorry = w->findObject("Lorry");
        ASSERT_NE(lorry, nullptr);
        // The scene text has no driver component, so it is added here.
        lorry->addComponent<VehicleDriver>();
        // Lets the lorry drop from 0.3 m and settle before a test takes its start position.
        w.run(1.0f);
    }
    // The value stays set until the next call, so one hold() covers a whole run.
    void hold(const char* axis, float value) { input->axes().setAxis(axis, value); }
    float z() const { return lorry->node().position().z; }

    test::TestWorld w;
    InputSystem* input = nullptr;
    SceneObject* lorry = nullptr;
};

TEST_F(VehicleDriverTest, PedalAxisDrivesForwardAndBack) {
    const float start = z();
    hold("Vertical", 1.0f);
    w.run(4.0f);
    EXPECT_GT(z() - start, 10.0f) << "throttle";
    hold("Vertical", -1.0f);
    w.run(8.0f);
    EXPECT_LT(z(), start + 10.0f) << "brake, then reverse";
}

TEST_F(VehicleDriverTest, SteeringAxisTurnsTheLorry) {
    hold("Vertical", 1.0f);
    hold("Horizontal", 1.0f);
    w.run(4.0f);
    // 0.2 sideways means a heading at least 11.5 degrees off +Z.
    EXPECT_GT(lorry->node().forward().x, 0.2f) << "turned right";
}

TEST_F(VehicleDriverTest, NoControlWhileTheGameSaysNoControlScreenIsUp) {
    bool controlScreen = false;
    // The check is static, shared by all vehicles, and captures the local flag by reference, so
    // changing the flag later takes effect without setting it again.
    VehiclePhysics::setControlCheck([&](World&) { return controlScreen; });
    const float start = z();
    hold("Vertical", 1.0f);
    w.run(3.0f);
    EXPECT_NEAR(z(), start, 0.5f);
    controlScreen = true;
    w.run(3.0f);
    EXPECT_GT(z() - start, 5.0f);
    // Must be cleared before the flag goes out of scope, or later tests would call into a dead
    // variable. The checks above are EXPECTs, so a failure still gets here.
    VehiclePhysics::setControlCheck({});
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {
// A vehicle switched off, on again and set down elsewhere (as a mission start does) must stand
// on its wheels there: its wheels are measured where the vehicle now is, not where it was.
TEST_F(VehicleDriverTest, PlacedElsewhereAfterASwitchOffItStandsAndDrives) {
    // Off and on with no frame between, then moved before the next frame runs.
    lorry->setActive(false);
    lorry->setActive(true);
    lorry->node().setPositionAndRotation({40, 0.3f, 30}, eulerToQuat({0, 60, 0}));
    w.run(2.0f);
    EXPECT_GT(lorry->node().up().y, 0.98f) << "upright";
    const glm::vec3 start = lorry->node().position();
    hold("Vertical", 1.0f);
    w.run(3.0f);
    // Distance, not z, because the lorry now faces 60 degrees away from +Z.
    EXPECT_GT(glm::distance(lorry->node().position(), start), 5.0f);
    EXPECT_GT(lorry->node().up().y, 0.98f);
}
}  // namespace
}  // namespace gw
