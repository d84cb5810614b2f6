// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include "missions/zones/LoseCargo.h"

#include <gtest/gtest.h>

#include "framework/registry/Registered.h"
#include "framework/screens/GUIController.h"
#include "framework/screens/ScreenPause.h"
#include "missions/LevelTest.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// One task to win, a hold the crate must stay in and a sack that may leave it.
constexpr const char* cargoMission = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Work", "components": [{"type": "CountedTask", "fields": {"amount": 1}}]},
        {"name": "Hold", "position": [0, 50, 0], "components": [
            {"type": "BoxCollider", "fields": {"size": [4, 4, 4], "isTrigger": true}},
            {"type": "LoseCargo"}]},
        {"name": "Crate", "tag": "Cargo", "position": [0, 50, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"}]},
        {"name": "Sack", "position": [1, 50, 0], "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"}]}]}])";

// The zone reacts to objects leaving it, so the crate and the sack are authored inside the hold
// and SetUp runs long enough for the physics to register them there. Without that, moving them
// away would not be seen as leaving.
class LoseCargoTest : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start(cargoMission);
        w.run(0.2f);  // the physics sees the crate and the sack inside
    }
    // The hold is a 4 m cube around (0, 50, 0) and so reaches 2 m along z; z = 20 is far outside.
    // The bodies are kinematic, so they stay where they are put and do not fall out by themselves.
    void moveOut(const char* name) {
        w->findObject(name)->node().setPosition({0.0f, 50.0f, 20.0f});
    }
};

TEST_F(LoseCargoTest, TheCargoLeavingShowsTheLoseScreenAndLogsItsName) {
    // The sack has no Cargo tag. It goes first, so the lose screen checked later can come only
    // from the crate.
    moveOut("Sack");
    w.run(0.2f);
    EXPECT_NE(activeScreen(), "Lose") << "only a cargo counts";
    EXPECT_FALSE(loggedExactly("loseCargo"));

    moveOut("Crate");
    w.run(0.2f);
    EXPECT_EQ(activeScreen(), "Lose");
    EXPECT_TRUE(loggedExactly("loseCargo"));
    EXPECT_TRUE(loggedExactly("Crate"));
}

TEST_F(LoseCargoTest, WhilePausedNothingLeavesUntilTheGameGoesOn) {
    auto* gui = registered<GUIController>();
    gui->showScreen<ScreenPause>();
    // The crate's node moves at once, but its leaving is noticed by a physics step, and none runs
    // while the pause screen is up.
    moveOut("Crate");
    w.run(1.0f);
    EXPECT_TRUE(gui->isActiveScreen<ScreenPause>()) << "no physics step runs under the pause";
    EXPECT_FALSE(loggedExactly("loseCargo"));

    // Going back to the vehicle's screen ends the pause, and the next steps find the crate
    // outside.
    gui->showScreenForCurrentCar();
    w.run(0.2f);
    EXPECT_EQ(activeScreen(), "Lose") << "the cargo is out once the game goes on";
}

TEST_F(LoseCargoTest, AWonMissionStaysWonWhateverTheCargoDoes) {
    // Work needs one count, so this single progress wins the mission.
    progress("Work");
    ASSERT_EQ(activeScreen(), "Victory");
    // Lines written up to the victory are dropped, so the last check sees only what the trigger
    // call adds.
    log.clear();
    auto* crate = w->findObject("Crate")->getComponent<gw::BoxCollider>();
    // Called directly, so the result does not depend on whether the physics steps under the
    // victory screen.
    w->findObject("Hold")->getComponent<LoseCargo>()->onTriggerExit(*crate);
    EXPECT_EQ(activeScreen(), "Victory");
    EXPECT_FALSE(loggedExactly("loseCargo"));
}

}  // namespace
