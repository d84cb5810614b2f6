// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
// The shipped old town's wrecking-ball mission, worked with the player's keys: the mission start
// shows the new house's stage and highlights the ruins, the ball rides in its cradle while the
// crane drives, and swinging the tower knocks a ruin down, whose mesh then dents where it lands.
#include <string>

#include <gtest/gtest.h>

#include "ShippedLevel.h"
#include "framework/registry/Registered.h"
#include "missions/zones/Destroyble.h"
#include "platform/impact/ImpactDeformation.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/MeshFilter.h"
#include "vehicles/PlayerController.h"

namespace {

using namespace Construction;

// Loads the mission and taps through to the control screen before each test, then lets the tests
// find objects by name and compare their state. One test reads the scene as the mission start left
// it. The other sets input axes and steps frames, first in drive mode and then in work mode, until
// a ruin's tag changes and its impact count rises.
class OldTown : public gw::test::ShippedLevel {
protected:
    void SetUp() override {
        ASSERT_TRUE(load("Wrecking ball"));
        ASSERT_TRUE(toControlScreen()) << "the briefing is tapped through";
        // Read only now, because load() just picks the mission index and the frames run by
        // toControlScreen() carry the mission's start.
        crane = &registered<PlayerController>()->currentCar->object();
    }
    gw::SceneObject& ruin(int i) { return *w->findObject("Ruin" + std::to_string(i)); }
    gw::Node& part(const char* path) { return *crane->node().find(path); }

    gw::SceneObject* crane = nullptr;
};

TEST_F(OldTown, TheMissionStartShowsTheHousesStageAndHighlightsEveryRuin) {
    gw::Node& house = w->findObject("NewHouse")->node();
    EXPECT_TRUE(house.find("Scaffold")->object().activeSelf());
    EXPECT_TRUE(house.find("Walls")->object().activeSelf()) << "stage 1 shows the walls";
    EXPECT_FALSE(house.find("Roof")->object().activeSelf()) << "the roof comes later";
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(ruin(i).getComponent<Destroyble>()->isQuestTarget) << i;
        // Fatal on a wrong count, since the next check indexes the first child. That check
        // compares mesh pointers, so an equal copy would fail.
        ASSERT_EQ(ruin(i).node().children().size(), 1u) << "one highlight on ruin " << i;
        EXPECT_EQ(ruin(i).node().children()[0]->object().getComponent<gw::MeshFilter>()->mesh(),
                  ruin(i).getComponent<gw::MeshFilter>()->mesh());
    }
}

TEST_F(OldTown, TheBallRidesInItsCradleThenTheSwungTowerKnocksARuinDownAndItDents) {
    const glm::vec3 parked = crane->node().position();
    input->axes().setAxis("Vertical", 0.6f);
    // Checked on each of the 90 frames, so a ball that lags and then catches up still fails.
    for (int i = 0; i < 90; ++i) {
        frame();
        ASSERT_LT(glm::distance(part("Ball").position(), part("Cradle").position()), 0.05f)
            << "driving, frame " << i;
    }
    input->axes().setAxis("Vertical", 0.0f);
    EXPECT_GT(glm::distance(crane->node().position(), parked), 0.5f) << "it drove";
    registered<PlayerController>()->SwitchCarWorkingMode();

    input->axes().setAxis("CraneHorizontal", 1.0f);
    int broken = -1;
    // At most 1200 frames, ending with the first one that finds a retagged ruin. If two change in
    // the same frame, the higher index is kept.
    for (int f = 0; f < 60 * 20 && broken < 0; ++f) {
        frame();
        for (int i = 0; i < 5; ++i) {
            if (ruin(i).tag() == "destrbrick")
                broken = i;
        }
    }
    input->axes().setAxis("CraneHorizontal", 0.0f);
    // Stops here on -1, which would otherwise look up "Ruin-1".
    ASSERT_GE(broken, 0) << "the swinging ball knocks a ruin down";
    gw::SceneObject& fallen = ruin(broken);
    auto* impact = fallen.getComponent<gw::ImpactDeformation>();
    EXPECT_TRUE(impact->enabled());
    // Waits up to 300 frames but leaves at the first dent.
    for (int f = 0; f < 60 * 5 && impact->impactCount() == 0; ++f)
        frame();
    EXPECT_GT(impact->impactCount(), 0) << "it dents where it lands";
    const auto& hull = fallen.getComponent<gw::MeshCollider>()->mesh();
    ASSERT_NE(hull, nullptr);
    EXPECT_LT(hull->vertices.size(), fallen.getComponent<gw::MeshFilter>()->mesh()->vertices.size())
        << "its hull keeps the ruin's own corners, dented alike";
}

}  // namespace
