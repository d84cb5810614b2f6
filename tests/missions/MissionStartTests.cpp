// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/registry/Registered.h"
#include "missions/LevelTest.h"
#include "platform/camera/FollowCamera.h"
#include "platform/scene/Camera.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;
using missions_test::LevelTest;
using ::testing::ElementsAre;

using MissionStart = LevelTest;

// Gives one mission all the start helpers, so that their order relative to each other and to the
// first task shows in a single list.
TEST_F(MissionStart, PreparesTheSceneInOrderBeforeTheFirstTask) {
    // Mission index 2 without a name, with every start helper; missions 0 and 1 are plain.
    const char* missions = R"([
        {"id": "m0", "name": "Mission0", "components": [{"type": "MultiMission"}]},
        {"id": "m1", "name": "Mission1", "components": [{"type": "MultiMission"}]},
        {"id": "m2", "name": "Mission2", "components": [
            {"type": "MultiMission", "fields": {"startPosition": "start",
                "activateOnStart": ["fence"], "deactivateOnStart": ["rubble"],
                "StagesPoints": [{"buildingStages": "houseA", "stageId": 2},
                                 {"buildingStages": "houseB", "stageId": -1}]}},
            {"type": "PartStartPos"}, {"type": "Lighting"}],
         "children": [
            {"name": "Drive", "components": [{"type": "CountedTask"}]},
            {"id": "fence", "name": "Fence", "active": false},
            {"id": "rubble", "name": "Rubble"},
            {"id": "houseA", "name": "HouseA", "components": [{"type": "Building"}]},
            {"id": "houseB", "name": "HouseB", "components": [{"type": "Building"}]}]}])";
    start(missions, 2);
    // The scene has to be ready before the advertisement is asked for and the first task gets its
    // Init. The stage id -1 reaches the building unchanged.
    EXPECT_THAT(journalOf({"PartStartPos", "SetStage", "AddLight", "Interstitial", "Init"}),
                ElementsAre("PartStartPos", "SetStage HouseA 2", "SetStage HouseB -1", "AddLight",
                            "Interstitial", "Init Drive"));
    // The line names the object and the component that sets the part positions; a mission without
    // such a component leaves this place empty.
    EXPECT_TRUE(loggedExactly("Biba: Mission2 (PartStartPos)"));
    const std::vector<std::string> lines = log.texts();
    // One line for each of the two StagesPoints entries, the one with stage -1 included.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Change stage"), 2);
    EXPECT_EQ(running()->missionName, "MISSION 3") << "index 2 is shown as mission 3";
    // findObject returns only objects that are switched on. Fence is authored inactive and Rubble
    // active, so both results are the mission's doing.
    EXPECT_TRUE(w->findObject("Fence"));
    EXPECT_FALSE(w->findObject("Rubble"));
}

TEST_F(MissionStart, PlainMissionKeepsItsNameAndLogsAnEmptyBiba) {
    start(R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"missionName": "First drive", "startPosition": "start"}}],
        "children": [{"name": "Drive", "components": [{"type": "CountedTask"}]}]}])");
    // The line is written even without a part position component, with nothing after the colon and
    // space.
    EXPECT_TRUE(loggedExactly("Biba: "));
    // The numbered name is used only when none is authored.
    EXPECT_EQ(running()->missionName, "First drive");
    EXPECT_THAT(journalOf({"PartStartPos", "SetStage", "AddLight"}), ElementsAre());
}

// Runs the same mission with three kinds of first task and checks the vehicle's place, the screen
// and the camera target together, since one placement sets them all.
TEST_F(MissionStart, TheFirstTaskDecidesWhereTheVehicleStarts) {
    struct Case {
        const char* what;
        const char* firstTask;  // the component of the first task
        const char* placed;     // the vehicle switched on alone, or "" when none is placed
        glm::vec3 at;           // where the placed vehicle stands
        const char* screen;     // the screen shown by the placement
        const char* followed;   // what the placed vehicle's cameras follow
    };
    const Case cases[] = {
        {"a plain task starts at the mission's start position",
         R"({"type": "CountedTask", "fields": {"car": "Track"}})",
         "Lorry",
         {10, 0, 20},
         "LorryDrive",
         "Lorry"},
        {"a reach task starts at its own start point",
         R"({"type": "ReachTask", "fields": {"car": "Excavator", "pointStart": "gate"}})",
         "Digger",
         {0, 0, -30},
         "DiggerWork",
         "Cab"},
        {"a look-at task places nothing",
         R"({"type": "LookAtTask", "fields": {"car": "Track"}})",
         "",
         {5, 0, 5},
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a new level, so the entries of the case before are dropped first.
        missions_test::journal().clear();
        // The Gate node is part of every case, but only the reach task names it as its start
        // point.
        start(std::string(R"([{"id": "m0", "name": "Mission0",
            "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
            "children": [{"name": "First", "components": [)") +
              c.firstTask + R"(]}, {"id": "gate", "name": "Gate", "position": [0, 0, -30]}]}])");
        auto* player = registered<PlayerController>();
        // The current car is chosen even when the task places nothing. The lines below follow this
        // pointer, so the test has to stop here if it is empty.
        ASSERT_TRUE(player->currentCar.exists()) << "the first task's kind is found in any case";
        // An empty name means that no placement happened; both vehicles then stay switched on,
        // which is what the next two checks allow for.
        const bool placed = *c.placed != '\0';
        EXPECT_EQ(w->findObject("Lorry") != nullptr, !placed || std::string(c.placed) == "Lorry");
        EXPECT_EQ(w->findObject("Digger") != nullptr, !placed || std::string(c.placed) == "Digger");
        const gw::Node& car = player->currentCar->node();
        // For the look-at task this is (5, 0, 5), where the level itself puts the lorry, so the
        // check shows that it was not moved.
        EXPECT_NEAR(glm::distance(car.position(), c.at), 0.0f, 1e-4f);
        EXPECT_EQ(activeScreen(), c.screen);
        const auto* follow = gw::Camera::main(w.world())->object().getComponent<gw::FollowCamera>();
        const gw::SceneObject* followed = follow->target.get();
        // A camera without a target is read as an empty name, matching the look-at case. The
        // digger is followed at its Cab, not at its root object.
        EXPECT_EQ(followed ? followed->name() : std::string(), c.followed);
    }
}

TEST_F(MissionStart, SpawnCarTakesThePoseOfTheNodeAndLogsIt) {
    start(R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [{"name": "Drive", "components": [{"type": "CountedTask"}]}]}])");
    const gw::Node& lorry = registered<PlayerController>()->currentCar->node();
    // The 90 degrees about y come from the Start node, so the vehicle takes over the rotation as
    // well as the position.
    EXPECT_NEAR(glm::distance(lorry.eulerAngles(), glm::vec3(0, 90, 0)), 0.0f, 1e-3f);
    using ::testing::Contains;
    using ::testing::MatchesRegex;
    const std::vector<std::string> lines = log.texts();
    // The engine may write a zero angle as -0.00.
    EXPECT_THAT(lines, Contains(MatchesRegex(R"(Car angles: \(-?0\.00, 90\.00, -?0\.00\))")));
    // The vehicle and the node are logged on separate lines. After the placement both must give
    // the same angles and the same position.
    EXPECT_THAT(lines, Contains(MatchesRegex(R"(Position angles: \(-?0\.00, 90\.00, -?0\.00\))")));
    EXPECT_THAT(lines, Contains("Car position: (10.00, 0.00, 20.00)"));
    EXPECT_THAT(lines, Contains("Point pos: (10.00, 0.00, 20.00)"));
}

// Calls SpawnCar directly. A look-at task is used for the start because it leaves both vehicles
// on, so any switching off seen later is the work of this call.
TEST_F(MissionStart, SpawnCarLeavesExactlyTheCurrentCarSwitchedOn) {
    start(R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [{"name": "Look", "components": [{"type": "LookAtTask"}]}]}])");
    auto* player = registered<PlayerController>();
    ASSERT_TRUE(w->findObject("Lorry") && w->findObject("Digger")) << "look-at: both still on";
    // SpawnCar takes no vehicle as an argument: it places whatever currentCar refers to, so this
    // has to be set first.
    player->currentCar = player->FindCarByType(CarType::Excavator);
    gw::SceneObject& spot = w.spawn("Spot");
    spot.node().setPosition({1, 2, 3});
    player->SpawnCar(spot.node());
    EXPECT_EQ(w->findObject("Lorry"), nullptr);
    ASSERT_NE(w->findObject("Digger"), nullptr);
    EXPECT_EQ(w->findObject("Digger")->node().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(activeScreen(), "DiggerWork") << "the screen of the car's kind and current mode";

    // With no current car the call reports an error naming the node and changes nothing, so the
    // digger placed above stays on.
    player->currentCar.reset();
    player->SpawnCar(spot.node());
    EXPECT_NE(w->findObject("Digger"), nullptr) << "no current car: nothing is switched off";
    EXPECT_TRUE(log.contains(gw::LogLevel::Error, "no current car to place at Spot"));
}

}  // namespace
