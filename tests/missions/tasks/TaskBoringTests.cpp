// Copyright (c) Groundworks developers.
// SPDX-License-Identifier: MIT
#include <string>

#include <gtest/gtest.h>

#include "missions/LevelTest.h"
#include "missions/zones/DirtTunnel.h"
#include "missions/zones/Drill.h"
#include "missions/zones/PartOfTunnel.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Construction;

// A tunnel of four sections bored by one task, then a task to see the mission step on to. A
// section out of sight (switched off) is no part of the tunnel.
std::string tunnelOfFour(int repeatAmount) {
    std::string sections;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // Each section ends with a comma, the last one too. The list stays valid JSON because the
        // Sealed section follows it.
        sections += R"({"name": "Section)" + n + R"(", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}},
            {"type": "PartOfTunnel", "fields": {"visualMesh": "bored)" +
                    n + R"("}}],
            "children": [{"id": "bored)" +
                    n + R"(", "name": "Bored)" + n + R"("}]},)";
    }
    return R"([{"id": "m0", "name": "Mission0",
        "components": [{"type": "MultiMission", "fields": {"startPosition": "start"}}],
        "children": [
            {"name": "Bore", "components": [{"type": "TaskBoring", "fields": {
                "repeatAmount": )" +
           std::to_string(repeatAmount) + R"(, "tunnel": "tunnel"}}]},
            {"name": "After", "components": [{"type": "CountedTask", "fields": {"amount": 2}}]},
            {"id": "tunnel", "name": "Tunnel", "components": [{"type": "DirtTunnel"}],
             "children": [)" +
           sections + R"(
                {"name": "Sealed", "active": false, "components": [{"type": "PartOfTunnel"}]}]}]}])";
}

class Boring : public missions_test::LevelTest {
protected:
    // Spawns a new cutter on each call, so a test that needs the same one again keeps the
    // reference. The Drill on the object is what sets it apart from other colliders.
    gw::Collider& cutter() {
        gw::SceneObject& head = w.spawn("CutterHead");
        head.addComponent<Drill>();
        return head.addComponent<gw::BoxCollider>();
    }
    PartOfTunnel& section(int i) {
        return *w->findObject("Section" + std::to_string(i))->getComponent<PartOfTunnel>();
    }
    // The look counts as shown when its object is switched on, because findObject passes over
    // inactive ones.
    bool shown(int i) { return w->findObject("Bored" + std::to_string(i)) != nullptr; }
};

// Feeds the triggers by hand, section by section, and follows the count from 4 down to the delayed
// final step.
TEST_F(Boring, EachSectionCountsOnceAndTheLastStepsTheMissionTwoSecondsLater) {
    start(tunnelOfFour(4));
    auto* tunnel = w->findObject("Tunnel")->getComponent<DirtTunnel>();
    EXPECT_EQ(tunnel->parts.size(), 4u) << "the switched-off section is not gathered";
    // task() gives the task by its base type, so the cast is needed to compare it with the
    // listener interface.
    EXPECT_EQ(tunnel->listener(), dynamic_cast<ITunnelListener*>(&task("Bore")));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(shown(i)) << "section " << i << " hides its look until bored";

    gw::Collider& head = cutter();
    section(0).onTriggerEnter(head);
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(task("Bore").repeatAmount, 3);
    // Entering the same section again must not count, or boring one section four times would
    // finish the task.
    section(0).onTriggerEnter(head);
    EXPECT_EQ(task("Bore").repeatAmount, 3) << "the cutter backing into a bored section";

    gw::SceneObject& bucket = w.spawn("Bucket");
    section(1).onTriggerEnter(bucket.addComponent<gw::BoxCollider>());
    EXPECT_FALSE(shown(1)) << "only the cutter bores";

    section(1).onTriggerEnter(head);
    section(2).onTriggerEnter(head);
    // Sections 0, 1 and 2 are bored, so 4 - 3 = 1 is left, without any time having passed.
    EXPECT_EQ(task("Bore").repeatAmount, 1) << "parts 1 to 3 count at once";
    section(3).onTriggerEnter(head);
    // The two runs enclose the delay of two seconds: at 1.9 the task is still current, at 1.9 +
    // 0.2 = 2.1 the mission has moved on.
    w.run(1.9f);
    EXPECT_EQ(running()->currentTask.get(), &task("Bore")) << "the last part shows first";
    w.run(0.2f);
    EXPECT_EQ(running()->currentTask.get(), &task("After"));
}

// Boring a section and counting it are separate: the look appears without a listener, but the
// count stays at 4.
TEST_F(Boring, ATunnelWithoutListenerBoresWithoutCounting) {
    start(tunnelOfFour(4));
    w->findObject("Tunnel")->getComponent<DirtTunnel>()->ClearListener();
    section(0).onTriggerEnter(cutter());
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(task("Bore").repeatAmount, 4);
}

// Here the cutter's own trigger does the counting, and it goes by the name of the object that
// enters.
TEST_F(Boring, AStraightSectionEnteringTheCuttersTriggerStepsTheCurrentTask) {
    start(tunnelOfFour(4));
    gw::Collider& head = cutter();
    Drill& drill = *head.object().getComponent<Drill>();
    // name of what enters the cutter's trigger, the count it leaves
    const std::pair<const char*, int> cases[] = {{"Rock", 4},
                                                 {"tunnel_straight", 3},
                                                 {"Hill/tunnel_straight (2)", 2},
                                                 {"Tunnel_Straight", 2}};
    // All cases share one level, so the counts build on each other and the rows must stay in
    // order. The name only has to contain tunnel_straight, which takes 4 to 3 and then to 2, and
    // the capitals in the last row do not match.
    for (const auto& [name, left] : cases) {
        gw::SceneObject& entering = w.spawn(name);
        drill.onTriggerEnter(entering.addComponent<gw::BoxCollider>());
        EXPECT_EQ(task("Bore").repeatAmount, left) << name;
    }
}

}  // namespace
