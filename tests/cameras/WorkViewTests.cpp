// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "cameras/WorkView.h"

#include <gtest/gtest.h>

#include "cameras/CameraLevel.h"

namespace {

using Construction::Vehicle;

// The lorry stands in for a pump: its work view follows a point on its tower, 24 m back and
// 16 m up, against the level's camera target, 8 m and 4 m.
class WorkViewTest : public cameras_test::CameraLevel {
protected:
    void SetUp() override {
        CameraLevel::SetUp();
        addView();
    }
    void addView() {
        lorry = object("Lorry").getComponent<Vehicle>();
        auto& view = object("Lorry").addComponent<WorkView>();
        view.target = &w->createObject("Tower", &object("Lorry").node());
        view.distance = 24.0f;
        view.height = 16.0f;
        w.frame();
    }
    void expectView(float distance, float height, const char* why) {
        EXPECT_EQ(follow->target->name(), distance > 10.0f ? "Tower" : "CamTarget") << why;
        EXPECT_FLOAT_EQ(follow->distance, distance) << why;
        EXPECT_FLOAT_EQ(follow->height, height) << why;
    }

    Vehicle* lorry = nullptr;
};

TEST_F(WorkViewTest, StandsBackWhileItsMachineWorksAndGivesTheLevelsViewBack) {
    expectView(8.0f, 4.0f, "driving: the level's view");
    lorry->SwapDriveMode();
    w.frame();
    expectView(24.0f, 16.0f, "at work");
    w.run(3.0f);
    EXPECT_GT(camera->node().position().y, 12.0f) << "the camera has risen towards 16 m";
    lorry->SwapDriveMode();
    w.frame();
    expectView(8.0f, 4.0f, "driving again");
}

TEST_F(WorkViewTest, GivesTheViewBackWhenItsMachineIsNoLongerThePlayers) {
    // what happens while the lorry works, whether another vehicle takes over
    const struct {
        const char* what;
        bool otherVehicle;
    } cases[] = {{"another vehicle is current", true}, {"the lorry is switched off", false}};
    for (const auto& c : cases) {
        loadLevel();
        addView();
        lorry->SwapDriveMode();
        w.frame();
        expectView(24.0f, 16.0f, c.what);
        if (c.otherVehicle) {
            Vehicle* borer = player->cars[1].get();
            borer->object().setActive(true);
            player->currentCar = borer;
        } else {
            object("Lorry").setActive(false);
        }
        w.frame();
        expectView(8.0f, 4.0f, c.what);
    }
}

}  // namespace
