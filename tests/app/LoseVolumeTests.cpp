// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// Every lose volume of the shipped level, driven into as a player would: the lose screen shows,
// and its restart button starts the mission afresh.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GameComponents.h"
#include "ShippedLevel.h"
#include "app/autoplay/DriveToPoint.h"
#include "framework/registry/Registered.h"
#include "framework/screens/ScreenLose.h"
#include "missions/MissionController.h"
#include "missions/zones/LoseTrigger.h"
#include "platform/input/InputSystem.h"
#include "support/TestWorld.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

// One row of the table below, pairing a volume with a mission from which it can be reached by
// driving. The mission number is an index into the controller's missions, counted from 0.
struct LoseVolume {
    const char* name;  // the volume's object
    int mission;       // a mission whose machine starts within reach of it
};

// name, mission
const LoseVolume volumes[] = {{"QuarryEdge", 9}};

class LoseVolumes : public gw::test::ShippedLevel,
                    public ::testing::WithParamInterface<LoseVolume> {
protected:
    static bool onLoseScreen() { return showing<ScreenLose>(); }
};

// Drives straight for the volume's object with the same axes a player uses, then restarts from the
// lose screen and compares the machine's position with the one noted before the drive.
TEST_P(LoseVolumes, DrivingInShowsTheLoseScreenAndRestartStartsAgain) {
    const LoseVolume& volume = GetParam();
    ASSERT_TRUE(load(volume.mission));
    ASSERT_TRUE(toControlScreen());
    gw::SceneObject* target = w->findObject(volume.name);
    ASSERT_NE(target, nullptr);
    // Checked first, so an object that has the right name but is no lose volume fails here and not
    // after a long drive.
    ASSERT_NE(target->getComponent<LoseTrigger>(), nullptr);
    Vehicle* car = registered<PlayerController>()->currentCar.get();
    const glm::vec3 start = car->node().position();

    DriveToPoint driver;
    // At most 7200 frames, two minutes at 60 a second. The command is worked out afresh from the
    // current position and heading before each frame, so the steering corrects itself on the way.
    for (int i = 0; i < 60 * 120 && !onLoseScreen(); ++i) {
        const DriveCommand c = driver.tracked(car->node().position(), car->node().forward(),
                                              target->node().position());
        input->axes().setAxis("ExcavatorMovingVertical", c.throttle);
        input->axes().setAxis("ExcavatorMovingHorizontal", c.steering);
        frame();
    }
    // An axis keeps its value until it is set again. Left as they were, the last throttle and
    // steering would carry the restarted machine away from its start and spoil the distance check
    // at the end.
    input->axes().setAxis("ExcavatorMovingVertical", 0.0f);
    input->axes().setAxis("ExcavatorMovingHorizontal", 0.0f);
    ASSERT_TRUE(onLoseScreen()) << "over the edge, the mission is lost";

    ASSERT_NO_FATAL_FAILURE(tap("LoseRestart"));
    frames(10);
    // The controller, mission and vehicle are looked up again after the restart, so no pointer
    // from before it is relied on.
    auto* missions = registered<MissionController>();
    ASSERT_NE(missions, nullptr);
    MultiMission* running = missions->currentMission.get();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running, missions->missions[static_cast<std::size_t>(volume.mission)].get());
    EXPECT_FALSE(onLoseScreen());
    Vehicle* again = registered<PlayerController>()->currentCar.get();
    ASSERT_NE(again, nullptr);
    EXPECT_LT(glm::distance(again->node().position(), start), 1.0f) << "back at the start";
}

// The volume's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(ShippedLevel, LoseVolumes, ::testing::ValuesIn(volumes),
                         [](const auto& row) { return std::string(row.param.name); });

// A lose volume added to the level without a row above would go untested.
TEST(LoseVolumeList, NamesEveryLoseVolumeOfTheLevel) {
    // This test has no fixture to prepare the game, so the component types are registered here
    // before the scene that uses them is loaded.
    registerGameComponents();
    gw::test::TestWorld w;
    ASSERT_TRUE(w->loadSceneNow("Game").ok);
    std::set<std::string> listed;
    for (const LoseVolume& v : volumes)
        listed.insert(v.name);
    std::set<std::string> inLevel;
    for (LoseTrigger* t : w->findAll<LoseTrigger>())
        inLevel.insert(t->object().name());
    // Comparing whole sets catches both a volume missing from the table and a row whose volume has
    // left the level. Volumes that share a name count as one.
    EXPECT_EQ(inLevel, listed);
}

}  // namespace
