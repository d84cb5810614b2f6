// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/zones/FillHoleZone.h"
#include "missions/zones/Hole.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// A counted task, then a hole of 2.5 s to fill with the mixer's chute, then another counted
// task. The hole's looks and zone start switched off.
constexpr const char* fillHole = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Before", "components": [{"type": "CountedTask"}]},
        {"name": "Fill", "components": [{"type": "TaskFillHole", "fields": {"hole": "hole"}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "hole", "name": "Hole", "components": [{"type": "Hole", "fields": {
            "blackHole": "black", "whiteHole": "white", "holeIndicator": "marker",
            "fillZone": "zone", "freeSpaceInZone": 2.5}}],
         "children": [
            {"id": "black", "name": "Black", "active": false},
            {"id": "white", "name": "White", "active": false},
            {"id": "marker", "name": "Marker", "active": false},
            {"id": "zone", "name": "FillZone", "active": false, "components": [
                {"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "FillHoleZone"}]}]}]}])";

// The chute's entries and exits are reported to the zone by hand, while the filling itself runs on
// the world's clock. Each test starts with the counted task current, so filling has to wait for
// progress("Before").
class FillHole : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start(fillHole);
        gw::SceneObject& chute = w.spawn("Chute");
        chute.setTag("Drainer");
        chuteCollider = &chute.addComponent<gw::BoxCollider>();
        // The effect starts switched off, so seeing it later means that the zone switched it on.
        w->createObject("Liquid", &chute.node()).setActive(false);
        hole = w->findObject("Hole")->getComponent<Hole>();
        // The zone is inactive at this point and a lookup by name in the world would miss it, so
        // the search goes through the hole's own node.
        zone =
            w->findObject("Hole")->node().find("FillZone")->object().getComponent<FillHoleZone>();
    }
    // Lookups by name return only active objects, so a null result means hidden or absent.
    bool shown(const char* name) { return w->findObject(name) != nullptr; }

    gw::BoxCollider* chuteCollider = nullptr;
    Hole* hole = nullptr;
    FillHoleZone* zone = nullptr;
};

TEST_F(FillHole, PouringForWholeSecondsFillsTheHoleAndShowsItFilled) {
    zone->onTriggerEnter(*chuteCollider);
    EXPECT_FALSE(zone->isFilling) << "another task is current: ignored";
    EXPECT_FALSE(shown("Liquid"));
    // One step ends the counted task and makes Fill current, which shows the hole's parts.
    progress("Before");
    EXPECT_TRUE(shown("Marker") && shown("Black") && shown("White") && shown("FillZone"));
    EXPECT_EQ(journalOf({"StartArrow"}), std::vector<std::string>{"StartArrow Hole"});

    zone->onTriggerEnter(*chuteCollider);
    EXPECT_TRUE(shown("Liquid")) << "the chute's effect shows";
    // Each full second takes 1 off the free space: 2.5, then 1.5, then 0.5 after two seconds. At
    // 2.9 s the third step is still running, and it ends at 3 s, inside the next 0.2 s.
    w.run(2.9f);
    EXPECT_FLOAT_EQ(hole->freeSpaceInZone, 0.5f);
    EXPECT_EQ(running()->currentTask.get(), &task("Fill"));
    w.run(0.2f);
    EXPECT_EQ(running()->currentTask.get(), &task("After")) << "2.5 s take three steps";
    EXPECT_FALSE(shown("Liquid"));
    EXPECT_FALSE(shown("Marker") || shown("Black"));
    EXPECT_TRUE(shown("White"));
    EXPECT_FALSE(shown("FillZone")) << "the zone switches itself off";
}

TEST_F(FillHole, LeavingOrPausingStopsTheCount) {
    progress("Before");
    zone->onTriggerEnter(*chuteCollider);
    // One step is done and the second is half way when the chute leaves. That step still completes
    // and takes 1.5 down to 0.5, but no third one follows.
    w.run(1.5f);
    EXPECT_FLOAT_EQ(hole->freeSpaceInZone, 1.5f);
    zone->onTriggerExit(*chuteCollider);
    EXPECT_FALSE(shown("Liquid"));
    w.run(3.0f);
    EXPECT_FLOAT_EQ(hole->freeSpaceInZone, 0.5f) << "the running step ends; no new one starts";

    zone->onTriggerEnter(*chuteCollider);
    // Half of the last step passes before the pause. A time scale of 0 holds it there, and the 0.6
    // s after the pause bring it to 1.1 s, enough to finish the step and the hole.
    w.run(0.5f);
    w->setTimeScale(0.0f);
    w.run(3.0f);
    EXPECT_FLOAT_EQ(hole->freeSpaceInZone, 0.5f) << "paused, no step completes";
    w->setTimeScale(1.0f);
    w.run(0.6f);
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
}

}  // namespace
