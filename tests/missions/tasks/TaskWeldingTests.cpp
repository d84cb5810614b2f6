// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/zones/WeldingZone.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// A rail joint that needs 2 s of welding.
constexpr const char* weld = R"([{"id": "m0", "name": "Mission0",
    "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
    "children": [
        {"name": "Weld", "components": [{"type": "TaskWelding", "fields": {"zone": "joint"}}]},
        {"name": "After", "components": [{"type": "CountedTask"}]},
        {"id": "joint", "name": "Joint", "active": false, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}},
            {"type": "WeldingZone", "fields": {"needTimeToWeld": 2}}]}]}])";

// The welder is a tagged object whose child Liquid is the effect the zone switches on and off. Its
// collider is passed to the zone's handlers by hand, and time then moves on with w.run.
class Welding : public missions_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        start(weld);
        gw::SceneObject& welder = w.spawn("Welder");
        welder.setTag("Welder");
        welderCollider = &welder.addComponent<gw::BoxCollider>();
        // The effect starts switched off, so finding Liquid later proves that the zone turned it
        // on.
        w->createObject("Liquid", &welder.node()).setActive(false);
        // The joint is authored inactive and can be found only because the task has already shown
        // it, so this must come after start.
        zone = w->findObject("Joint")->getComponent<WeldingZone>();
    }

    gw::BoxCollider* welderCollider = nullptr;
    WeldingZone* zone = nullptr;
};

TEST_F(Welding, TheWelderHeldInTheZoneForItsSecondsWeldsTheJoint) {
    EXPECT_TRUE(zone->object().activeSelf()) << "the task shows its zone";
    // The task also points the arrow at its zone, and exactly one such call is expected in the
    // journal.
    EXPECT_EQ(journalOf({"StartArrow"}), std::vector<std::string>{"StartArrow Joint"});
    zone->onTriggerEnter(*welderCollider);
    EXPECT_TRUE(w->findObject("Liquid"));
    // Welding goes in steps of one second. Leaving at 0.5 s does not cancel the step under way, so
    // needTimeToWeld goes from 2 to 1 during the next 2 s, but no second step follows.
    w.run(0.5f);
    zone->onTriggerExit(*welderCollider);
    EXPECT_FALSE(w->findObject("Liquid")) << "leaving stops the sparks";
    w.run(2.0f);
    EXPECT_FLOAT_EQ(zone->needTimeToWeld, 1.0f) << "the running second counts, then no more";
    zone->onTriggerEnter(*welderCollider);
    // One second is left, so 1.05 s inside finishes the weld; time spent outside has not been
    // counted.
    w.run(1.05f);
    EXPECT_TRUE(zone->isDone);
    EXPECT_FALSE(w->findObject("Liquid"));
    EXPECT_FALSE(w->findObject("Joint"));
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
}

// This welder has the tag but no Liquid child, so the zone must cope with finding no effect. 2.1 s
// covers both seconds of welding in one stay.
TEST_F(Welding, AToolWithoutAnEffectStillWelds) {
    gw::SceneObject& bare = w.spawn("BareWelder");
    bare.setTag("Welder");
    zone->onTriggerEnter(bare.addComponent<gw::BoxCollider>());
    w.run(2.1f);
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
}

}  // namespace
